#pragma once
// WNDFilterWindow: the sheet in which a result filter is named, its columns
// chosen and ordered, its conditions stated row by row (joined by Any or All)
// and its grouping column picked. It stores nothing: the opener creates one
// per use, may load a saved filter with EditFilter, shows it modally, reads
// ButtonPressed and, on "OK", copies MySQL, Columns, GroupBy and FilterName
// into a FilterDetails, then closes it.
//
// Values go into the condition quoted (apostrophes doubled) and number
// operators take only the number read from the value, so a condition can
// never carry more SQL than the row states.
#include "controls/SmoothWindow.h"
#include "filters/WNDFilterWindow_BBAdd.h"
#include "filters/WNDFilterWindow_BBRemove.h"
#include "filters/WNDFilterWindow_lblDaysOld.h"
#include "filters/WNDFilterWindow_popCriteria.h"
#include "filters/WNDFilterWindow_popType.h"
#include "filters/WNDFilterWindow_txtContent.h"
#include "framework/gui/ControlArray.h"

class EnhancedPopup;
class FocusField;
class MegaListbox;
class SpellCheckEditField;
namespace fw {
class BevelButton;
class Canvas;
class ImageWell;
class PopupMenu;
class PushButton;
class Separator;
class StaticText;
} // namespace fw

class WNDFilterWindow : public SmoothWindow {
public:
    WNDFilterWindow();

    // Outcome, meaningful once the sheet has hidden itself.
    fw::String ButtonPressed;
    fw::String MySQL;
    fw::Boolean isEditing = false;
    fw::String Columns;
    fw::String FilterName;
    fw::String GroupBy;

    // Loads a saved filter into the form (once, before showing).
    void EditFilter(const fw::String& where, const fw::String& columns, const fw::String& groupBy,
                    const fw::String& name);
    // Inserts a criteria row directly below row `row`.
    void AddControl(fw::Integer row);
    // Removes criteria row `row` (its "-" button).
    void BBRemove_Action(fw::Integer row);
    void BBAdd_Action(fw::Integer row);
    // A column popup opened: its items get their kinds as row tags.
    void popCriteria_Open(fw::Integer row);
    // The row's operators, value mask and width follow the chosen column's kind.
    void popCriteria_Change(fw::Integer row);
    // An operator popup opened: the six text operators, the first selected.
    void popType_Open(fw::Integer row);
    // A days label opened: it leaves the criteria box for the window.
    void lblDaysOld_Open(fw::Integer row);
    // OK: builds the texts, or shows why it cannot.
    void PushButton1_Action();
    void PushButton2_Action();
    void BevelButton1_Action();
    void BevelButton2_Action();

    static fw::String kIsEqualTo();
    static fw::String kIsNotEqualTo();
    static fw::String kContains();
    static fw::String kDoesNotContains();
    static fw::String kBeginsWith();
    static fw::String kEndsWith();
    static fw::String kIsGreaterThan();
    static fw::String kIsLessThan();
    static fw::String kIsInTheNext();
    static fw::String kWasInTheLast();
    static fw::String kCreateMsg();
    static fw::String kFollowingCriteriaMsg();
    static fw::String kNewFilterName();

    SpellCheckEditField* txtFilterName = nullptr;
    MegaListbox* LSTColumns = nullptr;
    fw::BevelButton* BevelButton1 = nullptr;
    fw::BevelButton* BevelButton2 = nullptr;
    MegaListbox* LStToShow = nullptr;
    fw::ImageWell* ImageWellBack = nullptr;
    fw::ControlArray<WNDFilterWindow_popCriteria> popCriteria;
    fw::ControlArray<WNDFilterWindow_popType> popType;
    fw::ControlArray<WNDFilterWindow_txtContent> txtContent;
    fw::ControlArray<WNDFilterWindow_lblDaysOld> lblDaysOld;
    fw::ControlArray<WNDFilterWindow_BBRemove> BBRemove;
    fw::ControlArray<WNDFilterWindow_BBAdd> BBAdd;
    fw::StaticText* StaticText1 = nullptr;
    fw::PopupMenu* popAnyAll = nullptr;
    fw::StaticText* StaticText2 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    fw::Canvas* Canvas1 = nullptr;
    fw::StaticText* StaticText3 = nullptr;
    fw::Separator* Separator1 = nullptr;
    fw::StaticText* StaticText4 = nullptr;
    fw::StaticText* StaticText5 = nullptr;
    EnhancedPopup* popGroupBY = nullptr;

    static constexpr fw::Integer kRowPitch = 30;

protected:
    // Tab moves between the criteria value fields (Shift: upwards).
    fw::Boolean Event_KeyDown(const fw::String& key) override;
    // The value field that had the focus gets it back.
    void Event_Activate() override;

private:
    // The value field holding the focus; nullptr when none does.
    FocusField* FocusedValueField();
    // The value field of the row standing highest.
    FocusField* TopValueField();
    // The design row, number 0, with its staggered tops.
    void MakeDesignRow();
    void MoveColumn(MegaListbox* from, MegaListbox* to);
    void EnableMoveButtons();
    // Moves every control whose top is at least `from` by `delta`.
    void ShiftControls(fw::Integer from, fw::Integer delta);
};
