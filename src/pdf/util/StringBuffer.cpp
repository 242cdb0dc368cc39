/*
 * Keeps the content in a std::string beside a separately tracked capacity figure and an encoding
 * code. Incoming brings foreign text into the buffer's encoding before Append, Insert, Find and
 * Replace use its bytes. Reserve grows the capacity figure before each insertion and Remove
 * shrinks it afterwards; BufferSize keeps it at least 16 and at least the content length.
 */
#include "pdf/util/StringBuffer.h"

#include "framework/core/Encodings.h"
#include "framework/core/RuntimeException.h"

#include <algorithm>
#include <array>

namespace {
constexpr fw::Integer kMinimum = 16;
}

StringBuffer::StringBuffer() = default;

StringBuffer::StringBuffer(const fw::String& text)
    : mBytes(text.str()), mCapacity(std::max<fw::Integer>(kMinimum, static_cast<fw::Integer>(text.size()))),
      mEncodingCode(text.EncodingCode()) {}

StringBuffer::StringBuffer(const fw::Ref<StringBuffer>& other)
    : mBytes(other->mBytes), mCapacity(std::max(kMinimum, other->mCapacity)),
      mEncodingCode(other->mEncodingCode) {}

// A negative code on either side means no encoding, and such bytes pass unchanged, as do texts
// whose target code maps to no known encoding.
std::string StringBuffer::Incoming(const fw::String& text) const {
    if (text.EncodingCode() < 0 || mEncodingCode < 0 || text.EncodingCode() == mEncodingCode)
        return text.str();
    fw::Ref<fw::TextEncoding> to = fw::Encodings::GetFromCode(mEncodingCode);
    if (!to) return text.str();
    return fw::ConvertEncoding(text, to).str();
}

// Works in 64 bits so that doubling past 2^31 cannot overflow. Example: capacity 16 with 40 needed
// doubles to 64 and stays there; capacity 1024 with 10 bytes left quarters to 256, 64 and then 16.
void StringBuffer::Resize(fw::Integer needed) {
    fw::Int64 b = mCapacity;
    while (b < needed)
        b *= 2;
    while (4 * static_cast<fw::Int64>(needed) < b)
        b /= 4;
    if (b != mCapacity)
        BufferSize(
            static_cast<fw::Integer>(std::min<fw::Int64>(std::max<fw::Int64>(b, kMinimum), 0x7FFFFFFF)));
}

void StringBuffer::Reserve(fw::Int64 length) {
    // A length beyond what the Integer capacity can hold throws before anything changes.
    if (length > 0x7FFFFFFF)
        throw fw::OutOfMemoryException("A buffer cannot hold more than 2147483647 bytes");
    if (mCapacity < length) Resize(static_cast<fw::Integer>(length));
    mBytes.reserve(static_cast<size_t>(mCapacity));
}

void StringBuffer::BufferSize(fw::Integer capacity) {
    // The content never exceeds the capacity: a smaller size keeps the content's.
    mCapacity = std::max({capacity, kMinimum, ByteLength()});
}

void StringBuffer::Append(const fw::String& text) {
    const std::string bytes = Incoming(text);
    if (bytes.empty()) return;
    Reserve(static_cast<fw::Int64>(mBytes.size()) + static_cast<fw::Int64>(bytes.size()));
    mBytes += bytes;
}

void StringBuffer::Append(const StringBuffer& other) {
    if (other.mEncodingCode == mEncodingCode || other.mEncodingCode < 0 || mEncodingCode < 0) {
        const std::string copy = other.mBytes; // appending a buffer to itself doubles it
        Reserve(static_cast<fw::Int64>(mBytes.size()) + static_cast<fw::Int64>(copy.size()));
        mBytes += copy;
    } else {
        // Going through ToString lets Incoming convert the other buffer's bytes.
        Append(other.ToString());
    }
}

void StringBuffer::Insert(fw::Integer position, const fw::String& text) {
    // On an empty buffer only position 1 is valid, and it appends.
    if (position == ByteLength() + 1) return Append(text);
    if (position < 1 || position > ByteLength())
        throw fw::OutOfBoundsException("Position outside the buffer");
    const std::string bytes = Incoming(text);
    Reserve(static_cast<fw::Int64>(mBytes.size()) + static_cast<fw::Int64>(bytes.size()));
    mBytes.insert(static_cast<size_t>(position - 1), bytes);
}

void StringBuffer::Insert(fw::Integer position, const StringBuffer& other) {
    if (position == ByteLength() + 1) return Append(other);
    if (position < 1 || position > ByteLength())
        throw fw::OutOfBoundsException("Position outside the buffer");
    std::string bytes;
    if (other.mEncodingCode == mEncodingCode || other.mEncodingCode < 0 || mEncodingCode < 0) {
        bytes = other.mBytes;
    } else {
        // Relabelling the copy converts its content; if the lookup yields nil, the copy only loses
        // its label and its bytes go in unchanged.
        StringBuffer copy(other.ToString());
        copy.Encoding(Encoding());
        bytes = copy.mBytes;
    }
    Reserve(static_cast<fw::Int64>(mBytes.size()) + static_cast<fw::Int64>(bytes.size()));
    mBytes.insert(static_cast<size_t>(position - 1), bytes);
}

