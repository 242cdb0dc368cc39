// The Cocoa bridge, the Spelling panel's bridge and the spell-checking text
// area, on enchant-2 with the en_US dictionary.
#include "PlatformTestSupport.h"
#include "framework/core/RuntimeException.h"
#include "framework/gui/Clipboard.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Window.h"
#include "macos/CocoaRuntime.h"
#include "macos/Gestalt.h"
#include "macos/SearchWindow.h"
#include "macos/SpellChecker.h"
#include "macos/SpellingPanel.h"
#include "platform/cocoa/AutoreleaseTimer.h"
#include "platform/cocoa/Cocoa.h"
#include "platform/cocoa/CocoaSpellChecker.h"
#include "platform/cocoa/CocoaUnregisteredClassException.h"
#include "platform/cocoa/CocoaUnregisteredSelectorException.h"
#include "platform/cocoa/NSAutoreleasePool.h"
#include "platform/cocoa/SpellCheckEditField.h"
#include "platform/cocoa/SpellingMenuItem.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QTextEdit>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using fw::Integer;
using fw::String;

namespace {

// Collects, in fully encoded form, each URL that QDesktopServices passes to it, so the search
// tests can check the address without opening anything.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QString> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url.toString(QUrl::FullyEncoded)); }
};

// ----- Cocoa bridge -----

class CocoaBridge : public ::testing::Test {
protected:
    void SetUp() override {
        platformtest::EnsureApp();
        // Resetting the runtime state first lets counts such as NSApplicationLoadCalls and the
        // live pools start at zero in each test.
        macos::ResetCocoaRuntime();
    }
    void TearDown() override {
        // The pool timer is dropped before the Gestalt answers and runtime state are reset, so no
        // pool or version answer carries over into the next test.
        Cocoa::AutoreleasePool.reset();
        macos::ResetGestaltAnswers();
        macos::ResetCocoaRuntime();
    }
};

// With no system version answer set, Initialize starts no pool timer and no pool is alive.
TEST_F(CocoaBridge, NoPoolTimerFromTenFourOn) {
    Cocoa::Initialize();
    EXPECT_EQ(Cocoa::AutoreleasePool, nullptr);
    EXPECT_EQ(macos::LiveAutoreleasePools(), 0);
}

TEST_F(CocoaBridge, BeforeTenFourOnePoolIsRenewedEverySecond) {
    // With the version answer 0x1039, Initialize makes a timer with a period of 1000 that holds
    // exactly one live pool.
    macos::SetGestaltAnswer("sysv", 0x1039);
    Cocoa::Initialize();
    ASSERT_NE(Cocoa::AutoreleasePool, nullptr);
    EXPECT_EQ(Cocoa::AutoreleasePool->Period(), 1000);
    EXPECT_EQ(macos::LiveAutoreleasePools(), 1);
    // Each tick releases one pool and makes one: still one alive.
    const Integer made = macos::AutoreleasePoolsMade();
    // Waits until a tick has made a new pool. The live count is still one afterwards, which shows
    // that the tick released the old pool.
    EXPECT_TRUE(platformtest::WaitFor([&] { return macos::AutoreleasePoolsMade() > made; }));
    EXPECT_EQ(macos::LiveAutoreleasePools(), 1);
    Cocoa::Initialize(); // replaces the timer and its pool
    EXPECT_EQ(macos::LiveAutoreleasePools(), 1);
    Cocoa::AutoreleasePool.reset();
    EXPECT_EQ(macos::LiveAutoreleasePools(), 0);
}

// When NSApplicationLoad answers false, Initialize makes no pool timer, even though the version
// answer alone would call for one.
TEST_F(CocoaBridge, RefusedCocoaAsksNoVersion) {
    macos::SetGestaltAnswer("sysv", 0x1039);
    macos::SetNSApplicationLoadAnswer(false);
    Cocoa::Initialize();
    EXPECT_EQ(Cocoa::AutoreleasePool, nullptr);
    EXPECT_EQ(macos::NSApplicationLoadCalls(), 1);
}

