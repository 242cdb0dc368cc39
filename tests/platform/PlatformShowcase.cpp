// Not a test: opens the platform windows (floating panel with its dark lists
// and button, a search field, a spelling text area with its panel, the
// instruction field) and saves a picture of each into the folder given, to
// look at them as a user would.
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"
#include "macos/SpellChecker.h"
#include "macos/SpellingPanel.h"
#include "platform/buttons/FWPushbutton.h"
#include "platform/cocoa/CocoaSpellChecker.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "platform/lists/FWListbox.h"
#include "platform/lists/MixedStateListbox.h"
#include "platform/search/HISearchField.h"
#include "platform/windows/InstructionalSingleLineEditField.h"
#include "platform/windows/WNDOSXFloatingWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

namespace {

// Floating 260x230 panel with a three-state list of four 24-pixel rows, a push button and a label.
// Its Open hook sets the boxes of rows 0 and 2 to 1, selects row 1 and captions the button, so one
// picture shows checked, plain and selected rows.
class Panel : public WNDOSXFloatingWindow {
public:
    Panel() {
        Visible(false);
        Frame(Floating);
        Title("Import Keywords");
        Width(260);
        Height(230);
        List = new MixedStateListbox(this);
        List->SetBounds(10, 30, 240, 150);
        List->DefaultRowHeight(24);
        List->HasHeading(false);
        List->UseGradient(true);
        for (const char* k : {"rank tracker", "keyword tool", "search engine", "web site audit"})
            List->AddRow(k);
        Button = new FWPushbutton(this);
        Button->SetBounds(170, 195, 80, 22);
        Button->TextFont = "smallSystem";
        Label = new fw::StaticText(this);
        Label->SetBounds(10, 198, 150, 18);
        Label->Text("4 keywords");
        Open = [this] {
            List->CheckboxValue(0, 0, 1);
            List->CheckboxValue(2, 0, 1);
            List->ListIndex(1);
            Button->Caption("Import");
        };
    }
    MixedStateListbox* List;
    FWPushbutton* Button;
    fw::StaticText* Label;
};

// Plain window with a search field, given its cancel button, icon and placeholder in its Open
// hook, an instruction field and a spell-checking area whose text holds misspelled words.
class Dialog : public fw::Window {
public:
    Dialog() {
        Visible(false);
        Title("Report Text");
        Width(360);
        Height(200);
        Search = new HISearchField(this);
        Search->SetBounds(10, 10, 200, 24);
        Search->Open = [this] {
            Search->CancelButton(true);
            Search->SearchIcon(true);
            Search->DescriptiveText("Keyword");
        };
        Instruction = new InstructionalSingleLineEditField(this);
        Instruction->SetBounds(10, 44, 200, 22);
        Area = new SpellCheckEditField(this);
        Area->SetBounds(10, 76, 340, 110);
        Area->Text("Ths report shows the rankings of your web site for every keyword we checked this weak.");
    }
    HISearchField* Search;
    InstructionalSingleLineEditField* Instruction;
    SpellCheckEditField* Area;
};

// Runs the event loop for at least ms milliseconds, each call processing for at most 20 ms, so
// paints and timers happen before the pictures are taken.
void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The pictures go to the folder named by the first argument, or to the current folder when
    // there is none.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // The resource folder and the spell checker are set up before any window is built.
    macos::SetMainBundleResourcesFolder(RANKVANE_RESOURCES);
    CocoaSpellChecker::CocoaSpellCheckerInitialize();
    auto* panel = fw::Window::New<Panel>();
    panel->Show();
    panel->Left(40);
    panel->Top(40);
    auto* dialog = fw::Window::New<Dialog>();
    dialog->Show();
    dialog->Left(340);
    dialog->Top(40);
    Pump(500);
    dialog->Area->SetFocus();
    // With the caret at the start of the area, the spelling action opens the spelling panel. The
    // longer pump gives it time to appear before the three pictures are saved.
    dialog->Area->SelStart(0);
    dialog->Area->SelLength(0);
    dialog->Area->_SpellingSpelling_Action();
    Pump(800);
    panel->Widget()->grab().save(out + "/panel.png");
    dialog->Widget()->grab().save(out + "/dialog.png");
    macos::SpellChecker::Shared().Panel()->grab().save(out + "/spelling.png");
    // The windows are never closed; the program pumps a little longer and returns.
    Pump(300);
    return 0;
}
