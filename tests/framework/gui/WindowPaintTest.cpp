// Window painting, messages during paints, drawers, background mouse and
// drops, and the window-level desktop helpers.
#include "GuiTestSupport.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/FolderItemActions.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/HelpTags.h"
#include "framework/gui/Picture.h"
#include "framework/gui/QtDialogPresenter.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;

namespace {

// A hidden 200 by 120 window; SetUp shows it so each test has a surface to paint.
class Host : public Window {
public:
    Host() {
        Visible(false);
        Width(200);
        Height(120);
    }
};

class WindowPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::EnsureApp();
        w = Window::New<Host>();
        w->Show();
        // Waits until the native window is exposed so grabs read real content, then lets pending
        // events, such as a first paint, run.
        guitest::WaitFor(
            [&] { return w->Widget()->windowHandle() && w->Widget()->windowHandle()->isExposed(); });
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        w->CloseNow();
        guitest::Flush();
    }
    // Renders the content widget to an image and reads one pixel, in content-area coordinates.
    QRgb ContentPixel(int x, int y) { return w->ContentWidget()->grab().toImage().pixel(x, y); }
    Host* w = nullptr;
};

// Records plain messages instead of showing them, noting whether a paint was on.
class RecordingPresenter : public QtDialogPresenter {
public:
    std::vector<std::string> shown;

protected:
    // Only the main text is recorded; the second string is dropped.
    void ShowMessageNow(const String& main, const String&) override { shown.push_back(main.str()); }
};

// QDesktopServices calls the handler's slot by the name given on registration, so open must stay a
// slot with that name; Q_OBJECT needs the moc include at the end of the file.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

} // namespace

TEST_F(WindowPaintTest, RefreshRaisesPaintAndDrawingOutsidePaintShowsAtOnce) {
    int paints = 0;
    w->Paint = [&](Graphics& g) {
        ++paints;
        g.ForeColor(Color(0xFF0000));
        g.FillRect(0, 0, 10, 10);
    };
    // Refresh must paint before it returns: the count and the red pixel are checked without
    // waiting.
    w->Refresh();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(ContentPixel(5, 5), qRgb(255, 0, 0));

    // Exposing again only copies what was drawn.
    const int before = paints;
    w->ContentWidget()->repaint();
    EXPECT_EQ(paints, before);

    // Drawing through a Graphics taken outside Paint reaches the window without a Paint call; the
    // wait allows for the screen to catch up.
    Ref<Graphics> g = w->Graphics();
    g->ForeColor(Color(0x0000FF));
    g->FillRect(50, 50, 4, 4);
    guitest::WaitFor([&] { return ContentPixel(51, 51) == qRgb(0, 0, 255); });
    EXPECT_EQ(ContentPixel(51, 51), qRgb(0, 0, 255));
    EXPECT_EQ(paints, before);
}

TEST_F(WindowPaintTest, PlainMessageAskedForDuringAPaintShowsAfterIt) {
    auto presenter = std::make_shared<RecordingPresenter>();
    // The previous presenter is kept and put back at the end so later tests see the usual one.
    auto previous = SetDialogPresenter(presenter);
    auto* canvas = new Canvas(w);
    canvas->SetBounds(0, 0, 50, 50);
    std::vector<size_t> shownDuringPaint;
    canvas->Paint = [&](Graphics&) {
        MsgBox("from paint");
        // The size recorded inside Paint must be 0: the message waits until the paint is over.
        shownDuringPaint.push_back(presenter->shown.size());
    };
    canvas->Refresh();
    // Cleared so no later paint asks for another message.
    canvas->Paint = nullptr;
    ASSERT_FALSE(shownDuringPaint.empty());
    EXPECT_EQ(shownDuringPaint.front(), 0u);
    guitest::WaitFor([&] { return !presenter->shown.empty(); });
    EXPECT_EQ(presenter->shown.front(), "from paint");

    // Outside a paint it shows at once.
    presenter->shown.clear();
    MsgBox("now");
    EXPECT_EQ(presenter->shown, (std::vector<std::string>{"now"}));
    SetDialogPresenter(previous);
}