// Known names give non-zero references. Unknown class names, including the empty one, raise
// CocoaUnregisteredClassException with the name inserted verbatim, so the empty name leaves two
// spaces in the message.
TEST_F(CocoaBridge, LookUpsRaiseTypedExceptionsForUnknownNames) {
    EXPECT_NE(Cocoa::ClassRef("NSSpellChecker"), 0);
    EXPECT_NE(Cocoa::Selector("sharedSpellChecker"), 0);
    const struct {
        const char* name;
        const char* message;
    } classes[] = {{"NSWhatever", "The class NSWhatever is not registered with the Cocoa runtime."},
                   {"", "The class  is not registered with the Cocoa runtime."}};
    for (const auto& c : classes) {
        try {
            Cocoa::ClassRef(c.name);
            ADD_FAILURE() << c.name;
        } catch (const CocoaUnregisteredClassException& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(e.Type(), "CocoaUnregisteredClassException");
        }
    }
    try {
        Cocoa::Selector("frobnicate:");
        ADD_FAILURE();
    } catch (const CocoaUnregisteredSelectorException& e) {
        EXPECT_EQ(e.Message(), "The selector frobnicate: is not registered with the Cocoa runtime.");
    }
}

// Each of the two failure flags, set on its own, makes the constructor raise RuntimeException.
// Afterwards no pool is counted as live.
TEST_F(CocoaBridge, PoolThatCannotBeMadeRaisesAndReleasesNothing) {
    macos::SetAutoreleasePoolFailure(true, false);
    EXPECT_THROW(NSAutoreleasePool(), fw::RuntimeException);
    macos::SetAutoreleasePoolFailure(false, true);
    EXPECT_THROW(NSAutoreleasePool(), fw::RuntimeException);
    EXPECT_EQ(macos::LiveAutoreleasePools(), 0);
}

// ----- Spell-checking text areas -----

class Host : public fw::Window {
public:
    // Hidden 400x300 window with two spell-checking fields and a push button. The button is a
    // focusable control that is not a spell field.
    Host() {
        Visible(false);
        Width(400);
        Height(300);
        A = new SpellCheckEditField(this);
        A->SetBounds(10, 10, 300, 100);
        B = new SpellCheckEditField(this);
        B->SetBounds(10, 120, 300, 60);
        Button = new fw::PushButton(this);
        Button->SetBounds(10, 200, 80, 20);
    }
    SpellCheckEditField* A;
    SpellCheckEditField* B;
    fw::PushButton* Button;
};

class SpellField : public ::testing::Test {
protected:
    void SetUp() override {
        platformtest::EnsureApp();
        macos::ResetCocoaRuntime();
        CocoaSpellChecker::Release();
        // Releasing and reinitializing the checker gives each test a fresh spell-checking target.
        CocoaSpellChecker::CocoaSpellCheckerInitialize();
        // Without the en_US dictionary no word is reported as misspelled, as the last test shows,
        // so the fixture stops here.
        ASSERT_TRUE(macos::SpellChecker::Shared().Available()) << "the en_US dictionary is needed";
        w = fw::Window::New<Host>();
        w->Show();
        // Activating the window and waiting lets Focus confirm focus moves through HasFocus.
        QApplication::setActiveWindow(w->Widget());
        platformtest::WaitFor([&] { return w->Widget()->isActiveWindow(); });
    }
    void TearDown() override {
        // Removing the chooser keeps later tests from calling a lambda whose captured locals are
        // gone.
        fw::MenuItem::SetPopUpChooser(nullptr);
        if (!w->IsClosed()) w->CloseNow();
        platformtest::Flush();
        // The panel belongs to the shared checker, so it is closed here rather than with the
        // window.
        macos::SpellChecker::Shared().ClosePanel();
    }
    void Focus(fw::RectControl* c) {
        c->SetFocus();
        platformtest::WaitFor([&] { return c->HasFocus(); });
    }
    // Shows the contextual menu, records its item texts and chooses `choice` (none when empty).
    std::vector<std::string> Menu(SpellCheckEditField* f, const std::string& choice = std::string()) {
        std::vector<std::string> texts;
        fw::MenuItem::SetPopUpChooser(
            [&](const fw::MenuItem::Ptr& menu, Integer, Integer) -> fw::MenuItem::Ptr {
                fw::MenuItem::Ptr pick;
                for (Integer i = 0; i < menu->Count(); ++i) {
                    const auto item = menu->Item(i);
                    texts.push_back(item->Text().str() + (item->Enabled() ? "" : " (off)"));
                    if (!choice.empty() && item->Text().str() == choice) pick = item;
                    for (Integer j = 0; j < item->Count(); ++j)
                        if (!choice.empty() && item->Item(j)->Text().str() == choice) pick = item->Item(j);
                }
                return pick;
            });
        // texts is returned right after ShowCMM, so the tests rely on the chooser having run by
        // the time ShowCMM returns.
        f->ShowCMM();
        return texts;
    }
    void Select(SpellCheckEditField* f, Integer start, Integer length) {
        f->SelStart(start);
        f->SelLength(length);
    }
    Host* w = nullptr;
};

