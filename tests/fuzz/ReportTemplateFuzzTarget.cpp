// Fuzz target: report templates as the preferences hold them. Any document
// reads without failing (damaged Base64 and RTF included); from its second
// save on, a template saved and read back saves to the same text; every
// section index inside the count gives a section or nil, and one outside nil.
#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "filters/FilterDetails.h"
#include "preferences/TransportableArray.h"
#include "reports/templates/ReportTemplate.h"

#include <cstdint>
#include <string>

namespace {

void CheckTemplate(const ReportTemplate& t) {
    const fw::Integer count = t.filterCount();
    FUZZ_CHECK(count >= 0);
    FUZZ_CHECK(!t.GetFilter(-1) && !t.GetFilter(count));
    for (fw::Integer i = 0; i < count && i < 64; ++i)
        if (fw::Ref<FilterDetails> section = t.GetFilter(i)) TransportManager::Save(*section);
    if (t.Header) t.Header->RTFData();
    if (t.Footer) t.Footer->RTFData();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    static const bool registered = (FilterDetails::Register(), ReportTemplate::Register(), true);
    (void)registered;
    const fw::String text(std::string(reinterpret_cast<const char*>(data), size));

    FUZZ_CHECK(fuzz::SavesStably(text));

    // Templates arrive one by one or in the array the preferences keep.
    fw::XmlDocument doc;
    TransportableItemRef item = fuzz::Decode(text, doc);
    if (auto one = fw::RefCast<ReportTemplate>(item)) {
        CheckTemplate(*one);
    } else if (auto list = fw::RefCast<TransportableArray>(item)) {
        for (fw::Integer i = 0; i < list->Count() && i < 64; ++i)
            if (auto t = fw::RefCast<ReportTemplate>(list->Item(i))) CheckTemplate(*t);
    }
    return 0;
}
