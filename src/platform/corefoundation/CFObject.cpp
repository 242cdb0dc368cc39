/*
 * Holds one Core Foundation reference and owns one retain of it, released in Destructor, which the
 * destructor calls, and guarded by pAlreadyDestroyed so the release happens once. Subclasses that
 * create their own object start from the protected default constructor and store the created
 * reference with Adopt, which clears the guard and checks for zero. Reassigning wrappers call
 * Destructor and then Adopt, so each stored reference is released once. Every operation except ID
 * checks for a held reference through AssertValidObject before calling into Core Foundation.
 */
#include "CFObject.h"

#include "CFNilObjectException.h"
#include "CoreFoundation.h"

#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

CFObject::CFObject(fw::Integer reference, bool retain) {
    // The reference is stored before the check, so a zero reference raises before any retain is
    // taken.
    pCFObjectRef = reference;
    AssertValidObject("Constructor", "CFObject");
    // With retain false the wrapper takes over a retain the caller already holds, so only one
    // release is owed either way.
    if (retain) CoreFoundation::Retain(reference);
}

CFObject::~CFObject() {
    Destructor();
}

void CFObject::Destructor() {
    if (!pAlreadyDestroyed && pCFObjectRef != 0) {
        macos::CFRelease(static_cast<macos::CFTypeRef>(pCFObjectRef));
        // The reference is kept after release; the flag alone stops a second release, e.g. an
        // explicit Destructor call followed by the destructor releases once.
        pAlreadyDestroyed = true;
    }
}

void CFObject::Adopt(fw::Integer reference, const fw::String& className) {
    pCFObjectRef = reference;
    // Clearing the flag only for a nonzero reference lets the next Destructor release the newly
    // adopted object.
    if (reference != 0) pAlreadyDestroyed = false;
    AssertValidObject("Constructor", className);
}

void CFObject::AssertValidObject(const fw::String& methodName, const fw::String& className) const {
    if (pCFObjectRef == 0) throw CFNilObjectException(methodName, className);
}

fw::Integer CFObject::GetRetainCount() const {
    AssertValidObject("GetRetainCount", "CFObject");
    return macos::CFGetRetainCount(static_cast<macos::CFTypeRef>(pCFObjectRef));
}

fw::Integer CFObject::ID() const {
    // This call does not check the reference first, unlike the other queries.
    return CoreFoundation::GetTypeOfObject(pCFObjectRef);
}

bool CFObject::Equals(const CFObject* other) const {
    AssertValidObject("Equals", "CFObject");
    if (!other) throw fw::NilObjectException("Nil object");
    other->AssertValidObject("Equals", "CFObject");
    return macos::CFEqual(static_cast<macos::CFTypeRef>(pCFObjectRef),
                          static_cast<macos::CFTypeRef>(other->GetReference()));
}
