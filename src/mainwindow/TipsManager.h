#pragma once
// TipsManager: the group of the open tip balloons and their fade-out.
#include <memory>

class WindowGroup;

namespace TipsManager {

// The group of the balloons and their window; null while no balloons are up.
// Dropping the last reference releases the native group.
std::shared_ptr<WindowGroup>& TipsGroup();

// Fades out every tip balloon of the application (members of the group or
// not), waits a second with the event loop running, closes them and drops
// the group.
void CloseAllTipsWithFade();

} // namespace TipsManager
