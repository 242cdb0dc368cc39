/*
 * Beep runs the stored hook if one is set; SetBeepHook swaps in a new one and answers the old.
 */
#include "Beep.h"

#include <utility>

namespace fw {

namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void Beep() {
    if (Hook()) Hook()();
}

std::function<void()> SetBeepHook(std::function<void()> hook) {
    return std::exchange(Hook(), std::move(hook));
}

} // namespace fw
