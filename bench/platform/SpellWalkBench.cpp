// Walking a 100 KB English text (about 17,000 words, one in a hundred
// misspelled) from start to end with the checker call the text area's
// FindNextMisspelling makes, beside raw enchant-2 checking the same words
// split the same way, in the same run.
#include "macos/SpellChecker.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTextBoundaryFinder>
#include <benchmark/benchmark.h>
#include <enchant.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Plain dictionary words (no affix flags, letters only), in dictionary order.
std::vector<std::string> DictionaryWords() {
    std::vector<std::string> words;
    // Reads the hunspell word list; if it can't be opened, the text is built from eight fallback
    // words.
    QFile f("/usr/share/hunspell/en_US.dic");
    if (!f.open(QIODevice::ReadOnly)) return {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog"};
    f.readLine(); // the count
    while (!f.atEnd()) {
        std::string w = f.readLine().trimmed().toStdString();
        // Drops the affix flags after the slash, keeping only the stem.
        if (const size_t slash = w.find('/'); slash != std::string::npos) w.resize(slash);
        // Keeps words of 2 to 6 letters, all lower-case ASCII.
        bool plain = w.size() >= 2 && w.size() <= 6;
        for (char c : w)
            if (c < 'a' || c > 'z') plain = false;
        if (plain) words.push_back(w);
    }
    return words;
}

const std::string& Text() {
    static const std::string text = [] {
        const std::vector<std::string> words = DictionaryWords();
        std::mt19937 rng(42);
        std::string t;
        int n = 0;
        // n counts words: each 100th word gets the suffix, and each 12th ends a sentence with a
        // full stop and a newline, e.g. word 1,200 gets both.
        while (t.size() < 100 * 1024) {
            std::string w = words[rng() % words.size()];
            if (++n % 100 == 0) w += "zqx"; // one in a hundred misspelled
            t += w;
            t += (n % 12 == 0) ? ".\n" : " ";
        }
        return t;
    }();
    return text;
}

void BM_CheckerWalk(benchmark::State& state) {
    macos::SpellChecker& checker = macos::SpellChecker::Shared();
    const fw::String text(Text());
    const fw::Integer tag = checker.UniqueSpellDocumentTag();
    int found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Done while paused, so each timed walk starts without the split from the last one.
        checker.CheckSpelling(fw::String("reset"), 0, false, tag); // forget the split of the text
        state.ResumeTiming();
        found = 0;
        fw::Integer start = 0;
        while (true) {
            // Each range found moves the next search just past its end.
            const macos::SpellRange r = checker.CheckSpelling(text, start, true, tag);
            if (r.length <= 0 || r.location < start) break; // wrapped: the walk is over
            ++found;
            start = r.location + r.length;
        }
    }
    fw::Integer words = 0;
    // The word count comes from a separate untimed call after the loop; both counters are from the
    // last iteration.
    checker.CheckSpelling(text, 0, false, tag, &words);
    checker.CloseSpellDocument(tag);
    state.counters["misspelled"] = found;
    state.counters["words"] = words;
}

void BM_RawEnchantWords(benchmark::State& state) {
    EnchantBroker* broker = enchant_broker_init();
    EnchantDict* dict = enchant_broker_request_dict(broker, "en_US");
    int found = 0;
    for (auto _ : state) {
        found = 0;
        // The conversion to UTF-16 is timed, because the checker also receives the whole text in
        // every iteration.
        const QString s = QString::fromUtf8(Text().data(), static_cast<qsizetype>(Text().size()));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, s);
        finder.toStart();
        qsizetype start = -1;
        // Starts at position 0; toNextBoundary returns −1 after the last boundary, which ends the
        // loop.
        for (qsizetype pos = 0; pos >= 0; pos = finder.toNextBoundary()) {
            const auto reasons = finder.boundaryReasons();
            // The end of a word is handled before the start of the next, so a single boundary can
            // close one word and open another.
            if ((reasons & QTextBoundaryFinder::EndOfItem) && start >= 0) {
                const QByteArray w = QStringView(s).mid(start, pos - start).toUtf8();
                // enchant_dict_check returns 0 for a known word and a positive value for a word it
                // doesn't know, so found counts the unknown ones.
                if (enchant_dict_check(dict, w.constData(), w.size()) > 0) ++found;
                start = -1;
            }
            if (reasons & QTextBoundaryFinder::StartOfItem) start = pos;
        }
    }
    enchant_broker_free_dict(broker, dict);
    enchant_broker_free(broker);
    state.counters["misspelled"] = found;
}

BENCHMARK(BM_CheckerWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawEnchantWords)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Created before any benchmark runs and kept alive until main returns.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
