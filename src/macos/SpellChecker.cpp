/*
 * Finds misspellings with an enchant dictionary opened on first use, over words cut from the text
 * at Unicode word boundaries. SplitWords turns text into UTF-16 spans, each with a UTF-8 copy and
 * a checkable flag. Impl caches the last split and filters each word through that flag, the tag's
 * ignore set and the dictionary. Document tags key per-field ignore lists, and the shared checker
 * also owns the Spelling panel.
 */
#include "macos/SpellChecker.h"

#include "macos/SpellingPanel.h"

#include "framework/core/DebugLog.h"

#include <QPointer>
#include <QString>
#include <QTextBoundaryFinder>

#include <enchant.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>

namespace macos {

namespace {

// One word of the split: its UTF-16 span, its UTF-8 bytes for the dictionary, and whether it may
// be reported.
struct Word {
    fw::Integer start, length; // UTF-16 units
    std::string utf8;
    bool checkable;
};

// Needs at least one letter, no digit and only Latin letters; punctuation is skipped, so "it's"
// passes and "abc1" fails.
bool Checkable(const QStringView w) {
    bool letter = false;
    for (QChar c : w) {
        if (c.isDigit()) return false;
        if (c.isLetter()) {
            if (c.script() != QChar::Script_Latin) return false;
            letter = true;
        }
    }
    return letter;
}

std::vector<Word> SplitWords(const QString& text) {
    std::vector<Word> words;
    if (text.isEmpty()) return words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.toStart();
    qsizetype start = -1;
    // Runs from 0 until toNextBoundary answers -1; a StartOfItem opens a word and the next
    // EndOfItem closes it, the close first so one boundary can end a word and start the next.
    for (qsizetype pos = 0; pos >= 0; pos = finder.toNextBoundary()) {
        const auto reasons = finder.boundaryReasons();
        if ((reasons & QTextBoundaryFinder::EndOfItem) && start >= 0) {
            const QStringView w = QStringView(text).mid(start, pos - start);
            bool hasAlnum = false;
            for (QChar c : w)
                if (c.isLetterOrNumber()) hasAlnum = true;
            // Spans with no letter or digit are dropped; "it's 42" gives "it's" at 0, length 4,
            // and "42" at 5, length 2, not checkable.
            if (hasAlnum)
                words.push_back(Word{static_cast<fw::Integer>(start), static_cast<fw::Integer>(pos - start),
                                     w.toUtf8().toStdString(), Checkable(w)});
            start = -1;
        }
        if (reasons & QTextBoundaryFinder::StartOfItem) start = pos;
    }
    return words;
}

} // namespace

struct SpellChecker::Impl {
    EnchantBroker* broker = nullptr;
    EnchantDict* dict = nullptr;
    std::string language = "en_US";
    bool triedOpen = false;
    fw::Integer nextTag = 1;
    // Per tag: the ignored words in the order given, and a set for look-ups.
    std::map<fw::Integer, std::pair<std::vector<fw::String>, std::unordered_set<std::string>>> documents;
    // The last text split.
    std::string lastText;
    std::vector<Word> lastWords;
    bool haveSplit = false;
    QPointer<SpellingPanel> panel;

