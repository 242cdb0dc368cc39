#include "filters/WNDFilterWindow_txtContent.h"

#include "filters/WNDFilterWindow.h"

#include <algorithm>
#include <string>

WNDFilterWindow_txtContent::WNDFilterWindow_txtContent(WNDFilterWindow* window, fw::Integer row)
    : FocusField(window) {
    Index(row);
}

WNDFilterWindow_txtContent::WNDFilterWindow_txtContent(WNDFilterWindow* window) : FocusField(window) {
    ApplyDesign();
    AttachHandlers(window);
    window->txtContent.Add(this);
    RaiseOpen();
}

void WNDFilterWindow_txtContent::ApplyDesign() {
    SetBounds(376, 262, 137, 20);
    MultiLine(false);
    ScrollBarVertical(false);
    TextSize(12);
    UseFocusRing(true);
}

// The spelling commands are answered by the field itself while it has the focus.
void WNDFilterWindow_txtContent::AttachHandlers(WNDFilterWindow*) {}

void WNDFilterWindow_txtContent::Mask(const fw::String& mask) {
    mMask = mask;
}

void WNDFilterWindow_txtContent::Event_TextChange() {
    if (!mMask.str().empty() && !mMasking) {
        // Keep the digits, as many as the mask has places; the caret stays
        // after the characters it followed.
        const std::string text = Text().str();
        const size_t places = mMask.str().size();
        const size_t caret = static_cast<size_t>(std::max<fw::Integer>(SelStart(), 0));
        std::string kept;
        size_t keptBeforeCaret = 0, character = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char b = static_cast<unsigned char>(text[i]);
            const bool starts = (b & 0xC0) != 0x80; // the caret counts characters, not bytes
            if (starts && i > 0) ++character;
            if (b < '0' || b > '9' || kept.size() >= places) continue;
            kept += text[i];
            if (character < caret) ++keptBeforeCaret;
        }
        if (kept != text) {
            mMasking = true;
            Text(fw::String(kept));
            SelStart(static_cast<fw::Integer>(keptBeforeCaret));
            mMasking = false;
        }
    }
    FocusField::Event_TextChange();
}
