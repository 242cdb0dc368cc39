#pragma once
// fw::PagePanel: pages of controls, one shown at a time. Controls are placed
// on a page with ControlParent(panel, page); they hide with their page (a
// control placed with page -1 shows on every page). Change follows every
// change of Value, by the user or by code.
#include "RectControl.h"

#include <vector>

namespace fw {

class PagePanel : public RectControl {
public:
    explicit PagePanel(ControlParent parent, Integer pageCount = 1);

    Integer PanelCount() const { return static_cast<Integer>(m_pages.size()); }
    Integer Value() const { return m_value; }
    void Value(Integer page);
    void Append();
    void Insert(Integer page);
    void Remove(Integer page);

    std::function<void()> Change;

    QWidget* ChildHost(Integer page) override;
    void RelayoutChildren() override;

protected:
    PagePanel(ControlParent parent, QWidget* widget, Integer pageCount);
    virtual void Event_Change();
    bool FilterWidgetEvent(QEvent* e) override;
    // Where the pages sit inside the panel.
    virtual QRect PageArea() const;
    // Called after the page set or the shown page changed.
    virtual void PagesChanged() {}
    void ShowPage();

private:
    std::vector<QWidget*> m_pages;
    Integer m_value = 0;
};

} // namespace fw
