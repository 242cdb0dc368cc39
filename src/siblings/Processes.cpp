/*
 * Walks the system's process list from its first entry and compares each creator code, stopping at
 * the first match or at the end of the list.
 */
#include "Processes.h"

#include "framework/threads/Thread.h"
#include "pluginkit/ProcessMBS.h"

namespace Processes {

fw::Boolean BringProcessToFront(const fw::String& creator) {
    pluginkit::ProcessMBS process;
    if (!process.GetFirstProcess()) return false;
    while (true) {
        if (process.MacCreator() == creator) {
            process.SetFrontProcessWithOptions(0);
            return true;
        }
        // Yields between entries so that other threads keep running during a long walk.
        fw::Thread::YieldToNext();
        if (!process.GetNextProcess()) return false;
    }
}

} // namespace Processes
