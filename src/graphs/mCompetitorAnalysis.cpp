/*
 * Keeps the competitor templates as a single TransportableArray under kTemplatesKey. Each change
 * reads the array from Preferences, edits it and writes the whole array back. AddTemplate also
 * passes the new template to the compare-graph window through WNDCompareGraph::Instance.
 */
#include "graphs/mCompetitorAnalysis.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/RuntimeException.h"
#include "graphs/WNDCompareGraph.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableDictionary.h"
#include "support/TextCatalog.h"

#include <memory>

namespace mCompetitorAnalysis {

namespace {
// The stored array; nil when the preference is missing or of another kind.
fw::Ref<TransportableArray> StoredArray() {
    // dynamic_pointer_cast yields null both for a missing value and for a value of another kind.
    return std::dynamic_pointer_cast<TransportableArray>(Preferences::ObjectValue(kTemplatesKey).shared());
}
} // namespace

fw::String kTriedToDeleteMissing() {
    return TextCatalog::GetLocalizedString("mCompetitorAnalysis.kTriedToDeleteMissing",
                                           "Error: Tried to delete a non-existant template.");
}

void AddTemplate(const fw::Ref<TransportableDictionary>& d) {
    fw::Ref<TransportableArray> arr = StoredArray();
    // With nothing stored, the first add writes a one-element array.
    if (!arr) arr = std::make_shared<TransportableArray>();
    arr->Append(d);
    Preferences::SetObjectValue(kTemplatesKey, arr);
    WNDCompareGraph::Instance()->AddTemplate(d);
}

void RemoveTemplate(fw::Integer index) {
    fw::Ref<TransportableArray> arr = StoredArray();
    if (!arr) arr = std::make_shared<TransportableArray>();
    try {
        // An out-of-range index shows the message and returns before anything is written.
        arr->Remove(index);
    } catch (const fw::OutOfBoundsException&) {
        fw::MsgBox(kTriedToDeleteMissing());
        return;
    }
    Preferences::SetObjectValue(kTemplatesKey, arr);
}

void LoadTemplates(fw::Ref<TransportableArray>& arr) {
    const TransportableItemRef stored = Preferences::ObjectValue(kTemplatesKey);
    if (!stored) {
        arr = std::make_shared<TransportableArray>();
        return;
    }
    // A stored value that is not an array leaves arr as the caller passed it.
    if (auto a = std::dynamic_pointer_cast<TransportableArray>(stored.shared())) arr = a;
}

} // namespace mCompetitorAnalysis
