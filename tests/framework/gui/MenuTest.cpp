// Menus: shortcut parsing, dispatch order, the enable pass before menus and
// shortcuts, shared shortcuts, and the menu bar each document window shows.
#include "GuiTestSupport.h"
#include "framework/gui/Application.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/MenuDispatcher.h"
#include "framework/gui/TextField.h"
#include "framework/gui/Window.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace fw;

namespace {

std::vector<std::string> g_log;

MenuItem::Ptr Item(const char* name, const char* text, const char* shortcut = "") {
    auto m = std::make_shared<MenuItem>(text);
    m->Name(name);
    m->KeyboardShortcut(shortcut);
    return m;
}

// The shape of the application's bar where it matters here: Edit's Find items
// come before View's domain-details item and after File's export item.
std::shared_ptr<MenuBar> BuildBar() {
    auto bar = std::make_shared<MenuBar>();
    auto file = Item("FileMenu", "&File");
    auto exportMenu = Item("FileExport", "Export");
    exportMenu->Append(Item("ExportExportTableAsCSV", "Export Table As CSV...", "Cmd+Shift+E"));
    file->Append(exportMenu);
    file->Append(Item("UntitledItem1", "-"));
    file->Append(Item("FileClose", "Close Window", "Cmd+W"));
    bar->Append(file);
    auto edit = Item("EditMenu", "&Edit");
    auto find = Item("EditFind", "Find");
    find->Append(Item("FindFindPrevious", "Find Previous", "Cmd+D"));
    find->Append(Item("FindUseSelectionForFind", "Use Selection For Find", "Cmd+Shift+E"));
    edit->Append(find);
    edit->Append(Item("EditSelectAll", "Select &All", "Cmd+A"));
    bar->Append(edit);
    auto view = Item("ViewMenu", "View");
    view->Append(Item("ViewShowDomainDetails", "Show Domain Details", "Cmd+D"));
    bar->Append(view);
    return bar;
}

class MenuWindow : public Window {
public:
    MenuWindow() {
        Visible(false);
        field = new TextField(this);
        field->SetBounds(10, 10, 100, 22);
    }
    TextField* field;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::EnsureApp();
        g_log.clear();
        app = std::make_unique<Application>();
        bar = BuildBar();
        app->MenuBar(bar);
        w = Window::New<MenuWindow>();
        w->Show();
        QApplication::setActiveWindow(w->Widget());
        guitest::WaitFor([&] { return w->Widget()->isActiveWindow(); });
    }
    void TearDown() override {
        app.reset();
        guitest::Flush();
    }
    // Sends a key press to the focused widget (or the window) as a user would.
    bool Press(Qt::Key key, Qt::KeyboardModifiers mods) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w->Widget();
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
    std::unique_ptr<Application> app;
    std::shared_ptr<MenuBar> bar;
    MenuWindow* w = nullptr;
};

} // namespace

TEST(MenuShortcut, ParsesTheFrameworkForms) {
    struct Case {
        const char* text;
        QKeyCombination expected;
    };
    const Case cases[] = {
        {"Cmd+Shift+N", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_N)},
        {"Cmd+Option+E", QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_E)},
        {"command-option-T", QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_T)},
        {"Cmd+?", QKeyCombination(Qt::ControlModifier, Qt::Key_Question)},
        {"Cmd+:", QKeyCombination(Qt::ControlModifier, Qt::Key_Colon)},
        {"Cmd+,", QKeyCombination(Qt::ControlModifier, Qt::Key_Comma)},
        {"Cmd+1", QKeyCombination(Qt::ControlModifier, Qt::Key_1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuItem::ParseShortcut(c.text), c.expected) << c.text;
    EXPECT_EQ(MenuItem::ParseShortcut("").key(), Qt::Key_unknown);
    EXPECT_EQ(MenuItem::ParseShortcut("Hyper+X").key(), Qt::Key_unknown);
    // "?" is typed with Shift; the shortcut matches either way.
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(MenuDispatcher::Matches(&shifted, MenuItem::ParseShortcut("Cmd+?")));
    QKeyEvent noCtrl(QEvent::KeyPress, Qt::Key_Question, Qt::ShiftModifier);
    EXPECT_FALSE(MenuDispatcher::Matches(&noCtrl, MenuItem::ParseShortcut("Cmd+?")));
}

