/*
 * Implements search field views as QLineEdit subclasses placed on a framework window's content
 * widget. The views are addressed by HIViewRef numbers, counting up from 0x2000, through a
 * process-wide map of QPointers, so a widget deleted along with its window shows up as null. Edit
 * then drops that map entry, and every call answers errInvalidView. Clicks on the icon and the
 * cancel button, edits, Return, focus changes and search-menu choices become SearchFieldEvent
 * values passed to the one handler installed for each view. The field retains its search menu and
 * releases it when the menu is replaced or the field is destroyed.
 */
#include "macos/SearchField.h"

#include "framework/gui/Window.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <map>

namespace macos {

namespace {

constexpr Integer noErr = 0;
// Answered for an unknown or destroyed view, and by HISearchFieldCreate for an unusable window.
constexpr Integer errInvalidView = -30581; // errInvalidWindowRef of views

class SearchLineEdit;

struct ViewRecord {
    QPointer<SearchLineEdit> edit;
};

std::map<HIViewRef, ViewRecord>& Views() {
    static std::map<HIViewRef, ViewRecord> views;
    return views;
}
HIViewRef g_nextView = 0x2000;
// When non-zero, HISearchFieldCreate fails with this status without creating anything;
// SetSearchFieldCreateStatus sets it.
Integer g_createStatus = 0;

// Drawn at run time as a circle with a short handle on a transparent 16x16 pixmap.
QIcon MagnifierIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1.6));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.drawLine(QPointF(9, 9), QPointF(14, 14));
    return QIcon(pm);
}

class SearchLineEdit : public QLineEdit {
public:
    // The actions are children of the edit, so they are deleted with it. They only show up in the
    // field once Attributes adds them.
    explicit SearchLineEdit(QWidget* parent) : QLineEdit(parent) {
        setAttribute(Qt::WA_MacShowFocusRect, false);
        m_icon = new QAction(MagnifierIcon(), QString(), this);
        m_cancel = new QAction(style()->standardIcon(QStyle::SP_LineEditClearButton), QString(), this);
        connect(m_icon, &QAction::triggered, this, [this] { OpenMenu(); });
        connect(m_cancel, &QAction::triggered, this, [this] { Send({SearchFieldEvent::CancelClicked}); });
        // Qt emits textEdited only for user edits, not for setText, so SetSearchFieldText sends no
        // TextDidChange event.
        connect(this, &QLineEdit::textEdited, this, [this] { Send({SearchFieldEvent::TextDidChange}); });
        connect(this, &QLineEdit::returnPressed, this, [this] { Send({SearchFieldEvent::TextAccepted}); });
    }
    ~SearchLineEdit() override {
        if (m_menu) ReleaseMenu(m_menu);
    }
    void Attributes(fw::UInt32 a) {
        m_attributes = a;
        // Both actions are removed first, so repeated calls never add one twice, and only the
        // attribute bits decide which actions are shown.
        removeAction(m_icon);
        removeAction(m_cancel);
        if (a & kHISearchFieldAttributesSearchIcon) addAction(m_icon, QLineEdit::LeadingPosition);
        if (a & kHISearchFieldAttributesCancel) addAction(m_cancel, QLineEdit::TrailingPosition);
    }
    fw::UInt32 Attributes() const { return m_attributes; }
    void Menu(MenuRef m) {
        // The new menu is retained before the old one is released, so setting the same menu again
        // keeps its count.
        if (m) RetainMenu(m);
        if (m_menu) ReleaseMenu(m_menu);
        m_menu = m;
    }
    MenuRef Menu() const { return m_menu; }
    bool Focused() const { return m_focused; }
    void Send(const SearchFieldEvent& e) {
        if (m_handler) m_handler(e);
    }
    void OpenMenu() {
        if (!m_menu) return;
        // The menu opens at the field's bottom-left corner, in global coordinates.
        const QPoint at = mapToGlobal(QPoint(0, height()));
        const Integer result = PopUpMenuSelect(m_menu, at.y(), at.x(), 1);
        if (result == 0) return;
        // The high 16 bits hold the menu id and the low 16 bits the item, so 0x00800003 gives id
        // 128 and item 3.
        const Integer id = static_cast<Integer>(static_cast<fw::UInt32>(result) >> 16);
        const Integer item = static_cast<Integer>(result & 0xFFFF);
        SearchFieldEvent e{SearchFieldEvent::MenuCommand};
        // The chosen item may sit in a submenu, so the id is looked up through the whole tree. If
        // no menu has that id, no event is sent.
        e.menu = FindById(m_menu, id, 0);
        e.menuItem = item;
        if (e.menu) Send(e);
    }
    // These members are public so the free functions below can install the handler and trigger the
    // actions.
    SearchFieldHandler m_handler;
    QAction* m_cancel;
    QAction* m_icon;

protected:
    void focusInEvent(QFocusEvent* e) override {
        SearchFieldEvent ev{SearchFieldEvent::SetFocusPart};
        ev.part = kControlEditTextPart;
        Send(ev); // the focus is reported before the field holds it
        m_focused = true;
        QLineEdit::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        SearchFieldEvent ev{SearchFieldEvent::SetFocusPart};
        ev.part = kControlFocusNoPart;
        Send(ev);
        // The state changes after the handler has run, so the handler still sees the field as
        // focused.
        m_focused = false;
        QLineEdit::focusOutEvent(e);
    }

private:
    static MenuRef FindById(MenuRef menu, Integer id, int depth) {
        // The depth limit of 16 stops the search on menus that contain themselves.
        if (!menu || depth > 16) return 0;
        // Only the low 16 bits of the id are compared, matching the id that PopUpMenuSelect packs
        // into its result.
        if ((GetMenuID(menu) & 0xFFFF) == id) return menu;
        for (Integer i = 1; i <= CountMenuItems(menu); ++i) {
            MenuRef sub = 0;
            GetMenuItemHierarchicalMenu(menu, i, sub);
            if (MenuRef found = FindById(sub, id, depth + 1)) return found;
        }
        return 0;
    }
    fw::UInt32 m_attributes = 0;
    MenuRef m_menu = 0;
    bool m_focused = false;
};

