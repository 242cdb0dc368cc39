#pragma once
// Wrapper of one Core Foundation reference. The wrapper owns one reference
// count of it and releases it once when it is destroyed; whether the
// constructor retains is up to the subclass.
#include "CoreFoundation.h"

namespace macos {

class CFObject {
public:
    CFObject() = default;
    // Takes over one reference count of `ref`.
    explicit CFObject(CFTypeRef ref) : m_ref(ref) {}
    virtual ~CFObject();
    CFObject(const CFObject&) = delete;
    CFObject& operator=(const CFObject&) = delete;

    // The wrapped reference; 0 when there is none.
    fw::Integer Handle() const { return static_cast<fw::Integer>(m_ref); }

protected:
    CFTypeRef m_ref = 0;
};

namespace CoreFoundation {
// CFRetain of `handle` when it is not 0.
void Retain(fw::Integer handle);
void Release(fw::Integer handle);
} // namespace CoreFoundation

} // namespace macos
