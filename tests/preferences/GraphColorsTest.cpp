/*
 * Checks how the graph palette moves between MGlobals::GraphColors and the Graph_Colors
 * preference. When no palette is stored, LoadGraphColors uses a built-in 13-colour list without
 * storing it. When an empty array is stored, the same list is filled in and the array is kept. A
 * stored array gives its colours in order and skips other items, and SaveGraphColors stores a new
 * array that survives a save and a reload from disk. Each test starts with an empty store and an
 * empty palette, because both are global state shared by every test.
 */
#include "preferences/GraphColors.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableColor.h"
#include "preferences/TransportableString.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

class GraphColorsTest : public ::testing::Test {
protected:
    // The preference store and the palette both outlive a test, so each one is cleared here.
    void SetUp() override {
        Preferences::Reset();
        MGlobals::GraphColors().Clear();
    }
    void TearDown() override { Preferences::Reset(); }

    // Answers nil when the key is absent or holds something that is not an array.
    static TransportableArray* Stored() {
        return dynamic_cast<TransportableArray*>(
            Preferences::ObjectValue(PreferenceKeys::Graph_Colors).get());
    }
};

} // namespace

TEST_F(GraphColorsTest, WithoutAStoredPaletteTheBuiltInOneIsUsedButNotStored) {
    MGlobals::LoadGraphColors();
    auto& colors = MGlobals::GraphColors();
    ASSERT_EQ(colors.Count(), 13);
    EXPECT_EQ(colors[0], RGB(64, 113, 172));
    // Entries 6 and 7 of the built-in palette are the same colour, so the palette may contain
    // repeats.
    EXPECT_EQ(colors[6], colors[7]);
    EXPECT_EQ(colors[12], RGB(76, 0, 85));
    EXPECT_FALSE(Preferences::MyDict()->HasKey(PreferenceKeys::Graph_Colors));
}

TEST_F(GraphColorsTest, AnEmptyStoredArrayIsFilledAndKept) {
    // An empty stored array counts as a palette that needs filling: both the global list and the
    // stored array end up with 13 colours.
    Preferences::SetObjectValue(PreferenceKeys::Graph_Colors, New<TransportableArray>());
    MGlobals::LoadGraphColors();
    EXPECT_EQ(MGlobals::GraphColors().Count(), 13);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->Count(), 13);
}

TEST_F(GraphColorsTest, AStoredPaletteIsUsedInOrderSkippingOtherItems) {
    auto a = New<TransportableArray>();
    a->Append(New<TransportableColor>(RGB(1, 2, 3)));
    a->Append(New<TransportableString>("not a colour"));
    a->Append(New<TransportableColor>(RGB(4, 5, 6)));
    // The text item and the nil entry are skipped rather than turned into default colours, so five
    // entries give three colours.
    a->Append(nullptr);
    a->Append(New<TransportableColor>(RGB(7, 8, 9)));
    Preferences::SetObjectValue(PreferenceKeys::Graph_Colors, a);
    MGlobals::LoadGraphColors();
    auto& colors = MGlobals::GraphColors();
    ASSERT_EQ(colors.Count(), 3);
    EXPECT_EQ(colors[0], RGB(1, 2, 3));
    EXPECT_EQ(colors[2], RGB(7, 8, 9));
}

TEST_F(GraphColorsTest, SaveStoresANewArrayThatLoadsBack) {
    MGlobals::GraphColors().Append(RGB(10, 20, 30));
    MGlobals::GraphColors().Append(RGB(40, 50, 60));
    MGlobals::SaveGraphColors();
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->Count(), 2);
    // Saving, resetting and loading sends the palette through the file on disk, not just through
    // the in-memory store.
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reset();
    Preferences::Load();
    MGlobals::GraphColors().Clear();
    MGlobals::LoadGraphColors();
    ASSERT_EQ(MGlobals::GraphColors().Count(), 2);
    EXPECT_EQ(MGlobals::GraphColors()[1], RGB(40, 50, 60));
}
