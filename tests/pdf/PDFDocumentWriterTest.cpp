/*
 * Checks PDFDocumentWriter end to end. Each test builds a PDFDocument from pages with stub content
 * and writes it to a string or a file through the local Write helper. It then checks the exact
 * bytes, the cross-reference table, and what the listener receives as progress fractions and
 * errors. FixedClock pins the wall clock so the date strings are stable, and FontFinderGuard maps
 * family names onto fixture font files. A write consumes page content and outline children, so
 * tests that write more than once rebuild the document or rely on that emptied state. Tests also
 * compare PDFObject::LiveCount and the font cache size before and after, to prove failed,
 * cancelled and killed writes release their objects.
 */
#include "PDFTestFonts.h"
#include "PDFWriterTestSupport.h"

#include "framework/core/Clock.h"
#include "framework/files/FolderItem.h"
#include "framework/threads/Thread.h"
#include "pdf/document/PDFDocument.h"
#include "pdf/document/PDFDocumentInfoForPDFPage.h"
#include "pdf/document/PDFDocumentOutlineNode.h"
#include "pdf/document/PDFDocumentWriter.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/page/PDFPage.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace {

using pdftest::FontFinderGuard;
using pdftest::RecordingListener;
using pdftest::StubContent;

// 2024-01-02 03:04:05 on the local wall clock.
struct FixedClock {
    // Fills std::tm in its own conventions: years count from 1900 and months from 0. tm_isdst = -1
    // lets mktime decide daylight saving itself. The resulting seconds are then installed as the
    // wall clock read by the writer.
    FixedClock() {
        std::tm t{};
        t.tm_year = 124;
        t.tm_mon = 0;
        t.tm_mday = 2;
        t.tm_hour = 3;
        t.tm_min = 4;
        t.tm_sec = 5;
        t.tm_isdst = -1;
        const double when = static_cast<double>(std::mktime(&t));
        fw::SetWallClock([when] { return when; });
    }
    // Removes the override the constructor installed, so the object must live for the whole test
    // body.
    ~FixedClock() { fw::SetWallClock(nullptr); }
};

// A 612 × 792 point page with 20-point top and left margins. The margins reappear in the output as
// the 20 0 cm translation and the 592 × 772 clip rectangle.
fw::Ref<PDFPage> ReportPage() {
    auto page = fw::New<PDFPage>(612, 792, 0, 0, 0, 0);
    page->MarginTop(20);
    page->MarginLeft(20);
    return page;
}

// The output string starts as "unchanged", so a test can tell a failed write, which leaves it as
// it was, from one that replaced it. The success flag is reported through ok only when a pointer
// is given.
std::string Write(const fw::Ref<PDFDocument>& doc, bool embed, RecordingListener* listener = nullptr,
                  bool* ok = nullptr) {
    PDFDocumentWriter writer;
    writer.SourceDocument = doc;
    writer.EmbedFonts = embed;
    fw::String text("unchanged");
    const bool result = writer.WriteToString(text, listener);
    if (ok) *ok = result;
    return text.str();
}

// Opened in binary mode so the bytes compare exactly, with no newline translation.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PDFDocumentWriterTest, EmptyDocumentIsACompleteFile) {
    FixedClock clock;
    auto doc = fw::New<PDFDocument>();
    RecordingListener listener;
    bool ok = false;
    const std::string pdf = Write(doc, false, &listener, &ok);
    ASSERT_TRUE(ok);
    // The offsets follow from the text. The header is 15 bytes, so object 1 starts at 15. Object 1
    // is 49 bytes, putting object 2 at 64; object 2 is 53 bytes, putting object 3 at 117; object 3
    // is 82 bytes, so the xref table starts at 199.
    const std::string expected =
        std::string("%PDF-1.5\n%\x82\x9D\xF3\xC7\n", 15) +
        "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
        "2 0 obj << /Type /Pages /Kids [ ] /Count 0 >> endobj\n"
        "3 0 obj << /CreationDate (D:20240102030405) /ModDate (D:20240102030405) >> endobj\n"
        "xref\n0 4\n0000000000 65535 f \n0000000015 00000 n \n0000000064 00000 n \n"
        "0000000117 00000 n \ntrailer\n<< /Size 4 /Root 1 0 R /Info 3 0 R >>\nstartxref\n199\n"
        "%%EOF";
    EXPECT_EQ(pdf, expected);
    // Progress runs from 0 to 1 in five equal steps, and nothing is reported twice.
    EXPECT_EQ(listener.fractions, (std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1}));
    // The document's own GeneratePDFCode gives text of the same length as the writer's output.
    EXPECT_EQ(doc->GeneratePDFCode().str().size(), expected.size());
}

