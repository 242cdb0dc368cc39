/*
 * Releases the one count a wrapper owns when it is destroyed, and retains or releases raw handles,
 * skipping handle 0.
 */
#include "CFObject.h"

namespace macos {

CFObject::~CFObject() {
    if (m_ref != 0) CFRelease(m_ref);
}

namespace CoreFoundation {
void Retain(fw::Integer handle) {
    if (handle != 0) CFRetain(static_cast<CFTypeRef>(handle));
}
void Release(fw::Integer handle) {
    if (handle != 0) CFRelease(static_cast<CFTypeRef>(handle));
}
} // namespace CoreFoundation

} // namespace macos
