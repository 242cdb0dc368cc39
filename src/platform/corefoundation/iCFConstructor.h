#pragma once
// Makes the wrapper of one Core Foundation type for the type factory.
#include "CFObject.h"

#include "framework/core/Ref.h"

class iCFConstructor {
public:
    virtual ~iCFConstructor() = default;
    // Takes over the retain that comes with the reference.
    virtual fw::Ref<CFObject> CreateObject(fw::Integer reference) const = 0;
    virtual fw::Integer TypeID() const = 0;
};