TEST_F(SpellField, FindNextWalksTheMisspellingsAndWraps) {
    w->A->Text("Ths is a sentense with recieve in it.");
    Select(w->A, 0, 0);
    const std::vector<std::string> expected = {"Ths", "sentense", "recieve", "Ths"};
    for (const std::string& word : expected) {
        w->A->FindNextMisspelling();
        EXPECT_EQ(w->A->SelText(), word);
    }
    w->B->Text("All words here are fine.");
    Select(w->B, 4, 5);
    w->B->FindNextMisspelling();
    EXPECT_EQ(w->B->SelStart(), 4);
    EXPECT_EQ(w->B->SelLength(), 5);
}

// Sixty correct lines come before the misspelling, so a scroll position of 60 means the misspelled
// word's line is at the top.
TEST_F(SpellField, FindNextScrollsTheWordsLineToTheTop) {
    String text;
    for (int i = 0; i < 60; ++i)
        text += "a fine line\n";
    text += "the wrongg word\n";
    for (int i = 0; i < 20; ++i)
        text += "a fine line\n";
    w->A->Text(text);
    Select(w->A, 0, 0);
    w->A->FindNextMisspelling();
    EXPECT_EQ(w->A->SelText(), "wrongg");
    EXPECT_EQ(w->A->ScrollPosition(), 60);
}

// Ignore lists belong to each field. A skips "qwzx" and leaves an empty selection, while B still
// finds the word.
TEST_F(SpellField, EachFieldIgnoresItsOwnWords) {
    w->A->Text("a qwzx word");
    w->B->Text("a qwzx word");
    w->A->Ignore("qwzx");
    EXPECT_EQ(w->A->IgnoreList(), std::vector<String>{"qwzx"});
    EXPECT_TRUE(w->B->IgnoreList().empty());
    Select(w->A, 0, 0);
    w->A->FindNextMisspelling();
    EXPECT_EQ(w->A->SelLength(), 0);
    Select(w->B, 0, 0);
    w->B->FindNextMisspelling();
    EXPECT_EQ(w->B->SelText(), "qwzx");
}

TEST_F(SpellField, WordsGuessesAndCounts) {
    EXPECT_TRUE(w->A->isSpeltCorrectly("receive"));
    EXPECT_FALSE(w->A->isSpeltCorrectly("recieve"));
    const auto guesses = w->A->guessesForWord("recieve");
    EXPECT_NE(std::find(guesses.begin(), guesses.end(), String("receive")), guesses.end());
    // The counts show that words split on spaces and punctuation, that an apostrophe stays inside
    // a word, and that digits form a word: "don't stop" is 2, "route 66" is 2 and "a, b; c." is 3.
    const struct {
        const char* text;
        Integer words;
    } counts[] = {{"", 0},         {"one", 1},     {"don't stop", 2}, {"  two  words ", 2},
                  {"route 66", 2}, {"a, b; c.", 3}};
    for (const auto& c : counts)
        EXPECT_EQ(w->A->CountWordsInString(c.text), c.words) << c.text;
}

