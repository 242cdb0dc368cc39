/*
 * Supplies the texts shown in the windows, each through its own function. Each function looks up a
 * fixed key in the text catalogue and passes the English text as the fallback argument. Every key
 * is "Localization." followed by the function's exact name, and AllTexts repeats each key beside a
 * pointer to its function. A new text therefore needs a function, a declaration and a list entry,
 * kept in step. Nothing is cached here: each call makes a fresh lookup.
 */
#include "Localization.h"

#include "ProductInfo.h"

namespace Localization {

namespace {
// Takes the English text as fw::String, not a char pointer, because one fallback is put together
// at run time by concatenation.
fw::String Lookup(const char* key, const fw::String& english) {
    return TextCatalog::GetLocalizedString(key, english);
}
} // namespace

// Short labels like this one contain no carriage return, so a split at "\r" leaves them as a
// single piece.
fw::String kLibrary() {
    return Lookup("Localization.kLibrary", "Library");
}
fw::String kUnableToCreateDatabase() {
    return Lookup("Localization.kUnableToCreateDatabase", "Unable To Create Database");
}
// The fallback is rebuilt on each call from ProductInfo::SupportPage(), which appends "/support/"
// to the current web site. The web-site setter strips trailing slashes, so the joined address
// never holds a doubled slash, and a changed web site shows up on the next call.
fw::String kUnableToMakeDatabaseMSG() {
    return Lookup("Localization.kUnableToMakeDatabaseMSG",
                  fw::String("Could not create the database in your Application Support folder. Make sure "
                             "you have write permission on this directory. The application will now quit. If "
                             "you are unable to solve this issue, please visit ") +
                      ProductInfo::SupportPage() + " and we will work with you to solve this problem.");
}
// The trailing three points are part of the English text itself; nothing in this module adds them.
fw::String kImportKeywords() {
    return Lookup("Localization.kImportKeywords", "Import Keywords...");
}
fw::String kSelectMatching() {
    return Lookup("Localization.kSelectMatching", "Select Matching...");
}
fw::String kDeselectMatching() {
    return Lookup("Localization.kDeselectMatching", "Deselect Matching...");
}
fw::String kImportKeywordsFilterMsg() {
    return Lookup("Localization.kImportKeywordsFilterMsg", "Select a list of keywords to import...");
}
// Two-part layout: title, "\r\r", explanation. Split at each "\r", this gives three pieces: the
// title, an empty piece and the explanation. MGlobals::MsgBox would show the first piece as the
// message and the last as the explanation.
fw::String kNoWebSiteSelected() {
    return Lookup("Localization.kNoWebSiteSelected",
                  "Please select a website to add keywords\r\rKeywords are assigned to each individual "
                  "websites so you must select one from the websites list.");
}
// Same two-part layout. Both sentences after the carriage returns fall into the final piece.
fw::String kConfirmDeleteSearchDate() {
    return Lookup("Localization.kConfirmDeleteSearchDate",
                  "Are you sure you want to delete this search?\r\rThe data for this search will be lost. "
                  "This action can not be undone.");
}
fw::String kDiscardReportEditorChanges() {
    return Lookup(
        "Localization.kDiscardReportEditorChanges",
        "You are currently editing a report item. Would you like to discard the changes you have made to the "
        "current report item?\r\rAny changes will be lost. This action can not be undone.");
}
fw::String kEditDescription() {
    return Lookup("Localization.kEditDescription", "Edit Description...");
}
fw::String kDuplicate() {
    return Lookup("Localization.kDuplicate", "Duplicate");
}
// The key keeps the function's name even though the English text reads "Edit Filter...".
fw::String kEditFilterProperties() {
    return Lookup("Localization.kEditFilterProperties", "Edit Filter...");
}
fw::String kEditFooter() {
    return Lookup("Localization.kEditFooter", "Edit Footer");
}
fw::String kEditHeader() {
    return Lookup("Localization.kEditHeader", "Edit Header");
}
fw::String kConfirmDeleteTemplate() {
    return Lookup("Localization.kConfirmDeleteTemplate",
                  "Are you sure you want to permanently delete this report template?\r\rYour template "
                  "settings will be permanently removed. This action can not be undone.");
}
fw::String kCustom() {
    return Lookup("Localization.kCustom", "Custom");
}
fw::String kNoFilter() {
    return Lookup("Localization.kNoFilter", "No Filter");
}
fw::String kAddAFilter() {
    return Lookup("Localization.kAddAFilter", "Add A Filter");
}
fw::String kErrorWebSiteNotScanned() {
    return Lookup("Localization.kErrorWebSiteNotScanned",
                  "You have not yet checked the ranking for the selected website.\r\rCheck your rankings "
                  "first before creating a report.");
}
fw::String kAddResultsFilter() {
    return Lookup("Localization.kAddResultsFilter", "Add Results Filter");
}
// The key repeats the function's capital K exactly. The AllTexts entry uses the same spelling, and
// the two must change together.
fw::String KPressReturnToEditTitle() {
    return Lookup("Localization.KPressReturnToEditTitle", "Press Return To Edit Title");
}
fw::String kNoKeywordsCantCheck() {
    return Lookup("Localization.kNoKeywordsCantCheck",
                  "No keywords have been added for this website\r\rBefore checking your search engine "
                  "rankings you must add keywords you would like to search for. Once you have added keywords "
                  "you can try checking your search engine rankings again.");
}
// The explanation runs over several sentences and ends by asking the question again. It holds no
// further carriage return, so it stays one piece when split.
fw::String kDeleteKeywordChecks() {
    return Lookup("Localization.kDeleteKeywordChecks",
                  "Are you sure you want to modify this keyword?\r\rAll previous scans for this keyword will "
                  "be lost. If you would like to keep this keyword's statistics, try adding a new keyword "
                  "instead of replacing this one. Modify this keyword?");
}
fw::String kConfirmDeleteWebSite() {
    return Lookup("Localization.kConfirmDeleteWebSite",
                  "Are you sure you want to delete this website?\r\rYou will lose all past rank data for "
                  "this website. This action can not be undone.");
}
fw::String kPleaseSelectURLToCheck() {
    return Lookup("Localization.kPleaseSelectURLToCheck",
                  "Please select a website to scan\r\rYou must select a website to scan before pressing the "
                  "check rankings button.");
}
fw::String kPleaseSelectAURL() {
    // Also two-part. The string is only broken across source lines, and the compiler joins the
    // adjacent literals into one.
    return Lookup("Localization.kPleaseSelectAURL", "Please select a website to create a report\r\rYou must "
                                                    "first select a website from the websites list.");
}
fw::String kCantDeleteKeywordsURLSDuringScan() {
    return Lookup("Localization.kCantDeleteKeywordsURLSDuringScan",
                  "You can not delete keywords or URLs while your website is being checked.\r\rYou must wait "
                  "until the rank check has completed or cancel the rank check.");
}
fw::String kNoRankData() {
    return Lookup("Localization.kNoRankData", "No Rank Data Found");
}
// The key follows the function name, while the English text reads "Edit Description For".
fw::String kEditTextFor() {
    return Lookup("Localization.kEditTextFor", "Edit Description For");
}
fw::String kSearchKeywords() {
    return Lookup("Localization.kSearchKeywords", "Search Keywords");
}
fw::String kConnecting() {
    return Lookup("Localization.kConnecting", "Connecting");
}
// These status labels keep the FTP part of their function names in their keys. kConnecting above
// has no such part.
fw::String kFTPLoggedIn() {
    return Lookup("Localization.kFTPLoggedIn", "Logged In");
}
fw::String kFTPTimedOut() {
    return Lookup("Localization.kFTPTimedOut", "Timed Out");
}
fw::String kCantCreateReport() {
    return Lookup("Localization.kCantCreateReport",
                  "A report could not be generated for the selected website.\r\rMake sure your rank check "
                  "actually returned results for your targeted keywords and your filters are not too "
                  "restrictive on their output.");
}
fw::String kSearchEngines() {
    return Lookup("Localization.kSearchEngines", "Search Engines");
}
fw::String kIsCheckingRanking() {
    return Lookup("Localization.kIsCheckingRanking",
                  "Brannic Rankvane is currently checking your website's search engine ranking.");
}
fw::String kIsCheckingRankingDesc() {
    return Lookup("Localization.kIsCheckingRankingDesc", "Are you sure you want to cancel the process?");
}
fw::String kEditColumnWidths() {
    return Lookup("Localization.kEditColumnWidths", "Edit Column Widths...");
}
fw::String kFTPUploading() {
    return Lookup("Localization.kFTPUploading", "Uploading");
}
fw::String kDownloaded() {
    return Lookup("Localization.kDownloaded", "Downloaded");
}
fw::String kConnectionTimedOut() {
    return Lookup("Localization.kConnectionTimedOut", "Connection timed out");
}
fw::String kDone() {
    return Lookup("Localization.kDone", "Done");
}

// Built on the first call and then kept. It has 43 entries, one for each function above and in the
// same order, each pairing the exact key string with the function's address.
const std::vector<LocalizableText>& AllTexts() {
    static const std::vector<LocalizableText> texts{
        {"Localization.kLibrary", &kLibrary},
        {"Localization.kUnableToCreateDatabase", &kUnableToCreateDatabase},
        {"Localization.kUnableToMakeDatabaseMSG", &kUnableToMakeDatabaseMSG},
        {"Localization.kImportKeywords", &kImportKeywords},
        {"Localization.kSelectMatching", &kSelectMatching},
        {"Localization.kDeselectMatching", &kDeselectMatching},
        {"Localization.kImportKeywordsFilterMsg", &kImportKeywordsFilterMsg},
        {"Localization.kNoWebSiteSelected", &kNoWebSiteSelected},
        {"Localization.kConfirmDeleteSearchDate", &kConfirmDeleteSearchDate},
        {"Localization.kDiscardReportEditorChanges", &kDiscardReportEditorChanges},
        {"Localization.kEditDescription", &kEditDescription},
        {"Localization.kDuplicate", &kDuplicate},
        {"Localization.kEditFilterProperties", &kEditFilterProperties},
        {"Localization.kEditFooter", &kEditFooter},
        {"Localization.kEditHeader", &kEditHeader},
        {"Localization.kConfirmDeleteTemplate", &kConfirmDeleteTemplate},
        {"Localization.kCustom", &kCustom},
        {"Localization.kNoFilter", &kNoFilter},
        {"Localization.kAddAFilter", &kAddAFilter},
        {"Localization.kErrorWebSiteNotScanned", &kErrorWebSiteNotScanned},
        {"Localization.kAddResultsFilter", &kAddResultsFilter},
        {"Localization.KPressReturnToEditTitle", &KPressReturnToEditTitle},
        {"Localization.kNoKeywordsCantCheck", &kNoKeywordsCantCheck},
        {"Localization.kDeleteKeywordChecks", &kDeleteKeywordChecks},
        {"Localization.kConfirmDeleteWebSite", &kConfirmDeleteWebSite},
        {"Localization.kPleaseSelectURLToCheck", &kPleaseSelectURLToCheck},
        {"Localization.kPleaseSelectAURL", &kPleaseSelectAURL},
        {"Localization.kCantDeleteKeywordsURLSDuringScan", &kCantDeleteKeywordsURLSDuringScan},
        {"Localization.kNoRankData", &kNoRankData},
        {"Localization.kEditTextFor", &kEditTextFor},
        {"Localization.kSearchKeywords", &kSearchKeywords},
        {"Localization.kConnecting", &kConnecting},
        {"Localization.kFTPLoggedIn", &kFTPLoggedIn},
        {"Localization.kFTPTimedOut", &kFTPTimedOut},
        {"Localization.kCantCreateReport", &kCantCreateReport},
        {"Localization.kSearchEngines", &kSearchEngines},
        {"Localization.kIsCheckingRanking", &kIsCheckingRanking},
        {"Localization.kIsCheckingRankingDesc", &kIsCheckingRankingDesc},
        {"Localization.kEditColumnWidths", &kEditColumnWidths},
        {"Localization.kFTPUploading", &kFTPUploading},
        {"Localization.kDownloaded", &kDownloaded},
        {"Localization.kConnectionTimedOut", &kConnectionTimedOut},
        {"Localization.kDone", &kDone},
    };
    // Returned by const reference to the static list, so it stays valid for the rest of the run.
    return texts;
}

} // namespace Localization
