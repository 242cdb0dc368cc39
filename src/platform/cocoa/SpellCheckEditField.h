#pragma once
// SpellCheckEditField: the text area of the dialogs (also used on one line)
// with spell checking. It keeps a spell document of its own (its ignored
// words), finds and selects the next misspelled word, drives the Spelling
// panel, and shows a contextual menu with guesses, Ignore and Learn Spelling,
// desktop, web and dictionary searches, Cut, Copy, Paste and a Spelling
// submenu. While it has the focus it answers "EditSpelling",
// "SpellingCheckSpelling" and "SpellingSpelling", and it is the target of the
// Spelling panel's actions from the moment it gains the focus.
#include "framework/gui/TextArea.h"

#include <vector>

class SpellCheckEditField : public fw::TextArea {
public:
    using Boolean = fw::Boolean;
    using Integer = fw::Integer;

    explicit SpellCheckEditField(fw::ControlParent parent);
    ~SpellCheckEditField() override;

    // One-line use (a name prompt): Return goes to the default button and
    // line ends become blanks.
    void SingleLine(Boolean v);
    Boolean SingleLine() const;

    // Host of "Search in Google" (https, path "/search").
    static fw::String WebSearchHost;

    virtual Boolean _EditSpelling_Action();
    virtual Boolean _SpellingCheckSpelling_Action();
    virtual Boolean _SpellingSpelling_Action();
    // Selects the next misspelled word after the selection (wrapping) and
    // makes its line the first visible one; nothing changes when there is none.
    virtual void FindNextMisspelling();
    virtual void ShowPanel();
    virtual void UpdatePanel(const fw::String& word);
    virtual void Ignore(const fw::String& word);
    virtual std::vector<fw::String> IgnoreList();
    virtual std::vector<fw::String> guessesForWord(const fw::String& word);
    virtual void ShowCMM();
    virtual Boolean isSpeltCorrectly(const fw::String& word);
    virtual Integer CountWordsInString(const fw::String& text);

protected:
    void Event_GotFocus() override;
    void Event_Open() override;
    void Event_Close() override;
    Boolean Event_MouseDown(Integer x, Integer y) override;
    Boolean Event_ConstructContextualMenu(const fw::MenuItem::Ptr& base, Integer x, Integer y) override;

private:
    Integer NSSpellChecker();
    Integer GetSpellDocumentTag();
    void ReleaseSpellDocumentTag(Integer tag);
    void SearchInSpotLight(const fw::String& text);
    Integer SpellDocTag = 0;
    bool mMenuShownByPress = false;
};
