#pragma once
// The Spelling panel: the word to put in place of the misspelled one (the
// word field), the guesses for it, and the Correct, Find Next and Ignore
// buttons. The buttons send their actions through the Cocoa run time to the
// class that stands for the spell checker.
#include "framework/core/String.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace macos {

class SpellingPanel : public QDialog {
public:
    SpellingPanel();
    // Shows `word` in the word field with its guesses.
    void ShowWord(const fw::String& word, const std::vector<fw::String>& guesses);
    fw::String WordFieldText() const;
    void WordFieldText(const fw::String& text);
    std::vector<fw::String> GuessList() const;
    // Brings the panel to the front.
    void OrderFront();
    // Presses a button: "Correct", "Find Next" or "Ignore".
    void Press(const fw::String& caption);

private:
    QLineEdit* m_word;
    QListWidget* m_guesses;
};

} // namespace macos
