#pragma once
// ReportsWindowLink: what the report dialogs hand back to the reports window,
// without depending on it. The reports window implements it and installs
// itself while it is open (Install in its Open, Remove in its Close); with no
// window installed the dialogs hand nothing back.
#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"
#include "framework/core/StyledText.h"

class FilterDetails;

class ReportsWindowLink {
public:
    virtual ~ReportsWindowLink() = default;

    // Marks the template changed and renders the preview again.
    virtual void UpdateReport() = 0;
    // Stores an edited section description, header or footer and re-renders.
    virtual void UpdateFilter(const fw::Ref<FilterDetails>& section) = 0;
    virtual void UpdateHeader(const fw::Ref<fw::StyledText>& text) = 0;
    virtual void UpdateFooter(const fw::Ref<fw::StyledText>& text) = 0;
    // The window's variables (token -> value); a shared dictionary.
    virtual fw::Dictionary ReportVariables() = 0;

    // The open reports window; nullptr when none is installed.
    static ReportsWindowLink* Open();
    static void Install(ReportsWindowLink* window);
    // Removes `window` if it is the installed one.
    static void Remove(ReportsWindowLink* window);
};
