#pragma once
// cAskOption: one field of the form dialog. The caller keeps the record; the
// form writes the field's text back into Value when the field loses the focus.
#include "framework/core/String.h"

class cAskOption {
public:
    // 1: a labelled one-line text field (the only kind the form builds).
    fw::Integer ObjectType = 0;
    fw::String Label;
    fw::String Value;
    // The key the value is read back by; case ignored.
    fw::String Name;
};