SearchLineEdit* Edit(HIViewRef view) {
    auto it = Views().find(view);
    if (it == Views().end()) return nullptr;
    // The QPointer becomes null once the widget is deleted, and its stale entry is removed here.
    if (!it->second.edit) {
        Views().erase(it);
        return nullptr;
    }
    return it->second.edit;
}

} // namespace

Integer HISearchFieldCreate(fw::Window* window, Integer left, Integer top, Integer width, Integer height,
                            fw::UInt32 attributes, MenuRef searchMenu, const fw::String& descriptiveText,
                            HIViewRef& view) {
    view = 0;
    // Checked before the window, with `view` already set to 0.
    if (g_createStatus != 0) return g_createStatus;
    if (!window || window->IsClosed() || !window->ContentWidget()) return errInvalidView;
    // The widget is parented to the content widget, so it is deleted along with the window's
    // contents.
    auto* edit = new SearchLineEdit(window->ContentWidget());
    edit->setGeometry(left, top, width, height);
    edit->setPlaceholderText(QString::fromUtf8(descriptiveText.c_str()));
    edit->Attributes(attributes);
    edit->Menu(searchMenu);
    // The field is created hidden; HIViewSetVisible shows it.
    edit->hide();
    view = g_nextView++;
    Views()[view] = ViewRecord{edit};
    return noErr;
}

void SetSearchFieldCreateStatus(Integer status) {
    g_createStatus = status;
}

Integer InstallSearchFieldHandler(HIViewRef view, SearchFieldHandler handler) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    e->m_handler = std::move(handler);
    return noErr;
}

Integer HIViewSetFrame(HIViewRef view, Integer left, Integer top, Integer width, Integer height) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    e->setGeometry(left, top, width, height);
    // Raised so the field stays above its sibling widgets after it moves.
    e->raise();
    return noErr;
}

Integer HIViewSetVisible(HIViewRef view, fw::Boolean visible) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    e->setVisible(visible);
    if (visible) e->raise();
    return noErr;
}

