#pragma once
// One of Core Foundation's two shared Boolean constants, found by name in the
// Core Foundation framework bundle.
#include "CFObject.h"
#include "CFPropertyList.h"

class CFBoolean : public CFObject, public CFPropertyList {
public:
    CFBoolean(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    explicit CFBoolean(bool value);

    bool Value() const;
    operator bool() const { return Value(); }
    // Gives up the held constant and holds the one for value.
    CFBoolean& operator=(bool value);

private:
    void Lookup(bool value);
};
