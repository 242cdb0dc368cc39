// Not a test: the preview in a window the size of the reports window's,
// scrolled to the join of pages 1 and 2 with the page badge showing, then
// without a document; saved as two PNGs (arguments: the files) to look at.
#include "reports/preview/cPDFViewers.h"

#include "../ReportDialogsTestSupport.h"
#include "PreviewFixtures.h"
#include "controls/DoubleBufferCanvas.h"
#include "framework/gui/ScrollBar.h"
#include "framework/gui/Window.h"

#include <QDir>
#include <QWidget>

namespace {

class Host : public fw::Window {
public:
    Host() {
        Width(1051);
        Height(588);
        viewer = new cPDFViewers(this);
        viewer->SetBounds(376, 0, 675, 588);
        viewer->SetLocks(true, true, true, true);
    }
    cPDFViewers* viewer = nullptr;
};

void Settle() {
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    reporttest::EnsureApp();
    const std::string pdf = QDir::temp().filePath("rankvane-preview-shot.pdf").toStdString();
    previewtest::WriteOurs(pdf, 3);
    auto* w = fw::Window::New<Host>();
    w->Show();
    Settle();
    w->viewer->OpenPDF(fw::FolderItem(fw::String(pdf)));
    w->viewer->verticalScroll->Value(700);
    Settle();
    w->Widget()->grab().save(argc > 1 ? argv[1] : "preview.png");
    w->viewer->ClosePDF();
    w->viewer->pictureCanvas->Redraw();
    Settle();
    w->Widget()->grab().save(argc > 2 ? argv[2] : "preview-empty.png");
    QFile::remove(QString::fromStdString(pdf));
    return 0;
}
