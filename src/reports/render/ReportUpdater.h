#pragma once
// ReportUpdater: the thread of one preview render. Its body renders the
// report into a new preview file through the function it was made with (the
// reports window's render with no file). StopAndReCreate asks the render to
// stop at its next check point; it is never cleared, so every new render gets
// a new thread object.
#include "framework/threads/Thread.h"

#include <functional>

class ReportUpdater : public fw::Thread {
public:
    explicit ReportUpdater(std::function<void()> renderPreview);

    fw::Boolean StopAndReCreate = false;

protected:
    void Event_Run() override;

private:
    std::function<void()> m_renderPreview;
};
