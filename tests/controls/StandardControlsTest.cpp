// The colour button, the link text and the enhanced pop-up and check box.
#include "ControlsTestSupport.h"

#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedPopup.h"
#include "controls/LinkText.h"
#include "controls/SelectColorBevel.h"

#include <QAbstractButton>

#include <string>
#include <vector>

using ctltest::HostWindow;

namespace {

// --- Colour button ---

struct ColorFixture {
    // Installs a scripted colour picker for the fixture's lifetime and keeps the one it replaces.
    // Each call logs "picker" and checks that the button reads as pressed while it runs. It then
    // either declines, returning false and leaving c alone, or writes answer into c and accepts.
    ColorFixture() {
        previous = SelectColorBevel::SetColorPicker([this](fw::Color& c, const fw::String& prompt) {
            log.push_back("picker");
            EXPECT_TRUE(bevel->Value()); // drawn pressed while the picker is open
            if (!confirm) return false;
            c = answer;
            return true;
        });
        // The control is built inside the host window's setup callback. Open then assigns
        // 0x336699, so every fixture starts from that colour before any click.
        win = ctltest::OpenHost([this](HostWindow* w) {
            bevel = new SelectColorBevel(w);
            bevel->SetBounds(10, 10, 60, 22);
            bevel->Caption("Untitled");
            // SetColor raises no ColorChanged, as SwatchRingsAndColourTexts shows, so opening logs
            // only "Open".
            bevel->Open = [this] {
                log.push_back("Open");
                bevel->SetColor(fw::Color(0x336699));
            };
            bevel->Action = [this] { log.push_back("Action"); };
            bevel->ColorChanged = [this] { log.push_back("ColorChanged"); };
        });
    }
    // The host is closed before the old picker is restored, so the picker that captures this
    // fixture is gone before the fixture is destroyed.
    ~ColorFixture() {
        ctltest::CloseHost(win);
        SelectColorBevel::SetColorPicker(previous);
    }
    // Finds the Qt button behind the control, either the widget itself or its first
    // QAbstractButton child, and clicks it. A failed ASSERT_NE returns only from Click, not from
    // the calling test.
    void Click() {
        auto* b = qobject_cast<QAbstractButton*>(bevel->Widget());
        if (!b) b = bevel->Widget()->findChild<QAbstractButton*>();
        ASSERT_NE(b, nullptr);
        b->click();
    }
    HostWindow* win = nullptr;
    SelectColorBevel* bevel = nullptr;
    std::vector<std::string> log;
    // confirm and answer are read when the picker runs, so tests may change them after
    // construction.
    bool confirm = true;
    fw::Color answer{0xFF0000};
    // The picker in force before the fixture, put back by the destructor.
    SelectColorBevel::ColorPicker previous;
};

// Accepting red changes the colour. Declining leaves 0x336699. Accepting 0x336699 equals the
// current colour, so ColorChanged is not raised. In every case Action is logged before the picker
// opens, and the button is released afterwards.
TEST(SelectColorBevelTest, ClicksThroughTheScriptedPicker) {
    struct Case {
        bool confirm;
        fw::UInt32 answer;
        bool changed;
    };
    for (Case c : {Case{true, 0xFF0000, true}, Case{false, 0xFF0000, false}, Case{true, 0x336699, false}}) {
        ColorFixture f;
        // The caption reads empty after opening, even though "Untitled" was assigned before Open
        // ran.
        EXPECT_EQ(f.bevel->Caption(), fw::String(""));
        f.confirm = c.confirm;
        f.answer = fw::Color(c.answer);
        // Drops the "Open" entry so that only the click's events are compared.
        f.log.clear();
        f.Click();
        std::vector<std::string> expect = {"Action", "picker"};
        if (c.changed) expect.push_back("ColorChanged");
        EXPECT_EQ(f.log, expect);
        // Expects the answer when the colour changed, and otherwise the colour Open set.
        EXPECT_EQ(f.bevel->GetColor(), fw::Color(c.changed ? c.answer : 0x336699));
        EXPECT_FALSE(f.bevel->Value());
    }
}

TEST(SelectColorBevelTest, SwatchRingsAndColourTexts) {
    ColorFixture f;
    f.log.clear();
    f.bevel->SetColor(fw::RGB(255, 1, 100));
    EXPECT_TRUE(f.log.empty());
    // The swatch is 12 pixels narrower than the control: a width of 60 gives 48, and a height of
    // 10.
    auto swatch = f.bevel->SwatchPicture();
    ASSERT_TRUE(swatch);
    EXPECT_EQ(swatch->Width(), 48);
    EXPECT_EQ(swatch->Height(), 10);
    // The outer ring is 80% of each channel with the fraction dropped: 255→204, 1→0, 100→80. The
    // next ring at (1,1) is 90%: 229, 0, 90. The interior at (20,5) is the exact colour.
    EXPECT_EQ(swatch->Image().pixel(0, 0) & 0xFFFFFF, fw::RGB(204, 0, 80).Value());
    EXPECT_EQ(swatch->Image().pixel(1, 1) & 0xFFFFFF, fw::RGB(229, 0, 90).Value());
    EXPECT_EQ(swatch->Image().pixel(20, 5) & 0xFFFFFF, fw::RGB(255, 1, 100).Value());

    f.bevel->SetColor(fw::RGB(0, 10, 255));
    // Both texts are "&h" followed by two hex digits each for red, green and blue: (0,10,255)
    // gives "000AFF".
    EXPECT_EQ(f.bevel->GetColorAsString(), fw::String("&h000AFF"));
    EXPECT_EQ(f.bevel->GetHTMLColor(), fw::String("&h000AFF"));
    f.bevel->SetColorFromString("&h000AFF");
    EXPECT_EQ(f.bevel->GetColor(), fw::RGB(0, 10, 255));
    // Two leading characters are always skipped: "#" text is read shifted.
    f.bevel->SetColorFromString("#123456");
    // With "#1" skipped, "23456" is read as the pairs 23, 45 and a lone 6, which gives blue 0x06.
    EXPECT_EQ(f.bevel->GetColor(), fw::RGB(0x23, 0x45, 0x06));
    f.bevel->SetColorFromString("&hZZ");
    // Text without hex digits gives black.
    EXPECT_EQ(f.bevel->GetColor(), fw::RGB(0, 0, 0));

    // At width 80 the swatch is 68 wide, keeping the 12-pixel difference.
    f.bevel->Width(80);
    f.bevel->SetColor(fw::Color(0));
    EXPECT_EQ(f.bevel->SwatchPicture()->Width(), 68);
}

// --- Link text ---

TEST(LinkTextTest, ClicksOpenTheAddressOnlyInside) {
    // Swaps in a URL opener that records each address, and restores the previous one at the end of
    // the test.
    std::vector<std::string> opened;
    auto previous = LinkText::SetURLOpener([&](const fw::String& u) { opened.push_back(u.str()); });
    LinkText* link = nullptr;
    int opens = 0;
    HostWindow* win = ctltest::OpenHost([&](HostWindow* w) {
        link = new LinkText(w);
        link->SetBounds(10, 10, 150, 16);
        link->Text("Privacy");
        link->Open = [&] { ++opens; };
    });
    // Open runs once while the host opens. After that the link is blue 0x0000FF and underlined.
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(link->TextColor(), fw::Color(0x0000FF));
    EXPECT_TRUE(link->Underline());
    link->sURL = "http://127.0.0.1/privacy.php";
    struct Case {
        int x, y;
        bool opens;
    };
    // Every press is at (5,5), and only the release point varies. A release at (5,5) opens the
    // address. A release at x 0, at y 0, at x equal to the width of 150, or far outside does not.
    for (Case c : {Case{5, 5, true}, Case{0, 5, false}, Case{5, 0, false}, Case{150, 5, false},
                   Case{200, 50, false}}) {
        opened.clear();
        ctltest::Press(link, 5, 5);
        // The text is 0x3366FF while held and 0x006699 after any release, whether or not an
        // address was opened.
        EXPECT_EQ(link->TextColor(), fw::Color(0x3366FF));
        ctltest::Release(link, c.x, c.y);
        EXPECT_EQ(link->TextColor(), fw::Color(0x006699));
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.x << "," << c.y;
    }
    // With an empty address, a click inside opens nothing.
    link->sURL = "";
    opened.clear();
    ctltest::Press(link, 5, 5);
    ctltest::Release(link, 5, 5);
    EXPECT_TRUE(opened.empty());
    LinkText::SetURLOpener(previous);
    ctltest::CloseHost(win);
}

// --- Enhanced pop-up and check box ---

class TestPopup : public EnhancedPopup {
public:
    using EnhancedPopup::EnhancedPopup;
    // Exposes the protected mouse handlers at a fixed inside point. Press returns the handler's
    // result.
    fw::Boolean Press() { return Event_MouseDown(3, 3); }
    void Release() { Event_MouseUp(3, 3); }
};

// Two rows carry an Int64 tag beyond 32 bits and one carries the text "12". "Alpha" and "ALPHA"
// differ only in case, to show which match wins.
struct PopupFixture {
    PopupFixture() {
        win = ctltest::OpenHost([this](HostWindow* w) {
            popup = new TestPopup(w);
            popup->SetBounds(10, 10, 120, 22);
            popup->AddRow("Alpha", fw::Variant(fw::Int64(5000000000LL)));
            popup->AddRow("ALPHA", "12");
            popup->AddRow("beta", fw::Variant(fw::Int64(5000000000LL)));
            // Both handlers log LastSelectedIndex as it stands when they fire, which shows that it
            // is updated only after the event.
            popup->Change = [this] { log.push_back("Change " + std::to_string(popup->LastSelectedIndex)); };
            popup->UserSelected = [this] {
                log.push_back("UserSelected " + std::to_string(popup->LastSelectedIndex));
            };
            popup->MouseDown = [this](fw::Integer, fw::Integer) {
                log.push_back("MouseDown");
                return true;
            };
        });
    }
    ~PopupFixture() { ctltest::CloseHost(win); }
    HostWindow* win = nullptr;
    TestPopup* popup = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// A change from code raises Change alone, and Change still sees -1. After a press, a pick raises
// UserSelected and then Change, both seeing the old index 1. Only then does LastSelectedIndex
// become 2 and UserMouseDown clear.
TEST(EnhancedPopupTest, UserChoiceComesBeforeChange) {
    PopupFixture f;
    f.popup->ListIndex(1);
    EXPECT_EQ(f.log, Log{"Change -1"});
    EXPECT_EQ(f.popup->LastSelectedIndex, 1);
    f.log.clear();
    f.popup->Press();
    EXPECT_TRUE(f.popup->UserMouseDown);
    f.popup->ListIndex(2); // a pick before the release
    EXPECT_EQ(f.log, (Log{"MouseDown", "UserSelected 1", "Change 1"}));
    EXPECT_EQ(f.popup->LastSelectedIndex, 2);
    EXPECT_FALSE(f.popup->UserMouseDown);

    // A press released without a pick: later code changes raise Change only.
    f.log.clear();
    f.popup->Press();
    f.popup->Release();
    f.popup->ListIndex(0);
    // Change reports the previous selection, 2.
    EXPECT_EQ(f.log, (Log{"MouseDown", "Change 2"}));
}

// SelectText ignores case and takes the first match, so "alpha" gives row 0, not row 1. The
// numeric variant 12 matches the text tag "12". The Int64 matches row 0 before row 2. Lookups with
// no match keep the selection and raise nothing, and an empty list does not throw.
TEST(EnhancedPopupTest, SelectOperationsTakeTheFirstMatchOrNothing) {
    PopupFixture f;
    f.popup->SelectText("alpha");
    EXPECT_EQ(f.popup->ListIndex(), 0);
    f.popup->SelectRowTag("12");
    EXPECT_EQ(f.popup->ListIndex(), 1);
    f.popup->SelectRowTagVariant(12);
    EXPECT_EQ(f.popup->ListIndex(), 1);
    f.popup->SelectRowTagInt64(5000000000LL);
    EXPECT_EQ(f.popup->ListIndex(), 0);
    f.log.clear();
    f.popup->SelectText("gamma");
    f.popup->SelectRowTagInt64(7);
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.popup->ListIndex(), 0);
    f.popup->DeleteAllRows();
    EXPECT_NO_THROW(f.popup->SelectText("alpha"));
}

// SetValueNoAction changes the value without Action, even when repeated with the same value. It
// leaves DontFireAction false, so the later Value(false) raises Action exactly once.
TEST(EnhancedCheckboxTest, SetValueNoActionRaisesNothing) {
    EnhancedCheckbox* box = nullptr;
    int actions = 0;
    HostWindow* win = ctltest::OpenHost([&](HostWindow* w) {
        box = new EnhancedCheckbox(w);
        box->SetBounds(10, 10, 100, 20);
        box->Action = [&] { ++actions; };
    });
    box->SetValueNoAction(true);
    EXPECT_TRUE(box->Value());
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(box->DontFireAction);
    box->SetValueNoAction(true);
    EXPECT_EQ(actions, 0);
    box->Value(false);
    EXPECT_EQ(actions, 1);
    ctltest::CloseHost(win);
}

} // namespace