TEST(PDFDocumentWriterTest, ObjectOrderAndOffsetsOfEachFontKind) {
    FontFinderGuard fonts(
        FontFinderGuard::Faces{{"Rank Test", "RankTest-Regular.ttf"}, {"Helvetica", "RankTest-Regular.ttf"}});
    struct Case {
        const char* family;
        bool embed;
        std::vector<std::string> heads; // the objects 3 onward, by their first words
    } cases[] = {
        {"Helvetica",
         false,
         {"/ProcSet", "/Type /Font /Subtype /Type1", "/Length", "/Type /Page ", "/CreationDate"}},
        {"Rank Test",
         false,
         {"/ProcSet", "/Type /FontDescriptor", "[", "/Type /Font /Subtype /TrueType", "/Length",
          "/Type /Page ", "/CreationDate"}},
        {"Rank Test",
         true,
         {"/ProcSet", "/Length", "/Type /FontDescriptor", "/Type /Font /Subtype /CIDFontType2", "/Length",
          "/Type /Font /Subtype /Type0", "/Length", "/Type /Page ", "/CreationDate"}},
    };
    // Each case writes one page holding one text run and checks every object from 3 on against its
    // expected opening words. Objects 1 and 2 are the catalog and the page tree in every case.
    for (const auto& c : cases) {
        auto doc = fw::New<PDFDocument>();
        auto page = ReportPage();
        page->Append(fw::New<StubContent>("Hi", c.family));
        doc->AppendPage(page);
        bool ok = false;
        RecordingListener listener;
        const std::string pdf = Write(doc, c.embed, &listener, &ok);
        ASSERT_TRUE(ok) << c.family << (listener.errors.empty() ? "" : listener.errors[0].second);
        // The expected count is the heads plus objects 1 and 2; for example, the Type1 case has 5
        // heads, giving 7.
        EXPECT_EQ(pdftest::CheckCrossReferences(pdf), static_cast<int>(c.heads.size()) + 2) << c.family;
        for (size_t i = 0; i < c.heads.size(); ++i) {
            const std::string obj = std::to_string(i + 3) + " 0 obj";
            const size_t at = pdf.find(obj);
            ASSERT_NE(at, std::string::npos);
            // Skips the spaces, newlines and opening << after "N 0 obj", so a head such as "[" or
            // "/Length" is compared directly. "/Type /Page " keeps its trailing space so that it
            // cannot match "/Type /Pages".
            const size_t body = pdf.find_first_not_of(" \n<", at + obj.size());
            EXPECT_EQ(pdf.compare(body, c.heads[i].size(), c.heads[i]), 0) << c.family << " object " << i + 3;
        }
        // The resource name is RankTest-Regular in all three cases because both families map to
        // that one file. The clip size comes from 612 − 20 = 592 and 792 − 20 = 772.
        EXPECT_NE(pdf.find("1 0 0 1 20 0 cm\n0 0 592 772 re W n\nBT /RankTest-Regular 12 Tf"),
                  std::string::npos);
        EXPECT_NE(pdf.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
        EXPECT_EQ(page->Count(), 0); // a write consumes the page's content
    }
}

TEST(PDFDocumentWriterTest, FailuresReachTheListenerOnceAndReleaseEverything) {
    FontFinderGuard fonts;
    // Taken before all three scopes, so the final check needs every object created in them to have
    // been freed.
    const fw::Integer before = PDFObject::LiveCount();
    {
        // A font that cannot be found while collecting.
        auto doc = fw::New<PDFDocument>();
        auto page = ReportPage();
        page->Append(fw::New<StubContent>("x", "Nowhere"));
        doc->AppendPage(page);
        RecordingListener listener;
        bool ok = true;
        // Error 7 is a font that could not be found. No progress fractions means the failure comes
        // before the first progress report. The font cache is expected to be empty straight after
        // the failure.
        EXPECT_EQ(Write(doc, true, &listener, &ok), "unchanged");
        EXPECT_FALSE(ok);
        ASSERT_EQ(listener.errors.size(), 1u);
        EXPECT_EQ(listener.errors[0].first, 7);
        EXPECT_TRUE(listener.fractions.empty());
        EXPECT_EQ(PDFUtil::FontCacheCount(), 0);
    }
    {
        // An object whose text fails stops the write there.
        class Failing : public PDFObject {
        public:
            // Throws during text generation; the listener must receive exactly this code, 9, and
            // this message, once.
            fw::String _GetPDFCode(fw::Integer) override {
                throw PDFDocumentException("Invalid image format 2.", 9);
            }
            void _AddObjects(const PDFObjectList& objects,
                             const fw::Ref<PDFDocumentInfoForPDFPage>&) override {
                // Appends itself to the list, so the writer asks it for its text along with the
                // page's other objects.
                objects.Append(Self());
            }
            fw::Integer _GetObjectIndex() override { return 3; }
            fw::Integer _GetByteOffset() override { return 0; }
            void _ClearReferences() override {}
        };
        auto doc = fw::New<PDFDocument>();
        auto page = ReportPage();
        auto content = fw::New<StubContent>("x", "Rank Test");
        // Runs while the content adds its objects, which slips a Failing object in among the
        // page's objects.
        content->onAdd = [](const PDFObjectList& objects) {
            fw::New<Failing>()->_AddObjects(objects, nullptr);
        };
        page->Append(content);
        doc->AppendPage(page);
        RecordingListener listener;
        bool ok = true;
        Write(doc, true, &listener, &ok);
        EXPECT_FALSE(ok);
        ASSERT_EQ(listener.errors.size(), 1u);
        EXPECT_EQ(listener.errors[0], (std::pair<int, std::string>{9, "Invalid image format 2."}));
        // Progress was reported before the failing object was reached, unlike the missing-font
        // case.
        EXPECT_FALSE(listener.fractions.empty());
    }
    {
        // Cancelled at the last object: complete text, still False.
        auto doc = fw::New<PDFDocument>();
        doc->AppendPage(ReportPage());
        RecordingListener listener;
        // Cancels only at fraction 1.0, after all the text has been built. The write still reports
        // false and leaves the string untouched.
        listener.cancel = [](double f) { return f == 1.0; };
        bool ok = true;
        EXPECT_EQ(Write(doc, false, &listener, &ok), "unchanged");
        EXPECT_FALSE(ok);
    }
    // Every object from the three failed writes is released, and no font stays cached.
    EXPECT_EQ(PDFObject::LiveCount(), before);
    EXPECT_EQ(PDFUtil::FontCacheCount(), 0);
}

TEST(PDFDocumentWriterTest, OutputPastTheOffsetLimitFailsTheWrite) {
    class SmallWriter : public PDFDocumentWriter {
    public:
        // A 200-byte limit. The empty document's xref table alone starts at byte 199, so its file
        // exceeds the limit.
        SmallWriter() { mMaxFileSize = 200; }
    };
    SmallWriter writer;
    writer.SourceDocument = fw::New<PDFDocument>();
    RecordingListener listener;
    fw::String text("unchanged");
    EXPECT_FALSE(writer.WriteToString(text, &listener));
    EXPECT_EQ(text.str(), "unchanged");
    ASSERT_EQ(listener.errors.size(), 1u);
    // Error 12, with the limit written into the message.
    EXPECT_EQ(listener.errors[0],
              (std::pair<int, std::string>{12, "The PDF file would be larger than 200 bytes."}));
}

TEST(PDFDocumentWriterTest, FilesAreReplacedOnlyByACompleteWrite) {
    FontFinderGuard fonts;
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/report.pdf";
    { std::ofstream(path) << "earlier"; }
    auto make = [] {
        auto doc = fw::New<PDFDocument>();
        auto page = ReportPage();
        page->Append(fw::New<StubContent>("Hello", "Rank Test"));
        doc->AppendPage(page);
        return doc;
    };
    PDFDocumentWriter writer;
    writer.SourceDocument = make();
    RecordingListener cancelFirst;
    // Cancels at the first progress call. The file keeps "earlier", and only that one fraction is
    // recorded.
    cancelFirst.cancel = [](double) { return true; };
    EXPECT_FALSE(writer.WriteToFile(fw::FolderItem(fw::String(path)), &cancelFirst));
    EXPECT_EQ(ReadFile(path), "earlier");
    EXPECT_EQ(cancelFirst.fractions.size(), 1u);

    // A fresh document is needed for each write because a write consumes the page content.
    writer.SourceDocument = make();
    // The parent folder does not exist, so the write must fail rather than create it.
    EXPECT_FALSE(
        writer.WriteToFile(fw::FolderItem(fw::String(dir.path().toStdString() + "/missing/x.pdf")), nullptr));

    writer.SourceDocument = make();
    writer.EmbedFonts = true;
    EXPECT_TRUE(writer.WriteToFile(fw::FolderItem(fw::String(path)), nullptr));
    const std::string pdf = ReadFile(path);
    EXPECT_EQ(pdf.substr(0, 8), "%PDF-1.5");
    EXPECT_GT(pdftest::CheckCrossReferences(pdf), 0);

    // A second write of the same document gives a page without content.
    PDFDocumentWriter again;
    // Writes the already consumed document again. It has no Tj text operator, and the stream holds
    // only the transform and clip. Length 35 is 15 bytes of "cm" line + 1 newline + 18 bytes of
    // clip line + the newline before endstream.
    again.SourceDocument = writer.SourceDocument;
    fw::String text;
    ASSERT_TRUE(again.WriteToString(text, nullptr));
    EXPECT_EQ(text.str().find("Tj"), std::string::npos);
    EXPECT_NE(
        text.str().find("0 obj << /Length 35 >>\nstream\n1 0 0 1 20 0 cm\n0 0 592 772 re W n\nendstream"),
        std::string::npos);
}

TEST(PDFDocumentWriterTest, OutlineAndMetadata) {
    FixedClock clock;
    auto doc = fw::New<PDFDocument>();
    auto page = ReportPage();
    doc->AppendPage(page);
    doc->Title = "Report";
    doc->CreatorApp = "Rank (x)";
    // A points at the page 100 units down; B has no page, so its entry below has no /Dest.
    auto a = fw::New<PDFDocumentOutlineNode>("A", page);
    a->PositionOnPage = PDFVector::Make(0, 100);
    doc->Outline->Append(a);
    doc->Outline->Append(fw::New<PDFDocumentOutlineNode>("B"));
    const std::string pdf = Write(doc, false);
    auto enc = [](const char* s) { return PDFUtil::EncodeStringForPDF(s).str(); };
    // The outline root becomes object 3, right after the page tree. Its single child, object 4, is
    // titled from the document Title. /Count -2 gives its two children, and a negative count marks
    // the item closed in PDF.
    EXPECT_NE(pdf.find("1 0 obj << /Type /Catalog /Pages 2 0 R /Outlines 3 0 R >> endobj\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("3 0 obj\n<< /Type /Outlines /First 4 0 R /Last 4 0 R >>\nendobj\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("4 0 obj\n<< /Title (" + enc("Report") +
                       ") /Parent 3 0 R /First 5 0 R /Last 6 0 R /Count -2 >>"),
              std::string::npos);
    // 692 = 792 − 100, so PositionOnPage measures y from the top of the page. The page is object
    // 9, after the ProcSet (7) and the content stream (8).
    EXPECT_NE(pdf.find("5 0 obj\n<< /Title (" + enc("A") +
                       ") /Parent 4 0 R /Next 6 0 R /Dest [ 9 0 R /XYZ 0 692 0 ]>>"),
              std::string::npos);
    EXPECT_NE(pdf.find("6 0 obj\n<< /Title (" + enc("B") + ") /Parent 4 0 R /Prev 5 0 R >>\nendobj\n"),
              std::string::npos);
    // Producer is taken from CreatorApp as well, and both strings go through EncodeStringForPDF
    // because of the parentheses.
    EXPECT_NE(pdf.find("/Title (" + enc("Report") + ") /Creator (" + enc("Rank (x)") + ") /Producer (" +
                       enc("Rank (x)") + ") >> endobj\n"),
              std::string::npos);
    // Ten objects: catalog, pages, three outline entries, the root item, ProcSet, content, page
    // and info.
    EXPECT_EQ(pdftest::CheckCrossReferences(pdf), 10);
    // The write empties the outline's children but keeps the title it set.
    EXPECT_EQ(doc->Outline->Count(), 0);
    EXPECT_EQ(doc->Outline->Title.str(), "Report");
}

TEST(PDFDocumentWriterTest, AKilledWriteReleasesEverything) {
    FontFinderGuard fonts;
    const fw::Integer before = PDFObject::LiveCount();
    // Saved so it can be restored after the thread finishes.
    const auto threshold = fw::Thread::SwitchThreshold();
    fw::Thread::SwitchThreshold(std::chrono::nanoseconds(0));
    bool writing = false;
    fw::Thread t;
    t.RunEvent = [&] {
        auto doc = fw::New<PDFDocument>();
        for (int p = 0; p < 5; ++p) {
            auto page = ReportPage();
            page->Append(fw::New<StubContent>("Page", "Rank Test"));
            doc->AppendPage(page);
        }
        RecordingListener listener;
        // Called at each progress report. The first call proves the write is under way; returning
        // false lets it continue.
        listener.cancel = [&](double) {
            writing = true;
            return false;
        };
        Write(doc, true, &listener);
    };
    t.Run();
    // Waits until the write has started or the thread has already ended; the assert that follows
    // catches the second case.
    while (!writing && t.State() != fw::Thread::NotRunning)
        fw::Thread::YieldToNext();
    ASSERT_TRUE(writing);
    // Kills the thread mid-write, then waits for it to stop before counting live objects.
    t.Kill();
    while (t.State() != fw::Thread::NotRunning)
        fw::Thread::YieldToNext();
    fw::Thread::SwitchThreshold(threshold);
    // The killed write left no live objects and no cached fonts behind.
    EXPECT_EQ(PDFObject::LiveCount(), before);
    EXPECT_EQ(PDFUtil::FontCacheCount(), 0);
}

TEST(PDFDocumentWriterTest, TwoThreadsWritesNeverInterleave) {
    FontFinderGuard fonts;
    const auto threshold = fw::Thread::SwitchThreshold();
    fw::Thread::SwitchThreshold(std::chrono::nanoseconds(0));
    std::vector<int> order;
    class Tagged : public RecordingListener {
    public:
        // Records this thread's tag at each progress report into the shared order vector.
        Tagged(std::vector<int>& order, int tag) : mOrder(order), mTag(tag) {}
        fw::Boolean UpdateProgress(fw::Double) override {
            mOrder.push_back(mTag);
            return false;
        }

    private:
        std::vector<int>& mOrder;
        int mTag;
    };
    bool results[2] = {false, false};
    std::vector<std::unique_ptr<fw::Thread>> threads;
    for (int tag = 0; tag < 2; ++tag) {
        auto t = std::make_unique<fw::Thread>();
        t->RunEvent = [&, tag] {
            auto doc = fw::New<PDFDocument>();
            for (int p = 0; p < 5; ++p) {
                auto page = ReportPage();
                page->Append(fw::New<StubContent>("Page", "Rank Test"));
                doc->AppendPage(page);
            }
            Tagged listener(order, tag);
            // Write returns an empty string on failure here, since no "unchanged" text reaches
            // this check through a listener error.
            results[tag] = !Write(doc, true, &listener).empty();
        };
        t->Run();
        threads.push_back(std::move(t));
    }
    // Both threads must stop before the shared order vector is read.
    while (threads[0]->State() != fw::Thread::NotRunning || threads[1]->State() != fw::Thread::NotRunning) {
        fw::Thread::YieldToNext();
    }
    fw::Thread::SwitchThreshold(threshold);
    EXPECT_TRUE(results[0] && results[1]);
    ASSERT_FALSE(order.empty());
    size_t changes = 0;
    for (size_t i = 1; i < order.size(); ++i)
        changes += order[i] != order[i - 1] ? 1 : 0;
    // Exactly one change means one thread's progress came entirely before the other's; for
    // example, 0 0 0 1 1 1 has one change.
    EXPECT_EQ(changes, 1u);
}

} // namespace
