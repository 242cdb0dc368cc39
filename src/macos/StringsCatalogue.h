#pragma once
// Text catalogues: UTF-8 text with one entry per line,
//     "Module.kConstant" = "translated text";
// where \" \\ \r \n and \t are escapes inside the quotes; lines starting with
// "#", blank lines and lines of another shape are ignored.
#include <string>
#include <unordered_map>

namespace macos {

using StringsCatalogue = std::unordered_map<std::string, std::string>;

StringsCatalogue ParseStringsCatalogue(const std::string& text);

} // namespace macos
