#pragma once
// fw::BevelButton: a flat button with caption and icon, an optional pressed
// look (Value) and an optional menu: with rows, a press shows the menu and a
// chosen row sets MenuValue and raises Action. It never takes the focus.
#include "TextControl.h"

#include <QImage>
#include <vector>

class QToolButton;

namespace fw {

class BevelButton : public TextControl {
public:
    enum IconAlignKind : Integer {
        IconAlignNone = 0,
        IconAlignCenter = 1,
        IconAlignLeft = 2,
        IconAlignRight = 3
    };

    explicit BevelButton(ControlParent parent);

    String Caption() const;
    void Caption(const String& text);
    QImage Icon() const { return m_icon; }
    void Icon(const QImage& image);
    Integer IconAlign() const { return m_iconAlign; }
    void IconAlign(Integer v);
    // Pressed look (sticky buttons).
    Boolean Value() const;
    void Value(Boolean v);

    void AddRow(const String& text);
    void AddSeparator();
    void DeleteAllRows();
    Integer MenuCount() const { return static_cast<Integer>(m_rows.size()); }
    // The row chosen from the menu (-1 none).
    Integer MenuValue() const { return m_menuValue; }
    void MenuValue(Integer v) { m_menuValue = v; }

    void Push();
    std::function<void()> Action;

protected:
    virtual void Event_Action();

private:
    QToolButton* Button() const;
    void Pressed();
    QImage m_icon;
    Integer m_iconAlign = IconAlignNone;
    std::vector<String> m_rows;
    Integer m_menuValue = -1;
};

} // namespace fw
