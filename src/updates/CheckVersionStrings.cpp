/*
 * Defines each text of the update check with one macro line. The catalog key is therefore always
 * "CheckVersionStrings." plus the function's own name and cannot differ from it.
 */
#include "CheckVersionStrings.h"

#include "support/TextCatalog.h"

namespace CheckVersionStrings {

// #name turns the function's name into text. RV_TEXT(kOf, "Of") defines kOf(), which looks up
// "CheckVersionStrings.kOf" with "Of" as the English fallback.
#define RV_TEXT(name, english)                                                                               \
    fw::String name() {                                                                                      \
        return TextCatalog::GetLocalizedString("CheckVersionStrings." #name, english);                       \
    }

// In the texts below, "\r\r" separates a title from its explanation within one string.
// kDownloadFailed ends with the pair, so whatever the caller appends follows as the second part.
RV_TEXT(kNewVersionAvailable, "A new version of ^0 is available")
RV_TEXT(kReleaseNotes, "Release Notes:")
RV_TEXT(kSkipThisVersion, "Skip This Version")
RV_TEXT(kRemindMeLater, "Remind Me Later")
RV_TEXT(kSoftwareUpdate, "Software Update")
RV_TEXT(kWhichVersion, "^0 is now available (you have ^1). Would you like to download it now?")
RV_TEXT(kYourUpTodate, "You're copy is up to date!")
RV_TEXT(kUsingLatestVersion, "^0 is currently the newest version available.")
RV_TEXT(kErrorCheckingForUpdate, "An error occurred while trying to check for updates")
RV_TEXT(kErrorCheckingForUpdateMsg, "Check your internet connection and try again later")
RV_TEXT(kCheckForUpdate, "Check For Update...")
RV_TEXT(kUpdatingApp, "Updating ^0")
RV_TEXT(kDownloadingUpdate, "Downloading Update...")
RV_TEXT(kcancel, "Cancel")
RV_TEXT(kOf, "Of")
RV_TEXT(
    kTimoutWhileDownloading,
    "The operation has timed out\r\rThe file could not be downloaded because the operation timed out. The "
    "file may have been moved or temporarily unavailable. Please try again later.")
RV_TEXT(kInstallUpdate, "Install Update")
RV_TEXT(kDownload, "Download")
RV_TEXT(kDownloadFailed, "The update could not be downloaded\r\r")

#undef RV_TEXT

} // namespace CheckVersionStrings
