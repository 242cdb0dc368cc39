#pragma once
// fw::PopupMenu: a pop-up menu of rows. ListIndex is -1 when no row is chosen;
// setting it to another row raises Change at once. A pick by the user raises
// UserSelected, then Change; changes made by code raise Change only.
#include "TextControl.h"
#include "framework/core/Variant.h"

#include <vector>

class QComboBox;

namespace fw {

class PopupMenu : public TextControl {
public:
    explicit PopupMenu(ControlParent parent);

    void AddRow(const String& text);
    void AddRow(const String& text, const Variant& tag);
    void AddRows(const std::vector<String>& texts);
    void AddSeparator();
    void InsertRow(Integer row, const String& text);
    void RemoveRow(Integer row);
    void DeleteAllRows();
    Integer ListCount() const;
    String List(Integer row) const;
    void List(Integer row, const String& text);
    Variant RowTag(Integer row) const;
    void RowTag(Integer row, const Variant& tag);

    Integer ListIndex() const { return m_index; }
    void ListIndex(Integer row);
    // The chosen row's text ("" when none).
    String Text() const;

    std::function<void()> Change;
    std::function<void()> UserSelected;

protected:
    virtual void Event_Change();
    virtual void Event_UserSelected();

private:
    QComboBox* Combo() const;
    void CheckRow(Integer row) const;
    void SyncIndex(); // after rows changed under the chosen one
    Integer m_index = -1;
    std::vector<Variant> m_tags;
};

} // namespace fw
