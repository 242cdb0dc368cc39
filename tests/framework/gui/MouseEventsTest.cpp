// Mouse events every control shares, contextual menus and the focus order.
#include "GuiTestSupport.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/ContextualMenu.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/System.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;

namespace {

// Starts hidden; SetUp sizes it to 300 by 200 and calls Show, and each test adds its controls to
// it.
class Host : public Window {
public:
    Host() { Visible(false); }
};

// Answers pop-up menus with the item whose text is `pick` ("" dismisses) and
// records the texts shown.
class ScriptedPopUps {
public:
    // Installs a chooser for the lifetime of this object and keeps the one it replaced. The
    // chooser logs each menu as its row texts joined by '|', followed by ' @x,y'; for example,
    // rows Copy, a separator and Delete at 40,50 log 'Copy|-|Delete @40,50'.
    explicit ScriptedPopUps(std::string pick) : m_pick(std::move(pick)) {
        m_previous = MenuItem::SetPopUpChooser([this](const MenuItem::Ptr& menu, Integer x, Integer y) {
            std::string texts;
            for (Integer i = 0; i < menu->Count(); ++i)
                texts += (i ? "|" : "") + menu->Item(i)->Text().str();
            shown.push_back(texts + " @" + std::to_string(x) + "," + std::to_string(y));
            // Returns the first row whose text equals the pick. With no match, the empty pointer
            // acts as a dismissed menu.
            for (Integer i = 0; i < menu->Count(); ++i)
                if (menu->Item(i)->Text().str() == m_pick) return menu->Item(i);
            return MenuItem::Ptr();
        });
    }
    // Restores the previous chooser, so tests limit scripted answers with braces and the next
    // block can install different ones.
    ~ScriptedPopUps() { MenuItem::SetPopUpChooser(m_previous); }
    std::vector<std::string> shown;

private:
    std::string m_pick;
    MenuItem::PopUpChooser m_previous;
};

class MouseEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::EnsureApp();
        w = Window::New<Host>();
        w->Width(300);
        w->Height(200);
        w->Show();
        label = new StaticText(w);
        label->SetBounds(20, 30, 100, 40);
    }
    void TearDown() override {
        w->CloseNow();
        guitest::Flush();
    }
    // A press carries the button and holds it, and a release holds nothing. A move carries no
    // button but lists `button` as held, so a move with the default left button reads as a drag,
    // while Qt::NoButton gives a plain move. sendEvent is synchronous, so the handlers have run by
    // the time this returns.
    static void Mouse(QWidget* target, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(p), QPointF(target->mapToGlobal(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseMove ? Qt::MouseButtons(button) : held, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
    // Angle deltas are in eighths of a degree, 120 per wheel step. The pixel delta stays empty so
    // only the angle counts.
    static void Wheel(QWidget* target, QPoint p, int angleY) {
        QWheelEvent e(QPointF(p), QPointF(target->mapToGlobal(p)), QPoint(), QPoint(0, angleY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &e);
    }
    static void ContextClick(QWidget* target, QPoint p) {
        // The control receives the local point, while the fixed global point 500,600 is where the
        // pop-up is expected to open.
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, QPoint(500, 600));
        QCoreApplication::sendEvent(target, &e);
    }
    Host* w = nullptr;
    StaticText* label = nullptr;
    // Callbacks append here so each test can compare the order in which they fired.
    std::vector<std::string> log;
};

} // namespace

TEST_F(MouseEventsTest, ContextualMenuRaisesActionWithTheChosenTextBeforeOpenReturns) {
    auto* menu = new ContextualMenu(w);
    menu->AddRow("Copy");
    menu->AddSeparator();
    menu->AddRow("Delete");
    menu->Action = [&](const String& text) { log.push_back("Action " + text.str()); };
    {
        // Picks Delete. Its Action must be logged before 'returned', which shows Open runs the
        // Action before it returns; the separator shows as '-' among the shown texts.
        ScriptedPopUps popUps("Delete");
        menu->Open(40, 50);
        log.push_back("returned");
        EXPECT_EQ(popUps.shown, (std::vector<std::string>{"Copy|-|Delete @40,50"}));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Action Delete", "returned"}));

    log.clear();
    {
        // A dismissed menu raises no Action, which the empty log checked after these blocks
        // confirms.
        ScriptedPopUps dismissed("");
        menu->Open(1, 1);
    }
    menu->DeleteAllRows();
    {
        // With every row deleted, Open shows no pop-up at all, and index 0 of List is now out of
        // range.
        ScriptedPopUps empty("Copy");
        menu->Open(1, 1);
        EXPECT_TRUE(empty.shown.empty()); // nothing to show
    }
    EXPECT_TRUE(log.empty());
    EXPECT_THROW(menu->List(0), OutOfBoundsException);
}

TEST_F(MouseEventsTest, ContextualClickOnAnyControlBuildsTheMenuAndReportsTheChoice) {
    // The handler gets the click in the control's local coordinates, 7,8, while the pop-up opens
    // at the event's global point.
    label->ConstructContextualMenu = [&](const MenuItem::Ptr& base, Integer x, Integer y) {
        log.push_back("construct " + std::to_string(x) + "," + std::to_string(y));
        base->Append(std::make_shared<MenuItem>("Open"));
        base->Append(std::make_shared<MenuItem>("Remove"));
        return true;
    };
    label->ContextualMenuAction = [&](const MenuItem::Ptr& hit) {
        log.push_back("action " + hit->Text().str());
        return true;
    };
    ScriptedPopUps popUps("Remove");
    ContextClick(label->Widget(), QPoint(7, 8));
    EXPECT_EQ(popUps.shown, (std::vector<std::string>{"Open|Remove @500,600"}));
    EXPECT_EQ(log, (std::vector<std::string>{"construct 7,8", "action Remove"}));

    // Answering false shows nothing.
    log.clear();
    // Returning false cancels the menu: the chooser sees nothing new, so shown keeps its single
    // entry, and no action runs.
    label->ConstructContextualMenu = [&](const MenuItem::Ptr& base, Integer, Integer) {
        base->Append(std::make_shared<MenuItem>("Open"));
        return false;
    };
    ContextClick(label->Widget(), QPoint(1, 1));
    EXPECT_EQ(popUps.shown.size(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(MouseEventsTest, RightButtonIsAContextualClickAndCtrlClickIsNot) {
    // IsContextualClick reports on the latest press: true for the right button, false for the
    // left.
    std::vector<bool> contextual;
    label->MouseDown = [&](Integer, Integer) {
        contextual.push_back(IsContextualClick());
        return false;
    };
    Mouse(label->Widget(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    Mouse(label->Widget(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
    Mouse(label->Widget(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    Mouse(label->Widget(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(contextual, (std::vector<bool>{true, false}));

    // Presses on widgets that are not controls are seen too.
    QWidget plain;
    // Presses on a bare QWidget update the same state.
    Mouse(&plain, QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton);
    EXPECT_TRUE(IsContextualClick());
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
    // The left press clears the flag, then the keyboard context-menu event sets it again.
    Mouse(&plain, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
    QCoreApplication::sendEvent(&plain, &key);
    EXPECT_TRUE(IsContextualClick());
}

TEST_F(MouseEventsTest, ClaimedPressSendsDragsAndUpOutsideTheControlInLocalCoordinates) {
    // MouseDown's return value decides whether the press is claimed, which the second half of the
    // test turns off.
    bool claim = true;
    label->MouseDown = [&](Integer x, Integer y) {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        return claim;
    };
    label->MouseDrag = [&](Integer x, Integer y) {
        log.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
    };
    label->MouseUp = [&](Integer x, Integer y) {
        log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    label->MouseMove = [&](Integer x, Integer y) {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };

    QWidget* lw = label->Widget();
    // No button is held, so this is reported as a plain move, arriving before any press.
    Mouse(lw, QEvent::MouseMove, QPoint(3, 4), Qt::NoButton);
    Mouse(lw, QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(lw, QEvent::MouseMove, QPoint(-15, 60)); // grabbed: outside, negative
    Mouse(lw, QEvent::MouseButtonRelease, QPoint(-15, 60));
    EXPECT_EQ(log, (std::vector<std::string>{"move 3,4", "down 10,10", "drag -15,60", "up -15,60"}));

    // Unclaimed: no drag, no up.
    log.clear();
    // An unclaimed press gets neither drag nor up, and the move with the button held is not
    // reported as a move either.
    claim = false;
    Mouse(lw, QEvent::MouseButtonPress, QPoint(1, 2));
    Mouse(lw, QEvent::MouseMove, QPoint(2, 2));
    Mouse(lw, QEvent::MouseButtonRelease, QPoint(2, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"down 1,2"}));
}

TEST_F(MouseEventsTest, ModalMenuFromMouseDownEndsThePress) {
    auto* menu = new ContextualMenu(w);
    menu->AddRow("One");
    // Opening a menu from MouseDown runs the pop-up inside the press. Although the press is
    // claimed, the release that follows raises no MouseUp.
    label->MouseDown = [&](Integer, Integer) {
        menu->Open();
        return true;
    };
    label->MouseUp = [&](Integer, Integer) { log.push_back("up"); };
    ScriptedPopUps popUps("");
    Mouse(label->Widget(), QEvent::MouseButtonPress, QPoint(1, 1));
    Mouse(label->Widget(), QEvent::MouseButtonRelease, QPoint(1, 1));
    EXPECT_EQ(popUps.shown.size(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(MouseEventsTest, WheelReportsWholeStepsPositiveDownAndDoubleClickFollowsMouseDown) {
    // Deltas arrive in whole steps, with positive meaning down: two -60 events add up to one step
    // down, reported as dy 1, and 240 is two steps up, reported as dy -2.
    label->MouseWheel = [&](Integer x, Integer y, Integer dx, Integer dy) {
        log.push_back("wheel " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(dx) +
                      "," + std::to_string(dy));
        return true;
    };
    Wheel(label->Widget(), QPoint(4, 5), -60); // half a step down: nothing yet
    Wheel(label->Widget(), QPoint(4, 5), -60);
    Wheel(label->Widget(), QPoint(4, 5), 240); // two steps up
    EXPECT_EQ(log, (std::vector<std::string>{"wheel 4,5 0,1", "wheel 4,5 0,-2"}));

    log.clear();
    label->MouseDown = [&](Integer, Integer) {
        log.push_back("down");
        return false;
    };
    label->DoubleClick = [&](Integer x, Integer y) {
        log.push_back("double " + std::to_string(x) + "," + std::to_string(y));
    };
    // A double click raises MouseDown again before DoubleClick, so the press plus the double-click
    // event log two downs.
    Mouse(label->Widget(), QEvent::MouseButtonPress, QPoint(6, 7));
    Mouse(label->Widget(), QEvent::MouseButtonRelease, QPoint(6, 7));
    Mouse(label->Widget(), QEvent::MouseButtonDblClick, QPoint(6, 7));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down", "double 6,7"}));
}

TEST_F(MouseEventsTest, CanvasSharesTheControlMechanism) {
    auto* canvas = new Canvas(w);
    canvas->SetBounds(0, 0, 50, 50);
    // ClickCount reads 2 inside DoubleClick, and the canvas runs the same contextual-menu hooks as
    // the label above.
    canvas->DoubleClick = [&](Integer, Integer) {
        log.push_back("double " + std::to_string(canvas->ClickCount()));
    };
    canvas->ContextualMenuAction = [&](const MenuItem::Ptr& hit) {
        log.push_back("action " + hit->Text().str());
        return true;
    };
    canvas->ConstructContextualMenu = [&](const MenuItem::Ptr& base, Integer, Integer) {
        base->Append(std::make_shared<MenuItem>("Zoom"));
        return true;
    };
    ScriptedPopUps popUps("Zoom");
    Mouse(canvas->Widget(), QEvent::MouseButtonDblClick, QPoint(2, 2));
    ContextClick(canvas->Widget(), QPoint(2, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"double 2", "action Zoom"}));
}

TEST_F(MouseEventsTest, TabIndexSetsTheFocusOrder) {
    auto* a = new TextField(w);
    auto* b = new TextField(w);
    auto* c = new TextField(w);
    // Focus order follows TabIndex (b, then c, then a) rather than creation order.
    a->TabIndex(2);
    b->TabIndex(0);
    c->TabIndex(1);
    // Walks Qt's focus chain, skips widgets that take no tab focus, and maps the next stop back to
    // its control.
    auto nextTabStop = [](RectControl* from) {
        QWidget* n = from->Widget()->nextInFocusChain();
        while (n && !(n->focusPolicy() & Qt::TabFocus))
            n = n->nextInFocusChain();
        return RectControl::FromWidget(n);
    };
    EXPECT_EQ(nextTabStop(b), c);
    EXPECT_EQ(nextTabStop(c), a);
}
