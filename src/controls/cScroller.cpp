/*
 * Drives a drawn vertical scroll thumb for a bound list. Maximum and RowHeight come from the list
 * when one is bound, and from stored values otherwise. ResizeWidget turns them into a thumb height
 * and hides or shows the scroller. Drags and the wheel move WidgetTop, and ValueFromThumb maps
 * that position to a value. The value goes to ValueChanged and to the list as its scroll position,
 * value - 1. The thumb moves between y = 4 and Height - 8.
 */
#include "controls/cScroller.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

cScroller::cScroller(fw::ControlParent parent) : fw::Canvas(parent) {}

cScroller::~cScroller() = default;

fw::Integer cScroller::Maximum() const {
    // With a list bound, this is one more than its row count, and mMaximum is ignored.
    return MyListBox ? MyListBox->ListCount() + 1 : mMaximum;
}

void cScroller::Maximum(fw::Integer v) {
    // A negative range is stored as its magnitude, so -30 becomes 30.
    mMaximum = std::abs(v);
    ResizeWidget();
}

fw::Integer cScroller::RowHeight() const {
    // A negative default row height on the list falls back to the stored mRowHeight.
    if (MyListBox && MyListBox->DefaultRowHeight() >= 0) return MyListBox->DefaultRowHeight();
    return mRowHeight;
}

void cScroller::Value(fw::Integer v) {
    const fw::Integer old = mValue;
    mValue = v;
    if (ValueChanged) ValueChanged(old, v);
    // Value 1 is the list's first row, hence the position v - 1.
    if (MyListBox) MyListBox->ScrollPosition(v - 1);
    RedrawNow();
}

void cScroller::RedrawNow() {
    redraw(*Graphics());
}

fw::Integer cScroller::ValueFromThumb() const {
    // A track of 12 pixels or less has no room to measure a value in.
    const double track = Height() - 12;
    if (track <= 0) return 1;
    const double perValue = track / std::max(Maximum(), 1);
    // Example: Height 112 gives a track of 100, and Maximum 50 gives 2 pixels per value. WidgetTop
    // 24 then gives (24 - 4) / 2 = 10, plus 1 = 11. A thumb at the top (4) always gives 1.
    return fw::ToInteger(std::round((WidgetTop - 4) / perValue)) + 1;
}

fw::Boolean cScroller::isWithinOriginalY(fw::Integer y) const {
    return std::abs(y - OriginalY) <= 5;
}

void cScroller::ResizeWidget() {
    const fw::Integer h = Height();
    const fw::Integer rowHeight = RowHeight(), maximum = Maximum();
    // Without a row height or a range there is no fraction to show: the
    // smallest thumb.
    double f = 20;
    // The thumb takes the share of rows that fit. With h 200 and row height 20, 10 rows fit; with
    // maximum 40 that gives 10 / 40 * 200 = 50 pixels. With maximum 5 it gives 400, which is more
    // than h, so the scroller hides.
    if (rowHeight > 0 && maximum > 0) f = std::max(20.0, (static_cast<double>(h) / rowHeight) / maximum * h);
    const fw::Integer thumb = fw::ToInteger(f);
    if (h < thumb) {
        // The width moves to the list only on the change from shown to hidden, so repeated calls
        // never widen it twice.
        if (WidgetHeight >= 0) {
            if (HideScrollBar) HideScrollBar();
            if (MyListBox) {
                MyListBox->Width(MyListBox->Width() + Width());
                Visible(false);
            }
        }
        WidgetHeight = -1;
    } else {
        // -1 marks the hidden state, so the width is taken back only once, on the change to shown.
        if (WidgetHeight == -1) {
            if (ShowScrollBar) ShowScrollBar();
            if (MyListBox) {
                MyListBox->Width(MyListBox->Width() - Width());
                Visible(true);
            }
        }
        WidgetHeight = thumb;
    }
    RedrawNow();
}

fw::Boolean cScroller::DoMouseWheel(fw::Integer delta) {
    // The wheel delta moves the thumb by that many pixels before the value is read from it.
    return SetValue(WidgetTop + delta);
}

void cScroller::BindListbox(fw::Listbox* list) {
    MyListBox = list;
    Value(0);
    WidgetTop = 4;
    ResizeWidget();
}

void cScroller::ListRowsChanged() {
    ResizeWidget();
}

fw::Boolean cScroller::SetValue(fw::Integer top) {
    SetWidgetTop(top);
    Value(ValueFromThumb());
    return true;
}

void cScroller::SetWidgetTop(fw::Integer top) {
    // An unchanged top also skips the clamping below.
    if (top == WidgetTop) return;
    // Clamps the top into 4 .. Height - 8 - WidgetHeight, so the whole thumb stays on the track.
    if (top <= 4)
        top = 4;
    else if (top + WidgetHeight >= Height() - 8)
        top = Height() - 8 - WidgetHeight;
    WidgetTop = top;
}

bool cScroller::InWidget(fw::Integer, fw::Integer y) const {
    return WidgetTop <= y && y <= WidgetTop + WidgetHeight;
}

void cScroller::redraw(fw::Graphics& g) {
    const fw::Integer w = g.Width(), h = g.Height();
    g.ForeColor(fw::Color(0x2B2B2B));
    g.FillRect(0, 0, w, h);
    g.ForeColor(fw::Color(0x252525));
    g.FillRoundRect(1, 4, w - 2, h - 8, w, w);
    g.ForeColor(fw::Color(0xC3C3C3));
    g.DrawLine(-1, 0, w + 2, 0);
    g.DrawLine(-1, h - 1, w + 2, h - 1);
    g.DrawLine(w - 1, 0, w - 1, h);
    if (WidgetHeight >= 0) {
        g.ForeColor(fw::Color(0xDDDDDD));
        g.FillRoundRect(1, WidgetTop, w - 3, WidgetHeight, w - 4, w - 4);
    }
}

void cScroller::Event_Paint(fw::Graphics& g) {
    redraw(g);
}

fw::Boolean cScroller::Event_MouseDown(fw::Integer x, fw::Integer y) {
    LastY = y;
    OriginalY = y;
    return InWidget(x, y);
}

void cScroller::Event_MouseDrag(fw::Integer, fw::Integer y) {
    const fw::Integer dy = y - LastY, h = Height();
    // The first two branches leave the thumb where it is when it sits at an end and the pointer
    // moves further past it.
    if (WidgetTop <= 4 && y < WidgetTop + OriginalY) {
    } else if (WidgetTop + WidgetHeight >= h - 8 && y > WidgetTop + OriginalY) {
    } else if (WidgetTop + dy <= 4) {
        WidgetTop = 4;
    } else if (WidgetTop + dy + WidgetHeight >= h - 8) {
        WidgetTop = h - 8 - WidgetHeight;
    } else {
        WidgetTop = WidgetTop + dy;
    }
    // Repeats what Value does, but with the value read from the new thumb position.
    const fw::Integer old = mValue;
    mValue = ValueFromThumb();
    if (ValueChanged) ValueChanged(old, mValue);
    if (MyListBox) MyListBox->ScrollPosition(mValue - 1);
    // The next drag measures its delta from this point.
    LastY = y;
    RedrawNow();
}

fw::Boolean cScroller::Event_MouseWheel(fw::Integer, fw::Integer, fw::Integer, fw::Integer deltaY) {
    return DoMouseWheel(deltaY);
}
