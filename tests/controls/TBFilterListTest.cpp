// The saved-filter pop-up: rows from the stored filters, tags, events.
#include "ControlsTestSupport.h"

#include "controls/TBFilterList.h"
#include "filters/FilterDetails.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableString.h"

#include <memory>
#include <string>
#include <vector>

using ctltest::HostWindow;

namespace {

// Builds a filter with only FIltername set.
std::shared_ptr<FilterDetails> Filter(const char* name) {
    auto f = std::make_shared<FilterDetails>();
    f->FIltername = name;
    return f;
}

// IncludeAddFilter is set before the host finishes opening. The Open log records ListCount, which
// shows the rows already exist when Open runs.
struct ListFixture {
    explicit ListFixture(bool includeAdd) {
        win = ctltest::OpenHost([&](HostWindow* w) {
            list = new TBFilterList(w);
            list->SetBounds(10, 10, 150, 22);
            list->IncludeAddFilter = includeAdd;
            list->Open = [this] { log.push_back("Open " + std::to_string(list->ListCount())); };
            list->Change = [this] { log.push_back("Change"); };
            list->UserChange = [this] { log.push_back("UserChange"); };
        });
    }
    ~ListFixture() { ctltest::CloseHost(win); }
    HostWindow* win = nullptr;
    TBFilterList* list = nullptr;
    std::vector<std::string> log;
};

// Each test starts from reset test preferences and resets them again afterwards, so stored
// "Filters" do not leak between tests.
class TBFilterListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::Reset();
        Preferences::TestSetup();
    }
    void TearDown() override { Preferences::Reset(); }
};

// With no stored filters the list has one row, or three with the add entry: the extra two are the
// separator and "Add Filter...", as the next test shows. Row 0 is selected with empty text, and
// Change comes before Open.
TEST_F(TBFilterListTest, WithoutStoredFilters) {
    for (bool includeAdd : {true, false}) {
        ListFixture f(includeAdd);
        EXPECT_EQ(f.list->ListCount(), includeAdd ? 3 : 1);
        EXPECT_EQ(f.list->ListIndex(), 0);
        EXPECT_EQ(f.list->text, fw::String(""));
        EXPECT_TRUE(f.list->HasMenu);
        EXPECT_EQ(f.log, (std::vector<std::string>{"Change", "Open " + std::to_string(includeAdd ? 3 : 1)}));
    }
}

// Three stored filters give six rows. A leading row comes first, the filters sit at rows 1 to 3
// tagged with the very same objects, the separator is at row 4, and "Add Filter..." is at row 5
// with an empty text tag.
TEST_F(TBFilterListTest, StoredFiltersBecomeRowsTaggedWithThemselves) {
    auto filters = std::make_shared<TransportableArray>();
    std::vector<std::shared_ptr<FilterDetails>> stored = {Filter("Top 10"), Filter("Lost"), Filter("New")};
    for (auto& f : stored)
        filters->Append(f);
    Preferences::SetObjectValue("Filters", filters);

    ListFixture f(true);
    ASSERT_EQ(f.list->ListCount(), 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.list->List(i + 1), stored[i]->FIltername);
        EXPECT_EQ(f.list->RowTag(i + 1).ObjectValue<FilterDetails>().get(), stored[i].get());
    }
    EXPECT_EQ(f.list->List(4), fw::String("-"));
    EXPECT_EQ(f.list->List(5), fw::String("Add Filter..."));
    EXPECT_EQ(f.list->RowTag(5).StringValue(), fw::String(""));

    // The next two menus are answered with row 2 and then row 5. Picking a filter raises
    // UserChange before Change, and picking the add entry leaves the selection on the last row.
    ctltest::ScriptedMenus menus({2, 5});
    f.log.clear();
    ctltest::Press(f.list, 5, 5);
    EXPECT_EQ(f.log, (std::vector<std::string>{"UserChange", "Change"}));
    EXPECT_TRUE(f.list->RowTag(f.list->ListIndex()).IsA<FilterDetails>());
    ctltest::Press(f.list, 5, 5);
    EXPECT_EQ(f.list->ListIndex(), f.list->ListCount() - 1);
}

// A stored value that is not an array leaves only the first row.
TEST_F(TBFilterListTest, StoredValuesOfTheWrongKind) {
    Preferences::SetObjectValue("Filters", std::make_shared<TransportableString>("not a list"));
    {
        ListFixture f(false);
        EXPECT_EQ(f.list->ListCount(), 1);
    }
    // A foreign element stops the filling; the rows before it stay.
    auto filters = std::make_shared<TransportableArray>();
    filters->Append(Filter("Kept"));
    filters->Append(std::make_shared<TransportableString>("foreign"));
    filters->Append(Filter("Never"));
    Preferences::SetObjectValue("Filters", filters);
    // Although the add entry is requested, only two rows remain, so neither the separator nor "Add
    // Filter..." is appended once filling stops.
    ListFixture f(true);
    EXPECT_EQ(f.list->ListCount(), 2);
    EXPECT_EQ(f.list->List(1), fw::String("Kept"));
}

} // namespace
