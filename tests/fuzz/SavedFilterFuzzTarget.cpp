// Fuzz target: saved filters as the preferences hold them. Any document reads
// without failing; from its second save on, a filter saved and read back
// saves to the same text; a copy of a filter writes the same element; a saved
// analysis either gives a graph section or a cast error.
#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "filters/FilterDetails.h"
#include "preferences/TransportableDictionary.h"

#include <cstdint>
#include <string>

namespace {

// Saved as a document of its own: elements made outside a save would pile up
// in the preferences' scratch document.
std::string ElementText(const FilterDetails& f) {
    return TransportManager::Save(f).str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    static const bool registered = (FilterDetails::Register(), true);
    (void)registered;
    const fw::String text(std::string(reinterpret_cast<const char*>(data), size));

    FUZZ_CHECK(fuzz::SavesStably(text));

    fw::XmlDocument doc;
    TransportableItemRef item = fuzz::Decode(text, doc);
    if (auto filter = fw::RefCast<FilterDetails>(item)) {
        FilterDetails copy(*filter);
        FUZZ_CHECK(ElementText(copy) == ElementText(*filter));
    } else if (auto analysis = fw::RefCast<TransportableDictionary>(item)) {
        try {
            FilterDetails section(*analysis);
            FUZZ_CHECK(section.ShowAsGraph);
        } catch (const fw::IllegalCastException&) {
            // A key of the wrong kind is the caller's to report.
        }
    }
    return 0;
}
