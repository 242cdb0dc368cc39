// The column option pop-up, driven through the scripted menu chooser.
#include "controls/lists/MegaListPopup.h"
#include "framework/gui/MenuItem.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace fw;

namespace {

// Each test installs a scripted chooser. It records the texts of every menu it is handed in
// `shown` and answers the item at `pick`, or null when `pick` is outside 0..Count-1, which acts as
// a dismissed menu.
class MegaListPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // QApplication keeps references to argc and argv, so they are static and outlive it; an
        // existing instance is reused because other tests in the process may already have made
        // one.
        static int argc = 1;
        static char name[] = "popup_test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        // SetPopUpChooser hands back the chooser it replaces, and TearDown puts that one back so
        // later tests are unaffected.
        previous =
            MenuItem::SetPopUpChooser([this](const MenuItem::Ptr& menu, Integer, Integer) -> MenuItem::Ptr {
                std::vector<std::string> rows;
                for (Integer i = 0; i < menu->Count(); ++i)
                    rows.push_back(menu->Item(i)->Text().str());
                shown.push_back(rows);
                return pick >= 0 && pick < menu->Count() ? menu->Item(pick) : nullptr;
            });
    }
    void TearDown() override { MenuItem::SetPopUpChooser(previous); }

    MenuItem::PopUpChooser previous;
    std::vector<std::vector<std::string>> shown;
    Integer pick = -1;
};

TEST_F(MegaListPopupTest, ShowAnswersTheChosenIndexOrMinusOne) {
    MegaListPopup popup;
    auto options = std::make_shared<MegaListOptions>(Array<String>{"none", "www.a.example", "www.b.example"});
    pick = 1;
    EXPECT_EQ(popup.Show(options), 1);
    pick = -1;
    EXPECT_EQ(popup.Show(options), -1);
    // A second set replaces the rows of the first.
    pick = 0;
    EXPECT_EQ(popup.Show(std::make_shared<MegaListOptions>(Array<String>{"x"})), 0);
    // One entry per Show call so far, so shown[2] holds the rows of the third menu.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], (std::vector<std::string>{"x"}));
    // No options: nothing to choose.
    EXPECT_EQ(popup.Show(std::make_shared<MegaListOptions>()), -1);
}

TEST_F(MegaListPopupTest, EqualButForCaseReportsTheLaterIndex) {
    MegaListPopup popup;
    auto options = std::make_shared<MegaListOptions>(Array<String>{"Rank", "other", "rank"});
    pick = 0;
    // Index 0 ("Rank") is chosen, yet Show answers 2, the row of "rank".
    EXPECT_EQ(popup.Show(options), 2);
}

TEST_F(MegaListPopupTest, OptionsShareTheCallersArray) {
    Array<String> texts{"one"};
    auto options = std::make_shared<MegaListOptions>(texts);
    // "two" is appended after the options were built, and the menu still lists it.
    texts.Append("two");
    MegaListPopup popup;
    pick = 1;
    EXPECT_EQ(popup.Show(options), 1);
    EXPECT_EQ(shown.back(), (std::vector<std::string>{"one", "two"}));
}

} // namespace
