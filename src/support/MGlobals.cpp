/*
 * A message box wrapper over fw::MessageDialog, plus small conversions between booleans, integers,
 * text and four-character type codes.
 */
#include "MGlobals.h"

namespace MGlobals {

fw::Integer MsgBox(const fw::String& text, fw::Integer buttons, fw::Window* parent) {
    fw::MessageDialog d;
    std::vector<fw::String> pieces = fw::Split(text, "\r");
    // For "Title\r\rMore" the split gives "Title", "" and "More", so middle pieces are never
    // shown.
    d.Message = pieces.front();
    d.Explanation = pieces.back();
    d.Icon = fw::MessageDialog::Stop;
    if (buttons > 0) d.CancelButton->Visible = true;
    std::shared_ptr<fw::MessageDialogButton> pressed = parent ? d.ShowModalWithin(parent) : d.ShowModal();
    if (pressed == d.ActionButton) return 6;
    if (pressed == d.CancelButton) return 7;
    return 0;
}

fw::String BooltoString(fw::Boolean value) {
    return value ? "true" : "false";
}

fw::Boolean StringToBool(const fw::String& text) {
    return text == "true" || text == "1";
}

fw::Integer BoolToInt(fw::Boolean value) {
    return value ? 1 : 0;
}

fw::Boolean IntToBool(fw::Integer value) {
    return value == 1;
}

fw::UInt32 OSTypeToUInt(const fw::String& code) {
    fw::UInt32 v = 0;
    // Each pass shifts in one byte: "ab" gives 0x61, then 0x6162, then 0x616200, then 0x61620000.
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | (i < code.size() ? static_cast<unsigned char>(code.str()[i]) : 0u);
    return v;
}

} // namespace MGlobals
