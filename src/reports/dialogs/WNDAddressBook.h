#pragma once
// WNDAddressBook: the contact picker, a floating palette over the user's
// address book: its groups ("All" first, then by name) in one list, the
// cards of the chosen group with their company in the other, narrowed by a
// search field on first and last name, and the count of cards shown. It only
// reads the address book and hands nothing back: each card row carries its
// card as the tag of column 0.
#include "app/WindowMenuWindow.h"
#include "framework/gui/Picture.h"

class HISearchField;
class MegaListbox;
class Splitter;
namespace fw {
class Graphics;
class RectControl;
class StaticText;
} // namespace fw

class WNDAddressBook : public WindowMenuWindow {
public:
    WNDAddressBook();
    // The open picker, or a new one (shown at once).
    static WNDAddressBook* Instance();

    static fw::String kcard();
    static fw::String kcards();
    static fw::String kAll();

    MegaListbox* LSTGroups = nullptr;
    fw::StaticText* txtTitle = nullptr;
    MegaListbox* LSTnames = nullptr;
    HISearchField* HISearchField1 = nullptr;
    fw::StaticText* lblCount = nullptr;
    Splitter* Splitter1 = nullptr;

protected:
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;

    void LSTGroups_Open();
    fw::Boolean LSTGroups_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column);
    void LSTGroups_Change();
    fw::Boolean LSTGroups_SortColumn(fw::Integer column);
    fw::Boolean LSTnames_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column);
    fw::Boolean LSTnames_SortColumn(fw::Integer column);
    void LSTnames_Open();
    void HISearchField1_Open();
    void HISearchField1_TextChanged();
    void HISearchField1_Cancel();
    void HISearchField1_MouseUp(fw::Integer x, fw::Integer y);
    void AddMenuHandlers();

    fw::Ref<fw::Picture> groupPic;
    fw::Ref<fw::Picture> contactPic;
    fw::Ref<fw::Picture> abPic;

private:
    void ListItems(const fw::String& filter);
    fw::RectControl* HadFocus = nullptr;
};
