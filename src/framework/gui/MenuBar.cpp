/*
 * Keeps the application's menu bar in a function-local static and calls Changed after every
 * replacement.
 */
#include "MenuBar.h"

namespace fw {

namespace {
std::shared_ptr<MenuBar>& CurrentBar() {
    static std::shared_ptr<MenuBar> bar;
    return bar;
}
} // namespace

std::shared_ptr<MenuBar> MenuBar::Current() {
    return CurrentBar();
}

void MenuBar::SetCurrent(std::shared_ptr<MenuBar> bar) {
    CurrentBar() = std::move(bar);
    Changed();
}

} // namespace fw
