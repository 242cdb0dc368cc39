// A 100-page report written to a file: each page a title, two wrapped
// paragraphs and a ruled 30 x 5 table, all in Liberation Sans embedded. Ours
// (PDFText, PDFTable, the document writer) against the same pages made with
// libharu and with cairo's PDF surface, from the same strings, positions,
// lines and font file, each saved the way our writer saves.
#include "macos/FontFinder.h"
#include "pdf/content/PDFTable.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/content/PDFText.h"
#include "pdf/document/PDFDocument.h"
#include "pdf/document/PDFDocumentWriter.h"
#include "pdf/page/PDFPage.h"

#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hpdf.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPages = 100;
constexpr int kRows = 30;
constexpr int kColumns = 5;
// Row height and column width are in points: the table is 5 × 110 = 550 points wide and 30 × 16 =
// 480 points tall, so from 230 below the visible top it ends 710 points down.
constexpr double kRowHeight = 16;
constexpr double kColumnWidth = 110;
constexpr double kLeft = 20;
constexpr double kTableTop = 230;
// 572 is the 612-point sheet width less a 20-point margin on each side, so wrapped lines stay
// inside the page.
constexpr double kParagraphWidth = 572;

// One page's strings, generated once and read by all three builders so that each draws identical
// text.
struct PageText {
    std::string title;
    std::string paragraphs[2];
    std::string cells[kRows][kColumns];
};

// Words of mixed length, the same every run.
std::vector<PageText> MakeText() {
    static const char* const words[] = {
        "rank",     "search",  "engine",   "keyword",    "position", "a",    "of", "the",
        "tracking", "results", "report",   "visibility", "site",     "page", "to", "competitors",
        "weekly",   "change",  "improved", "dropped",    "in",       "and"};
    // A fixed seed keeps the text the same across runs and builders; the lambda picks a word index
    // in 0..21, the count taken from the array's size.
    std::mt19937 random(42);
    auto word = [&] { return std::string(words[random() % (sizeof words / sizeof *words)]); };
    std::vector<PageText> pages(kPages);
    for (int p = 0; p < kPages; ++p) {
        PageText& t = pages[static_cast<size_t>(p)];
        t.title = "Ranking report, section " + std::to_string(p + 1);
        for (auto& paragraph : t.paragraphs) {
            // Each paragraph is 90 words joined by single spaces; no space goes before the first
            // word, and a full stop is added after the last.
            for (int w = 0; w < 90; ++w) {
                if (w) paragraph += ' ';
                paragraph += word();
            }
            paragraph += ".";
        }
        for (int r = 0; r < kRows; ++r) {
            // The first column holds two words; the other four hold numbers from 1 to 100, e.g.
            // page 0, row 2, column 1 gives (14 + 13 + 0) % 100 + 1 = 28.
            t.cells[r][0] = word() + " " + word();
            for (int c = 1; c < kColumns; ++c)
                t.cells[r][c] = std::to_string((r * 7 + c * 13 + p) % 100 + 1);
        }
    }
    return pages;
}

const std::vector<PageText>& Text() {
    // Function-local static: the pages are built on the first call, which falls inside the first
    // timed iteration, and are shared by every later call.
    static const std::vector<PageText> text = MakeText();
    return text;
}

std::string FontFile() {
    // Resolves the font file from its family name; the libharu and cairo baselines both load this
    // path.
    return macos::ATSFontGetFileSpecification(macos::ATSFontFindFromName("Liberation Sans", 0)).str();
}

std::string OutPath(const char* name) {
    // The name is fixed per benchmark, so every iteration overwrites the same file and the size
    // reported at the end is that of the last write.
    return (std::filesystem::temp_directory_path() / (std::string("rankvane-bench-") + name + ".pdf"))
        .string();
}

// The baselines save as our writer does, so that all three do the same work
// to the closed file: a temporary file beside the target, synced, renamed
// over the target, and the folder synced.
std::string TempPath(const std::string& path) {
    // The temporary file lies beside the target so the rename in Replace stays within one folder.
    return path + ".tmp";
}

