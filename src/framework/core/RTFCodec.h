#pragma once
// The RTF subset that StyledText reads and writes (internal to the core library).
#include "StyleRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw::rtf {

struct Document {
    std::vector<StyleRun> runs;
    std::vector<Integer> alignments; // one per paragraph
};

std::string Write(const Document& doc);
// Never fails: unknown control words and destinations are skipped,
// unbalanced braces tolerated; data that is not RTF reads as plain text.
Document Read(std::string_view data);

} // namespace fw::rtf
