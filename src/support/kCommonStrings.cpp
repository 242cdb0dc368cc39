/*
 * Each function answers one shared caption through TextCatalog, under a key "kCommonStrings." plus
 * the function's name, with the English text given here as the fallback. AllTexts pairs each key
 * with the function that answers it. Both places spell the key out, so a renamed or added caption
 * has to be changed in both, with the same spelling.
 */
#include "kCommonStrings.h"

#include "ProductInfo.h"

namespace kCommonStrings {

namespace {
// Every caption below goes through this one call: `key` selects the catalog entry and `english` is
// passed as the text to use when there is none.
fw::String Lookup(const char* key, const fw::String& english) {
    return TextCatalog::GetLocalizedString(key, english);
}
} // namespace

fw::String kCantFindHelp() {
    return Lookup("kCommonStrings.kCantFindHelp", "The Manual Could Not Be Found");
}
// The English fallback is built again at each call from ProductInfo::WebSite(). "^0" stays in the
// text for the caller to replace.
fw::String kCantFindHelpExpl() {
    return Lookup(
        "kCommonStrings.kCantFindHelpExpl",
        fw::String("The manual is included in the ^0 folder. If you do not have it, you can go to ") +
            ProductInfo::WebSite() + " and download it again.");
}
fw::String kCancel() {
    return Lookup("kCommonStrings.kCancel", "Cancel");
}
// The key keeps the capital K of the function's name, and the AllTexts entry uses the same
// spelling; the two must stay alike.
fw::String KDelete() {
    return Lookup("kCommonStrings.KDelete", "Delete");
}
fw::String kSave() {
    return Lookup("kCommonStrings.kSave", "Save");
}
fw::String kRename() {
    return Lookup("kCommonStrings.kRename", "Rename");
}
fw::String kSaveAs() {
    return Lookup("kCommonStrings.kSaveAs", "Save As...");
}
fw::String kOpenInWebMsg() {
    return Lookup("kCommonStrings.kOpenInWebMsg", "Would you like to open, ^0 in your web browser?");
}
fw::String kOpenInWeb() {
    return Lookup("kCommonStrings.kOpenInWeb",
                  "Would You Like to Open the following URL in your Web browser?");
}
fw::String kOK() {
    return Lookup("kCommonStrings.kOK", "OK");
}
fw::String kSelect() {
    return Lookup("kCommonStrings.kSelect", "Select");
}
fw::String kPreferences() {
    return Lookup("kCommonStrings.kPreferences", "Preferences");
}
fw::String kIf() {
    return Lookup("kCommonStrings.kIf", "If");
}
fw::String kAny() {
    return Lookup("kCommonStrings.kAny", "Any");
}
fw::String kAll() {
    return Lookup("kCommonStrings.kAll", "All");
}
fw::String kDays() {
    return Lookup("kCommonStrings.kDays", "days");
}
fw::String kSelectAll() {
    return Lookup("kCommonStrings.kSelectAll", "Select All");
}
fw::String kDeselectAll() {
    return Lookup("kCommonStrings.kDeselectAll", "Deselect All");
}
fw::String kSelectNone() {
    return Lookup("kCommonStrings.kSelectNone", "Select None");
}

// The list is built on the first call only, as a function-local static, and is returned by
// reference. Its entries follow the order of the header's declarations, and each function pointer
// is called only when a caller needs the text.
const std::vector<LocalizableText>& AllTexts() {
    static const std::vector<LocalizableText> texts{
        {"kCommonStrings.kCantFindHelp", &kCantFindHelp},
        {"kCommonStrings.kCantFindHelpExpl", &kCantFindHelpExpl},
        {"kCommonStrings.kCancel", &kCancel},
        {"kCommonStrings.KDelete", &KDelete},
        {"kCommonStrings.kSave", &kSave},
        {"kCommonStrings.kRename", &kRename},
        {"kCommonStrings.kSaveAs", &kSaveAs},
        {"kCommonStrings.kOpenInWebMsg", &kOpenInWebMsg},
        {"kCommonStrings.kOpenInWeb", &kOpenInWeb},
        {"kCommonStrings.kOK", &kOK},
        {"kCommonStrings.kSelect", &kSelect},
        {"kCommonStrings.kPreferences", &kPreferences},
        {"kCommonStrings.kIf", &kIf},
        {"kCommonStrings.kAny", &kAny},
        {"kCommonStrings.kAll", &kAll},
        {"kCommonStrings.kDays", &kDays},
        {"kCommonStrings.kSelectAll", &kSelectAll},
        {"kCommonStrings.kDeselectAll", &kDeselectAll},
        {"kCommonStrings.kSelectNone", &kSelectNone},
    };
    return texts;
}

} // namespace kCommonStrings
