#pragma once
// The program's start and end around the event loop: what the start-up
// routine does before the application object's Open, and the release of the
// objects that modules hold, in their fixed order, after the loop has ended.
#include <functional>

class App;

namespace Lifecycle {

// Creates the document file types, gives `app` the menu bar and binds its
// menu handlers. The main window is made by Open, after the preferences.
void Startup(App& app);

// After the application object is gone: the menu bar, the rank database
// (which writes its options, commits and closes), the column lists, the
// shared pictures and palette, the file types, the preferences store (not
// saved here) and the exception trails. `trace` hears each step's name.
void Finalize(const std::function<void(const char* step)>& trace = {});

} // namespace Lifecycle