bool Replace(const std::string& temp, const std::string& path) {
    // The temporary file is opened only so it can be synced; false is returned when opening,
    // syncing or renaming fails.
    const int fd = ::open(temp.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    // The rename happens only after the data is synced, so the target holds either the earlier
    // file or the complete new one.
    if (!synced || ::rename(temp.c_str(), path.c_str()) != 0) return false;
    const int dir =
        ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// User and system CPU time per document, apart: the system's share (copying
// into the page cache, writing back, syncing, replacing the earlier file)
// grows with the bytes written.
class CPUSplit {
public:
    // getrusage with RUSAGE_SELF counts the whole process, from construction until Report, so any
    // work done between the two is included.
    CPUSplit() { ::getrusage(RUSAGE_SELF, &m_start); }
    void Report(benchmark::State& state) const {
        rusage end{};
        ::getrusage(RUSAGE_SELF, &end);
        // Milliseconds between two timevals; a negative microsecond difference is absorbed, e.g. 1
        // s 200000 µs to 2 s 100000 µs gives 1000 − 100 = 900 ms.
        auto ms = [](const timeval& a, const timeval& b) {
            return static_cast<double>(b.tv_sec - a.tv_sec) * 1e3 +
                   static_cast<double>(b.tv_usec - a.tv_usec) / 1e3;
        };
        // Dividing by the iteration count turns the totals into per-document averages.
        const auto n = static_cast<double>(state.iterations());
        state.counters["user_ms"] = ms(m_start.ru_utime, end.ru_utime) / n;
        state.counters["sys_ms"] = ms(m_start.ru_stime, end.ru_stime) / n;
    }

private:
    rusage m_start{};
};

void Report(benchmark::State& state, const std::string& path, const CPUSplit& split) {
    // Measured after the loop, so it is the size of the last file written;
    // std::filesystem::file_size throws if the path doesn't exist.
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    split.Report(state);
}

void BM_Ours(benchmark::State& state) {
    const std::string path = OutPath("ours");
    const CPUSplit split;
    for (auto _ : state) {
        // The whole document is rebuilt in each iteration, so the time covers building the page
        // objects as well as writing.
        auto doc = fw::New<PDFDocument>();
        for (const PageText& t : Text()) {
            auto page = fw::New<PDFPage>(612, 792, 0, 0, 0, 0);
            page->MarginTop(20);
            page->MarginLeft(20);
            // The offsets 30 for the title and 70 and 150 for the paragraphs are measured from the
            // margined top; the baselines use the same numbers from 20 points below the sheet's
            // top.
            auto title = fw::New<PDFText>(t.title, "Arial", 18, 0, 30);
            page->Append(title);
            for (int i = 0; i < 2; ++i) {
                auto paragraph = fw::New<PDFText>(t.paragraphs[i], "Arial", 10, 0, 70 + 80 * i);
                paragraph->Width = kParagraphWidth;
                page->Append(paragraph);
            }
            // x 0 in the margined area lies 20 points from the sheet's left edge, matching kLeft
            // in the baselines.
            auto table = fw::New<PDFTable>(0, static_cast<fw::Integer>(kTableTop), kRows, kColumns);
            for (int c = 0; c < kColumns; ++c)
                table->ColumnWidth(c, static_cast<fw::Integer>(kColumnWidth));
            for (int r = 0; r < kRows; ++r) {
                table->RowHeight(r, static_cast<fw::Integer>(kRowHeight));
                for (int c = 0; c < kColumns; ++c)
                    table->Cell(r, c)->Append(fw::New<PDFText>(t.cells[r][c], "Arial", 9, 3, 12));
            }
            page->Append(table);
            doc->AppendPage(page);
        }
        // A fresh writer is made for each document; with fonts embedded, the output matches the
        // baselines, which embed the same face.
        PDFDocumentWriter writer;
        writer.SourceDocument = doc;
        writer.EmbedFonts = true;
        if (!writer.WriteToFile(fw::FolderItem(fw::String(path)), nullptr))
            state.SkipWithError("write failed");
    }
    Report(state, path, split);
}

// The same wrapped lines for the baselines that have no wrapping of their own.
std::vector<std::string> Wrap(const std::string& text, double width, double size, cairo_t* cr) {
    // Greedy wrapping: each word joins the line while the measured advance stays within width; a
    // word wider than width on its own still gets its own line, because a break needs a non-empty
    // line.
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        const std::string candidate = line.empty() ? word : line + " " + word;
        cairo_text_extents_t e;
        // The size is set for every measurement, because cr keeps whatever size the caller set
        // last.
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, candidate.c_str(), &e);
        if (!line.empty() && e.x_advance > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        // Skips the single space after the word; after the last word, at passes the end and the
        // loop stops.
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// `synced`: saved as our writer saves (see Replace); otherwise straight to
// the target, unsynced, as libharu does by itself.
void BM_Haru(benchmark::State& state, bool synced) {
    const std::string path = OutPath("haru");
    const std::string font = FontFile();
    const CPUSplit split;
    for (auto _ : state) {
        // A new document is made and the font loaded, with embedding, in every iteration, so font
        // loading is timed each time.
        HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
        const char* name = HPDF_LoadTTFontFromFile(pdf, font.c_str(), HPDF_TRUE);
        HPDF_Font f = HPDF_GetFont(pdf, name, "WinAnsiEncoding");
        for (const PageText& t : Text()) {
            HPDF_Page page = HPDF_AddPage(pdf);
            HPDF_Page_SetWidth(page, 612);
            HPDF_Page_SetHeight(page, 792);
            // PDF y grows upward from the bottom: 792 − 20 = 772.
            const double top = 772; // the visible area's top, as ours after its 20-point margins
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, f, 18);
            HPDF_Page_TextOut(page, kLeft, static_cast<HPDF_REAL>(top - 30), t.title.c_str());
            HPDF_Page_SetFontAndSize(page, f, 10);
            for (int i = 0; i < 2; ++i) {
                // For i = 0 the rectangle runs from 712 down to 632, for i = 1 from 632 to 552, so
                // the two rectangles meet edge to edge.
                const double y = top - 70 - 80 * i + 10;
                HPDF_Page_TextRect(
                    page, kLeft, static_cast<HPDF_REAL>(y), static_cast<HPDF_REAL>(kLeft + kParagraphWidth),
                    static_cast<HPDF_REAL>(y - 80), t.paragraphs[i].c_str(), HPDF_TALIGN_LEFT, nullptr);
            }
            HPDF_Page_SetFontAndSize(page, f, 9);
            for (int r = 0; r < kRows; ++r) {
                for (int c = 0; c < kColumns; ++c) {
                    // Row 0, column 0 lands at (23, 772 − 230 − 0 − 12) = (23, 530).
                    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(kLeft + c * kColumnWidth + 3),
                                      static_cast<HPDF_REAL>(top - kTableTop - r * kRowHeight - 12),
                                      t.cells[r][c].c_str());
                }
            }
            // The text object is closed before any paths are drawn; the ruling is drawn outside
            // it.
            HPDF_Page_EndText(page);
            HPDF_Page_SetLineWidth(page, 1);
            // 31 horizontal and 6 vertical lines are collected, then a single stroke per page
            // draws them all.
            for (int r = 0; r <= kRows; ++r) {
                const auto y = static_cast<HPDF_REAL>(top - kTableTop - r * kRowHeight);
                HPDF_Page_MoveTo(page, kLeft, y);
                HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(kLeft + kColumns * kColumnWidth), y);
            }
            for (int c = 0; c <= kColumns; ++c) {
                const auto x = static_cast<HPDF_REAL>(kLeft + c * kColumnWidth);
                HPDF_Page_MoveTo(page, x, static_cast<HPDF_REAL>(top - kTableTop));
                HPDF_Page_LineTo(page, x, static_cast<HPDF_REAL>(top - kTableTop - kRows * kRowHeight));
            }
            HPDF_Page_Stroke(page);
        }
        // The synced variant writes the temporary file and then Replace moves it over the target;
        // the unsynced one writes the target directly.
        const std::string target = synced ? TempPath(path) : path;
        const bool saved = HPDF_SaveToFile(pdf, target.c_str()) == HPDF_OK;
        // The document is freed before the result is checked, so it is released on failure too.
        HPDF_Free(pdf);
        if (!saved || (synced && !Replace(target, path))) state.SkipWithError("save failed");
    }
    Report(state, path, split);
}

