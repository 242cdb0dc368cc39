#pragma once
// cLSTVariables: the report variables list: two columns (token, value) under
// group header rows. Rows are told apart by the tag of column 0: "<h>" for a
// header row, "<v>" for a custom variable (a token beginning "(%-"), none for
// the others. Only custom variables can be edited: a click on one of their
// cells opens the in-place editor (tokens at most 20 characters, values at
// most 200); an edited token is completed to "(%-" ... "%)", and "(%" is
// removed from an edited value. It handles its click, open, paint and
// cell-action events itself.
#include "controls/lists/MegaListbox.h"

class cLSTVariables : public MegaListbox {
public:
    explicit cLSTVariables(fw::ControlParent parent);

    void AddHeader(const fw::String& name);
    // Adds a row at the end of the group whose header has the text `header`
    // (case ignored), or at the end of the list when no header has it.
    void AddToHeader(const fw::String& header, const fw::String& name, const fw::String& value);
    fw::Boolean IsCustomVariable(fw::Integer row) const;
    fw::String VariableName(fw::Integer row) const;
    fw::String VariableValue(fw::Integer row) const;
    fw::Boolean IsHeader(fw::Integer row) const;

protected:
    void Event_Open() override;
    fw::Boolean Event_CellClick(fw::Integer row, fw::Integer column, fw::Integer x, fw::Integer y) override;
    fw::Boolean Event_CellTextPaint(fw::Graphics& g, fw::Integer row, fw::Integer column, fw::Integer x,
                                    fw::Integer y) override;
    fw::Boolean Event_CellBackgroundPaint(fw::Graphics& g, fw::Integer row, fw::Integer column) override;
    void Event_CellAction(fw::Integer row, fw::Integer column) override;

private:
    fw::String RowKind(fw::Integer row) const;
};
