#pragma once
// cPDFViewers: the report preview. Shows the pages of a PDF file one below
// the other at their natural size (one PDF unit is one pixel) on a gray
// background with a gray band between pages, scrolled by a vertical scroll
// bar; while scrolling, a badge shows the number of the page at the top.
// Without a document it shows a panel saying that no report could be made.
//
// Only the page at the top of the view and the next one are drawn. Pages are
// rendered once per document and kept as pictures until the document closes,
// so scrolling only composes them. A paint and a print keep their own
// reference to the document: it may be closed while they yield.
#include "framework/core/Ref.h"
#include "framework/gui/ContainerControl.h"
#include "framework/threads/Timer.h"

#include <map>
#include <memory>

class DoubleBufferCanvas;
namespace fw {
class BevelButton;
class FolderItem;
class Graphics;
class Picture;
class ScrollBar;
} // namespace fw
namespace pluginkit {
class CGPDFDocumentMBS;
}

class cPDFViewers : public fw::ContainerControl {
public:
    explicit cPDFViewers(fw::ControlParent parent);
    ~cPDFViewers() override;

    // Opens the file as the shown document. A file that is not a PDF: the
    // message "Failed to open PDF file!" and no document. The scroll values
    // are kept (within the new range).
    void OpenPDF(const fw::FolderItem& file);
    // Forgets the document (its file is free at once); nothing is repainted.
    void ClosePDF();
    // Page set-up, print dialog, then one sheet per page; without a document
    // a beep and the "can't create report" message.
    void PrintPDF();
    // The page (from 1) that holds document row y.
    virtual fw::Integer GetPageFromY(fw::Integer y);

    // The canvas's visibility; setting it shows or hides the canvas and both
    // scroll bars together.
    fw::Boolean visible() const;
    void visible(fw::Boolean v);

    fw::Boolean HasDocument() const { return pdf != nullptr; }
    fw::Integer PageCount() const { return mPageCount; }
    fw::Integer PageWidth() const { return mPageWidth; }
    fw::Int64 PageHeight() const { return mPageHeight; }
    fw::Int64 DocumentHeight() const { return mDocumentHeight; }

    DoubleBufferCanvas* pictureCanvas = nullptr;
    fw::ScrollBar* verticalScroll = nullptr;
    fw::ScrollBar* horizontalScroll = nullptr;
    fw::BevelButton* options1 = nullptr;
    fw::Timer scrolltimer;

protected:
    // Draws the whole canvas.
    virtual void DrawMe(fw::Graphics& g);

    void Event_Open() override;
    void Event_Resized() override;
    void Event_Resizing() override;

    void verticalScroll_ValueChanged();
    void horizontalScroll_ValueChanged();
    void scrolltimer_Action();
    fw::Boolean pictureCanvas_MouseDown(fw::Integer x, fw::Integer y);
    void pictureCanvas_MouseDrag(fw::Integer x, fw::Integer y);
    void pictureCanvas_MouseUp(fw::Integer x, fw::Integer y);
    fw::Boolean pictureCanvas_MouseWheel(fw::Integer x, fw::Integer y, fw::Integer deltaX,
                                         fw::Integer deltaY);
    void pictureCanvas_MouseMove(fw::Integer x, fw::Integer y);
    void options1_Open();
    void options1_Action();

    std::shared_ptr<pluginkit::CGPDFDocumentMBS> pdf;

private:
    void updateMeasurements();
    void repaint();
    void changeScale(fw::Integer index);
    // Page n at the document's page size, rendered on first use.
    fw::Ref<fw::Picture> PagePicture(const std::shared_ptr<pluginkit::CGPDFDocumentMBS>& doc, fw::Integer n);
    void DropPages();
    fw::Ref<fw::Picture> PageBadge(fw::Integer page);
    fw::Ref<fw::Picture> PlaceholderPanel();

    fw::Single scale = 1.0f;
    fw::Integer mPageCount = 0;
    fw::Integer mPageWidth = 0;
    fw::Int64 mPageHeight = 0;
    fw::Int64 mDocumentHeight = 0;
    fw::Integer lastX = 0;
    fw::Integer lastY = 0;
    fw::Boolean IsScrolling = false;

    // Rendered pages of the open document, by page number.
    std::map<fw::Integer, fw::Ref<fw::Picture>> mPages;
    const pluginkit::CGPDFDocumentMBS* mPagesOf = nullptr;
    // The two-page picture, reused while the page size stays.
    fw::Ref<fw::Picture> mTwoPages;
    fw::Ref<fw::Picture> mPlaceholder;
};
