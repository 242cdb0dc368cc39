// Fuzz target: the text field helpers. The first byte gives the delimiter's
// length (0-3), the delimiter follows, the rest is the text. Fields split and
// counted agree with each other and join back to the text; positions and
// replacements never read outside it.
#include "FuzzCheck.h"
#include "framework/core/String.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 1 << 16) return 0;
    const size_t dlen = std::min<size_t>(data[0] % 4, size - 1);
    const fw::String delimiter(std::string(reinterpret_cast<const char*>(data + 1), dlen));
    const std::string bytes(reinterpret_cast<const char*>(data + 1 + dlen), size - 1 - dlen);
    const fw::String s(bytes);

    const std::vector<fw::String> parts = fw::Split(s, delimiter);
    FUZZ_CHECK(!parts.empty());
    if (!delimiter.empty()) {
        FUZZ_CHECK(fw::CountFields(s, delimiter) == static_cast<fw::Integer>(parts.size()));
        const size_t checked = std::min<size_t>(parts.size(), 64);
        for (size_t i = 0; i < checked; ++i)
            FUZZ_CHECK(fw::NthField(s, delimiter, static_cast<fw::Integer>(i + 1)).str() == parts[i].str());
        FUZZ_CHECK(fw::NthField(s, delimiter, static_cast<fw::Integer>(parts.size() + 1)).empty());
        // The delimiter matches without regard to case, so the join equals the text the same way.
        FUZZ_CHECK(fw::Join(parts, delimiter) == s);
        FUZZ_CHECK((fw::InStr(s, delimiter) > 0) == (parts.size() > 1));
        FUZZ_CHECK(fw::ReplaceAll(s, delimiter, delimiter) == s);
        fw::Replace(s, delimiter, fw::String("xy"));
    }

    const fw::Integer length = fw::Len(s);
    for (fw::Integer k : {fw::Integer(0), fw::Integer(1), length / 2, length - 1, length, length + 1}) {
        if (k < 0) continue;
        FUZZ_CHECK((fw::Left(s, k) + fw::Mid(s, k + 1)).str() == bytes);
        FUZZ_CHECK((fw::LeftB(s, k) + fw::MidB(s, k + 1)).str() == bytes);
    }
    fw::Trim(s);
    fw::Titlecase(s);
    fw::InStr(length, s, delimiter);
    return 0;
}
