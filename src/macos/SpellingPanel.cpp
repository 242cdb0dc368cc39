/*
 * Builds the Spelling panel as a tool dialog: ShowWord fills the word field and guess list,
 * picking a guess copies it into the word field, and each button calls Press, which maps its
 * caption to a selector and sends it through the Cocoa run time.
 */
#include "macos/SpellingPanel.h"

#include "macos/CocoaRuntime.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace macos {

namespace {

// The action selectors of the spell checker's panel.
const char* SelectorOf(const QString& caption) {
    // Captions without a selector answer null, and Press ignores them.
    if (caption == QLatin1String("Correct")) return "_correct:";
    if (caption == QLatin1String("Find Next")) return "_findNext:";
    if (caption == QLatin1String("Ignore")) return "_ignore:";
    return nullptr;
}

} // namespace

SpellingPanel::SpellingPanel() {
    setWindowTitle(QStringLiteral("Spelling"));
    setWindowFlag(Qt::Tool, true);
    // Closing only hides the panel, so the checker's pointer to it stays valid.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    m_word = new QLineEdit(this);
    m_word->setObjectName(QStringLiteral("wordField"));
    m_guesses = new QListWidget(this);
    m_guesses->setObjectName(QStringLiteral("guesses"));
    layout->addWidget(new QLabel(QStringLiteral("Word:"), this));
    layout->addWidget(m_word);
    layout->addWidget(new QLabel(QStringLiteral("Guesses:"), this));
    layout->addWidget(m_guesses, 1);
    auto* buttons = new QHBoxLayout();
    for (const char* caption : {"Correct", "Find Next", "Ignore"}) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        // Not auto-default, so Return in the word field presses no button.
        b->setAutoDefault(false);
        // The caption points to a string literal, which lives as long as the program.
        connect(b, &QPushButton::clicked, this, [this, caption] { Press(caption); });
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(m_guesses, &QListWidget::currentTextChanged, this, [this](const QString& t) {
        // Clearing the list reports empty text, which must not blank the word field.
        if (!t.isEmpty()) m_word->setText(t);
    });
    resize(260, 300);
}

void SpellingPanel::ShowWord(const fw::String& word, const std::vector<fw::String>& guesses) {
    // Blocked so refilling the list can't overwrite the word field before the new word is set.
    m_guesses->blockSignals(true);
    m_guesses->clear();
    for (const fw::String& g : guesses)
        m_guesses->addItem(QString::fromUtf8(g.c_str()));
    m_guesses->blockSignals(false);
    m_word->setText(QString::fromUtf8(word.c_str()));
}

fw::String SpellingPanel::WordFieldText() const {
    return fw::String(m_word->text().toStdString());
}

void SpellingPanel::WordFieldText(const fw::String& text) {
    m_word->setText(QString::fromUtf8(text.c_str()));
}

std::vector<fw::String> SpellingPanel::GuessList() const {
    std::vector<fw::String> out;
    for (int i = 0; i < m_guesses->count(); ++i)
        out.emplace_back(m_guesses->item(i)->text().toStdString());
    return out;
}

void SpellingPanel::OrderFront() {
    show();
    raise();
}

void SpellingPanel::Press(const fw::String& caption) {
    const char* selector = SelectorOf(QString::fromUtf8(caption.c_str()));
    if (!selector) return;
    const fw::Integer checker = objc_getClass("NSSpellChecker");
    // The class receives the selector with the shared checker's and the panel's references.
    PerformAction(checker, sel_registerName(selector), SharedSpellCheckerRef(), PanelRef());
}

} // namespace macos
