#pragma once
// Splitting a text block into paragraphs, shared by plain and styled text.
#include <string>
#include <string_view>
#include <vector>

namespace pdf_content {

// The paragraphs of a text, split at CR LF, CR and LF; an empty text is one
// empty paragraph.
inline std::vector<std::string_view> TextParagraphs(const std::string& text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        out.emplace_back(text.data() + start, i - start);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    out.emplace_back(text.data() + start, text.size() - start);
    return out;
}

} // namespace pdf_content
