/*
 * Answers Gestalt selector queries and function-availability queries from two process-wide
 * override maps, and falls back to fixed built-in tables when a name has no override. The Set
 * functions write entries into these maps, and the Reset functions clear them, which brings back
 * the built-in answers.
 */
#include "macos/Gestalt.h"

#include <map>
#include <string>

namespace macos {

namespace {

// The mapped value is optional, so an entry holding nullopt makes a selector unanswered even when
// the built-in table answers it. A key that is absent falls through to BuiltInGestalt.
std::map<std::string, std::optional<fw::Integer>>& GestaltOverrides() {
    static std::map<std::string, std::optional<fw::Integer>> overrides;
    return overrides;
}

std::map<std::string, fw::Boolean>& FunctionOverrides() {
    static std::map<std::string, fw::Boolean> overrides;
    return overrides;
}

// Only one selector has a built-in answer; every other selector is unanswered unless an override
// gives it a value.
std::optional<fw::Integer> BuiltInGestalt(const std::string& selector) {
    if (selector == "sysv") return 0x1058;
    return std::nullopt;
}

fw::Boolean BuiltInAvailability(const std::string& name) {
    static const char* const kAvailable[] = {
        "HIViewSetVisible",         "HIViewSetEnabled",      "HIToolbarItemChangeAttributes",
        "CreateWindowGroup",        "RetainWindowGroup",     "ReleaseWindowGroup",
        "SetWindowGroup",           "GetWindowGroupParent",  "ChangeWindowGroupAttributes",
        "GetWindowGroupAttributes", "TransitionWindow",      "GetWindowBounds",
        "ChangeWindowAttributes",   "HMDisplayTag",          "SetDragImageWithCGImage",
        "IsWindowToolbarVisible",   "ShowHideWindowToolbar", "GetWindowToolbar",
        "ProcessHICommand"};
    // Linear scan with an exact, case-sensitive match against the names in the list.
    for (const char* n : kAvailable)
        if (name == n) return true;
    return false;
}

} // namespace

fw::Boolean Gestalt(const fw::String& selector, fw::Integer& value) {
    const std::string key(selector.c_str());
    auto it = GestaltOverrides().find(key);
    // Whether the key is present decides which table is used, not whether its value is set, so a
    // nullopt override wins over the built-in answer.
    std::optional<fw::Integer> answer = it != GestaltOverrides().end() ? it->second : BuiltInGestalt(key);
    if (!answer) return false;
    value = *answer;
    return true;
}

void SetGestaltAnswer(const fw::String& selector, std::optional<fw::Integer> value) {
    GestaltOverrides()[std::string(selector.c_str())] = value;
}

void ResetGestaltAnswers() {
    GestaltOverrides().clear();
}

// `lib` is not consulted: overrides are keyed by name alone, so one override applies whatever
// library is asked about.
fw::Boolean IsFunctionAvailable(const fw::String& name, const fw::String& lib) {
    const std::string key(name.c_str());
    auto it = FunctionOverrides().find(key);
    if (it != FunctionOverrides().end()) return it->second;
    return BuiltInAvailability(key);
}

void SetFunctionAvailable(const fw::String& name, fw::Boolean available) {
    FunctionOverrides()[std::string(name.c_str())] = available;
}

void ResetFunctionAvailability() {
    FunctionOverrides().clear();
}

} // namespace macos
