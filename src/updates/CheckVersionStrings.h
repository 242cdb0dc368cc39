#pragma once
// Texts of the version check, the Software Update window and the update
// download. Each answers its translation under "CheckVersionStrings.<name>",
// else the English text; "^0" and "^1" are for the caller to replace.
#include "framework/core/String.h"

namespace CheckVersionStrings {

fw::String kNewVersionAvailable();
fw::String kReleaseNotes();
fw::String kSkipThisVersion();
fw::String kRemindMeLater();
fw::String kSoftwareUpdate();
fw::String kWhichVersion();
fw::String kYourUpTodate();
fw::String kUsingLatestVersion();
fw::String kErrorCheckingForUpdate();
fw::String kErrorCheckingForUpdateMsg();
fw::String kCheckForUpdate();
fw::String kUpdatingApp();
fw::String kDownloadingUpdate();
fw::String kcancel();
fw::String kOf();
fw::String kTimoutWhileDownloading();
fw::String kInstallUpdate();
fw::String kDownload();
// Title, two carriage returns, then the status or socket error text.
fw::String kDownloadFailed();

} // namespace CheckVersionStrings
