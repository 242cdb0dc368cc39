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

// The text saved from what a document decodes to; empty when nothing decodes.
inline std::string Saved(const fw::String& text) {
    fw::XmlDocument doc;
    TransportableItemRef item = Decode(text, doc);
    return item ? TransportManager::Save(*item).str() : std::string();
}

// Whether saving the preferences once more changes nothing of the record. A
// field written empty reads back as missing and takes its default (a filter's
// empty font becomes "Arial"), so the first save may differ from the input;
// every save after it must equal the one before.
inline bool SavesStably(const fw::String& text) {
    const std::string first = Saved(text);
    if (first.empty()) return true;
    const std::string second = Saved(fw::String(first));
    return !second.empty() && Saved(fw::String(second)) == second;
}

} // namespace fuzz
