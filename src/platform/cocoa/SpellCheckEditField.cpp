/*
 * A text area that checks spelling through the system spell checker. Event_Open takes a spell
 * document tag that scopes checking and ignored words, and Event_Close gives it back. Gaining the
 * focus makes the field the Spelling panel's target; closing or destruction clears it. The menu
 * handlers, the panel and the contextual menu all work through FindNextMisspelling, UpdatePanel
 * and Ignore, which fetch the shared checker on each call.
 */
#include "platform/cocoa/SpellCheckEditField.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/System.h"
#include "framework/gui/TextAreaLineMode.h"
#include "macos/CocoaRuntime.h"
#include "macos/SearchWindow.h"
#include "macos/SpellChecker.h"
#include "platform/cocoa/Cocoa.h"
#include "platform/cocoa/CocoaSpellChecker.h"
#include "platform/cocoa/SpellingMenuItem.h"
#include "support/TextCatalog.h"

#include <memory>

namespace {

// The labels are looked up in the catalog on every call. ShowCMM compares the chosen item's text
// against these same calls, so labels and dispatch stay in step.
fw::String kCut() {
    return TextCatalog::GetLocalizedString("SpellCheckEditField.kCut", "Cut");
}
fw::String kCopy() {
    return TextCatalog::GetLocalizedString("SpellCheckEditField.kCopy", "Copy");
}
fw::String kPaste() {
    return TextCatalog::GetLocalizedString("SpellCheckEditField.kPaste", "Paste");
}
fw::String kSpelling() {
    return TextCatalog::GetLocalizedString("SpellCheckEditField.kSpelling", "Spelling");
}
fw::String kIgnoreSpelling() {
    return TextCatalog::GetLocalizedString("SpellCheckEditField.kIgnoreSpelling", "Ignore Spelling");
}
fw::String kLearnSpelling() {
    return TextCatalog::GetLocalizedString("SpellCheckEditField.kLearnSpelling", "Learn Spelling");
}
fw::String kLookupInDictionary() {
    return TextCatalog::GetLocalizedString("SpellCheckEditField.kLookupInDictionary",
                                           "Look Up in Dictionary");
}
fw::String kNoGuessesFound() {
    return TextCatalog::GetLocalizedString("SpellCheckEditField.kNoGuessesFound", "No Guesses Found");
}

// Every byte outside the unreserved characters as %XX.
fw::String EncodeURLComponent(const fw::String& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text.str()) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // Each byte becomes two hex digits: a space (byte 0x20) gives hex[2] and hex[0], so "a
            // b" becomes "a%20b". Each byte of a multi-byte character is encoded on its own.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return fw::String(out);
}

// The tag defaults to empty; ShowCMM gives the tag "guess" only to spelling guesses, which sets
// them apart from the fixed items.
fw::MenuItem::Ptr Item(const fw::String& text, fw::Boolean enabled = true,
                       const fw::String& tag = fw::String()) {
    auto item = std::make_shared<fw::MenuItem>(text, tag);
    item->Enabled(enabled);
    return item;
}

macos::SpellChecker& Checker(fw::Integer ref) {
    macos::SpellChecker* c = macos::SpellCheckerOf(ref);
    // Falls back to the shared spell checker when ref has no wrapper of its own.
    return c ? *c : macos::SpellChecker::Shared();
}

} // namespace

fw::String SpellCheckEditField::WebSearchHost = "www.google.com";

SpellCheckEditField::SpellCheckEditField(fw::ControlParent parent) : fw::TextArea(parent) {
    AddMenuHandler("EditSpelling", [this] { return _EditSpelling_Action(); });
    AddMenuHandler("SpellingCheckSpelling", [this] { return _SpellingCheckSpelling_Action(); });
    AddMenuHandler("SpellingSpelling", [this] { return _SpellingSpelling_Action(); });
}

SpellCheckEditField::~SpellCheckEditField() {
    // Keeps the Spelling panel from acting on a destroyed field.
    CocoaSpellChecker::ClearTarget(this);
}

void SpellCheckEditField::SingleLine(Boolean v) {
    fw::SetSingleLine(*this, v);
}

fw::Boolean SpellCheckEditField::SingleLine() const {
    return fw::IsSingleLine(*this);
}

fw::Boolean SpellCheckEditField::_EditSpelling_Action() {
    return true;
}

