#pragma once
// WindowGroup: one native window group with the windows given to it. The
// group's attributes (select as layer 1, move together 2, layer together 4,
// share activation 8, hide on collapse 16) are set through it; two list
// operations of its own move the member tip balloons by an offset and close
// every member but one. Each native call is made only when the system has it,
// so without window groups the object stays inert: no attribute changes, the
// readers answer false and no window joins.
#include "framework/core/Types.h"

#include <memory>
#include <vector>

namespace fw {
class Window;
}

class WindowGroup {
public:
    using Integer = fw::Integer;
    using Boolean = fw::Boolean;

    // Takes a reference of its own to an existing group (0: none).
    explicit WindowGroup(Integer groupRef);
    // Makes a new group.
    WindowGroup();
    virtual ~WindowGroup();
    WindowGroup(const WindowGroup&) = delete;
    WindowGroup& operator=(const WindowGroup&) = delete;

    virtual void MoveTogether(Boolean v);
    virtual Boolean MoveTogether();
    // Puts the window into the group and the list; a nil window, or any
    // window of an inert group, is ignored.
    virtual void Add(fw::Window* w);
    // The enclosing group (a new object with a reference of its own); nullptr when none.
    virtual std::shared_ptr<WindowGroup> Parent();
    virtual Boolean HideOnCollapse();
    virtual void HideOnCollapse(Boolean v);
    virtual void ShareActivation(Boolean v);
    virtual void SelectAsLayer(Boolean v);
    virtual void LayerTogether(Boolean v);
    // Moves the member balloons that follow their owner: dx for those with
    // AdjustLeft, dy for those with AdjustTop. `a` and `b` are not consulted.
    virtual void MoveAllExcept(fw::Window* a, fw::Window* b, Integer dx, Integer dy);
    // Closes every open member but `keep`, last added first; members stay listed.
    virtual void CloseAllWindowsExcept(fw::Window* keep);

    // The native group; 0 when inert.
    Integer GroupRef() const { return mGroupRef; }
    // The windows given to Add, in order (closed ones included).
    Integer WindowCount() const { return static_cast<Integer>(MyWindows.size()); }
    // Member i while it is open; nullptr once it has closed.
    fw::Window* Member(Integer i) const;

private:
    struct Entry {
        fw::Window* window;
        fw::UInt64 serial;
    };
    void Adopt(Integer groupRef);
    void SetAttribute(fw::UInt32 bit, Boolean v);
    Boolean ReadAttribute(fw::UInt32 bit);

    Integer mGroupRef = 0;
    std::vector<Entry> MyWindows;
};
