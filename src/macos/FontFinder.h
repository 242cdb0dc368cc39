#pragma once
// The font finder behind ATSFontFindFromName and ATSFontGetFileSpecification:
// installed TrueType faces by full name ("Liberation Sans Bold Italic"), and
// the file of a face. A name that starts with a family of the substitute
// table ("Arial Bold") is also tried with the substitute family. Tests
// install a finder of their own.
#include "framework/core/String.h"

#include <memory>

namespace macos {

class FontFinder {
public:
    virtual ~FontFinder() = default;
    // A handle above 0 for the face whose full name is `fullName` (case
    // ignored), or 0 when no face has it.
    virtual fw::Integer FindFromName(const fw::String& fullName) = 0;
    // The absolute path of the file that holds the face; "" for an unknown handle.
    virtual fw::String FilePath(fw::Integer handle) = 0;
};

// The finder the look-ups use: the fontconfig finder unless one was set.
FontFinder& CurrentFontFinder();
// Replaces the finder (nil: the fontconfig finder) and answers the one it
// replaced (nil when that was the fontconfig finder).
std::shared_ptr<FontFinder> SetFontFinder(std::shared_ptr<FontFinder> finder);

// The face's handle for a full name (the options are not used), 0 when none.
fw::Integer ATSFontFindFromName(const fw::String& name, fw::Integer options);
// The file of a face: its path, or "" when the handle names none.
fw::String ATSFontGetFileSpecification(fw::Integer handle);

} // namespace macos
