/*
 * Defines each text of the definitions update as a function. Each function asks TextCatalog for
 * the key "XMLUpdaterStrings." plus its own name, with the English text as the fallback. The
 * lookup runs again on every call; nothing is cached here.
 */
#include "XMLUpdaterStrings.h"

#include "support/TextCatalog.h"

namespace XMLUpdaterStrings {

// #name stringizes the function name into the catalogue key. For example, kXMLDialogTitle looks up
// "XMLUpdaterStrings.kXMLDialogTitle", so renaming a function changes its key and orphans its
// translations.
#define RV_TEXT(name, english)                                                                               \
    fw::String name() {                                                                                      \
        return TextCatalog::GetLocalizedString("XMLUpdaterStrings." #name, english);                         \
    }

// Adjacent string literals join into one fallback text, so a long message may be split across
// lines freely.
RV_TEXT(
    kXMLDialogMsg,
    "Since search engines update their algorithms every so often, you need to download the most up to date "
    "search engine scripts. If you don't update your search engine scripts then checking your rankings for "
    "some search engines may stop working.")
RV_TEXT(kXMLDialogTitle, "Update Search Engines")
RV_TEXT(kXMLDialogDefaultButton, "Update Search Engines")
RV_TEXT(kXMLDialogStatusDefaultText, "Waiting...")
RV_TEXT(kXMLDialogConnectionError, "Connection Error: ")
RV_TEXT(kXMLDialogErrorDownloadingScripts, "Error downloading scripts: ")
RV_TEXT(kXMLAsWellSearchEngines, "As well, the following search engines have been added: ")
RV_TEXT(kXMLDialogErrorUpdatingScripts, "Error updating search engines: ")
RV_TEXT(
    kXMLDialogVersionTooOld,
    "Your version of Rankvane is too old for the new search engine script format.\r\rPlease update to the "
    "latest release for Rankvane by using the Check for Update option under the Rankvane Menu in the top "
    "left hand corner.")

#undef RV_TEXT

} // namespace XMLUpdaterStrings
