#pragma once
// The saved filter a pop-up row carries as its tag; nil for any other tag
// ("No Filter" and "Add Filter..." carry an empty text).
#include "filters/FilterDetails.h"
#include "framework/core/Variant.h"

inline fw::Ref<FilterDetails> SavedFilterIn(const fw::Variant& tag) {
    if (!tag.IsA<FilterDetails>()) return nullptr;
    return tag.ObjectValue<FilterDetails>();
}
