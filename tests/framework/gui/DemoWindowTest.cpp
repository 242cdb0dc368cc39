// A demonstration window that uses every standard control through the
// framework's names, the way the system's windows are written: design values
// in the constructor, handlers named after control and event.
#include "GuiTestSupport.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/ChasingArrows.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/ComboBox.h"
#include "framework/gui/ContainerControl.h"
#include "framework/gui/DisclosureTriangle.h"
#include "framework/gui/GroupBox.h"
#include "framework/gui/ImageWell.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Placard.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/RoundRectangle.h"
#include "framework/gui/ScrollBar.h"
#include "framework/gui/Separator.h"
#include "framework/gui/Slider.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TabPanel.h"
#include "framework/gui/TextArea.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Toolbar.h"
#include "framework/gui/Window.h"

#include <QProgressBar>
#include <gtest/gtest.h>

using namespace fw;

namespace {

// A window set up entirely in its constructor, with each handler a member named after its control
// and event.
class WNDDemo : public Window {
public:
    // A static ImplicitInstance hands out the window. The test shows that after the window closes,
    // a later call gives a fresh, open one.
    static WNDDemo* Instance() {
        static ImplicitInstance<WNDDemo> instance;
        return instance.Get();
    }

    WNDDemo() {
        Title("Demo");
        Width(480);
        Height(360);
        MinWidth(400);
        MinHeight(300);
        MaximizeButton(false);
        Placement(PlacementParentScreen);
        // The window stays hidden until a caller shows it.
        Visible(false);

        TBDemo = new fw::Toolbar(this);
        // Both items are selectable. Selecting one, by code or by press, raises the toolbar's
        // Action, which switches the page.
        TBGeneral = TBDemo->Append("TBGeneral", "General", ToolItem::Selectable);
        TBOther = TBDemo->Append("TBOther", "Other", ToolItem::Selectable);
        TBDemo->Action = [this](ToolItem* item) { TBDemo_Action(item); };
        // On opening, the toolbar selects General. Through Action this puts the panel on page 0,
        // as the test checks after Show.
        TBDemo->Open = [this] { TBDemo->SetSelected(TBGeneral); };

        PagePanel1 = new PagePanel(this, 2);
        PagePanel1->SetBounds(0, 0, 480, 360);
        // All four locks are set, so the panel resizes with the window.
        PagePanel1->SetLocks(true, true, true, true);

        lblIntro = new StaticText(ControlParent(PagePanel1, 0));
        lblIntro->SetBounds(20, 10, 300, 20);
        lblIntro->Text("Settings && options");
        lblIntro->TextFont("SmallSystem");

        chkWWW = new CheckBox(ControlParent(PagePanel1, 0));
        chkWWW->SetBounds(20, 36, 300, 20);
        chkWWW->Caption("Treat URLs with WWW the same");
        chkWWW->Action = [this] { chkWWW_Action(); };

        popMax = new PopupMenu(ControlParent(PagePanel1, 0));
        popMax->SetBounds(20, 62, 80, 20);
        popMax->AddRows({"10", "20", "50"});
        popMax->ListIndex(0);
        popMax->UserSelected = [this] { popMax_UserSelected(); };

        txtStore = new TextField(ControlParent(PagePanel1, 0));
        txtStore->SetBounds(120, 62, 80, 22);
        txtStore->Text("5");
        txtStore->LimitText(2);
        txtStore->Mask("##");
        // The handler corrects empty or zero values to "1". Val uses atof, so text with no leading
        // number counts as 0.
        txtStore->LostFocus = [this] { txtStore_LostFocus(); };

        cmbEngine = new ComboBox(ControlParent(PagePanel1, 0));
        cmbEngine->SetBounds(220, 62, 120, 22);
        cmbEngine->AddRow("Alpha");

        grpMode = new GroupBox(ControlParent(PagePanel1, 0));
        grpMode->SetBounds(20, 90, 200, 70);
        grpMode->Caption("Mode");
        // The two radio buttons share the group box, so choosing Slow clears Fast.
        radFast = new RadioButton(grpMode);
        radFast->SetBounds(30, 110, 80, 20);
        radFast->Caption("Fast");
        radFast->Value(true);
        radSlow = new RadioButton(grpMode);
        radSlow->SetBounds(120, 110, 80, 20);
        radSlow->Caption("Slow");

        sep = new Separator(ControlParent(PagePanel1, 0));
        sep->SetBounds(20, 170, 440, 4);
        // Locked on the right only, the separator moves rather than stretches. A window 100 wider
        // takes its Left from 20 to 120.
        sep->LockRight(true);

        triMore = new DisclosureTriangle(ControlParent(PagePanel1, 0));
        triMore->SetBounds(20, 180, 16, 16);
        triMore->Action = [this] { triMore_Action(); };
        txtNotes = new TextArea(ControlParent(PagePanel1, 0));
        txtNotes->SetBounds(40, 180, 420, 60);
        txtNotes->SetLocks(true, true, true, true);
        // The notes stay hidden until the triangle opens them.
        txtNotes->Visible(false);

        sldLevel = new Slider(ControlParent(PagePanel1, 0));
        sldLevel->SetBounds(20, 250, 200, 20);
        sldLevel->Maximum(10);
        // The slider's value is copied to the progress bar, which has the same maximum of 10.
        sldLevel->ValueChanged = [this] { sldLevel_ValueChanged(); };
        PBStatus = new ProgressBar(ControlParent(PagePanel1, 0));
        PBStatus->SetBounds(240, 250, 220, 16);
        PBStatus->Maximum(10);
        PBStatus->LockRight(true);
        busy = new ChasingArrows(ControlParent(PagePanel1, 0));
        busy->SetBounds(440, 10, 16, 16);
        busy->SetLocks(false, true, true, false);

        btnMenu = new BevelButton(ControlParent(PagePanel1, 0));
        btnMenu->SetBounds(20, 280, 80, 22);
        btnMenu->Caption("Select");
        btnMenu->AddRow("All");
        btnMenu->AddRow("None");
        PBOK = new PushButton(ControlParent(PagePanel1, 0));
        PBOK->SetBounds(380, 320, 80, 20);
        PBOK->Caption("OK");
        PBOK->Default(true);
        // With only the last two locks set, OK follows the window's growth to the right. The
        // notes, with all four set, stretch instead.
        PBOK->SetLocks(false, false, true, true);
        PBOK->Action = [this] { Close(); };

        // Two tabs on page 1, holding the image well on tab 0 and the placard on tab 1.
        tabs = new TabPanel(ControlParent(PagePanel1, 1), {"One", "Two"});
        tabs->SetBounds(10, 10, 300, 200);
        well = new ImageWell(ControlParent(tabs, 0));
        well->SetBounds(20, 60, 64, 64);
        placard = new Placard(ControlParent(tabs, 1));
        placard->SetBounds(20, 60, 100, 20);
        box = new ContainerControl(ControlParent(PagePanel1, 1));
        box->SetBounds(320, 10, 150, 100);
        swatch = new RoundRectangle(box);
        swatch->SetBounds(330, 20, 60, 30);
        swatch->FillColor(RGB(80, 171, 233));
        sbList = new ScrollBar(ControlParent(PagePanel1, 1));
        sbList->SetBounds(460, 10, 16, 200);
        sbList->Vertical(true);
        // Values above 50 are clamped; 500 reads back as 50.
        sbList->Maximum(50);
    }