TEST_F(SpellField, OddTextsNeverCrashOrSelectOutsideTheText) {
    const std::string invalid = std::string("caf\xC3") + "\xFF\xFE bad\x80 wrd";
    const String texts[] = {"", "it's don't O'Brien", "12345 3rd 1a2b",
                            "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E text", String(invalid)};
    for (const String& t : texts) {
        w->A->Text(t);
        Select(w->A, 0, 0);
        w->A->FindNextMisspelling();
        // The bound is the text as read back, measured as a QString in UTF-16 code units. For
        // every text, including the empty and malformed ones, the selection must end within it.
        const Integer length = static_cast<Integer>(QString::fromUtf8(w->A->Text().c_str()).size());
        EXPECT_LE(w->A->SelStart() + w->A->SelLength(), length);
    }
    w->A->Text("it's don't 12345 3rd \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    Select(w->A, 0, 0);
    w->A->FindNextMisspelling();
    EXPECT_EQ(w->A->SelLength(), 0); // apostrophes, digits and other scripts are not reported
    String big;
    // Every thousandth word is misspelled, so in this long text the first hit is word 999,
    // counting from zero.
    for (int i = 0; i < 100000; ++i)
        big += i % 1000 == 999 ? "wrongg " : "fine ";
    w->A->Text(big);
    Select(w->A, 0, 0);
    w->A->FindNextMisspelling();
    EXPECT_EQ(w->A->SelText(), "wrongg");
}

TEST_F(SpellField, ContextualMenuShowsWhatTheSelectionCalls) {
    const std::vector<std::string> tail = {"Cut", "Copy", "Paste", "-", "Spelling"};
    // Builds an expected menu: the head items, then Cut, Copy, Paste, a separator and Spelling.
    // Cut and Copy are marked off when nothing is selected, and Paste stays enabled.
    auto withTail = [&](std::vector<std::string> head, bool selection) {
        for (std::string t : tail) {
            if (!selection && (t == "Cut" || t == "Copy")) t += " (off)";
            head.push_back(t);
        }
        return head;
    };
    w->A->Text("Two words and recieve and xqzvw.");
    Select(w->A, 0, 0);
    EXPECT_EQ(Menu(w->A), withTail({}, false));
    // Offsets in the text: "Two words" is 0..9, "words" is 4..9, "recieve" is 14..21 and "xqzvw"
    // is 26..31.
    Select(w->A, 0, 9); // two words: searches only
    EXPECT_EQ(Menu(w->A),
              withTail({"Search in Spotlight", "Search in Google", "-", "Look Up in Dictionary", "-"}, true));
    Select(w->A, 4, 5); // one correct word
    EXPECT_EQ(Menu(w->A),
              withTail({"Search in Spotlight", "Search in Google", "-", "Look Up in Dictionary", "-"}, true));
    Select(w->A, 26, 5); // misspelled without guesses
    const auto noGuess = Menu(w->A);
    ASSERT_GE(noGuess.size(), 5u);
    // A misspelling with no guesses starts the menu with a disabled "No Guesses Found", followed
    // by a separator, Ignore Spelling, Learn Spelling and a separator.
    EXPECT_EQ(noGuess[0], "No Guesses Found (off)");
    EXPECT_EQ((std::vector<std::string>(noGuess.begin() + 1, noGuess.begin() + 5)),
              (std::vector<std::string>{"-", "Ignore Spelling", "Learn Spelling", "-"}));
    Select(w->A, 14, 7); // recieve: guesses first
    // Choosing the guess, which appears only once in the menu, replaces the selected word in the
    // text.
    const auto guesses = Menu(w->A, "receive");
    EXPECT_EQ(std::count(guesses.begin(), guesses.end(), "receive"), 1);
    EXPECT_EQ(w->A->Text(), "Two words and receive and xqzvw.");
}

TEST_F(SpellField, RightClickShowsOnlyOurMenuAndPlainClicksGoToTheOwner) {
    int shown = 0, downs = 0;
    fw::MenuItem::SetPopUpChooser([&](const fw::MenuItem::Ptr&, Integer, Integer) {
        ++shown;
        return fw::MenuItem::Ptr();
    });
    w->A->MouseDown = [&](Integer, Integer) {
        ++downs;
        return false;
    };
    // The events go to the editor's viewport, which is where a QTextEdit receives its mouse
    // events.
    QWidget* vp = w->A->Editor()->viewport();
    auto press = [&](Qt::MouseButton b) {
        const QPointF p(20, 10);
        QMouseEvent down(QEvent::MouseButtonPress, p, vp->mapToGlobal(p), b, b, Qt::NoModifier);
        QApplication::sendEvent(vp, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, p, vp->mapToGlobal(p), b, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &up);
        // A right click is followed by a context-menu event. The test expects this to show the
        // field's menu once and to call no MouseDown.
        if (b == Qt::RightButton) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, p.toPoint(), vp->mapToGlobal(p.toPoint()));
            QApplication::sendEvent(vp, &menu);
        }
    };
    press(Qt::RightButton);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr); // no second, built-in menu
    press(Qt::LeftButton);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(shown, 1);
}

