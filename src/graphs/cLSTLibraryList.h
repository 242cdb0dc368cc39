#pragma once
// cLSTLibraryList: a list whose rows fall into groups. A header row (its
// first-cell tag is the text "header", any case) names a group: it is shown
// in capitals, bold with a light shadow, and can be neither selected nor
// clicked; the rows below it up to the next header are the group's items.
// A row's indent is the alignment offset of its first cell (headers 10,
// items added here 20).
//
// The class draws every cell's text itself (in every column, the row's
// first-cell text) and keeps Open, Change, DoubleClick and the paint events
// for itself; it raises Open, Change, ItemClicked and ItemDoubleClicked.
#include "controls/lists/MegaListbox.h"

#include <functional>
#include <vector>

class cLSTLibraryList : public MegaListbox {
public:
    explicit cLSTLibraryList(fw::ControlParent parent);

    // The selection gradient of the list (the owner keeps the base's gradient off).
    static constexpr fw::Color kSelectionGradientEnd{0x0276D7};
    static constexpr fw::Color kSelectionGradientStart{0x50ABE9};
    static constexpr fw::Color kSelectionGradientTop{0x0F91E0};

    // Appends an item (indent 20); with `intoTopGroup`, at the end of the
    // group that begins at the top instead.
    void addItem(const String& text, Boolean intoTopGroup);
    // Removes the row when it exists.
    void removeItem(Integer row);
    void AddHeader(const String& text);
    Boolean IsHeader(Integer row);
    // Inserts below the first header whose text matches (case ignored);
    // nothing without a match.
    void AddToHeader(const String& header, const String& item);
    void AddToHeader(const String& header, const std::vector<String>& items);
    void RemoveSingleRow(Integer row);
    void doEditCell(Integer row, Integer column);

    // Events to the owner beyond the base's (Open and Change keep their slots).
    std::function<void(Integer row)> ItemDoubleClicked;
    std::function<void(Integer row)> ItemClicked;

    Integer LastSelected() const { return LastSelectedIndex; }

protected:
    void Event_Open() override;
    void Event_Change() override;
    void Event_DoubleClick(Integer row) override;
    Boolean Event_MouseDown(Integer x, Integer y) override;
    void Event_MouseDrag(Integer x, Integer y) override {}
    void Event_Close() override {}
    void Event_PreBackGroundPaint(fw::Graphics& g, Integer row, Integer column) override;
    Boolean Event_CellBackgroundPaint(fw::Graphics& g, Integer row, Integer column) override;
    Boolean Event_CellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x, Integer y) override;

private:
    // Kept here: they never reach the owner.
    using fw::Listbox::CellBackgroundPaint;
    using fw::Listbox::CellTextPaint;
    using MegaListbox::DoubleClick;
    using MegaListbox::PreBackGroundPaint;

    // The first header whose text matches; -1 when none.
    Integer FindHeader(const String& header);

    Integer LastSelectedIndex = -1;
};
