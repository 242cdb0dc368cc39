#pragma once
// StringBuffer: a growable byte buffer labelled with a text encoding (a
// framework encoding code, -1 for none). Positions, lengths and results count
// bytes; positions are 1-based except Mid's 0-based offset. The capacity
// doubles when content does not fit and shrinks by quarters when removals
// leave it more than four times the content, never below 16 bytes.
#include "framework/core/Ref.h"
#include "framework/core/String.h"
#include "framework/core/TextEncoding.h"

#include <string>

class StringBuffer {
public:
    // Empty, 16 bytes, UTF-8.
    StringBuffer();
    // The text's bytes and encoding; capacity max(16, its length).
    explicit StringBuffer(const fw::String& text);
    // NilObjectException for nil.
    explicit StringBuffer(const fw::Ref<StringBuffer>& other);

    // Texts in another encoding are converted to the buffer's first (when
    // both have one); untagged texts go in byte for byte.
    void Append(const fw::String& text);
    void Append(const StringBuffer& other);
    // Before the byte at position; ByteLength + 1 appends. OutOfBoundsException outside.
    void Insert(fw::Integer position, const fw::String& text);
    void Insert(fw::Integer position, const StringBuffer& other);
    // Nothing for a position outside the content or a count of 0 or less.
    void Remove(fw::Integer position, fw::Integer count);

    // The content labelled with the buffer's encoding, bytes unchanged.
    fw::String ToString() const;
    fw::Ref<fw::TextEncoding> Encoding() const;
    // Nil relabels as bytes; another encoding converts the content.
    void Encoding(const fw::Ref<fw::TextEncoding>& encoding);
    fw::Integer EncodingCode() const { return mEncodingCode; }

    fw::Boolean Equals(const StringBuffer& other) const;
    fw::Integer BufferSize() const { return mCapacity; }
    void BufferSize(fw::Integer capacity);
    fw::Integer ByteLength() const { return static_cast<fw::Integer>(mBytes.size()); }

    // 1-based position of the first match at or after start, 0 when none.
    fw::Integer Find(const fw::String& pattern, fw::Integer start = 1) const;
    fw::Integer Instr(fw::Integer start, const fw::String& pattern) const { return Find(pattern, start); }
    void Replace(const fw::String& find, const fw::String& replacement, fw::Integer start = 1);
    void ReplaceAll(const fw::String& find, const fw::String& replacement);
    // At most length bytes from the 0-based offset.
    fw::String Mid(fw::Integer offset, fw::Integer length) const;

    const std::string& Bytes() const { return mBytes; }

protected:
    void Resize(fw::Integer needed);
    fw::Integer FindOne(const fw::String& pattern, fw::Integer start) const;

private:
    std::string Incoming(const fw::String& text) const;
    void Reserve(fw::Int64 length);

    std::string mBytes;
    fw::Integer mCapacity = 16;
    fw::Integer mEncodingCode = fw::String::kEncodingUTF8;
};
