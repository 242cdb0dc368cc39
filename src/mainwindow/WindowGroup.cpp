/*
 * Wraps one native window group reference and checks that Carbon has each function before calling
 * it; without the function, the reference stays 0 and the object does nothing. A constructor
 * either retains an existing group or creates a new one, and the destructor releases the single
 * reference the object holds. Attribute setters and readers all go through SetAttribute and
 * ReadAttribute. Add joins a window to the native group and records it with its serial, so Member
 * can answer nullptr for a window that has since closed. MoveAllExcept and CloseAllWindowsExcept
 * walk that recorded list.
 */
#include "mainwindow/WindowGroup.h"

#include "framework/gui/Window.h"
#include "macos/Gestalt.h"
#include "macos/WindowGroups.h"
#include "mainwindow/TipsWindow.h"

namespace {

// Asks whether the named function exists in the Carbon framework on this system.
bool Available(const char* function) {
    return macos::IsFunctionAvailable(function, "Carbon");
}

} // namespace

WindowGroup::WindowGroup(Integer groupRef) {
    Adopt(groupRef);
}

WindowGroup::WindowGroup() {
    if (!Available("CreateWindowGroup") || !Available("ReleaseWindowGroup")) return;
    macos::WindowGroupRef created = 0;
    // Adopt takes a retain of its own, and the creation reference is released just below, so this
    // object ends up holding one count. If creation fails, created stays 0 and nothing is
    // released.
    if (macos::CreateWindowGroup(0, created) == 0) Adopt(created);
    // Give back the reference that creation returned: the object holds its own.
    if (created != 0) macos::ReleaseWindowGroup(created);
}

WindowGroup::~WindowGroup() {
    if (!Available("ReleaseWindowGroup")) return;
    if (mGroupRef != 0) macos::ReleaseWindowGroup(mGroupRef);
    MyWindows.clear();
}

void WindowGroup::Adopt(Integer groupRef) {
    // mGroupRef is set only after a successful retain, so the destructor's release is matched by a
    // retain taken here.
    if (groupRef != 0 && Available("RetainWindowGroup") && macos::RetainWindowGroup(groupRef) == 0)
        mGroupRef = groupRef;
}

void WindowGroup::SetAttribute(fw::UInt32 bit, Boolean v) {
    if (mGroupRef == 0 || !Available("ChangeWindowGroupAttributes")) return;
    // The call takes the bits to set and then the bits to clear, so the chosen bit goes in the
    // slot that matches v.
    if (v)
        macos::ChangeWindowGroupAttributes(mGroupRef, bit, 0);
    else
        macos::ChangeWindowGroupAttributes(mGroupRef, 0, bit);
}

fw::Boolean WindowGroup::ReadAttribute(fw::UInt32 bit) {
    if (mGroupRef == 0 || !Available("GetWindowGroupAttributes")) return false;
    fw::UInt32 attributes = 0;
    macos::GetWindowGroupAttributes(mGroupRef, attributes);
    // Every bit in the mask must be present for the reader to answer true.
    return (attributes & bit) == bit;
}

void WindowGroup::MoveTogether(Boolean v) {
    SetAttribute(macos::kWindowGroupAttrMoveTogether, v);
}

fw::Boolean WindowGroup::MoveTogether() {
    return ReadAttribute(macos::kWindowGroupAttrMoveTogether);
}

fw::Boolean WindowGroup::HideOnCollapse() {
    return ReadAttribute(macos::kWindowGroupAttrHideOnCollapse);
}

void WindowGroup::HideOnCollapse(Boolean v) {
    SetAttribute(macos::kWindowGroupAttrHideOnCollapse, v);
}

void WindowGroup::ShareActivation(Boolean v) {
    SetAttribute(macos::kWindowGroupAttrSharedActivation, v);
}

void WindowGroup::SelectAsLayer(Boolean v) {
    SetAttribute(macos::kWindowGroupAttrSelectAsLayer, v);
}

void WindowGroup::LayerTogether(Boolean v) {
    SetAttribute(macos::kWindowGroupAttrLayerTogether, v);
}

void WindowGroup::Add(fw::Window* w) {
    if (!w || mGroupRef == 0 || !Available("SetWindowGroup")) return;
    macos::SetWindowGroup(w, mGroupRef);
    // The serial is stored next to the pointer so Member can later tell whether this window is
    // still live.
    MyWindows.push_back({w, w->Serial()});
}

std::shared_ptr<WindowGroup> WindowGroup::Parent() {
    if (mGroupRef == 0 || !Available("GetWindowGroupParent")) return nullptr;
    const Integer parent = macos::GetWindowGroupParent(mGroupRef);
    if (parent == 0) return nullptr;
    // The new object retains the parent through Adopt, independently of this group.
    return std::make_shared<WindowGroup>(parent);
}

fw::Window* WindowGroup::Member(Integer i) const {
    if (i < 0 || i >= WindowCount()) return nullptr;
    const Entry& e = MyWindows[static_cast<size_t>(i)];
    // A pointer that fails the liveness check for its recorded serial answers nullptr instead of a
    // dangling window.
    return fw::Window::IsLive(e.window, e.serial) ? e.window : nullptr;
}

void WindowGroup::MoveAllExcept(fw::Window*, fw::Window*, Integer dx, Integer dy) {
    for (Integer i = 0; i < WindowCount(); ++i) {
        // Only TipsWindow members move; other windows, and members that have closed (Member gives
        // nullptr), are skipped.
        auto* tip = dynamic_cast<TipsWindow*>(Member(i));
        if (!tip) continue;
        if (tip->AdjustLeft) tip->Left(tip->Left() + dx);
        if (tip->AdjustTop) tip->Top(tip->Top() + dy);
    }
}

void WindowGroup::CloseAllWindowsExcept(fw::Window* keep) {
    // A member that has closed already is never closed again.
    for (Integer i = WindowCount() - 1; i >= 0; --i) {
        fw::Window* w = Member(i);
        if (w && w != keep) w->Close();
    }
}
