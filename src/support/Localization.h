/*
 * Declares one function per text shown in the windows, each returning the catalogue lookup for its
 * key. AllTexts lists them all for code that walks every key, and its pair type comes through the
 * TextCatalog.h include.
 */
#pragma once
// Messages, labels and status texts of the windows. Two-part messages hold a
// title, two carriage returns and an explanation.
#include "TextCatalog.h"

#include <vector>

namespace Localization {

fw::String kLibrary();
fw::String kUnableToCreateDatabase();
// Unlike the rest, this text's English fallback is built from the current web site on each call.
fw::String kUnableToMakeDatabaseMSG();
fw::String kImportKeywords();
fw::String kSelectMatching();
fw::String kDeselectMatching();
fw::String kImportKeywordsFilterMsg();
fw::String kNoWebSiteSelected();
fw::String kConfirmDeleteSearchDate();
fw::String kDiscardReportEditorChanges();
fw::String kEditDescription();
fw::String kDuplicate();
fw::String kEditFilterProperties();
fw::String kEditFooter();
fw::String kEditHeader();
fw::String kConfirmDeleteTemplate();
fw::String kCustom();
fw::String kNoFilter();
fw::String kAddAFilter();
fw::String kErrorWebSiteNotScanned();
fw::String kAddResultsFilter();
fw::String KPressReturnToEditTitle();
fw::String kNoKeywordsCantCheck();
fw::String kDeleteKeywordChecks();
fw::String kConfirmDeleteWebSite();
fw::String kPleaseSelectURLToCheck();
fw::String kPleaseSelectAURL();
fw::String kCantDeleteKeywordsURLSDuringScan();
fw::String kNoRankData();
fw::String kEditTextFor();
fw::String kSearchKeywords();
fw::String kConnecting();
fw::String kFTPLoggedIn();
fw::String kFTPTimedOut();
fw::String kCantCreateReport();
fw::String kSearchEngines();
// This constant and the next one hold a title and its explanation as two separate texts, instead
// of one "\r\r" text.
fw::String kIsCheckingRanking();
fw::String kIsCheckingRankingDesc();
fw::String kEditColumnWidths();
fw::String kFTPUploading();
fw::String kDownloaded();
fw::String kConnectionTimedOut();
fw::String kDone();

// Every constant of the module with its key.
const std::vector<LocalizableText>& AllTexts();

} // namespace Localization
