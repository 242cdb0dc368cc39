#pragma once
// ProcessMBS: a walk over the running applications that this system knows by
// creator code. An application runs when its well-known name on the session
// bus has an owner; it is brought to the front by asking it to activate
// through the desktop's application interface (org.freedesktop.Application).
#include "framework/core/String.h"

#include <vector>

namespace pluginkit {

class ProcessMBS {
public:
    ProcessMBS();

    // Moves to the first running application; False when none runs.
    fw::Boolean GetFirstProcess();
    // Moves to the next one; False after the last.
    fw::Boolean GetNextProcess();
    // The current application's creator code; "" before the walk starts.
    fw::String MacCreator() const;
    // The current application's bus name; "" before the walk starts.
    fw::String BusName() const;
    // Asks the current application to come to the front. 0 when the request
    // went out, -600 (no such process) otherwise. Options are not used.
    fw::Integer SetFrontProcessWithOptions(fw::Integer options);

    // The bus name an application with that creator code owns; "" when the
    // code is not known.
    static fw::String BusNameForCreator(const fw::String& creator);

private:
    struct Known {
        const char* creator;
        const char* busName;
    };
    std::vector<Known> m_running;
    int m_current = -1;
};

} // namespace pluginkit