namespace {
// Pops `menu` up for real and picks row `row` by keyboard once it shows;
// `meanwhile` runs first, while the menu is open.
MenuItem::Ptr PickFromPopUp(const MenuItem::Ptr& menu, int row, const std::function<void()>& meanwhile) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup == nullptr) return;
        poll.stop();
        QAction* a = popup->actions().at(row);
        meanwhile();
        popup->setActiveAction(a);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(popup, &enter);
    });
    poll.start(10);
    return menu->PopUp(20, 20);
}
} // namespace

TEST_F(MenuTest, PopUpAnswersTheChosenItemOrNilWhenItWentAway) {
    auto menu = Item("Pop", "");
    menu->Append(Item("First", "First"));
    menu->Append(Item("Second", "Second"));
    EXPECT_EQ(PickFromPopUp(menu, 1, [] {}), menu->Item(1));
    // A handler removes the item (its only owner lets go) before the choice
    // comes back: the caller gets nil, never the freed item.
    EXPECT_EQ(PickFromPopUp(menu, 1, [&] { menu->Remove(1); }), nullptr);
    EXPECT_EQ(menu->Count(), 1);
}

TEST_F(MenuTest, FindItemIgnoresCaseAndAnswersNilWhenMissing) {
    EXPECT_EQ(bar->FindItem("findfindprevious")->Text(), "Find Previous");
    EXPECT_EQ(bar->FindItem("NoSuchItem"), nullptr);
}

TEST_F(MenuTest, DispatchGoesControlThenWindowThenApplication) {
    auto item = bar->FindItem("EditSelectAll");
    app->AddMenuHandler("EditSelectAll", [] { return g_log.push_back("app"), true; });
    w->AddMenuHandler("editselectall", [] { return g_log.push_back("window"), false; }); // passes on
    item->Action = [] { return g_log.push_back("item"), true; };
    w->field->MenuHandlers().Remove("EditSelectAll");
    w->field->AddMenuHandler("EditSelectAll", [] { return g_log.push_back("control"), false; });
    w->field->SetFocus();
    ASSERT_TRUE(w->field->HasFocus());
    EXPECT_TRUE(MenuDispatcher::Dispatch(*item));
    EXPECT_EQ(g_log, (std::vector<std::string>{"control", "window", "app"}));

    g_log.clear();
    app->MenuHandlers().Remove("EditSelectAll");
    EXPECT_TRUE(MenuDispatcher::Dispatch(*item)); // the item's own Action comes last
    EXPECT_EQ(g_log, (std::vector<std::string>{"control", "window", "item"}));
}

TEST_F(MenuTest, EnablePassRunsBeforeAShortcutActs) {
    auto close = bar->FindItem("FileClose");
    close->AutoEnable(false); // starts disabled in each pass
    w->AddMenuHandler("FileClose", [] { return g_log.push_back("close"), true; });
    EXPECT_FALSE(Press(Qt::Key_W, Qt::ControlModifier) && !g_log.empty());
    EXPECT_TRUE(g_log.empty());

    // Enabled by the window's EnableMenuItems: the same key now runs the handler.
    w->EnableMenuItems = [&] {
        g_log.push_back("enable");
        close->Enabled(true);
    };
    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enable", "close"}));

    // An item's own EnableMenu has the last word.
    g_log.clear();
    close->EnableMenu = [&] { close->Enabled(false); };
    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enable"}));
}

TEST_F(MenuTest, SharedShortcutsBothStayUsable) {
    // Ctrl+D: the Find item comes first in the bar but nothing handles it, so
    // the key reaches the domain-details item.
    w->AddMenuHandler("ViewShowDomainDetails", [] { return g_log.push_back("details"), true; });
    Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(g_log, (std::vector<std::string>{"details"}));

    // Ctrl+Shift+E: the export item comes first and takes it; the Find item
    // gets it when the export item is disabled.
    g_log.clear();
    w->AddMenuHandler("ExportExportTableAsCSV", [] { return g_log.push_back("csv"), true; });
    w->AddMenuHandler("FindUseSelectionForFind", [] { return g_log.push_back("find"), true; });
    Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(g_log, (std::vector<std::string>{"csv"}));
    g_log.clear();
    w->EnableMenuItems = [&] { bar->FindItem("ExportExportTableAsCSV")->Enabled(false); };
    Press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(g_log, (std::vector<std::string>{"find"}));
}

