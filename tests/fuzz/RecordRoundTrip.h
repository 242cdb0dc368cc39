#pragma once
// Reading a preferences document that holds a record of another subsystem
// and saving it again, for the fuzz targets of those records.
#include "framework/core/RuntimeException.h"
#include "framework/xml/XmlDocument.h"
#include "preferences/TransportManager.h"

#include <string>

namespace fuzz {

// The item the document decodes to, nil when it is not a document of the
// format.
inline TransportableItemRef Decode(const fw::String& text, fw::XmlDocument& doc) {
    try {
        doc.LoadXml(text);
    } catch (const fw::XmlException&) {
        return nullptr;
    }
    return TransportManager::DecodeTransportableItem(doc);
}

// The text of a document saved from the item, read and saved once more: the
// second save equals the first, so a record loses or changes nothing from
// one save of the preferences to the next. Empty when nothing decodes.
inline std::string SavedTwice(const fw::String& text, bool& stable) {
    stable = true;
    fw::XmlDocument doc;
    TransportableItemRef item = Decode(text, doc);
    if (!item) return std::string();
    const fw::String first = TransportManager::Save(*item);
    fw::XmlDocument again;
    TransportableItemRef back = Decode(first, again);
    stable = back && TransportManager::Save(*back).str() == first.str();
    return first.str();
}

} // namespace fuzz
