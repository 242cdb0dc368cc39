/*
 * A ToolItem keeps its state in plain fields. Once the item belongs to a toolbar, each setter
 * calls Toolbar::Sync, which copies that state onto the item's QAction. Toolbar owns its items and
 * a QToolBar. Append gives each item an action that fits its style and wires clicks to
 * Event_Action. Appending an item or changing visibility resizes the window so that its content
 * area keeps its size while the chrome height changes.
 */
#include "Toolbar.h"

#include "Window.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Unhandled.h"

#include <QAction>
#include <QActionGroup>
#include <QPixmap>
#include <QSizePolicy>
#include <QToolBar>

namespace fw {

ToolItem::ToolItem(const String& name, const String& caption, Integer style)
    : m_name(name), m_caption(caption), m_style(style) {}

void ToolItem::Caption(const String& v) {
    m_caption = v;
    if (m_toolbar) m_toolbar->Sync(this);
}
void ToolItem::Enabled(Boolean v) {
    m_enabled = v;
    if (m_toolbar) m_toolbar->Sync(this);
}
void ToolItem::HelpTag(const String& v) {
    m_helpTag = v;
    if (m_toolbar) m_toolbar->Sync(this);
}
void ToolItem::Icon(const QImage& image) {
    m_icon = image;
    if (m_toolbar) m_toolbar->Sync(this);
}
Boolean ToolItem::Pushed() const {
    // Selecting one item of a group unchecks the others in Qt: read it from there.
    return (m_action && m_action->isCheckable()) ? m_action->isChecked() : m_pushed;
}

void ToolItem::Pushed(Boolean v) {
    m_pushed = v;
    if (m_toolbar) m_toolbar->Sync(this);
}

Toolbar::Toolbar(fw::Window* window)
    : m_window(window), m_bar(new QToolBar), m_group(new QActionGroup(m_bar)) {
    m_bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_group->setExclusive(true);
    // The window reparents the bar widget and makes room for it.
    if (m_window) m_window->SetToolbar(this);
}

Toolbar::~Toolbar() {
    delete m_bar;
}

QWidget* Toolbar::Widget() const {
    return m_bar;
}

ToolItem* Toolbar::Append(std::unique_ptr<ToolItem> item) {
    ToolItem* it = item.get();
    // The back pointer is set first, so Sync below and later setters can reach this toolbar.
    it->m_toolbar = this;
    m_items.push_back(std::move(item));
    switch (it->m_style) {
    case ToolItem::Separator:
        // Separators and spacers still get an action, but Sync skips them and they are never
        // connected.
        it->m_action = m_bar->addSeparator();
        break;
    case ToolItem::Space:
    case ToolItem::FlexibleSpace: {
        auto* spacer = new QWidget;
        if (it->m_style == ToolItem::FlexibleSpace)
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        else
            spacer->setFixedWidth(16);
        it->m_action = m_bar->addWidget(spacer);
        break;
    }
    default: {
        it->m_action = m_bar->addAction(QString());
        // Toggle buttons check on their own; selectable items join the exclusive group, so
        // checking one unchecks the rest.
        if (it->m_style == ToolItem::ToggleButton) it->m_action->setCheckable(true);
        if (it->m_style == ToolItem::Selectable) {
            it->m_action->setCheckable(true);
            m_group->addAction(it->m_action);
        }
        // m_pushed is updated before Event_Action runs, so a handler and any later Sync see the
        // new checked state.
        QObject::connect(it->m_action, &QAction::triggered, m_bar, [this, it](bool checked) {
            if (it->m_style == ToolItem::ToggleButton || it->m_style == ToolItem::Selectable)
                it->m_pushed = checked;
            Guarded([this, it] { Event_Action(it); });
        });
        break;
    }
    }
    Sync(it);
    // Passing the current content size back makes the window add the new toolbar height, rather
    // than shrinking the content area.
    if (m_window) m_window->SetContentSize(m_window->Width(), m_window->Height());
    return it;
}

ToolItem* Toolbar::Append(const String& name, const String& caption, Integer style) {
    return Append(std::make_unique<ToolItem>(name, caption, style));
}

ToolItem* Toolbar::Item(Integer index) const {
    if (index < 0 || index >= Count()) throw OutOfBoundsException("Toolbar.Item index out of range");
    return m_items[index].get();
}

ToolItem* Toolbar::Item(const String& name) const {
    // Returns the first item whose name matches; later items with the same name are never found.
    for (auto& it : m_items)
        if (it->m_name == name) return it.get();
    return nullptr;
}

void Toolbar::Sync(ToolItem* it) {
    QAction* a = it->m_action;
    // Separators and spacers have no text, state or icon to copy.
    if (!a || it->m_style == ToolItem::Separator || it->m_style == ToolItem::Space ||
        it->m_style == ToolItem::FlexibleSpace)
        return;
    a->setText(QString::fromStdString(it->m_caption.str()));
    a->setEnabled(it->m_enabled);
    a->setToolTip(QString::fromStdString(it->m_helpTag.str()));
    // Only a non-null image is set as the icon.
    if (!it->m_icon.isNull()) a->setIcon(QIcon(QPixmap::fromImage(it->m_icon)));
    if (a->isCheckable()) a->setChecked(it->m_pushed);
}

void Toolbar::SetSelected(ToolItem* item) {
    if (!item) return;
    item->Pushed(true);
    // setChecked does not emit triggered, so Action is raised here by hand. Pushed(true) checks
    // the item through Sync, and the exclusive group unchecks the others.
    Guarded([this, item] { Event_Action(item); });
}

void Toolbar::Press(ToolItem* item) {
    // trigger() goes through the same triggered connection as a click, so it also toggles a
    // checkable item and raises Action.
    if (item && item->m_action) item->m_action->trigger();
}

void Toolbar::Visible(Boolean v) {
    m_visible = v;
    m_bar->setVisible(v);
    // Showing or hiding the bar changes the chrome height, so the window is resized to keep its
    // content area.
    if (m_window) m_window->SetContentSize(m_window->Width(), m_window->Height());
}

void Toolbar::RaiseOpen() {
    // Open is raised at most once per toolbar.
    if (m_opened) return;
    m_opened = true;
    Guarded([this] { Event_Open(); });
}

void Toolbar::Event_Open() {
    if (Open) Open();
}

void Toolbar::Event_Action(ToolItem* item) {
    if (Action) Action(item);
}

} // namespace fw
