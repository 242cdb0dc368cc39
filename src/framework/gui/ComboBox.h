#pragma once
// fw::ComboBox: an editable text with a list of choices. Change follows every
// change of the text, typed, picked or set by code.
#include "TextControl.h"

#include <vector>

class QComboBox;

namespace fw {

class ComboBox : public TextControl {
public:
    explicit ComboBox(ControlParent parent);

    void AddRow(const String& text);
    void DeleteAllRows();
    Integer ListCount() const;
    String List(Integer row) const;
    // The row whose text is shown, -1 when the text matches none.
    Integer ListIndex() const;
    void ListIndex(Integer row);
    String Text() const;
    void Text(const String& text);

    std::function<void()> Change;

protected:
    virtual void Event_Change();

private:
    QComboBox* Combo() const;
};

} // namespace fw