// Ignore Spelling affects only A's ignore list. Learn Spelling makes B accept the word as well.
TEST_F(SpellField, IgnoreAndLearnFromTheMenu) {
    w->A->Text("zzyzx blorft");
    Select(w->A, 0, 5);
    Menu(w->A, "Ignore Spelling");
    EXPECT_EQ(w->A->IgnoreList(), std::vector<String>{"zzyzx"});
    Select(w->A, 6, 6);
    Menu(w->A, "Learn Spelling");
    EXPECT_TRUE(w->B->isSpeltCorrectly("blorft")); // the personal word list serves every field
}

TEST_F(SpellField, ClipboardActions) {
    w->A->Text("keep cut this");
    Select(w->A, 5, 3);
    Menu(w->A, "Copy");
    EXPECT_EQ(w->A->Text(), "keep cut this");
    EXPECT_EQ(fw::Clipboard().Text(), "cut");
    // Cut removes characters 5..8, which leaves two spaces. Paste at caret 0 then puts "cut" in
    // front.
    Menu(w->A, "Cut");
    EXPECT_EQ(w->A->Text(), "keep  this");
    Select(w->A, 0, 0);
    Menu(w->A, "Paste");
    EXPECT_EQ(w->A->Text(), "cutkeep  this");
}

TEST_F(SpellField, SearchesBuildEncodedAddressesAndNeverAShell) {
    UrlCatcher catcher;
    // The https and dict handlers and the launcher catch each search, so nothing is opened and no
    // program is started.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("dict", &catcher, "open");
    std::vector<std::string> launched;
    macos::SetDesktopSearchLauncher([&](const String& program, const String& text) {
        launched.push_back(program.str() + "|" + text.str());
    });
    w->A->Text("caf\xC3\xA9 & #1\nline two");
    // Offset 18 covers the whole text: "café & #1", a newline and "line two", counted in UTF-16
    // units.
    Select(w->A, 0, 18);
    Menu(w->A, "Search in Google");
    Menu(w->A, "Look Up in Dictionary");
    Menu(w->A, "Search in Spotlight"); // no program set: nothing
    macos::SetDesktopSearchProgram("desktop-search");
    Menu(w->A, "Search in Spotlight");
    // The handlers, program and launcher are removed before the ASSERTs, so an early return cannot
    // leave them installed for later tests.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("dict");
    macos::SetDesktopSearchProgram("");
    macos::SetDesktopSearchLauncher(nullptr);
    ASSERT_EQ(catcher.opened.size(), 2u);
    // The address percent-encodes the UTF-8 bytes, the spaces, "&", "#" and the newline. Spotlight
    // instead receives the raw text as a single argument.
    EXPECT_EQ(catcher.opened[0].toStdString(),
              "https://www.google.com/search?&q=caf%C3%A9%20%26%20%231%0Aline%20two");
    EXPECT_EQ(catcher.opened[1].toStdString(), "dict:///caf%C3%A9%20%26%20%231%0Aline%20two");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], "desktop-search|caf\xC3\xA9 & #1\nline two");
}

// Gaining focus makes a field the target, and losing focus keeps it. SetTarget with a control that
// is not a spell field clears the target. ClearTarget acts only on the current target, and closing
// the target field clears it.
TEST_F(SpellField, FocusMakesTheTargetAndClosingClearsIt) {
    CocoaSpellChecker::Release();
    EXPECT_EQ(CocoaSpellChecker::SpellCheckingTarget(), nullptr);
    Focus(w->B);
    EXPECT_EQ(CocoaSpellChecker::SpellCheckingTarget(), w->B);
    Focus(w->Button); // losing the focus keeps the target
    EXPECT_EQ(CocoaSpellChecker::SpellCheckingTarget(), w->B);
    CocoaSpellChecker::SetTarget(w->Button);
    EXPECT_EQ(CocoaSpellChecker::SpellCheckingTarget(), nullptr);
    Focus(w->A);
    CocoaSpellChecker::ClearTarget(w->B); // not the target: no change
    EXPECT_EQ(CocoaSpellChecker::SpellCheckingTarget(), w->A);
    Focus(w->Button);
    w->A->Close();
    EXPECT_EQ(CocoaSpellChecker::SpellCheckingTarget(), nullptr);
}

