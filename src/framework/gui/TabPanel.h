#pragma once
// fw::TabPanel: a page panel whose pages are chosen with tabs.
#include "PagePanel.h"

class QTabBar;

namespace fw {

class TabPanel : public PagePanel {
public:
    TabPanel(ControlParent parent, const std::vector<String>& captions);

    String Caption(Integer tab) const;
    void Caption(Integer tab, const String& text);

protected:
    QRect PageArea() const override;
    void PagesChanged() override;

private:
    QTabBar* m_tabs;
};

} // namespace fw