void StringBuffer::Remove(fw::Integer position, fw::Integer count) {
    if (position < 1 || position > ByteLength()) return;
    // The count is clamped to the bytes that remain: with length 10, position 8 and count 5, 3
    // bytes are removed.
    count = std::min(count, ByteLength() - position + 1);
    if (count <= 0) return;
    mBytes.erase(static_cast<size_t>(position - 1), static_cast<size_t>(count));
    // May shrink the capacity figure, while the string's own memory is left as is.
    Resize(ByteLength());
}

fw::String StringBuffer::ToString() const {
    fw::String s(mBytes);
    s.SetEncodingCode(mEncodingCode < 0 ? fw::String::kEncodingNone : mEncodingCode);
    return s;
}

fw::Ref<fw::TextEncoding> StringBuffer::Encoding() const {
    return mEncodingCode < 0 ? nullptr : fw::Encodings::GetFromCode(mEncodingCode);
}

void StringBuffer::Encoding(const fw::Ref<fw::TextEncoding>& encoding) {
    if (!encoding) {
        mEncodingCode = -1;
        return;
    }
    if (encoding->Code() == mEncodingCode) return;
    const std::string converted = fw::ConvertEncoding(ToString(), encoding).str();
    mBytes = converted;
    mCapacity = std::max<fw::Integer>(kMinimum, static_cast<fw::Integer>(converted.size()));
    mEncodingCode = encoding->Code();
}

fw::Boolean StringBuffer::Equals(const StringBuffer& other) const {
    // The same text held in two encodings compares unequal.
    return mEncodingCode == other.mEncodingCode && mBytes == other.mBytes;
}

fw::Integer StringBuffer::FindOne(const fw::String& pattern, fw::Integer start) const {
    // Compares the pattern's first byte as given, without Incoming.
    const auto c = pattern.str()[0];
    for (fw::Integer p = start; p <= ByteLength(); ++p) {
        if (mBytes[static_cast<size_t>(p - 1)] == c) return p;
    }
    return 0;
}

fw::Integer StringBuffer::Find(const fw::String& pattern, fw::Integer start) const {
    if (start < 1) start = 1;
    if (pattern.size() == 1) return FindOne(pattern, start);
    if (pattern.empty()) return 0;
    const std::string p = Incoming(pattern);
    const auto m = static_cast<fw::Int64>(p.size());
    if (m == 0) return 0;
    // Horspool: shift by the distance of the byte under the pattern's end
    // from the pattern's last byte.
    std::array<fw::Int64, 256> shift;
    shift.fill(m);
    for (fw::Int64 i = 0; i < m - 1; ++i)
        shift[static_cast<unsigned char>(p[static_cast<size_t>(i)])] = m - 1 - i;
    const auto last = p.back();
    // u is the 0-based index aligned with the pattern's last byte. Example: for "abcabd" and "abd"
    // the shifts are a 2, b 1 and others 3; u starts on 'c' at 2, jumps 3 to 'd' at 5, and the
    // backward compare succeeds.
    fw::Int64 u = (start - 1) + (m - 1);
    const auto n = static_cast<fw::Int64>(mBytes.size());
    while (u < n) {
        if (mBytes[static_cast<size_t>(u)] == last) {
            fw::Int64 k = m - 2, v = u - 1;
            while (k >= 0 && mBytes[static_cast<size_t>(v)] == p[static_cast<size_t>(k)]) {
                --k;
                --v;
            }
            // v stops one before the match's 0-based start, so v + 2 is its 1-based position, 4 in
            // the example.
            if (k < 0) return static_cast<fw::Integer>(v + 2);
        }
        u += shift[static_cast<unsigned char>(mBytes[static_cast<size_t>(u)])];
    }
    return 0;
}

void StringBuffer::Replace(const fw::String& find, const fw::String& replacement, fw::Integer start) {
    const fw::String f(Incoming(find));
    const fw::String r(Incoming(replacement));
    const fw::Integer p = Find(f, start);
    if (p == 0) return;
    // If the match ended the buffer, p is now ByteLength() + 1 and Insert appends.
    Remove(p, static_cast<fw::Integer>(f.size()));
    if (!r.empty()) Insert(p, r);
}

void StringBuffer::ReplaceAll(const fw::String& find, const fw::String& replacement) {
    const fw::String f(Incoming(find));
    const fw::String r(Incoming(replacement));
    if (f.empty()) return;
    fw::Integer p = 1;
    while ((p = Find(f, p)) >= 1) {
        Remove(p, static_cast<fw::Integer>(f.size()));
        if (!r.empty()) Insert(p, r);
        // Skipping the replacement keeps it from being searched again: replacing "a" with "aa" in
        // "aaa" ends with six a's.
        p += static_cast<fw::Integer>(r.size());
    }
}

fw::String StringBuffer::Mid(fw::Integer offset, fw::Integer length) const {
    std::string out;
    // substr clamps the length to the end; a bad offset or a non-positive length gives an empty
    // string that still carries the label.
    if (offset >= 0 && offset < ByteLength() && length > 0) {
        out = mBytes.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
    }
    fw::String s(std::move(out));
    s.SetEncodingCode(mEncodingCode < 0 ? fw::String::kEncodingNone : mEncodingCode);
    return s;
}