    // Opens the dictionary once; after a failure it stays null, logged once, until Close allows
    // another try.
    EnchantDict* Dict() {
        if (!triedOpen) {
            triedOpen = true;
            if (!broker) broker = enchant_broker_init();
            if (broker) dict = enchant_broker_request_dict(broker, language.c_str());
            if (!dict) fw::DebugLog(fw::String("Spell checking is off: no \"" + language + "\" dictionary."));
        }
        return dict;
    }
    // Keeps the broker; the next Dict call opens the current language afresh.
    void Close() {
        if (dict) enchant_broker_free_dict(broker, dict);
        dict = nullptr;
        triedOpen = false;
    }
    const std::vector<Word>& Words(const fw::String& text) {
        // The size test is a quick miss before the full compare; the returned reference is
        // replaced by the next call with other text.
        if (!haveSplit || lastText.size() != text.str().size() || lastText != text.str()) {
            lastText = text.str();
            lastWords =
                SplitWords(QString::fromUtf8(lastText.data(), static_cast<qsizetype>(lastText.size())));
            haveSplit = true;
        }
        return lastWords;
    }
    bool Misspelled(const Word& w, const std::unordered_set<std::string>* ignored) {
        if (!w.checkable) return false;
        if (ignored && ignored->count(w.utf8)) return false;
        EnchantDict* d = Dict();
        if (!d) return false;
        // Only a positive answer means not found; zero and error answers count as correct.
        return enchant_dict_check(d, w.utf8.data(), static_cast<ssize_t>(w.utf8.size())) > 0;
    }
};

SpellChecker& SpellChecker::Shared() {
    static SpellChecker* shared = new SpellChecker();
    return *shared;
}

SpellChecker::SpellChecker() : d(std::make_unique<Impl>()) {}

SpellChecker::~SpellChecker() {
    d->Close();
    if (d->broker) enchant_broker_free(d->broker);
}

fw::Boolean SpellChecker::Available() const {
    return d->Dict() != nullptr;
}

void SpellChecker::UseLanguage(const fw::String& language) {
    d->Close();
    d->language = language.str();
}

fw::Integer SpellChecker::UniqueSpellDocumentTag() {
    const fw::Integer tag = d->nextTag++;
    // operator[] creates the empty entry, so IgnoreWord knows the tag; tags count up from 1 and
    // are not handed out twice.
    d->documents[tag];
    return tag;
}

void SpellChecker::CloseSpellDocument(fw::Integer tag) {
    d->documents.erase(tag);
}

SpellRange SpellChecker::CheckSpelling(const fw::String& text, fw::Integer start, fw::Boolean wrap,
                                       fw::Integer tag, fw::Integer* wordCount) {
    const std::vector<Word>& words = d->Words(text);
    if (wordCount) *wordCount = static_cast<fw::Integer>(words.size());
    auto doc = d->documents.find(tag);
    // An unknown or closed tag checks with no ignore list.
    const std::unordered_set<std::string>* ignored =
        doc != d->documents.end() ? &doc->second.second : nullptr;
    // The first word that ends after `start`.
    auto first = std::lower_bound(words.begin(), words.end(), start,
                                  [](const Word& w, fw::Integer s) { return w.start + w.length <= s; });
    // Words are ordered and disjoint, so the search finds the first word ending after start; one
    // straddling start is skipped here and reached by the wrap pass. For "abc defg" and start 5,
    // "defg" (4 to 8) is passed over, then checked last when wrapping.
    for (auto it = first; it != words.end(); ++it)
        if (it->start >= start && d->Misspelled(*it, ignored)) return SpellRange{it->start, it->length};
    if (wrap)
        for (auto it = words.begin(); it != words.end() && it->start < start; ++it)
            if (d->Misspelled(*it, ignored)) return SpellRange{it->start, it->length};
    return SpellRange{0, 0};
}

fw::Integer SpellChecker::CountWords(const fw::String& text) {
    const QString s = QString::fromUtf8(text.str().data(), static_cast<qsizetype>(text.str().size()));
    return static_cast<fw::Integer>(SplitWords(s).size());
}

std::optional<std::vector<fw::String>> SpellChecker::Guesses(const fw::String& word) {
    EnchantDict* dict = d->Dict();
    // An empty word answers nothing, like a missing dictionary; otherwise the list may be empty.
    if (!dict || word.str().empty()) return std::nullopt;
    size_t n = 0;
    char** list = enchant_dict_suggest(dict, word.c_str(), static_cast<ssize_t>(word.str().size()), &n);
    std::vector<fw::String> out;
    for (size_t i = 0; i < n; ++i)
        out.emplace_back(std::string(list[i]));
    if (list) enchant_dict_free_string_list(dict, list);
    return out;
}

void SpellChecker::IgnoreWord(const fw::String& word, fw::Integer tag) {
    auto doc = d->documents.find(tag);
    if (doc == d->documents.end() || word.str().empty()) return;
    // The set keeps duplicates out, so the list holds each word once, in the order first ignored.
    if (doc->second.second.insert(word.str()).second) doc->second.first.push_back(word);
}

std::optional<std::vector<fw::String>> SpellChecker::IgnoredWords(fw::Integer tag) {
    auto doc = d->documents.find(tag);
    if (doc == d->documents.end() || doc->second.first.empty()) return std::nullopt;
    return doc->second.first;
}

void SpellChecker::LearnWord(const fw::String& word) {
    EnchantDict* dict = d->Dict();
    if (!dict || word.str().empty()) return;
    enchant_dict_add(dict, word.c_str(), static_cast<ssize_t>(word.str().size()));
}

fw::Boolean SpellChecker::IsCorrect(const fw::String& word) {
    EnchantDict* dict = d->Dict();
    // Without a dictionary every word is correct; only a zero answer counts as correct.
    if (!dict) return true;
    return enchant_dict_check(dict, word.c_str(), static_cast<ssize_t>(word.str().size())) == 0;
}

void SpellChecker::UpdateSpellingPanelWithMisspelledWord(const fw::String& word) {
    // Makes the panel if needed but doesn't show it; with no dictionary the guess list is empty.
    Panel()->ShowWord(word, Guesses(word).value_or(std::vector<fw::String>{}));
}

SpellingPanel* SpellChecker::Panel() {
    // The QPointer goes null when the panel is deleted, so a fresh one is made after ClosePanel.
    if (!d->panel) d->panel = new SpellingPanel();
    return d->panel;
}

void SpellChecker::ClosePanel() {
    delete d->panel.data();
}

} // namespace macos
