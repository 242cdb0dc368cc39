#pragma once
// fw::ListColumn: one column of a list box, as Listbox::Column(i) hands it out.
// WidthExpression is the column's entry of the width list ("150", "35%",
// "200*"); WidthActual is the resolved width in pixels, and writing it fixes
// the column at that many pixels. MinWidth and MaxWidth are limits in pixels
// or percent of the list's inner width ("" for none).
#include "framework/core/String.h"

namespace fw {

class Listbox;

class ListColumn {
public:
    ListColumn(Listbox* list, Integer index) : m_list(list), m_index(index) {}
    ListColumn(const ListColumn&) = delete;
    ListColumn& operator=(const ListColumn&) = delete;

    Integer Index() const { return m_index; }

    Integer WidthActual() const;
    void WidthActual(Integer pixels);
    String WidthExpression() const { return m_widthExpression; }
    void WidthExpression(const String& expression);

    String MinWidth() const { return m_minWidth; }
    void MinWidth(const String& expression);
    Integer MinWidthActual() const;
    void MinWidthActual(Integer pixels);
    String MaxWidth() const { return m_maxWidth; }
    void MaxWidth(const String& expression);
    Integer MaxWidthActual() const;
    void MaxWidthActual(Integer pixels);

    // Whether the user may drag this column's right edge (when the list's
    // ColumnsResizable is on).
    Boolean UserResizable() const { return m_userResizable; }
    void UserResizable(Boolean v) { m_userResizable = v; }

private:
    friend class Listbox;
    void Changed();

    Listbox* m_list;
    Integer m_index;
    String m_widthExpression;
    String m_minWidth;
    String m_maxWidth;
    Boolean m_userResizable = true;
    Integer m_actual = 0;
};

} // namespace fw
