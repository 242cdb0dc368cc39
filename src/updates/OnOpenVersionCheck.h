#pragma once
// OnOpenVersionCheck: one version check started silently at start-up or by
// "Check For Update...". It keeps itself alive until its Finished handler has
// run: a newer version goes to the Software Update window (unless skipped and
// not asked for), other results to a message box unless suppressed, and every
// result stamps Last_Update_Check.
#include "MacPADVersionCheckSocket.h"

class OnOpenVersionCheck : public MacPADVersionCheckSocket {
public:
    fw::Boolean SurpressMessages = false;
    fw::Boolean AlwaysCheckForNewVersion = false;

    // Starts a check held by nobody but itself.
    static void Start(fw::Boolean surpressMessages, fw::Boolean alwaysCheckForNewVersion);

    // The start-up rule: only when the preferences file existed at start, the
    // last check is unrecorded or more than six days old (by the injected wall
    // clock) and Check_Version is on. Answers whether a check started.
    static fw::Boolean StartupCheck(fw::Boolean preferencesFileExisted);

    // Six days, in seconds; a check exactly that old is not yet due.
    static constexpr fw::Double kCheckInterval = 518400;

    // Checks still waiting for their result.
    static size_t PendingCount();

protected:
    void Event_Finished(fw::Integer code) override;
};
