#pragma once
// RankCheckHost: what a rank check needs of the window it runs in: the log,
// the progress bar, the controls it enables and disables, the ticked engines,
// and closing the window when the check is done.
#include "framework/core/String.h"

#include <vector>

class RankCheckHost {
public:
    virtual ~RankCheckHost() = default;

    // Appends a line to the log and scrolls it into view.
    virtual void AppendStatusLine(const fw::String& text) = 0;
    // False once the window has lost its progress bar (it is closing).
    virtual bool HasProgressBar() const = 0;
    virtual void SetProgressMaximum(fw::Integer maximum) = 0;
    virtual fw::Integer ProgressMaximum() const = 0;
    // Sets the value and redraws the bar at once.
    virtual void SetProgressValue(fw::Integer value) = 0;
    virtual void EnableCheckNow(bool enabled) = 0;
    virtual void EnablePreferencesButton(bool enabled) = 0;
    virtual void EnableEngineList(bool enabled) = 0;
    // The ticked engines' ids, in the order the check queues them.
    virtual std::vector<fw::Int64> SelectedEngineIds() = 0;
    // Closes the window through its usual close handling; the window goes
    // after the running handler has returned.
    virtual void CloseCheckWindow() = 0;
};
