/*
 * Gives the ses_updated default: the current time at each call.
 */
#include "framework/core/Date.h"
#include "preferences/PreferenceKeys.h"

namespace PreferenceDefaults {

fw::Double ses_updated() {
    return fw::Date().TotalSeconds();
}

} // namespace PreferenceDefaults
