#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFUtil.h"

#include <algorithm>

namespace PDFUtil {

fw::String GetColorString(fw::Color color, fw::Integer colorSpace) {
    std::string out;
    auto put = [&out](fw::Double v) {
        if (!out.empty()) out.push_back(' ');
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
    if (fill) {
        std::string code = GetColorString(fillColor, colorSpace).str();
        code += fillOp;
        state.AppendProcessed(out, code, 2);
    }
    if (stroke) {
        std::string code = GetColorString(strokeColor, colorSpace).str();
        code += strokeOp;
        state.AppendProcessed(out, code, 1);
    }
}

} // namespace PDFUtil
