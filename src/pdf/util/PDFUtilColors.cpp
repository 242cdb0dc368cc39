#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFUtil.h"

#include <algorithm>

namespace PDFUtil {

namespace {

// The numbers of GetColorString written at p, which has room for four
// numbers; answers the end.
char* WriteColorString(char* p, fw::Color color, fw::Integer colorSpace) {
    bool first = true;
    auto put = [&](fw::Double v) {
        if (!first) *p++ = ' ';
        first = false;
        p = WriteFStr(p, v, 3);
    };
    if (colorSpace == 0) {
        put(color.Red() / 255.0);
        put(color.Green() / 255.0);
        put(color.Blue() / 255.0);
    } else if (colorSpace == 1) {
        // Cyan, magenta and yellow on the byte scale, the common part as black.
        const int c = 255 - color.Red(), m = 255 - color.Green(), y = 255 - color.Blue();
        const int k = std::min({c, m, y});
        put((c - k) / 255.0);
        put((m - k) / 255.0);
        put((y - k) / 255.0);
        put(k / 255.0);
    }
    return p;
}

constexpr size_t kColorRoom = 4 * (kFStrRoom + 1) + 4;

} // namespace

fw::String GetColorString(fw::Color color, fw::Integer colorSpace) {
    char buf[kColorRoom];
    return fw::String(
        std::string_view(buf, static_cast<size_t>(WriteColorString(buf, color, colorSpace) - buf)));
}

fw::String GetPDFColorCode(fw::Boolean fill, fw::Color fillColor, fw::Boolean stroke, fw::Color strokeColor,
                           fw::Integer colorSpace, PDFGraphicsState& state) {
    std::string out;
    AppendPDFColorCode(out, fill, fillColor, stroke, strokeColor, colorSpace, state);
    return fw::String(std::move(out));
}

void AppendPDFColorCode(std::string& out, fw::Boolean fill, fw::Color fillColor, fw::Boolean stroke,
                        fw::Color strokeColor, fw::Integer colorSpace, PDFGraphicsState& state) {
    if (colorSpace != 0 && colorSpace != 1) return;
    const char* fillOp = colorSpace == 0 ? " rg" : " k";
    const char* strokeOp = colorSpace == 0 ? " RG" : " K";
    // Each operator is put together on the stack and passed through the
    // state's filter.
    auto pass = [&](fw::Color color, std::string_view op, fw::Integer key) {
        char buf[kColorRoom];
        char* p = WriteColorString(buf, color, colorSpace);
        p = std::copy(op.begin(), op.end(), p);
        state.AppendProcessed(out, std::string_view(buf, static_cast<size_t>(p - buf)), key);
    };
    if (fill) pass(fillColor, fillOp, 2);
    if (stroke) pass(strokeColor, strokeOp, 1);
}

} // namespace PDFUtil
