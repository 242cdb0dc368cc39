#pragma once
// Receives the entries of a dictionary walk (CFDictionary::ApplyFunction).
#include "CFObject.h"

#include "framework/core/Ref.h"

class iCFDictionaryApplier {
public:
    virtual ~iCFDictionaryApplier() = default;
    // Key and value are fresh wrappers that each hold a retain of their own.
    virtual void ApplyToEntry(fw::Ref<CFObject> key, fw::Ref<CFObject> value, fw::Integer context) = 0;
};
