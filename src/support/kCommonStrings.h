#pragma once
// Common words shared by several windows: button, menu and label captions.
#include "TextCatalog.h"

#include <vector>

namespace kCommonStrings {

fw::String kCantFindHelp();
fw::String kCantFindHelpExpl();
fw::String kCancel();
fw::String KDelete();
fw::String kSave();
fw::String kRename();
fw::String kSaveAs();
fw::String kOpenInWebMsg();
fw::String kOpenInWeb();
fw::String kOK();
fw::String kSelect();
fw::String kPreferences();
fw::String kIf();
fw::String kAny();
fw::String kAll();
fw::String kDays();
fw::String kSelectAll();
fw::String kDeselectAll();
fw::String kSelectNone();

// Every constant of the module with its key.
const std::vector<LocalizableText>& AllTexts();

} // namespace kCommonStrings
