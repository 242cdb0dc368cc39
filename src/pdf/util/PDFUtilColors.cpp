#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFUtil.h"

#include <algorithm>

namespace PDFUtil {

namespace {

// The numbers of GetColorString, appended to `out`.
void AppendColorString(std::string& out, fw::Color color, fw::Integer colorSpace) {
    bool first = true;
    auto put = [&](fw::Double v) {
        if (!first) out.push_back(' ');
        first = false;
        AppendFStr(out, v, 3);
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
}

} // namespace

fw::String GetColorString(fw::Color color, fw::Integer colorSpace) {
    std::string out;
    AppendColorString(out, color, colorSpace);
    return fw::String(std::move(out));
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
    // Written in place, then kept or taken back by the state filter.
    if (fill) {
        const size_t start = out.size();
        AppendColorString(out, fillColor, colorSpace);
        out += fillOp;
        state.ProcessAppended(out, start, 2);
    }
    if (stroke) {
        const size_t start = out.size();
        AppendColorString(out, strokeColor, colorSpace);
        out += strokeOp;
        state.ProcessAppended(out, start, 1);
    }
}

} // namespace PDFUtil
