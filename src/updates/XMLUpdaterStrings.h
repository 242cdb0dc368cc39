#pragma once
// Texts of the search-engine definitions update. Each answers its translation
// under "XMLUpdaterStrings.<name>", else the English text.
#include "framework/core/String.h"

namespace XMLUpdaterStrings {

fw::String kXMLDialogMsg();
fw::String kXMLDialogTitle();
fw::String kXMLDialogDefaultButton();
fw::String kXMLDialogStatusDefaultText();
fw::String kXMLDialogConnectionError();
fw::String kXMLDialogErrorDownloadingScripts();
fw::String kXMLAsWellSearchEngines();
fw::String kXMLDialogErrorUpdatingScripts();
fw::String kXMLDialogVersionTooOld();

} // namespace XMLUpdaterStrings
