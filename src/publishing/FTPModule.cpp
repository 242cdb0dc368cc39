/*
 * Pure string helpers: each result depends only on the arguments.
 */
#include "FTPModule.h"

#include "framework/core/Numbers.h"

namespace FTPModule {

fw::String ParentDirectory(const fw::String& path, const fw::String& fallback) {
    std::string p = path.str();
    if (!p.empty() && p.back() == '/') p.pop_back();
    const std::vector<fw::String> parts = fw::Split(fw::String(p), "/");
    const bool absolute = path.str().starts_with("/");
    // Example: "/web/" trims to "/web" and splits into "" and "web", so being absolute it gives
    // "/"; "/web/site" instead gives "/web".
    if (parts.size() == 2 && absolute) return fw::String("/");
    if (parts.size() < 2) return fallback;
    std::string parent = p.substr(0, p.rfind('/'));
    if (!parent.starts_with("/")) {
        const std::string& base = fallback.str();
        parent = base + (base.ends_with("/") ? "" : "/") + parent;
    }
    return fw::String(parent);
}

fw::String FormatBytes(double bytes) {
    constexpr double kK = 1024.0, kM = 1048576.0, kG = 1073741824.0;
    if (bytes < kK) return fw::Format(bytes, "#,##0") + "B";
    // Example: 1536 bytes is 1.5 K, rounded to "2K"; 1572864 falls to the next branch as "1.5MB".
    if (bytes < kM) return fw::Format(fw::Round(bytes / kK), "#,##0") + "K";
    if (bytes < kG) return fw::Format(bytes / kM, "#,##0.0") + "MB";
    return fw::Format(bytes / kG, "#,##0.0") + "GB";
}

} // namespace FTPModule
