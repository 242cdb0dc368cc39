#pragma once
// fw::ContextualMenu: a pop-up menu of text rows that a window owns. Open shows
// it modally at the pointer; the chosen row's text goes to Action before Open
// returns. Nothing is raised when the menu is dismissed.
#include "Control.h"

#include <functional>
#include <vector>

namespace fw {

class ContextualMenu : public Control {
public:
    explicit ContextualMenu(fw::Window* window);

    void DeleteAllRows() { m_rows.clear(); }
    void AddRow(const String& text) { m_rows.push_back(text); }
    void AddSeparator() { m_rows.push_back(String("-")); }
    Integer ListCount() const { return static_cast<Integer>(m_rows.size()); }
    String List(Integer index) const; // OutOfBoundsException when out of range

    // Shows the rows at the pointer (or at global x, y); modal.
    void Open();
    void Open(Integer x, Integer y);

    // Event: the text of the row chosen.
    std::function<void(const String& itemText)> Action;

protected:
    virtual void Event_Action(const String& itemText);

private:
    std::vector<String> m_rows;
};

} // namespace fw