    // General selects page 0, and any other item selects page 1.
    void TBDemo_Action(ToolItem* item) { PagePanel1->Value(item == TBGeneral ? 0 : 1); }
    void chkWWW_Action() { ++wwwActions; }
    void popMax_UserSelected() { ++userPicks; }
    void txtStore_LostFocus() {
        if (Val(txtStore->Text()) < 1) txtStore->Text("1");
    }
    void triMore_Action() { txtNotes->Visible(triMore->Value()); }
    void sldLevel_ValueChanged() { PBStatus->Value(sldLevel->Value()); }

    static Double Val(const String& s) { return std::atof(s.c_str()); }

    fw::Toolbar* TBDemo;
    ToolItem *TBGeneral, *TBOther;
    PagePanel* PagePanel1;
    StaticText* lblIntro;
    CheckBox* chkWWW;
    PopupMenu* popMax;
    TextField* txtStore;
    ComboBox* cmbEngine;
    GroupBox* grpMode;
    RadioButton *radFast, *radSlow;
    Separator* sep;
    DisclosureTriangle* triMore;
    TextArea* txtNotes;
    Slider* sldLevel;
    ProgressBar* PBStatus;
    ChasingArrows* busy;
    BevelButton* btnMenu;
    PushButton* PBOK;
    TabPanel* tabs;
    ImageWell* well;
    Placard* placard;
    ContainerControl* box;
    RoundRectangle* swatch;
    ScrollBar* sbList;
    int wwwActions = 0, userPicks = 0;
};

} // namespace