fw::Boolean SpellCheckEditField::_SpellingCheckSpelling_Action() {
    FindNextMisspelling();
    return true;
}

fw::Boolean SpellCheckEditField::_SpellingSpelling_Action() {
    FindNextMisspelling();
    UpdatePanel(SelText());
    ShowPanel();
    return true;
}

fw::Integer SpellCheckEditField::NSSpellChecker() {
    return macos::objc_msgSend(Cocoa::ClassRef("NSSpellChecker"), Cocoa::Selector("sharedSpellChecker"));
}

fw::Integer SpellCheckEditField::GetSpellDocumentTag() {
    return macos::objc_msgSend(Cocoa::ClassRef("NSSpellChecker"), Cocoa::Selector("uniqueSpellDocumentTag"));
}

void SpellCheckEditField::ReleaseSpellDocumentTag(Integer tag) {
    macos::objc_msgSend(NSSpellChecker(), Cocoa::Selector("closeSpellDocumentWithTag:"), tag);
}

void SpellCheckEditField::FindNextMisspelling() {
    const Integer checker = NSSpellChecker();
    // The selector look-up raises CocoaUnregisteredSelectorException when the run time does not
    // know the selector, before any checking; its result is not used. UpdatePanel, Ignore,
    // IgnoreList, guessesForWord, isSpeltCorrectly and CountWordsInString open with the same kind
    // of check.
    Cocoa::Selector("checkSpellingOfString:startingAt:language:wrap:inSpellDocumentWithTag:wordCount:");
    const macos::SpellRange r =
        Checker(checker).CheckSpelling(Text(), SelStart() + SelLength(), true, SpellDocTag);
    if (r.length <= 0) return;
    SelStart(r.location);
    SelLength(r.length);
    ScrollPosition(LineNumAtCharPos(r.location));
}

void SpellCheckEditField::ShowPanel() {
    const Integer checker = NSSpellChecker();
    const Integer panel = macos::objc_msgSend(checker, Cocoa::Selector("spellingPanel"));
    // The panel is brought to the front only when the checker answers one, with the checker as
    // sender.
    if (panel != 0) macos::objc_msgSend(panel, Cocoa::Selector("orderFront:"), checker);
}

void SpellCheckEditField::UpdatePanel(const fw::String& word) {
    const Integer checker = NSSpellChecker();
    Cocoa::Selector("updateSpellingPanelWithMisspelledWord:");
    Checker(checker).UpdateSpellingPanelWithMisspelledWord(word);
}

void SpellCheckEditField::Ignore(const fw::String& word) {
    const Integer checker = NSSpellChecker();
    Cocoa::Selector("ignoreWord:inSpellDocumentWithTag:");
    Checker(checker).IgnoreWord(word, SpellDocTag);
}

std::vector<fw::String> SpellCheckEditField::IgnoreList() {
    const Integer checker = NSSpellChecker();
    Cocoa::Selector("ignoredWordsInSpellDocumentWithTag:");
    // When the checker gives no answer, the result is an empty list, as in guessesForWord.
    return Checker(checker).IgnoredWords(SpellDocTag).value_or(std::vector<fw::String>{});
}

std::vector<fw::String> SpellCheckEditField::guessesForWord(const fw::String& word) {
    const Integer checker = NSSpellChecker();
    Cocoa::Selector("guessesForWord:");
    return Checker(checker).Guesses(word).value_or(std::vector<fw::String>{});
}

fw::Boolean SpellCheckEditField::isSpeltCorrectly(const fw::String& word) {
    const Integer checker = NSSpellChecker();
    Cocoa::Selector("checkSpellingOfString:startingAt:language:wrap:inSpellDocumentWithTag:wordCount:");
    // The word is checked from offset 0 and counts as correct when no misspelled range (length
    // below 1) is found.
    return Checker(checker).CheckSpelling(word, 0, true, SpellDocTag).length < 1;
}

fw::Integer SpellCheckEditField::CountWordsInString(const fw::String& text) {
    const Integer checker = NSSpellChecker();
    Cocoa::Selector("countWordsInString:language:");
    return Checker(checker).CountWords(text);
}

void SpellCheckEditField::SearchInSpotLight(const fw::String& text) {
    macos::HISearchWindowShow(text, 0);
}

