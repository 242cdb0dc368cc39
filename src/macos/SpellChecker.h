#pragma once
// The system spell checker, answered with enchant-2 and the "en_US"
// dictionary. A spell document tag stands for a per-field list of ignored
// words. Positions and lengths count UTF-16 code units from 0, as the text
// areas do. Words are found with Unicode word boundaries; apostrophes stay
// inside words, and words with digits or letters of other scripts are never
// reported. Without an "en_US" dictionary nothing is misspelled and there
// are no guesses (one line goes to the debug log).
//
// The split of the last text checked is kept, so that walking one text from
// misspelling to misspelling checks each word once.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <memory>
#include <optional>
#include <vector>

namespace macos {

class SpellingPanel;

struct SpellRange {
    fw::Integer location = 0;
    fw::Integer length = 0;
};

class SpellChecker {
public:
    static SpellChecker& Shared();
    ~SpellChecker();

    fw::Boolean Available() const;
    fw::Integer UniqueSpellDocumentTag();
    void CloseSpellDocument(fw::Integer tag);
    // The first misspelled word at or after `start` (wrapping to the text's
    // start when asked); length 0 when there is none.
    SpellRange CheckSpelling(const fw::String& text, fw::Integer start, fw::Boolean wrap, fw::Integer tag,
                             fw::Integer* wordCount = nullptr);
    fw::Integer CountWords(const fw::String& text);
    // Nothing when the word is not checked (no dictionary).
    std::optional<std::vector<fw::String>> Guesses(const fw::String& word);
    void IgnoreWord(const fw::String& word, fw::Integer tag);
    // Nothing for a closed or unknown tag.
    std::optional<std::vector<fw::String>> IgnoredWords(fw::Integer tag);
    // Adds the word to the user's personal word list.
    void LearnWord(const fw::String& word);
    // The word as the dictionary judges it (no ignore lists).
    fw::Boolean IsCorrect(const fw::String& word);

    void UpdateSpellingPanelWithMisspelledWord(const fw::String& word);
    // The Spelling panel (made on first use).
    SpellingPanel* Panel();
    // Forgets the panel (tests; the application's end).
    void ClosePanel();

    // Uses `language` instead of "en_US" (tests of the missing dictionary).
    void UseLanguage(const fw::String& language);

private:
    SpellChecker();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace macos
