#pragma once
// FWListbox: the list of the dark floating panels. Rows are dark grey with a
// one-pixel separator, selected rows a blue gradient, cell text light with a
// dark shadow one pixel below it; the in-place editor takes the same colours
// with its whole text selected, and Backspace removes the single selected row.
// The owner draws on top of each row through CellBackgroundPaint (raised after
// the dark row) and may take over a cell's text through CellTextPaint (raised
// first).
#include "controls/lists/MegaListbox.h"

class FWListbox : public MegaListbox {
public:
    explicit FWListbox(fw::ControlParent parent);

    std::function<Boolean(fw::Graphics& g, Integer row, Integer column)> CellBackgroundPaint;
    std::function<Boolean(fw::Graphics& g, Integer row, Integer column, Integer x, Integer y)> CellTextPaint;

protected:
    void Event_CellGotFocus(Integer row, Integer column) override;
    // After the dark row is painted; raises CellBackgroundPaint.
    virtual Boolean RaiseCellBackgroundPaint(fw::Graphics& g, Integer row, Integer column);
    virtual Boolean RaiseCellTextPaint(fw::Graphics& g, Integer row, Integer column, Integer x, Integer y);

private:
    Boolean PaintRow(fw::Graphics& g, Integer row, Integer column);
    Boolean PaintText(fw::Graphics& g, Integer row, Integer column, Integer x, Integer y);
    Boolean HandleKey(const String& key);
};
