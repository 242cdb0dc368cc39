// Fuzz target: UTF-8 validation and decoding. The verdict agrees with iconv's;
// valid text decodes to the code points iconv finds; every malformed byte is
// one character of its own; and text comes back byte for byte from the
// functions that decode and re-encode it.
#include "FuzzCheck.h"
#include "framework/core/Encodings.h"
#include "framework/core/String.h"
#include "framework/core/Utf8.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The code points iconv reads from `in`, or false when it calls it malformed.
bool IconvDecode(std::string in, std::vector<uint32_t>& out) {
    static iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string buf(in.size() * 4 + 4, '\0');
    char* src = in.data();
    char* dst = buf.data();
    size_t left = in.size(), room = buf.size();
    if (iconv(cd, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0) return false;
    const size_t units = (buf.size() - room) / 4;
    out.resize(units);
    std::memcpy(out.data(), buf.data(), units * 4);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fw::String s(bytes);

    std::vector<uint32_t> ours;
    bool valid = true;
    for (size_t i = 0; i < bytes.size();) {
        const size_t before = i;
        const uint32_t cp = fw::utf8::Next(bytes, i);
        FUZZ_CHECK(i > before && i <= bytes.size());
        if (cp & fw::utf8::kInvalidFlag) {
            FUZZ_CHECK(i == before + 1);
            FUZZ_CHECK((cp & 0xFF) == static_cast<unsigned char>(bytes[before]));
            valid = false;
        }
        ours.push_back(cp);
    }
    std::vector<uint32_t> theirs;
    const bool iconvValid = IconvDecode(bytes, theirs);
    FUZZ_CHECK(valid == iconvValid);
    FUZZ_CHECK(fw::IsValidUTF8(s) == valid);
    if (valid) FUZZ_CHECK(ours == theirs);

    FUZZ_CHECK(fw::Len(s) == static_cast<fw::Integer>(ours.size()));
    std::string again;
    for (uint32_t cp : ours)
        fw::utf8::Append(again, cp);
    FUZZ_CHECK(again == bytes);
    FUZZ_CHECK(fw::Mid(s, 1).str() == bytes);
    FUZZ_CHECK((fw::Left(s, 3) + fw::Mid(s, 4)).str() == bytes);
    // Case mapping answers valid text for valid text.
    if (valid) FUZZ_CHECK(fw::IsValidUTF8(fw::Lowercase(s)) && fw::IsValidUTF8(fw::Uppercase(s)));
    return 0;
}