Integer HIViewSetEnabled(HIViewRef view, fw::Boolean enabled) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    e->setEnabled(enabled);
    return noErr;
}

Integer GetSearchFieldText(HIViewRef view, fw::String& text) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    text = fw::String(e->text().toStdString());
    return noErr;
}

Integer SetSearchFieldText(HIViewRef view, const fw::String& text) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    e->setText(QString::fromUtf8(text.c_str()));
    return noErr;
}

Integer GetSearchFieldSelection(HIViewRef view, Integer& start, Integer& end) {
    SearchLineEdit* e = Edit(view);
    // The outputs are zeroed before the lookup, so a failing call leaves both at 0.
    start = end = 0;
    if (!e) return errInvalidView;
    if (e->hasSelectedText()) {
        start = static_cast<Integer>(e->selectionStart());
        end = static_cast<Integer>(e->selectionEnd());
    } else {
        // With no selection, both ends report the cursor position.
        start = end = static_cast<Integer>(e->cursorPosition());
    }
    return noErr;
}

Integer SetSearchFieldSelection(HIViewRef view, Integer start, Integer end) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    const Integer len = static_cast<Integer>(e->text().size());
    // With 5 characters, (3, 1) becomes a cursor at 3, because `end` is clamped to at least
    // `start`, while (-2, 9) selects all of the text.
    start = std::clamp<Integer>(start, 0, len);
    end = std::clamp<Integer>(end, start, len);
    if (end > start)
        e->setSelection(start, end - start);
    else
        e->setCursorPosition(start);
    return noErr;
}

Integer HISearchFieldCopyDescriptiveText(HIViewRef view, fw::String& text) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    text = fw::String(e->placeholderText().toStdString());
    return noErr;
}

Integer HISearchFieldSetDescriptiveText(HIViewRef view, const fw::String& text) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    e->setPlaceholderText(QString::fromUtf8(text.c_str()));
    return noErr;
}

Integer HISearchFieldGetAttributes(HIViewRef view, fw::UInt32& attributes) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    attributes = e->Attributes();
    return noErr;
}

Integer HISearchFieldChangeAttributes(HIViewRef view, fw::UInt32 set, fw::UInt32 clear) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    // `clear` is applied after `set`, so a bit that is in both masks ends up cleared.
    e->Attributes((e->Attributes() | set) & ~clear);
    return noErr;
}

Integer HISearchFieldSetSearchMenu(HIViewRef view, MenuRef menu) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    e->Menu(menu);
    return noErr;
}

Integer HISearchFieldGetSearchMenu(HIViewRef view, MenuRef& menu) {
    SearchLineEdit* e = Edit(view);
    menu = 0;
    if (!e) return errInvalidView;
    menu = e->Menu();
    return noErr;
}

Integer GetKeyboardFocusIs(HIViewRef view, fw::Boolean& focused) {
    SearchLineEdit* e = Edit(view);
    focused = false;
    if (!e) return errInvalidView;
    focused = e->Focused();
    return noErr;
}

Integer HandleControlClick(HIViewRef view, Integer x, Integer /*y*/) {
    SearchLineEdit* e = Edit(view);
    if (!e) return errInvalidView;
    e->setFocus(Qt::MouseFocusReason);
    // `x` is in widget coordinates and `y` is fixed at the vertical middle; the cursor goes to the
    // character position nearest `x`.
    e->setCursorPosition(e->cursorPositionAt(QPoint(x, e->height() / 2)));
    return noErr;
}

QLineEdit* SearchFieldWidget(HIViewRef view) {
    return Edit(view);
}

void PressSearchFieldCancel(HIViewRef view) {
    // Triggering the action runs the same connected code as a click, so the handler receives
    // CancelClicked.
    if (SearchLineEdit* e = Edit(view)) e->m_cancel->trigger();
}

void PressSearchFieldIcon(HIViewRef view) {
    if (SearchLineEdit* e = Edit(view)) e->m_icon->trigger();
}

} // namespace macos
