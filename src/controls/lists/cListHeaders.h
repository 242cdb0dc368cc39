#pragma once
// cListHeaders: a drawn column-header strip bound to one list box. It reads
// everything it shows (columns, widths, horizontal scroll, headings, sort
// column) from the list when it draws: a grey gradient bar, a blue gradient
// under the sort column, two-tone separators and embossed bold captions.
// Dragging a column's right edge resizes the column in the list; with
// AllowSort, pressing a heading and releasing it sorts the list by it.
//
// Column i is drawn from L(i) (L(0) = 0, L(i+1) = L(i) + W(i) - 1: each column
// starts on the last pixel of the one before) while the pointer tests use the
// plain edge E(i) = W(0) + ... + W(i); both shift left by the list's scroll.
// The strip raises no events of its own.
#include "controls/DoubleBufferCanvas.h"
#include "framework/gui/Listbox.h"

#include <memory>

class cListHeaders : public DoubleBufferCanvas {
public:
    explicit cListHeaders(fw::ControlParent parent);

    // Binds the strip to `list`, takes over its column resizability and draws at once.
    virtual void SetList(fw::Listbox* list);
    // Draws the whole strip into g (nothing while no list is bound).
    virtual void DrawHeaders(fw::Graphics& g);
    // The bound list while it is alive; nullptr otherwise.
    fw::Listbox* BoundList() const;

    // The column whose heading is drawn pressed; -1 none.
    fw::Integer HeaderDown = -1;
    // The column whose right edge is under the pointer (and, during a drag,
    // the one being resized); -1 none.
    fw::Integer ColumnToResize = -1;
    // That edge's x in strip coordinates when the pointer found it.
    fw::Integer DragStartX = 0;
    fw::Boolean AllowSort = false;

protected:
    void OnPaint(fw::Graphics& g) override;
    fw::Boolean Event_MouseDown(fw::Integer x, fw::Integer y) override;
    void Event_MouseDrag(fw::Integer x, fw::Integer y) override;
    void Event_MouseUp(fw::Integer x, fw::Integer y) override;
    void Event_MouseMove(fw::Integer x, fw::Integer y) override;

    fw::Boolean ColumnsResizable = false;

private:
    fw::Boolean Inside(fw::Integer x, fw::Integer y) const;
    void DrawNow();

    fw::Listbox* List = nullptr;
    std::weak_ptr<void> mListLife;
    fw::Integer DragColumnOriginalWidth = 0;
};
