#pragma once
// Splitting a text block into paragraphs, shared by plain and styled text.
#include <string>
#include <string_view>
#include <vector>

namespace pdf_content {

// Calls `each` with every paragraph of a text, split at CR LF, CR and LF, in
// place; an empty text is one empty paragraph.
template <class Each> void ForEachParagraph(std::string_view text, Each&& each) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        each(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    each(text.substr(start));
}

// The same paragraphs as a list.
inline std::vector<std::string_view> TextParagraphs(const std::string& text) {
    std::vector<std::string_view> out;
    ForEachParagraph(text, [&out](std::string_view paragraph) { out.push_back(paragraph); });
    return out;
}

} // namespace pdf_content
