#pragma once
// cStyledText: one line of styled runs (1-based StyleArray, element 0 empty),
// appended in reading order; each new run starts as a copy of the style of
// the run before it. It renders the line into a picture, as it reads or
// turned a quarter turn to read upward (angle 270).
#include "chart/control/cStyleRun.h"
#include "framework/core/Array.h"
#include "framework/core/Ref.h"

namespace fw {
class Picture;
}

namespace chart {

class cStyledText {
public:
    cStyledText() = default;
    virtual ~cStyledText() = default;
    cStyledText(const cStyledText&) = delete;
    cStyledText& operator=(const cStyledText&) = delete;

    fw::Array<fw::Ref<cStyleRun>> StyleArray{nullptr};

    // The line drawn on a width x height scratch picture of `depth` bits, its
    // text band copied out (turned for 270); nil when a picture cannot be made.
    virtual fw::Ref<fw::Picture> ReturnStyleTextPicture(fw::Integer width, fw::Integer height,
                                                        fw::Integer depth, fw::Integer angle);
    virtual void ClearTextStyle();
    // A new run in the last run's style (the constructor's without runs),
    // not appended; nil (reported) when the last element is empty.
    virtual fw::Ref<cStyleRun> CopyPrevStyle();
    virtual void AddString(const fw::String& text);
    // Appends the caller's run itself (nil too).
    virtual void AddStyle(const fw::Ref<cStyleRun>& run);
    virtual void AddSubString(const fw::String& text);
    virtual void AddSuperString(const fw::String& text);
    virtual void AddSuperString(const fw::String& font, const fw::String& text);
    virtual void AddSubString(const fw::String& font, const fw::String& text);
    virtual fw::Integer NumberOfStyles();
    virtual void Destructor();

private:
    fw::Ref<cStyleRun> Appended(const fw::String& text);
};

} // namespace chart