TEST_F(MenuTest, UnhandledShortcutReachesTheFocusedWidget) {
    w->field->MenuHandlers().Remove("EditSelectAll");
    w->field->Text("abc");
    w->field->SetFocus();
    Press(Qt::Key_A, Qt::ControlModifier); // no handler anywhere: the field selects all itself
    EXPECT_EQ(w->field->SelLength(), 3);
}

TEST_F(MenuTest, EachDocumentWindowShowsTheBarBuiltFromTheModel) {
    auto* other = Window::New<MenuWindow>();
    for (Window* win : {static_cast<Window*>(w), static_cast<Window*>(other)}) {
        auto* qbar = win->Widget()->findChild<QMenuBar*>();
        ASSERT_NE(qbar, nullptr);
        QStringList titles;
        for (QAction* a : qbar->actions())
            titles << a->text();
        EXPECT_EQ(titles, QStringList({"&File", "&Edit", "View"}));
        // Content sits below the bar: Top is the content's top.
        EXPECT_GT(win->ContentWidget()->y(), 0);
    }
    // Opening a menu runs the enable pass and shows the model's current state.
    auto* qbar = w->Widget()->findChild<QMenuBar*>();
    QMenu* view = qbar->actions()[2]->menu();
    bar->FindItem("ViewShowDomainDetails")->AutoEnable(false);
    emit view->aboutToShow();
    ASSERT_EQ(view->actions().size(), 1);
    QAction* details = view->actions()[0];
    EXPECT_FALSE(details->isEnabled());
    EXPECT_TRUE(details->text().startsWith("Show Domain Details\t"));
    EXPECT_TRUE(details->shortcut().isEmpty()); // never registered with Qt
    // Choosing an item runs its command.
    w->AddMenuHandler("ViewShowDomainDetails", [] { return g_log.push_back("details"), true; });
    bar->FindItem("ViewShowDomainDetails")->AutoEnable(true);
    emit view->aboutToShow();
    view->actions()[0]->trigger();
    EXPECT_EQ(g_log, (std::vector<std::string>{"details"}));
}

TEST_F(MenuTest, AutoEnabledItemsAreOnOnlyWhileSomethingHandlesThem) {
    // EditSelectAll: the focused field's own handler; FileClose: nothing yet.
    auto selectAll = bar->FindItem("EditSelectAll");
    auto close = bar->FindItem("FileClose");
    auto state = [&] {
        MenuDispatcher::RunEnablePass();
        return std::string(selectAll->Enabled() ? "A" : "-") + (close->Enabled() ? "W" : "-");
    };
    w->field->SetFocus();
    ASSERT_TRUE(w->field->HasFocus());
    EXPECT_EQ(state(), "A-");
    w->ClearFocus(); // the field's handlers are out of reach
    EXPECT_EQ(state(), "--");

    struct Case {
        const char* level;
        std::function<void()> bind, unbind;
    };
    const Case cases[] = {
        {"window", [&] { w->AddMenuHandler("FileClose", [] { return true; }); },
         [&] { w->MenuHandlers().Remove("FileClose"); }},
        {"application", [&] { app->AddMenuHandler("FileClose", [] { return true; }); },
         [&] { app->MenuHandlers().Remove("FileClose"); }},
        {"the item's Action", [&] { close->Action = [] { return true; }; }, [&] { close->Action = nullptr; }},
    };
    for (const Case& c : cases) {
        c.bind();
        EXPECT_EQ(state(), "-W") << c.level;
        c.unbind();
        EXPECT_EQ(state(), "--") << c.level;
    }

    // A window that is not in front does not count.
    auto* other = Window::New<MenuWindow>();
    other->AddMenuHandler("FileClose", [] { return true; });
    other->Hide();
    EXPECT_EQ(state(), "--");

    // Menus stay on though none of their items is, and what EnableMenuItems
    // sets has the last word.
    EXPECT_TRUE(bar->FindItem("EditFind")->Enabled());
    EXPECT_FALSE(bar->FindItem("FindFindPrevious")->Enabled());
    w->EnableMenuItems = [&] { close->Enabled(true); };
    EXPECT_EQ(state(), "-W");
    w->EnableMenuItems = nullptr;
    close->AutoEnable(false);
    w->AddMenuHandler("FileClose", [] { return true; });
    EXPECT_EQ(state(), "--") << "not auto-enabled: off until someone enables it";
}
