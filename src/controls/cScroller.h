#pragma once
// cScroller: a dark drawn vertical scroll bar bound to a list. Its range is
// the list's row count, its thumb follows the fraction of rows the list
// shows, and moving the thumb (drag or wheel) makes row Value - 1 the list's
// first visible row. When every row fits it hides itself and gives its width
// to the list; when they no longer fit it takes the width back.
#include "framework/gui/Canvas.h"
#include "framework/gui/Listbox.h"

#include <functional>

class cScroller : public fw::Canvas {
public:
    explicit cScroller(fw::ControlParent parent);
    ~cScroller() override;

    // Thumb height; -1 while hidden because every row fits.
    fw::Integer WidgetHeight = 40;
    fw::Integer WidgetTop = 0;
    fw::Integer OriginalY = 0;

    fw::Integer Maximum() const;
    void Maximum(fw::Integer v);
    fw::Integer Value() const { return mValue; }
    // Scrolls the list and raises ValueChanged; the thumb stays.
    void Value(fw::Integer v);
    fw::Integer RowHeight() const;
    void RowHeight(fw::Integer v) { mRowHeight = v; }

    virtual void redraw(fw::Graphics& g);
    virtual fw::Boolean isWithinOriginalY(fw::Integer y) const;
    // Sizes the thumb and hides or shows the scroller, then redraws.
    virtual void ResizeWidget();
    virtual fw::Boolean DoMouseWheel(fw::Integer delta);
    virtual void BindListbox(fw::Listbox* list);
    virtual void ListRowsChanged();
    // Moves the thumb to `top` and takes the value from it.
    virtual fw::Boolean SetValue(fw::Integer top);
    virtual void SetWidgetTop(fw::Integer top);

    std::function<void(fw::Integer oldValue, fw::Integer newValue)> ValueChanged;
    std::function<void()> HideScrollBar;
    std::function<void()> ShowScrollBar;

protected:
    void Event_Paint(fw::Graphics& g) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseDrag(fw::Integer x, fw::Integer y) override;
    fw::Boolean Event_MouseWheel(fw::Integer x, fw::Integer y, fw::Integer deltaX,
                                 fw::Integer deltaY) override;

private:
    bool InWidget(fw::Integer x, fw::Integer y) const;
    fw::Integer ValueFromThumb() const;
    void RedrawNow();

    fw::Integer mMaximum = 0;
    fw::Integer mValue = 0;
    fw::Integer LastY = 0;
    fw::Integer mRowHeight = 0;
    fw::Listbox* MyListBox = nullptr;
};
