#include "CFBoolean.h"

#include "CFBundle.h"
#include "CFString.h"
#include "CFURL.h"
#include "CoreFoundation.h"

#include "macos/CoreFoundation.h"

CFBoolean::CFBoolean(bool value) {
    Lookup(value);
}

void CFBoolean::Lookup(bool value) {
    CFString folder(macos::kCoreFoundationFrameworkPath);
    CFURL url(&folder, 0, true);
    CFBundle bundle(&url);
    CFString symbol(value ? "kCFBooleanTrue" : "kCFBooleanFalse");
    std::optional<fw::MemoryBlock> address = bundle.GetDataPointerForName(&symbol);
    fw::Integer reference = address ? address->Long(0) : 0;
    // The constants live for the whole run; the wrapper's release at its end
    // is balanced by a retain taken here.
    CoreFoundation::Retain(reference);
    Adopt(reference, "CFBoolean");
}

bool CFBoolean::Value() const {
    AssertValidObject("Value", "CFBoolean");
    return macos::CFBooleanGetValue(static_cast<macos::CFBooleanRef>(pCFObjectRef));
}

CFBoolean& CFBoolean::operator=(bool value) {
    if (pCFObjectRef != 0) Destructor();
    Lookup(value);
    return *this;
}
