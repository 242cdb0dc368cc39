#pragma once
// One item of a window's toolbar.
#include "framework/core/String.h"

#include <QImage>

class QAction;

namespace fw {

class Toolbar;

class ToolItem {
public:
    enum StyleKind : Integer {
        PushButton = 0,
        ToggleButton = 1,
        Separator = 2,
        Space = 3,
        FlexibleSpace = 4,
        // One of a group of exclusive items: selecting it checks it and unchecks the others.
        Selectable = 5
    };

    explicit ToolItem(const String& name = String(), const String& caption = String(),
                      Integer style = PushButton);
    // Items may be subclassed; the toolbar deletes them through this base.
    virtual ~ToolItem() = default;

    String Name() const { return m_name; }
    void Name(const String& v) { m_name = v; }
    String Caption() const { return m_caption; }
    void Caption(const String& v);
    Integer Style() const { return m_style; }
    Boolean Enabled() const { return m_enabled; }
    void Enabled(Boolean v);
    String HelpTag() const { return m_helpTag; }
    void HelpTag(const String& v);
    QImage Icon() const { return m_icon; }
    void Icon(const QImage& image);
    // Toggle and selectable items: pressed or selected.
    Boolean Pushed() const;
    void Pushed(Boolean v);
    fw::Toolbar* Toolbar() const { return m_toolbar; }
    QAction* Action() const { return m_action; }

private:
    friend class fw::Toolbar;
    String m_name, m_caption, m_helpTag;
    Integer m_style;
    Boolean m_enabled = true, m_pushed = false;
    QImage m_icon;
    fw::Toolbar* m_toolbar = nullptr;
    QAction* m_action = nullptr;
};

} // namespace fw
