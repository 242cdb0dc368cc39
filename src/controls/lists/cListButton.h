#pragma once
// cListButton: a button drawn in the cells of a list's button column. An empty
// Caption asks the list's owner for the caption row by row.
#include "framework/core/String.h"
#include "framework/core/Variant.h"

class cListButton {
public:
    fw::String Caption;
    fw::Variant Tag;
};
