/*
 * Wraps a QToolButton as a flat button that never takes the focus. A click goes to Pressed, which
 * either raises Action at once or, when rows were added, first pops up a menu of them and records
 * the chosen row in MenuValue. The caption, the icon and IconAlign together decide the tool button
 * style, so the icon and alignment setters re-derive it.
 */
#include "BevelButton.h"

#include "framework/core/Unhandled.h"

#include <QMenu>
#include <QPixmap>
#include <QToolButton>

namespace fw {

BevelButton::BevelButton(ControlParent parent) : TextControl(parent, new QToolButton) {
    Button()->setFocusPolicy(Qt::NoFocus);
    Button()->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SetBounds(0, 0, 60, 22);
    QObject::connect(Button(), &QToolButton::clicked, Button(), [this] { Pressed(); });
}

QToolButton* BevelButton::Button() const {
    return static_cast<QToolButton*>(Widget());
}

String BevelButton::Caption() const {
    return String(Button()->text().toStdString());
}
void BevelButton::Caption(const String& text) {
    Button()->setText(QString::fromStdString(text.str()));
}

// The icon size follows the image, and the style is re-derived because a null image must fall back
// to text only.
void BevelButton::Icon(const QImage& image) {
    m_icon = image;
    Button()->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    Button()->setIconSize(image.size());
    IconAlign(m_iconAlign);
}

void BevelButton::IconAlign(Integer v) {
    m_iconAlign = v;
    if (m_icon.isNull())
        Button()->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else if (Caption().empty() || v == IconAlignCenter)
        Button()->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        Button()->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

Boolean BevelButton::Value() const {
    return Button()->isChecked();
}

void BevelButton::Value(Boolean v) {
    // Making the button checkable here turns it into a sticky button from the first use of Value.
    Button()->setCheckable(true);
    Button()->setChecked(v);
}

void BevelButton::AddRow(const String& text) {
    m_rows.push_back(text);
}
void BevelButton::AddSeparator() {
    m_rows.push_back("-");
}

void BevelButton::DeleteAllRows() {
    m_rows.clear();
    m_menuValue = -1;
}

void BevelButton::Pressed() {
    if (m_rows.empty()) return Push();
    QMenu menu;
    std::vector<QAction*> actions;
    for (const String& r : m_rows) {
        if (r.ExactEquals("-"))
            actions.push_back(menu.addSeparator());
        else
            actions.push_back(menu.addAction(QString::fromStdString(r.str())));
    }
    // The menu opens just below the button's lower-left corner; a dismissed menu answers null and
    // raises nothing.
    QAction* chosen = menu.exec(Button()->mapToGlobal(QPoint(0, Button()->height())));
    if (!chosen) return;
    // Separators get actions too, so indexes match the rows: with rows A, -, B, choosing B sets
    // MenuValue to 2.
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == chosen) m_menuValue = static_cast<Integer>(i);
    Push();
}

void BevelButton::Push() {
    Guarded([this] { Event_Action(); });
}

void BevelButton::Event_Action() {
    if (Action) Action();
}

} // namespace fw
