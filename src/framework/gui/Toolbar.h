#pragma once
// fw::Toolbar: a window's toolbar (text under icons). The window owns it.
// Items raise Action(item); a selectable item is checked exclusively.
#include "ToolItem.h"

#include <functional>
#include <memory>
#include <vector>

class QToolBar;
class QWidget;
class QActionGroup;

namespace fw {

class Window;

class Toolbar {
public:
    explicit Toolbar(fw::Window* window);
    virtual ~Toolbar();
    Toolbar(const Toolbar&) = delete;
    Toolbar& operator=(const Toolbar&) = delete;

    String Name() const { return m_name; }
    void Name(const String& v) { m_name = v; }

    // Appends `item` (the toolbar takes it).
    ToolItem* Append(std::unique_ptr<ToolItem> item);
    ToolItem* Append(const String& name, const String& caption, Integer style = ToolItem::PushButton);
    Integer Count() const { return static_cast<Integer>(m_items.size()); }
    ToolItem* Item(Integer index) const; // OutOfBoundsException when out of range
    // By name (case-insensitive); nullptr when missing.
    ToolItem* Item(const String& name) const;
    // Selects a selectable item and raises Action for it, as a click does.
    void SetSelected(ToolItem* item);
    // Presses an item as a click does.
    void Press(ToolItem* item);

    Boolean Visible() const { return m_visible; }
    void Visible(Boolean v);
    fw::Window* Window() const { return m_window; }
    QWidget* Widget() const;

    std::function<void()> Open;
    std::function<void(ToolItem* item)> Action;

    void RaiseOpen();

protected:
    virtual void Event_Open();
    virtual void Event_Action(ToolItem* item);

private:
    friend class ToolItem;
    void Sync(ToolItem* item);
    fw::Window* m_window;
    QToolBar* m_bar;
    QActionGroup* m_group;
    String m_name;
    std::vector<std::unique_ptr<ToolItem>> m_items;
    bool m_visible = true;
    bool m_opened = false;
};

} // namespace fw
