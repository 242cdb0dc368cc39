#pragma once
// messenger: how a window tells its owner about an outcome. The one message in
// use is "rank-check-done" with an empty text, sent when a rank check ends.
#include "framework/core/Variant.h"

class messenger {
public:
    virtual ~messenger() = default;
    // The sender ignores the answer.
    virtual fw::Boolean SendMessage(const fw::String& name, const fw::Variant& value) = 0;
};
