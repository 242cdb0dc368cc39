#pragma once
// Stand-in until online updates land: the version check and the rule that
// starts it silently at start-up. The check itself requests nothing yet; it
// only counts the checks started so that start-up can be followed.
#include "framework/core/Date.h"
#include "framework/core/Types.h"
#include "preferences/Preferences.h"

#include <cstdint>

class OnOpenVersionCheck {
public:
    fw::Boolean SurpressMessages = false;
    fw::Boolean AlwaysCheckForNewVersion = false;

    void CheckVersion(const fw::String& url, const fw::String& currentVersion) {
        ++StartedCount();
        LastUrl() = url;
    }

    // Checks started in this process, and the address of the last one.
    static std::uint64_t& StartedCount() {
        static std::uint64_t count = 0;
        return count;
    }
    static fw::String& LastUrl() {
        static fw::String url;
        return url;
    }

    // Six days, in seconds; a check exactly that old is not yet due.
    static constexpr fw::Double kCheckInterval = 518400;

    // The start-up rule: only when the preferences file existed at start, when
    // the last check is unrecorded or more than six days old, and when the
    // user has not switched the check off.
    static void StartupCheck(fw::Boolean preferencesFileExisted, const fw::String& url,
                             const fw::String& currentVersion) {
        if (!preferencesFileExisted) return;
        const fw::Double last = Preferences::DoubleValue("Last_Update_Check", 0);
        const fw::Double now = fw::Date().TotalSeconds();
        const bool due = last == 0 || last + kCheckInterval < now;
        if (!due || !Preferences::BooleanValue("Check_Version", true)) return;
        OnOpenVersionCheck check;
        check.SurpressMessages = true;
        check.CheckVersion(url, currentVersion);
    }
};
