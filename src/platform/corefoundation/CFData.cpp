/*
 * Wraps Core Foundation data: every constructor and the string assignment go through Make,
 * MakeFromString or the virtual MakeEmpty, which create the data with CFDataCreate and hand it to
 * Adopt. Reads copy bytes out with CFDataGetBytes into a new block, and a property-list read wraps
 * the parsed root through the type factory.
 */
#include "CFData.h"

#include "CFMutableData.h"
#include "CFString.h"
#include "CoreFoundation.h"

#include "framework/core/Encodings.h"
#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

#include <algorithm>
#include <memory>

CFData::CFData(const fw::MemoryBlock* block, fw::Integer length) {
    Make(block, length);
}

CFData::CFData(const fw::String& bytes) {
    MakeFromString(bytes);
}

CFData::CFData() {
    MakeEmpty();
}

CFData::CFData(const fw::MemoryBlock* block) {
    if (!block) throw fw::NilObjectException("Nil object");
    Make(block, block->Size());
}

void CFData::MakeEmpty() {
    Adopt(static_cast<fw::Integer>(macos::CFDataCreate(0, nullptr, 0)), "CFData");
}

void CFData::Make(const fw::MemoryBlock* block, fw::Integer length) {
    if (length == 0) {
        MakeEmpty();
        return;
    }
    if (!block) throw fw::NilObjectException("Nil object");
    // A request longer than the block is cut to it: length 10 on a 4-byte block copies 4 bytes; a
    // negative length becomes 0 and still needs a block.
    length = std::clamp<fw::Integer>(length, 0, block->Size());
    Adopt(static_cast<fw::Integer>(macos::CFDataCreate(0, block->data(), length)), "CFData");
}

void CFData::MakeFromString(const fw::String& bytes) {
    // LenB counts bytes, not characters, so the data holds the string's stored bytes.
    fw::Integer n = fw::LenB(bytes);
    if (n == 0) {
        MakeEmpty();
        return;
    }
    fw::MemoryBlock block = fw::MemoryBlock::FromString(bytes);
    Make(&block, n);
}

fw::Integer CFData::Length() const {
    AssertValidObject("Length", "CFData");
    return macos::CFDataGetLength(static_cast<macos::CFDataRef>(pCFObjectRef));
}

CFData& CFData::operator=(const fw::String& bytes) {
    // Destructor runs only when a reference is held, and before the new data is made.
    if (pCFObjectRef != 0) Destructor();
    MakeFromString(bytes);
    return *this;
}

fw::Ref<CFMutableData> CFData::GetMutableCopy() const {
    AssertValidObject("GetMutableCopy", "CFData");
    auto copy = macos::CFDataCreateMutableCopy(0, 0, static_cast<macos::CFDataRef>(pCFObjectRef));
    if (copy == 0) return nullptr;
    return std::make_shared<CFMutableData>(static_cast<fw::Integer>(copy), false);
}

fw::MemoryBlock CFData::GetBytes(fw::Integer start, fw::Integer length) const {
    AssertValidObject("GetBytes", "CFData");
    fw::Integer size = Length();
    // A range outside the data reads what lies inside it.
    start = std::clamp<fw::Integer>(start, 0, size);
    // With 10 bytes of data, start 8 and length 5 give n = min(2, 5) = 2; length 0 also gives 2;
    // start 12 is clamped to 10, giving 0; a negative length gives 0, not all bytes.
    fw::Integer n = length == 0 ? size - start : std::min(size - start, std::max<fw::Integer>(length, 0));
    fw::MemoryBlock block(n);
    macos::CFDataGetBytes(static_cast<macos::CFDataRef>(pCFObjectRef), start, n, block.data());
    return block;
}

fw::String CFData::GetBytesAsString() const {
    return fw::DefineEncoding(GetBytes().ToString(), nullptr);
}

fw::Ref<CFObject> CFData::CreateObjectFromPropertyList(fw::String& errorText) const {
    AssertValidObject("CreateObjectFromPropertyList", "CFData");
    errorText = fw::String();
    macos::CFStringRef error = 0;
    macos::CFTypeRef root =
        macos::CFPropertyListCreateFromXMLData(0, static_cast<macos::CFDataRef>(pCFObjectRef), 0, &error);
    // The root and the error string both come from a Create function, so each is wrapped without a
    // retain and owned by its wrapper.
    if (root != 0) return CoreFoundation::CreateObjectFromReference(static_cast<fw::Integer>(root), false);
    if (error != 0) {
        CFString text(static_cast<fw::Integer>(error), false);
        errorText = text.Value();
    }
    return nullptr;
}