TEST_F(SpellField, PanelActionsApplyToTheTarget) {
    macos::SpellingPanel* panel = macos::SpellChecker::Shared().Panel();
    panel->Press("Find Next"); // no target yet: nothing
    w->A->Text("one twoo three foure");
    Select(w->A, 0, 0);
    Focus(w->A);
    // The Spelling action selects the first misspelling, shows the panel and copies the word into
    // the panel's word field.
    EXPECT_TRUE(w->A->_SpellingSpelling_Action());
    EXPECT_EQ(w->A->SelText(), "twoo");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->WordFieldText(), "twoo");
    panel->WordFieldText("two");
    // Correct puts the word field's text in place of the selection, then moves on to the next
    // misspelling, "foure".
    panel->Press("Correct");
    EXPECT_EQ(w->A->Text(), "one two three foure");
    EXPECT_EQ(w->A->SelText(), "foure");
    EXPECT_EQ(panel->WordFieldText(), "foure");
    panel->Press("Ignore");
    EXPECT_EQ(w->A->IgnoreList(), std::vector<String>{"foure"});
    EXPECT_EQ(w->A->SelText(), "foure"); // none left: the selection stays and shows in the panel
    panel->Press("Find Next");
    EXPECT_EQ(panel->WordFieldText(), "foure");
    EXPECT_TRUE(w->A->_EditSpelling_Action());
    EXPECT_TRUE(w->A->_SpellingCheckSpelling_Action());
}

TEST_F(SpellField, BridgeBuildsItsClassOnce) {
    // The checker class already exists after SetUp, and calling CreateClass again keeps that same
    // class. Lookups for NSSpellChecker resolve to it, and it answers _correct:.
    const Integer cls = macos::objc_lookUpClass("AppSpellChecker");
    ASSERT_NE(cls, 0);
    CocoaSpellChecker::CreateClass();
    EXPECT_EQ(macos::objc_lookUpClass("AppSpellChecker"), cls);
    EXPECT_EQ(macos::ClassStandingFor(Cocoa::ClassRef("NSSpellChecker")), cls);
    EXPECT_TRUE(macos::class_respondsToSelector(cls, Cocoa::Selector("_correct:")));
    EXPECT_EQ(CocoaSpellChecker::WordFieldText(0), "");
}

TEST_F(SpellField, OneLineUseSendsReturnToTheDefaultButton) {
    int presses = 0;
    w->Button->Default(true);
    w->Button->Action = [&] { ++presses; };
    // In single-line use, Return presses the default button instead of inserting a line break.
    // Text set with a newline reads back with a space in its place.
    w->B->SingleLine(true);
    EXPECT_TRUE(w->B->SingleLine());
    Focus(w->B);
    w->B->Text("report name");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(w->B->Editor(), &enter);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(w->B->Text(), "report name");
    w->B->Text("two\nlines");
    EXPECT_EQ(w->B->Text(), "two lines");
    EXPECT_FALSE(w->B->SelLength() > 0 && w->B->SelStart() + w->B->SelLength() > 9);
}

TEST(SpellingMenu, ItemCarriesTheTwoSpellingCommands) {
    SpellingMenuItem item;
    // The item holds exactly two commands, each with its name and shortcut.
    ASSERT_EQ(item.Count(), 2);
    EXPECT_EQ(item.Item(0)->Name(), "SpellingSpelling");
    EXPECT_EQ(item.Item(0)->Text(), "Spelling...");
    EXPECT_EQ(item.Item(0)->KeyboardShortcut(), "Cmd+:");
    EXPECT_EQ(item.Item(1)->Name(), "SpellingCheckSpelling");
    EXPECT_EQ(item.Item(1)->KeyboardShortcut(), "Cmd+;");
}

TEST(SpellCheckerAlone, WithoutTheDictionaryNothingIsMisspelled) {
    platformtest::EnsureApp();
    macos::SpellChecker& c = macos::SpellChecker::Shared();
    // With an unknown language, CheckSpelling finds nothing and Guesses has no value. en_US is
    // restored so that the shared checker is available again for later tests.
    c.UseLanguage("xx_NONE");
    const Integer tag = c.UniqueSpellDocumentTag();
    EXPECT_EQ(c.CheckSpelling("qwzx blorfz", 0, true, tag).length, 0);
    EXPECT_FALSE(c.Guesses("qwzx").has_value());
    c.CloseSpellDocument(tag);
    c.UseLanguage("en_US");
    EXPECT_TRUE(c.Available());
}

} // namespace

#include "SpellTest.moc"