TEST_F(WindowPaintTest, DrawerIsGluedToTheParentsRightEdgeAndFollowsIt) {
    auto* drawer = Window::New<Host>();
    drawer->Frame(Window::Drawer);
    drawer->ShowWithin(w);
    const QRect pf = w->Widget()->frameGeometry();
    // The drawer's left edge is one past the parent frame's right edge, frame x plus frame width.
    EXPECT_EQ(drawer->Left(), pf.x() + pf.width());
    EXPECT_EQ(drawer->Top(), w->Top());
    EXPECT_EQ(drawer->Height(), w->Height());

    // After a move of 30 and a new height, the drawer must follow once events are flushed.
    w->Left(w->Left() + 30);
    w->Height(150);
    guitest::Flush();
    EXPECT_EQ(drawer->Left(), w->Widget()->frameGeometry().x() + w->Widget()->frameGeometry().width());
    EXPECT_EQ(drawer->Height(), 150);
    drawer->CloseNow();
}

TEST_F(WindowPaintTest, BackgroundPressClearsFocusUnlessHandledAndDragMovesAPanel) {
    auto* field = new TextField(w);
    field->SetBounds(100, 10, 80, 22);
    field->SetFocus();
    QApplication::setActiveWindow(w->Widget());
    guitest::WaitFor([&] { return field->HasFocus(); });
    // Sends a left-button event straight to the content widget; a release carries no held buttons.
    auto press = [&](QEvent::Type type, QPoint p) {
        QMouseEvent e(type, QPointF(p), QPointF(w->ContentWidget()->mapToGlobal(p)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->ContentWidget(), &e);
    };
    // A press and release on empty background, with no MouseDown handler, must take the focus from
    // the field.
    press(QEvent::MouseButtonPress, QPoint(5, 5));
    press(QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_FALSE(field->HasFocus());

    // A window that takes the press gets the drag: it moves itself by the distance.
    int downX = 0;
    // Returning true takes the press, so the drag that follows goes to MouseDrag.
    w->MouseDown = [&](Integer x, Integer) {
        downX = x;
        return true;
    };
    // The window moves by the pointer's distance from the press: a press at 10 and a move to 25
    // give 15.
    w->MouseDrag = [&](Integer x, Integer) { w->Left(w->Left() + x - downX); };
    const Integer left = w->Left();
    press(QEvent::MouseButtonPress, QPoint(10, 10));
    press(QEvent::MouseMove, QPoint(25, 10));
    press(QEvent::MouseButtonRelease, QPoint(25, 10));
    EXPECT_EQ(w->Left(), left + 15);
}

TEST_F(WindowPaintTest, WindowTakesTextDropsOnItsBackground) {
    std::vector<std::string> log;
    // After AcceptTextDrop the drag enter must be accepted and the dropped text must reach
    // DropObject.
    w->AcceptTextDrop();
    w->DropObject = [&](const Ref<DragItem>& obj, Integer) { log.push_back("drop " + obj->Text().str()); };
    QMimeData data;
    data.setText("hello");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->ContentWidget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->ContentWidget(), &drop);
    EXPECT_EQ(log, (std::vector<std::string>{"drop hello"}));
}

TEST_F(WindowPaintTest, HelpTagsShowPlainTextAndNothingForEmptyText) {
    // The tag takes plain text, so its markup must appear escaped; checked only if the platform
    // showed a tip at all.
    HelpTags::ShowTag(10, 10, "<b>a & b</b>");
    if (QToolTip::isVisible()) {
        EXPECT_TRUE(QToolTip::text().contains("&lt;b&gt;"));
    }
    HelpTags::ShowTag(10, 10, "");
    // Hiding may take the tip's fade: wait for it, with a ceiling far beyond any fade.
    EXPECT_TRUE(guitest::WaitFor([] { return !QToolTip::isVisible(); }, 30000));
}

TEST(FolderItemActionsTest, LaunchOpensTheFileUrlAndPicturesOpenFromFiles) {
    guitest::EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("p.png"), txt = dir.filePath("t.txt");
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(png, "PNG"));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();

    Ref<Picture> p = OpenAsPicture(FolderItem(String(png.toStdString())));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Width(), 3);
    // A file that is not a picture and a missing file both give no picture.
    EXPECT_FALSE(OpenAsPicture(FolderItem(String(txt.toStdString()))));
    EXPECT_FALSE(OpenAsPicture(FolderItem(String(dir.filePath("missing.png").toStdString()))));

    UrlCatcher catcher;
    // File URLs go to the catcher, so Launch opens nothing real; the missing file must fail before
    // reaching it, leaving one URL.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    EXPECT_TRUE(Launch(FolderItem(String(txt.toStdString()))));
    EXPECT_FALSE(Launch(FolderItem(String(dir.filePath("missing.txt").toStdString()))));
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(txt));
}

#include "WindowPaintTest.moc"
