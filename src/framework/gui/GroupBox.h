#pragma once
// fw::GroupBox: a titled frame; controls placed in it move with it.
#include "TextControl.h"

namespace fw {

class GroupBox : public TextControl {
public:
    explicit GroupBox(ControlParent parent);
    String Caption() const;
    void Caption(const String& text);
};

} // namespace fw
