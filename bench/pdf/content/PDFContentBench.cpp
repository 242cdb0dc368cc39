// Prose laid out and written as left-aligned text blocks, against libharu's
// text rectangles in the same TrueType face; and a 1,000-row table of short
// texts laid out and written.
#include "framework/core/Encodings.h"
#include "pdf/content/PDFTable.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/content/PDFText.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFUtil.h"

#include <benchmark/benchmark.h>
#include <hpdf.h>

#include <random>
#include <string>
#include <vector>

namespace {

// libharu loads the face from this file, while the text blocks ask for it by family name.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr double kWidth = 572;
constexpr double kSize = 10;

// 200 KB of prose in paragraphs of about 1,000 bytes: words of 1 to 12
// letters, some of them accented (Latin-1), with commas and full stops.
const std::vector<std::string>& Paragraphs() {
    // Built once: 1,000-byte paragraphs are added until the total reaches 200 × 1,024 bytes, so
    // the last one goes past that mark. Some letter entries are several bytes long, so a word's
    // byte count can exceed its letter count.
    static const std::vector<std::string> paragraphs = [] {
        std::mt19937 rng(42);
        const std::vector<std::string> letters = {
            "a", "b", "c", "d",        "e",        "f",        "g",        "h",       "i",
            "k", "l", "m", "n",        "o",        "p",        "r",        "s",       "t",
            "u", "w", "y", "\xC3\xA9", "\xC3\xBC", "\xC3\x9F", "\xC3\xA0", "\xC3\xB1"};
        std::vector<std::string> out;
        size_t total = 0;
        while (total < 200 * 1024) {
            std::string p;
            while (p.size() < 1000) {
                const int length = 1 + static_cast<int>(rng() % 12);
                std::string word;
                for (int i = 0; i < length; ++i)
                    word += letters[rng() % letters.size()];
                if (rng() % 9 == 0)
                    word[0] = static_cast<char>(word[0] - 32 * (word[0] >= 'a' && word[0] <= 'z'));
                if (rng() % 11 == 0) word += ",";
                if (rng() % 17 == 0) word += ".";
                p += (p.empty() ? "" : " ") + word;
            }
            total += p.size();
            out.push_back(std::move(p));
        }
        return out;
    }();
    return paragraphs;
}

// Arguments: embedded font (1) or not (0); font loaded within each
// iteration, as a document write does (1), or once beforehand (0).
void BM_PDFTextProse(benchmark::State& state) {
    const auto& paragraphs = Paragraphs();
    const bool embed = state.range(0) != 0;
    const bool loadFont = state.range(1) != 0;
    // The cache is cleared before the loop so that even the warm case loads the font in its first
    // iteration; after that, only loadFont clears it again.
    PDFUtil::ClearFontCache();
    size_t bytes = 0;
    for (auto _ : state) {
        if (loadFont) PDFUtil::ClearFontCache();
        PDFObjectList objects;
        auto resources = fw::New<PDFResourcesDictionary>();
        auto graphics = fw::New<PDFGraphicsState>();
        // Each block is placed 10 points below the one before it.
        double top = 20;
        bytes = 0;
        for (const auto& p : paragraphs) {
            auto block = fw::New<PDFText>(p, "Liberation Sans", kSize, 20, top);
            block->Width = kWidth;
            block->_AddObjects(objects, resources, embed);
            // Sums the lengths of the operator strings for a 792-point page; the counter reports
            // the total from the last iteration.
            bytes += block->_GetPDFCode(PDFXObjectList(), 792, graphics).size();
            top += 10;
        }
        benchmark::DoNotOptimize(bytes);
    }
    // Cleared again so that the next benchmark starts with a cold font cache.
    PDFUtil::ClearFontCache();
    state.counters["operator_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PDFTextProse)->Args({1, 1})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);

// Argument: font loaded within each iteration (1) or once beforehand (0).
void BM_HaruTextRect(benchmark::State& state) {
    std::vector<std::string> latin1;
    for (const auto& p : Paragraphs())
        latin1.push_back(fw::ConvertEncoding(fw::String(p), fw::Encodings::WindowsANSI()).str());
    const bool loadFont = state.range(0) != 0;
    // In the warm case one document and font serve every iteration, and each iteration adds
    // another page to that document.
    HPDF_Doc warm = loadFont ? nullptr : HPDF_New(nullptr, nullptr);
    HPDF_Font warmFont =
        warm ? HPDF_GetFont(warm, HPDF_LoadTTFontFromFile(warm, kFontFile, HPDF_TRUE), "WinAnsiEncoding")
             : nullptr;
    for (auto _ : state) {
        HPDF_Doc pdf = warm ? warm : HPDF_New(nullptr, nullptr);
        HPDF_Font font =
            warm ? warmFont
                 : HPDF_GetFont(pdf, HPDF_LoadTTFontFromFile(pdf, kFontFile, HPDF_TRUE), "WinAnsiEncoding");
        HPDF_Page page = HPDF_AddPage(pdf);
        HPDF_Page_SetWidth(page, 612);
        HPDF_Page_SetHeight(page, 792);
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, font, kSize);
        // A rectangle tall enough for every paragraph, as the blocks have no
        // height limit either.
        for (const auto& p : latin1) {
            HPDF_UINT length = 0;
            // A rectangle from 1e6 down to −1e6 is in effect unbounded in height.
            HPDF_Page_TextRect(page, 20, 1e6, 20 + kWidth, -1e6, p.c_str(), HPDF_TALIGN_LEFT, &length);
        }
        HPDF_Page_EndText(page);
        benchmark::DoNotOptimize(page);
        if (!warm) HPDF_Free(pdf);
    }
    if (warm) HPDF_Free(warm);
}
BENCHMARK(BM_HaruTextRect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_PDFTable1000x5(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The font cache is cleared while timing is paused, so the timed _AddObjects loads and
        // embeds the font in every iteration.
        PDFUtil::ClearFontCache();
        // The table is created at 2 × 2 and then resized to 5 columns and 1,000 rows before any
        // cell is filled.
        auto table = fw::New<PDFTable>(0, 0, 2, 2);
        table->ColumnCount(5);
        table->RowCount(1000);
        for (int r = 0; r < 1000; ++r)
            for (int c = 0; c < 5; ++c)
                table->Cell(r, c)->Append(fw::New<PDFText>(
                    std::string("r").append(std::to_string(r)).append(" c").append(std::to_string(c)),
                    "Liberation Sans", 9, 4, 13));
        state.ResumeTiming();
        PDFObjectList objects;
        table->_AddObjects(objects, fw::New<PDFResourcesDictionary>(), true);
        auto code = table->_GetPDFCode(PDFXObjectList(), 792, fw::New<PDFGraphicsState>());
        benchmark::DoNotOptimize(code);
    }
    PDFUtil::ClearFontCache();
}
BENCHMARK(BM_PDFTable1000x5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
