// Fuzz target: the preferences decoder. A document is decoded, saved, decoded
// again and saved again: the two saves are equal, so nothing a user's file
// holds changes or disappears from one save to the next.
#include "FuzzCheck.h"
#include "framework/core/RuntimeException.h"
#include "framework/xml/XmlDocument.h"
#include "preferences/TransportManager.h"

#include <cstdint>
#include <string>

namespace {

fw::String DecodeAndSave(const fw::String& text, bool& decoded) {
    decoded = false;
    fw::XmlDocument doc;
    try {
        doc.LoadXml(text);
    } catch (const fw::XmlException&) {
        return fw::String();
    }
    TransportableItemRef item = TransportManager::DecodeTransportableItem(doc);
    if (!item) return fw::String();
    decoded = true;
    return TransportManager::Save(*item);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    bool decoded = false;
    const fw::String first =
        DecodeAndSave(fw::String(std::string(reinterpret_cast<const char*>(data), size)), decoded);
    if (!decoded) return 0;
    bool again = false;
    const fw::String second = DecodeAndSave(first, again);
    FUZZ_CHECK(again);
    FUZZ_CHECK(second.str() == first.str());
    return 0;
}
