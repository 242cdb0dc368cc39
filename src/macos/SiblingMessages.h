#pragma once
// Messages to the maker's sibling applications over the session bus. The
// domain product serves "AddDomain(name)" on its well-known name; the answer
// is only whether it was delivered.
#include "framework/core/String.h"

namespace macos {

class AppleEvent;

namespace SiblingMessages {

inline constexpr const char* kSiteloreBusName = "com.brannicware.sitelore";
inline constexpr const char* kSiteloreObjectPath = "/com/brannicware/sitelore";
inline constexpr const char* kSiteloreInterface = "com.brannicware.sitelore";

// Whether the event is one this module delivers (class SLRQ, id "ADD-" to BSTL).
bool Handles(const AppleEvent& e);
// Delivers it; False when nobody on the bus answered in time.
bool Deliver(const AppleEvent& e);

} // namespace SiblingMessages
} // namespace macos
