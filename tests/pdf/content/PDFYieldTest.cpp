// The long loops of the page content yield to other cooperative threads once
// per element, where the other threads of the report renderer get their turn.
#include "../PDFTestFonts.h"
#include "ContentStub.h"
#include "framework/files/FolderItem.h"
#include "framework/threads/Thread.h"
#include "pdf/content/PDFGroup.h"
#include "pdf/content/PDFPictureImage.h"
#include "pdf/content/PDFStyleRun.h"
#include "pdf/content/PDFStyledText.h"
#include "pdf/content/PDFTable.h"
#include "pdf/content/PDFTableCell.h"
#include "pdf/content/PDFTableRow.h"
#include "pdf/content/PDFText.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/page/PDFResourcesDictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

// A thread that counts the slices it gets: one per yield of the main flow.
class YieldCounter {
public:
    // A zero switch threshold lets each yield pass control, so the counter thread runs one slice
    // per yield of the test's flow. The last yield here starts that thread before any counting.
    YieldCounter() {
        fw::Thread::SwitchThreshold(std::chrono::nanoseconds(0));
        mThread.RunEvent = [this] {
            while (!mStop) {
                ++mSlices;
                fw::Thread::YieldToNext();
            }
        };
        mThread.Run();
        fw::Thread::YieldToNext();
    }
    // Setting the stop flag and yielding once lets the counter thread leave its loop before the
    // threshold is set back to 1 ms.
    ~YieldCounter() {
        mStop = true;
        fw::Thread::YieldToNext();
        fw::Thread::SwitchThreshold(std::chrono::milliseconds(1));
    }
    // The slices the counter gained while the operation ran are the yields the operation made.
    int Yields(const std::function<void()>& operation) {
        const int before = mSlices;
        operation();
        return mSlices - before;
    }

private:
    fw::Thread mThread;
    int mSlices = 0;
    bool mStop = false;
};

fw::String Code(PDFPageContentObject& o) {
    return o._GetPDFCode(PDFXObjectList(), 0, fw::New<PDFGraphicsState>());
}

TEST(PDFContentYields, OncePerElementOfEveryLongLoop) {
    // Installs the test faces that the styled text and text blocks measure with.
    pdftest::FontFinderGuard fonts;
    YieldCounter counter;

    auto group = fw::New<PDFGroup>();
    for (int i = 0; i < 3; ++i)
        group->Append(fw::New<ContentStub>("s"));
    auto cell = fw::New<PDFTableCell>();
    cell->Append(fw::New<ContentStub>("a"));
    cell->Append(fw::New<ContentStub>("b"));
    auto table = fw::New<PDFTable>(0, 0, 2, 2);
    auto row = fw::New<PDFTableRow>();
    auto block = fw::New<PDFStyledText>(0, 0);
    block->AppendStyleRun(fw::New<PDFStyleRun>("one\ntwo\nthree", "Rank Test", 10));
    auto text = fw::New<PDFText>("aa\nbb", "Rank Test", 10, 0, 0);
    text->Underline = true;

    // Writes a small image file to the home folder for the picture case, with its header bytes and
    // six trailing bytes set directly.
    const std::string tga = std::string(std::getenv("HOME")) + "/y.tga";
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = 2;
    bytes[14] = 1;
    bytes[16] = 24;
    std::ofstream(tga, std::ios::binary) << bytes + std::string(6, '\x7F');
    auto image = fw::New<PDFPictureImage>(nullptr, 0, 0, 0, 0);

    struct Case {
        const char* name;
        std::function<void()> operation;
        int yields;
    };
    // The cases run in order on shared objects, so each count assumes the work of the cases before
    // it. The collecting pass of a group yields nothing, while its code pass, extent and
    // colour-space calls each yield once per element.
    const Case cases[] = {
        {"group code pass", [&] { Code(*group); }, 3},
        {"group collecting pass",
         [&] { group->_AddObjects(PDFObjectList(), fw::New<PDFResourcesDictionary>(), false); }, 0},
        {"group extent", [&] { group->GetWidth(); }, 3},
        {"group colour space set", [&] { group->ColorSpace(1); }, 3},
        {"group colour space get", [&] { group->ColorSpace(); }, 3},
        {"cell code pass", [&] { Code(*cell); }, 2},
        {"table code pass: rows, row lines, column lines", [&] { Code(*table); }, 2 + 3 + 3},
        {"table width", [&] { table->GetWidth(); }, 2},
        {"table colour space set", [&] { table->ColorSpace(1); }, 2 + 2 * 2},
        {"row gaining cells", [&] { row->UpdateColumnCount(3); }, 3},
        {"styled text layout: paragraphs and runs", [&] { block->GetHeight(); }, 3 + 1},
        {"text block underline", [&] { Code(*text); }, 2},
        {"TGA pixels and rows", [&] { EXPECT_EQ(image->LoadTGA(fw::FolderItem(fw::String(tga))), 0); },
         2 + 1},
    };
    // The text is measured before counting, so any work that measuring does stays out of the
    // underline case's count.
    text->CalculateHeight();
    for (const auto& c : cases)
        EXPECT_EQ(counter.Yields(c.operation), c.yields) << c.name;
}

} // namespace
