/*
 * Runs update checks as objects that own themselves. Start adds a new check to a static pending
 * list and requests the version descriptor. StartupCheck applies the six-day rule from preferences
 * before it calls Start. Event_Finished takes its object out of the list, reports the result and
 * stamps Last_Update_Check. The finished object then waits in a single retired slot and is
 * destroyed only when the next check starts, so it outlives its own handler and any message box
 * that runs the event loop.
 */
#include "OnOpenVersionCheck.h"

#include "CheckVersionStrings.h"
#include "UpdateAddress.h"
#include "UpdateApp.h"
#include "WNDCheckNew.h"
#include "preferences/Preferences.h"

#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Checks under way, and the last finished one, whose socket may still be on
// the call stack when it finishes; it is released when the next check starts.
std::vector<std::unique_ptr<OnOpenVersionCheck>>& Pending() {
    static std::vector<std::unique_ptr<OnOpenVersionCheck>> checks;
    return checks;
}
std::unique_ptr<OnOpenVersionCheck>& Retired() {
    static std::unique_ptr<OnOpenVersionCheck> check;
    return check;
}

} // namespace

size_t OnOpenVersionCheck::PendingCount() {
    return Pending().size();
}

void OnOpenVersionCheck::Start(fw::Boolean surpressMessages, fw::Boolean alwaysCheckForNewVersion) {
    // The previous finished check is destroyed here, outside its own handler, before the new one
    // is added.
    Retired().reset();
    Pending().push_back(std::make_unique<OnOpenVersionCheck>());
    OnOpenVersionCheck* check = Pending().back().get();
    check->SurpressMessages = surpressMessages;
    check->AlwaysCheckForNewVersion = alwaysCheckForNewVersion;
    // The check is owned by the pending list before its request goes out, so a Finished event
    // arriving at any point can find it.
    check->CheckVersion(UpdateAddress::VersionDescriptorURL(), UpdateApp::LongVersion());
}

fw::Boolean OnOpenVersionCheck::StartupCheck(fw::Boolean preferencesFileExisted) {
    if (!preferencesFileExisted) return false;
    const fw::Double last = Preferences::DoubleValue("Last_Update_Check", 0);
    const fw::Double now = fw::Date().TotalSeconds();
    // Example: with last = 1,000,000 the check is due only once now exceeds 1,518,400. A last of 0
    // means no check was ever recorded.
    const bool due = last == 0 || last + kCheckInterval < now;
    if (!due || !Preferences::BooleanValue("Check_Version", true)) return false;
    // Silent, and a version the user skipped stays skipped.
    Start(true, false);
    return true;
}

void OnOpenVersionCheck::Event_Finished(fw::Integer code) {
    // Taken out of the pending list first: a message box below runs the event
    // loop, and this object must outlive its own handler.
    auto& pending = Pending();
    // If this object is not in the list, self stays empty and nothing is retired at the end.
    auto it = std::find_if(pending.begin(), pending.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<OnOpenVersionCheck> self;
    if (it != pending.end()) {
        self = std::move(*it);
        pending.erase(it);
    }

    // Code 5 opens the Software Update window, 0 gives the up-to-date message, and any other code
    // gives the error message.
    if (code == 5) {
        // A skipped version still opens the window when AlwaysCheckForNewVersion is set.
        if (!Preferences::BooleanValue("SkipVersion-" + NewVersion(), false) || AlwaysCheckForNewVersion)
            WNDCheckNew::Instance()->NewVersion(NewVersion(), ReleaseNotes(), ProductPageURL(),
                                                DownloadURL(0));
    } else if (code == 0) {
        if (!SurpressMessages) {
            fw::String line = CheckVersionStrings::kUsingLatestVersion();
            line = fw::Replace(line, "^0", UpdateApp::DisplayName() + " " + UpdateApp::LongVersion());
            fw::MsgBox(CheckVersionStrings::kYourUpTodate() + "\n\n" + line);
        }
    } else if (!SurpressMessages) {
        fw::MsgBox(CheckVersionStrings::kErrorCheckingForUpdate() + "\n\n" +
                   CheckVersionStrings::kErrorCheckingForUpdateMsg());
    }
    // Stamped after every outcome, errors included, so a failed silent check also waits six days.
    Preferences::SetDoubleValue("Last_Update_Check", fw::Date().TotalSeconds());

    // Assigning to the retired slot destroys any check held there before.
    if (self) Retired() = std::move(self);
}
