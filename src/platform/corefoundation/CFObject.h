#pragma once
// Base of every Core Foundation wrapper: holds one reference and owns one
// retain of it, given back exactly once.
#include "framework/core/String.h"
#include "framework/core/Types.h"

class CFObject {
public:
    // Takes over a retain the caller holds (retain false) or takes one of its
    // own (retain true). A 0 reference raises CFNilObjectException.
    CFObject(fw::Integer reference, bool retain);
    virtual ~CFObject();
    CFObject(const CFObject&) = delete;
    CFObject& operator=(const CFObject&) = delete;

    fw::Integer Handle() const { return pCFObjectRef; }
    // Releases the owned reference once; later calls do nothing until a
    // subclass stores a new reference with Adopt.
    void Destructor();
    // Raises CFNilObjectException(methodName, className) when no reference is held.
    void AssertValidObject(const fw::String& methodName, const fw::String& className) const;
    fw::Integer GetRetainCount() const;
    fw::Integer GetReference() const { return pCFObjectRef; }
    fw::Integer ID() const;
    // Core Foundation equality; a missing other raises NilObjectException.
    bool Equals(const CFObject* other) const;

protected:
    CFObject() = default;
    // Stores a reference the wrapper now owns (after Destructor, or in a
    // subclass constructor), then checks it with "Constructor" and className.
    void Adopt(fw::Integer reference, const fw::String& className);

    fw::Integer pCFObjectRef = 0;

private:
    bool pAlreadyDestroyed = false;
};