void SpellCheckEditField::ShowCMM() {
    const fw::String W = SelText();
    auto root = std::make_shared<fw::MenuItem>();
    // Guesses, Ignore Spelling and Learn Spelling are offered only when the selection is exactly
    // one word and that word is misspelled.
    if (CountWordsInString(W) == 1 && !isSpeltCorrectly(W)) {
        const std::vector<fw::String> guesses = guessesForWord(W);
        // With no guesses, a disabled "No Guesses Found" item stands in their place.
        if (guesses.empty()) root->Append(Item(kNoGuessesFound(), false));
        for (const fw::String& g : guesses)
            root->Append(Item(g, true, "guess"));
        root->Append(Item("-"));
        root->Append(Item(kIgnoreSpelling()));
        root->Append(Item(kLearnSpelling()));
        root->Append(Item("-"));
    }
    if (SelLength() > 0) {
        root->Append(Item("Search in Spotlight"));
        root->Append(Item("Search in Google"));
        root->Append(Item("-"));
        root->Append(Item(kLookupInDictionary()));
        root->Append(Item("-"));
    }
    // Cut and Copy are disabled without a selection; Paste is always enabled.
    root->Append(Item(kCut(), SelLength() > 0));
    root->Append(Item(kCopy(), SelLength() > 0));
    root->Append(Item(kPaste()));
    root->Append(Item("-"));
    auto spelling = std::make_shared<SpellingMenuItem>();
    spelling->Text(kSpelling());
    root->Append(spelling);

    const fw::MenuItem::Ptr chosen = root->PopUp();
    // Nothing is done when the menu is dismissed, or when the field was closed while the menu was
    // up.
    if (!chosen || IsClosed()) return;
    if (chosen->Tag() == "guess") {
        SelText(chosen->Text());
        return;
    }
    // The Spelling submenu's items run this field's own handlers.
    if (chosen->Name() == "SpellingSpelling") {
        _SpellingSpelling_Action();
        return;
    }
    if (chosen->Name() == "SpellingCheckSpelling") {
        _SpellingCheckSpelling_Action();
        return;
    }
    // The remaining items are told apart by their visible text, so these comparisons must use the
    // same strings the menu was built with.
    const fw::String text = chosen->Text();
    if (text == kIgnoreSpelling()) {
        Ignore(W);
    } else if (text == kLearnSpelling()) {
        Checker(NSSpellChecker()).LearnWord(W);
    } else if (text == kCopy()) {
        Copy();
    } else if (text == kCut()) {
        Copy();
        SelText(fw::String());
    } else if (text == kPaste()) {
        Paste();
    } else if (text == "Search in Google") {
        fw::ShowURL("https://" + WebSearchHost + "/search?&q=" + EncodeURLComponent(SelText()));
    } else if (text == "Search in Spotlight") {
        SearchInSpotLight(SelText());
    } else if (text == kLookupInDictionary()) {
        fw::ShowURL("dict:///" + EncodeURLComponent(SelText()));
    }
}

void SpellCheckEditField::Event_GotFocus() {
    // Every gain of focus makes this field the panel's target, replacing any earlier one.
    CocoaSpellChecker::SetTarget(this);
    fw::TextArea::Event_GotFocus();
}

void SpellCheckEditField::Event_Open() {
    // The tag is taken before the base Open handling runs and is kept until Event_Close.
    SpellDocTag = GetSpellDocumentTag();
    fw::TextArea::Event_Open();
}

void SpellCheckEditField::Event_Close() {
    fw::TextArea::Event_Close();
    CocoaSpellChecker::ClearTarget(this);
    // The field stops being the target before its spell document is closed.
    ReleaseSpellDocumentTag(SpellDocTag);
}

fw::Boolean SpellCheckEditField::Event_MouseDown(Integer x, Integer y) {
    if (fw::IsContextualClick()) {
        // Marks that this press showed the menu, so Event_ConstructContextualMenu, if it comes
        // next, only resets the flag instead of showing the menu again.
        mMenuShownByPress = true;
        ShowCMM();
        return true;
    }
    return fw::TextArea::Event_MouseDown(x, y);
}

fw::Boolean SpellCheckEditField::Event_ConstructContextualMenu(const fw::MenuItem::Ptr&, Integer, Integer) {
    // The press already showed the menu; the Menu key shows it here.
    if (mMenuShownByPress)
        mMenuShownByPress = false;
    else
        ShowCMM();
    return true;
}