void BM_Cairo(benchmark::State& state) {
    const std::string path = OutPath("cairo");
    FT_Library library;
    // The FreeType library, the face and the cairo font face are made once, outside the loop, so
    // cairo's font loading is not timed, unlike libharu's; they are released after the loop in
    // reverse order.
    FT_Init_FreeType(&library);
    FT_Face face;
    FT_New_Face(library, FontFile().c_str(), 0, &face);
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    const CPUSplit split;
    for (auto _ : state) {
        // Every page of the surface gets the 612 × 792 size given here; the output goes straight
        // to the temporary path.
        cairo_surface_t* surface = cairo_pdf_surface_create(TempPath(path).c_str(), 612, 792);
        cairo_t* cr = cairo_create(surface);
        cairo_set_font_face(cr, font);
        cairo_set_line_width(cr, 1);
        for (const PageText& t : Text()) {
            // This offset makes the baseline of the 18-point title fall at 50, 742 in PDF's upward
            // coordinates, as in libharu.
            const double top = 20; // cairo's y grows downward, from the sheet's top
            cairo_set_font_size(cr, 18);
            cairo_move_to(cr, kLeft, top + 30);
            cairo_show_text(cr, t.title.c_str());
            for (int i = 0; i < 2; ++i) {
                const auto lines = Wrap(t.paragraphs[i], kParagraphWidth, 10, cr);
                for (size_t l = 0; l < lines.size(); ++l) {
                    // Lines are 11.5 points apart at size 10; the first paragraph's line l falls
                    // at 90 + 11.5 × l.
                    cairo_move_to(cr, kLeft, top + 70 + 80 * i + 11.5 * static_cast<double>(l));
                    cairo_show_text(cr, lines[l].c_str());
                }
            }
            cairo_set_font_size(cr, 9);
            for (int r = 0; r < kRows; ++r) {
                for (int c = 0; c < kColumns; ++c) {
                    // Row 0, column 0 lands at (23, 20 + 230 + 12) = (23, 262), which is 792 − 262
                    // = 530 from the bottom, the same spot as in libharu.
                    cairo_move_to(cr, kLeft + c * kColumnWidth + 3, top + kTableTop + r * kRowHeight + 12);
                    cairo_show_text(cr, t.cells[r][c].c_str());
                }
            }
            for (int r = 0; r <= kRows; ++r) {
                cairo_move_to(cr, kLeft, top + kTableTop + r * kRowHeight);
                cairo_line_to(cr, kLeft + kColumns * kColumnWidth, top + kTableTop + r * kRowHeight);
            }
            for (int c = 0; c <= kColumns; ++c) {
                cairo_move_to(cr, kLeft + c * kColumnWidth, top + kTableTop);
                cairo_line_to(cr, kLeft + c * kColumnWidth, top + kTableTop + kRows * kRowHeight);
            }
            cairo_stroke(cr);
            // The lines are stroked before show_page emits the page; the context keeps its font
            // and line width across pages.
            cairo_show_page(cr);
        }
        cairo_destroy(cr);
        // The file is complete only after finish, so the status is read after finish and only then
        // is the file moved over the target.
        cairo_surface_finish(surface);
        const bool saved = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        if (!saved || !Replace(TempPath(path), path)) state.SkipWithError("save failed");
    }
    cairo_font_face_destroy(font);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    Report(state, path, split);
}

// Each benchmark runs for at least 2 seconds; the two libharu runs differ only in the synced
// argument.
BENCHMARK(BM_Ours)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(BM_Haru, synced, true)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(BM_Haru, unsynced, false)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Cairo)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
