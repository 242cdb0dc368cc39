#pragma once
// The constructor objects of the type factory, one per wrapper class the
// factory makes. Mutable objects share their kind's type id and are wrapped
// in the immutable class.
#include "iCFConstructor.h"

template <class Wrapper, fw::Integer (*TypeIdFunction)()> class CFTypeConstructor : public iCFConstructor {
public:
    fw::Ref<CFObject> CreateObject(fw::Integer reference) const override {
        return std::make_shared<Wrapper>(reference, false);
    }
    fw::Integer TypeID() const override { return TypeIdFunction(); }
};

class CFString;
class CFData;
class CFBoolean;
class CFURL;
class CFBundle;
class CFNumber;
class CFDate;
class CFArray;
class CFDictionary;

namespace cftypeids {
fw::Integer String();
fw::Integer Data();
fw::Integer Boolean();
fw::Integer URL();
fw::Integer Bundle();
fw::Integer Number();
fw::Integer Date();
fw::Integer Array();
fw::Integer Dictionary();
} // namespace cftypeids

using CFStringConstructor = CFTypeConstructor<CFString, cftypeids::String>;
using CFDataConstructor = CFTypeConstructor<CFData, cftypeids::Data>;
using CFBooleanConstructor = CFTypeConstructor<CFBoolean, cftypeids::Boolean>;
using CFURLConstructor = CFTypeConstructor<CFURL, cftypeids::URL>;
using CFBundleConstructor = CFTypeConstructor<CFBundle, cftypeids::Bundle>;
using CFNumberConstructor = CFTypeConstructor<CFNumber, cftypeids::Number>;
using CFDateConstructor = CFTypeConstructor<CFDate, cftypeids::Date>;
using CFArrayConstructor = CFTypeConstructor<CFArray, cftypeids::Array>;
using CFDictionaryConstructor = CFTypeConstructor<CFDictionary, cftypeids::Dictionary>;
