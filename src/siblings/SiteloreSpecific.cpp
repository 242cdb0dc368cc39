/*
 * Passes the url to the host's AddURL slot and drops the flag it returns.
 */
#include "SiteloreSpecific.h"

#include "SiblingHost.h"

namespace SiteloreSpecific {

void AddURLPressed(const fw::String& url) {
    if (SiblingHost::Current().AddURL) SiblingHost::Current().AddURL(url);
}

} // namespace SiteloreSpecific
