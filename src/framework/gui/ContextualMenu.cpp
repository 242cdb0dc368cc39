/*
 * Keeps the rows as plain strings and builds a fresh MenuItem tree from them on each Open, so row
 * edits between openings show up; the chosen row's text goes through Event_Action to Action.
 */
#include "ContextualMenu.h"

#include "MenuItem.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Unhandled.h"

#include <QCursor>

namespace fw {

ContextualMenu::ContextualMenu(fw::Window* window) : Control(window) {}

String ContextualMenu::List(Integer index) const {
    if (index < 0 || index >= ListCount())
        throw OutOfBoundsException("ContextualMenu.List index out of range");
    return m_rows[static_cast<size_t>(index)];
}

void ContextualMenu::Open() {
    const QPoint p = QCursor::pos();
    Open(p.x(), p.y());
}

void ContextualMenu::Open(Integer x, Integer y) {
    // An empty menu shows nothing and raises nothing.
    if (m_rows.empty()) return;
    auto base = std::make_shared<MenuItem>();
    for (const String& text : m_rows)
        base->Append(std::make_shared<MenuItem>(text));
    MenuItem::Ptr hit = base->PopUp(x, y);
    // Null means the menu was dismissed; neither that nor a separator row raises Action.
    if (!hit || hit->IsSeparator()) return;
    const String text = hit->Text();
    Guarded([&] { Event_Action(text); });
}

void ContextualMenu::Event_Action(const String& itemText) {
    if (Action) Action(itemText);
}

} // namespace fw
