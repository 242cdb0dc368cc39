#pragma once
// TBFilterList: a pop-up menu button that fills itself, when it opens, with
// the saved result filters: an empty first row (FirstLineText), one row per
// stored filter carrying that very filter as its tag, and optionally a
// separator and "Add Filter...". Its own Open is raised after the filling.
#include "controls/TigerButton.h"

class TBFilterList : public TigerButton {
public:
    explicit TBFilterList(fw::ControlParent parent);
    ~TBFilterList() override;

    fw::Boolean IncludeAddFilter = true;
    fw::String FirstLineText;

protected:
    void OnOpen() override;
};
