/*
 * Parses column width expressions and turns them into whole-pixel widths. Parse classifies a
 * trimmed expression by its last character; ResolveListWidthLimit turns a min or max expression
 * into pixels; ResolveListColumnWidths first places pixel and percent columns, then splits what is
 * left among share columns and applies the limits last. Every width passes through ToPixels, so
 * each one is a non-negative whole number of at most 1e9.
 */
#include "framework/gui/ListColumnWidths.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fw {

namespace {

// strtod reads only the leading number, so "12px" gives 12 and "abc" gives 0; infinities and NaN
// also give 0.
Double Number(const std::string& s) {
    if (s.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return std::isfinite(v) ? v : 0;
}

std::string Trimmed(const String& s) {
    const std::string& b = s.str();
    size_t first = b.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    size_t last = b.find_last_not_of(" \t\r\n");
    return b.substr(first, last - first + 1);
}

// The test "!(v > 0)" maps NaN as well as negatives and zero to 0; other values are truncated,
// e.g. 12.9 gives 12.
Integer ToPixels(Double v) {
    if (!(v > 0)) return 0;
    return v >= 1e9 ? 1000000000 : static_cast<Integer>(v);
}

} // namespace

ListColumnWidth ListColumnWidth::Parse(const String& expression) {
    std::string t = Trimmed(expression);
    ListColumnWidth w;
    // A blank expression keeps the defaults: a Share of 1, the same as "*".
    if (t.empty()) return w; // one share
    if (t.back() == '%') {
        w.kind = Percent;
        w.value = Number(t.substr(0, t.size() - 1));
    } else if (t.back() == '*') {
        w.kind = Share;
        std::string n = t.substr(0, t.size() - 1);
        // A bare "*" is one share; "200*" is two hundred shares, and "x*" reads as 0 shares.
        w.value = n.empty() ? 1 : Number(n);
    } else {
        w.kind = Pixels;
        w.value = Number(t);
    }
    // A negative number counts as 0 for every kind, e.g. "-30%" becomes 0 percent.
    if (w.value < 0) w.value = 0;
    return w;
}

// A percent limit uses the inner width, with a negative width taken as 0, e.g. "10%" of 500 gives
// 50. A share expression such as "*" is not a limit, so it gives `none`, like an empty one.
Integer ResolveListWidthLimit(const String& expression, Integer innerWidth, Integer none) {
    if (Trimmed(expression).empty()) return none;
    ListColumnWidth w = ListColumnWidth::Parse(expression);
    switch (w.kind) {
    case ListColumnWidth::Percent:
        return ToPixels(std::max(0, innerWidth) * w.value / 100.0);
    case ListColumnWidth::Pixels:
        return ToPixels(w.value);
    case ListColumnWidth::Share:
        return none;
    }
    return none;
}

// For example, with an inner width of 500 and the widths "100", "*" and "2*": the pixel column
// takes 100, leaving a rest of 400 over 3 shares. The share columns get floor(133.3)=133 and
// floor(266.6)=266, the one pixel left goes to the last share column (267), and the total is 500.
std::vector<Integer> ResolveListColumnWidths(const std::vector<ListColumnWidth>& widths, Integer innerWidth,
                                             const std::vector<Integer>& minWidths,
                                             const std::vector<Integer>& maxWidths) {
    const Integer inner = std::max(0, innerWidth);
    std::vector<Integer> out(widths.size(), 0);
    Int64 used = 0;
    Double shares = 0;
    int lastShare = -1;
    for (size_t i = 0; i < widths.size(); ++i) {
        const ListColumnWidth& w = widths[i];
        if (w.kind == ListColumnWidth::Pixels) {
            out[i] = ToPixels(w.value);
            used += out[i];
        } else if (w.kind == ListColumnWidth::Percent) {
            out[i] = ToPixels(inner * w.value / 100.0);
            used += out[i];
        } else {
            shares += w.value;
            // Only a column with a positive share can take the remainder; a "0*" column stays at 0
            // width.
            if (w.value > 0) lastShare = static_cast<int>(i);
        }
    }
    // Pixel and percent columns may already exceed the inner width; the rest is then 0 and the
    // share columns get nothing, while the fixed columns keep their widths.
    const Int64 rest = std::max<Int64>(0, inner - used);
    if (shares > 0) {
        Int64 given = 0;
        for (size_t i = 0; i < widths.size(); ++i) {
            if (widths[i].kind != ListColumnWidth::Share) continue;
            out[i] = ToPixels(std::floor(static_cast<Double>(rest) * widths[i].value / shares));
            given += out[i];
        }
        // Rounding down never gives more than the rest, so the remainder added here is 0 or more
        // and makes the share columns fill the rest exactly.
        if (lastShare >= 0) out[lastShare] += static_cast<Integer>(rest - given);
    }
    // The maximum is applied before the minimum, so when the two conflict the minimum wins; a max
    // below 0 means no limit.
    for (size_t i = 0; i < out.size(); ++i) {
        if (i < maxWidths.size() && maxWidths[i] >= 0) out[i] = std::min(out[i], maxWidths[i]);
        if (i < minWidths.size()) out[i] = std::max(out[i], minWidths[i]);
    }
    return out;
}

} // namespace fw
