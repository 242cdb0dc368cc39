#pragma once
// HISearchField: a native search field placed over a canvas. The canvas draws
// nothing: it reserves the place, and the field follows its frame and
// enabled state at every repaint. Text, selection, placeholder
// (DescriptiveText), cancel button, search icon and search menu are
// properties; the field's own events become Cancel, TextAccepted,
// TextChanged (also after every assignment of Text), MenuItemSelected
// (1-based), GotFocus and LostFocus. Visibility of the field follows
// SetVisible, not the canvas's Visible.
#include "framework/gui/Canvas.h"
#include "platform/search/MacMenu.h"

#include <functional>
#include <map>

class HISearchField : public fw::Canvas {
public:
    using Integer = fw::Integer;
    using Boolean = fw::Boolean;
    using String = fw::String;

    explicit HISearchField(fw::ControlParent parent);
    ~HISearchField() override;

    String Text();
    void Text(const String& text);
    String DescriptiveText();
    void DescriptiveText(const String& text);
    Boolean CancelButton();
    void CancelButton(Boolean v);
    Boolean SearchIcon();
    void SearchIcon(Boolean v);
    Integer SelStart();
    void SelStart(Integer v);
    Integer SelLength();
    void SelLength(Integer v);
    Boolean SetVisible() const { return mSetVisible; }
    void SetVisible(Boolean v);

    virtual void Menu(const MacMenu::Ptr& menu);
    virtual MacMenu::Ptr Menu();
    // Whether the field holds its window's keyboard focus.
    virtual Boolean HasFocus();
    // A click at (x, y) of the field; always True.
    virtual Boolean HandleClick(Integer x, Integer y);

    // The fields from their opening to their closing, by key.
    static const std::map<Integer, HISearchField*>& ObjectMap();
    // Routes a native event to the field registered under `key`: the
    // field's status, or -9874 when no open field has the key.
    static Integer ForwardCarbonEventToObject(Integer key, const void* event);
    // The native view (0 before opening or when refused).
    Integer ViewRef() const { return HISearchFieldRef; }

    std::function<void()> Cancel;
    std::function<void()> TextAccepted;
    std::function<void()> TextChanged;
    std::function<void(const MacMenu::Ptr& menu, Integer index)> MenuItemSelected;

protected:
    void Event_Open() override;
    void Event_Paint(fw::Graphics& g) override;
    void Event_Close() override;
    void Event_GotFocus() override;
    void Event_LostFocus() override;
    Boolean Event_MouseDown(Integer x, Integer y) override;

private:
    Integer CreateSearchField();
    void RegisterCarbonEventHandler();
    Integer HandleCarbonEvent(const void* event);
    Integer Key() const;

    Integer HISearchFieldRef = 0;
    Boolean mSetVisible = false;
};
