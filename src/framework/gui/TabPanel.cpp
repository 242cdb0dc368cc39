/*
 * Puts a QTabBar over a page panel: the bar fills a strip across the top and the pages take the
 * rest. The bar and Value are kept in step both ways: tab clicks set Value through currentChanged,
 * and PagesChanged moves the bar to match Value.
 */
#include "TabPanel.h"

#include "framework/core/RuntimeException.h"

#include <QTabBar>
#include <QWidget>

namespace fw {

TabPanel::TabPanel(ControlParent parent, const std::vector<String>& captions)
    : PagePanel(parent, static_cast<Integer>(captions.size())), m_tabs(new QTabBar(Widget())) {
    for (const String& c : captions)
        m_tabs->addTab(QString::fromStdString(c.str()));
    QObject::connect(m_tabs, &QTabBar::currentChanged, m_tabs, [this](int i) {
        // Indices outside the pages are ignored, including the -1 that currentChanged gives when
        // no tab is current.
        if (i >= 0 && i < PanelCount()) Value(i);
    });
    // Laid out once the tabs exist, so PageArea measures the real height of the bar.
    RelayoutChildren();
}

String TabPanel::Caption(Integer tab) const {
    if (tab < 0 || tab >= m_tabs->count()) throw OutOfBoundsException("TabPanel tab out of range");
    return String(m_tabs->tabText(tab).toStdString());
}

void TabPanel::Caption(Integer tab, const String& text) {
    if (tab < 0 || tab >= m_tabs->count()) throw OutOfBoundsException("TabPanel tab out of range");
    m_tabs->setTabText(tab, QString::fromStdString(text.str()));
}

QRect TabPanel::PageArea() const {
    // With no bar the page area is the whole panel. Otherwise, for example, a 200-high panel with
    // a 24-high bar gives pages at y 24 that are 176 high.
    const int h = m_tabs ? m_tabs->sizeHint().height() : 0;
    if (m_tabs) m_tabs->setGeometry(0, 0, Width(), h);
    return QRect(0, h, Width(), std::max(0, Height() - h));
}

void TabPanel::PagesChanged() {
    // The bar is moved only when its index differs from Value.
    if (m_tabs && m_tabs->currentIndex() != Value()) m_tabs->setCurrentIndex(Value());
}

} // namespace fw
