/*
 * Keeps one child widget per page inside the panel's widget and shows only the page at m_value.
 * Every change to the page list or to the shown page ends in ShowPage, which sets visibility and
 * then calls PagesChanged; only Value raises Change. A resize lays out every page over PageArea,
 * and then the panel itself.
 */
#include "PagePanel.h"

#include "AnchorLayout.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/Unhandled.h"

#include <QEvent>
#include <QWidget>

namespace fw {

PagePanel::PagePanel(ControlParent parent, Integer pageCount) : PagePanel(parent, new QWidget, pageCount) {}

PagePanel::PagePanel(ControlParent parent, QWidget* widget, Integer pageCount) : RectControl(parent, widget) {
    // At least one page is made even when pageCount is 0 or negative, and Remove refuses to drop
    // the last page, so page 0 always exists.
    for (Integer i = 0; i < std::max<Integer>(pageCount, 1); ++i)
        Append();
    SetBounds(0, 0, 200, 150);
}

QRect PagePanel::PageArea() const {
    return QRect(0, 0, Width(), Height());
}

QWidget* PagePanel::ChildHost(Integer page) {
    if (page < 0) return Widget();
    if (page >= PanelCount()) throw OutOfBoundsException("PagePanel page out of range");
    return m_pages[page];
}

void PagePanel::RelayoutChildren() {
    const QRect area = PageArea();
    for (QWidget* p : m_pages) {
        p->setGeometry(area);
        AnchorLayout::ApplyTo(p);
    }
    AnchorLayout::ApplyTo(Widget());
}

bool PagePanel::FilterWidgetEvent(QEvent* e) {
    if (e->type() == QEvent::Resize) RelayoutChildren();
    return RectControl::FilterWidgetEvent(e);
}

void PagePanel::ShowPage() {
    for (Integer i = 0; i < PanelCount(); ++i)
        m_pages[i]->setVisible(i == m_value);
    PagesChanged();
}

void PagePanel::Value(Integer page) {
    if (page < 0 || page >= PanelCount()) throw OutOfBoundsException("PagePanel.Value out of range");
    if (page == m_value) return;
    m_value = page;
    ShowPage();
    Guarded([this] { Event_Change(); });
}

void PagePanel::Append() {
    Insert(PanelCount());
}

void PagePanel::Insert(Integer page) {
    if (page < 0 || page > PanelCount()) throw OutOfBoundsException("PagePanel.Insert out of range");
    auto* w = new QWidget(Widget());
    w->setGeometry(PageArea());
    // Lowered so the new page sits beneath controls placed directly on the panel.
    w->lower();
    m_pages.insert(m_pages.begin() + page, w);
    // Inserting at or before the shown page moves it up by one, so the same page stays shown: with
    // value 1, Insert(0) makes it 2. The first page ever inserted leaves value at 0.
    if (page <= m_value && PanelCount() > 1) ++m_value;
    ShowPage();
}

void PagePanel::Remove(Integer page) {
    if (page < 0 || page >= PanelCount() || PanelCount() == 1)
        throw OutOfBoundsException("PagePanel.Remove out of range");
    delete m_pages[page];
    m_pages.erase(m_pages.begin() + page);
    // Removing the shown last page, or any page before the shown one, moves value down by one;
    // removing the shown page elsewhere shows the page that takes its index.
    if (m_value >= PanelCount() || m_value > page) m_value = std::max<Integer>(0, m_value - 1);
    ShowPage();
}

void PagePanel::Event_Change() {
    if (Change) Change();
}

} // namespace fw