TEST(DemoWindow, EveryControlWorksThroughTheFrameworkNames) {
    guitest::EnsureApp();
    WNDDemo* w = WNDDemo::Instance();
    ASSERT_EQ(WNDDemo::Instance(), w);
    w->Show();
    EXPECT_EQ(w->ControlCount(), 23);

    // The toolbar's Open selected General; choosing Other switches pages.
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    w->TBDemo->SetSelected(w->TBOther);
    EXPECT_EQ(w->PagePanel1->Value(), 1);
    EXPECT_TRUE(w->TBOther->Pushed());
    w->TBDemo->Press(w->TBGeneral);
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_FALSE(w->TBOther->Pushed());

    // Controls on the page panel keep window coordinates under the toolbar.
    EXPECT_EQ(w->chkWWW->Top(), 36);
    EXPECT_EQ(w->radSlow->Left(), 120);

    w->chkWWW->Value(true);
    // Choosing by code raises no UserSelected, so userPicks stays 0. The checkbox's code change
    // does raise Action.
    w->popMax->ListIndex(2); // by code: no UserSelected
    EXPECT_EQ(w->wwwActions, 1);
    EXPECT_EQ(w->userPicks, 0);
    EXPECT_EQ(w->popMax->Text(), "50");

    w->triMore->Value(true);
    EXPECT_TRUE(w->txtNotes->Visible());
    w->sldLevel->Value(7);
    EXPECT_EQ(w->PBStatus->Value(), 7);
    w->sbList->Value(500);
    EXPECT_EQ(w->sbList->Value(), 50);
    w->PBStatus->Maximum(0);
    // A maximum of 0 is passed straight to QProgressBar, which then shows its busy look.
    EXPECT_EQ(static_cast<QProgressBar*>(w->PBStatus->Widget())->maximum(), 0); // busy look

    w->radSlow->Value(true);
    EXPECT_FALSE(w->radFast->Value());
    EXPECT_EQ(w->lblIntro->Text(), "Settings && options");

    // Anchors: growing the window moves OK and stretches the notes.
    const int okLeft = w->PBOK->Left(), notesWidth = w->txtNotes->Width();
    // The window grows by 100: OK moves 100, the notes widen by 100, and the separator moves from
    // 20 to 120.
    w->Width(580);
    EXPECT_EQ(w->PBOK->Left(), okLeft + 100);
    EXPECT_EQ(w->txtNotes->Width(), notesWidth + 100);
    EXPECT_EQ(w->sep->Left(), 120); // right edge only: moves

    // OK's Action closes the window. Instance() then gives a new window that is not closed.
    w->PBOK->Push();
    EXPECT_TRUE(w->IsClosed());
    WNDDemo* again = WNDDemo::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_FALSE(again->IsClosed());
    // The fresh instance is closed and flushed so it does not outlive the test.
    again->CloseNow();
    guitest::Flush();
}
