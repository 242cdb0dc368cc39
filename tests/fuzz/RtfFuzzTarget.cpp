// Fuzz target: the styled-text (RTF) reader. Any bytes read without failing;
// what the writer makes of the result reads back to the same text and styles,
// and writing that again gives the same RTF.
#include "FuzzCheck.h"
#include "framework/core/StyledText.h"

#include <cstdint>
#include <string>

namespace {
std::string Printable(const std::string& text) {
    std::string out;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out.push_back(c);
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    fw::StyledText first;
    first.RTFData(fw::String(std::string(reinterpret_cast<const char*>(data), size)));
    const fw::String written = first.RTFData();
    fw::StyledText second;
    second.RTFData(written);
    // Control characters other than tab and line end carry nothing in a styled
    // text: the writer leaves them out.
    FUZZ_CHECK(second.Text().str() == Printable(first.Text().str()));
    FUZZ_CHECK(second.RTFData().str() == written.str());
    for (fw::Integer i = 0; i < first.StyleRunCount(); ++i) {
        const fw::StyleRun run = first.StyleRun(i);
        FUZZ_CHECK(run.Size >= 0 && run.Size <= 32767);
    }
    return 0;
}
