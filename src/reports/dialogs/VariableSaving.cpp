/*
 * Copies report variables between a dictionary and the preference named by kKey, wrapping each
 * value as a TransportableString and unwrapping it again.
 */
#include "reports/dialogs/VariableSaving.h"

#include "preferences/Preferences.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableString.h"

namespace {

const char* const kKey = "Report_Variables";

} // namespace

namespace VariableSaving {

void Load(fw::Dictionary& vars) {
    // RefCast yields null when the stored object is missing or not a TransportableDictionary, so
    // Load adds nothing in that case.
    auto stored = fw::RefCast<TransportableDictionary>(Preferences::ObjectValue(kKey));
    if (!stored) return;
    for (fw::Integer i = 0; i < stored->Count(); ++i) {
        const fw::String key = stored->Key(i);
        auto value = fw::RefCast<TransportableString>(stored->Value(key));
        if (value) vars.Value(fw::Variant(key), fw::Variant(value->Value));
    }
}

void Save(const fw::Dictionary& vars) {
    auto stored = fw::New<TransportableDictionary>();
    for (fw::Integer i = 0; i < vars.Count(); ++i)
        stored->Value(vars.Key(i).StringValue(), fw::New<TransportableString>(vars.ValueAt(i).StringValue()));
    Preferences::SetObjectValue(kKey, stored);
}

void Save(const fw::Dictionary* vars) {
    if (vars) Save(*vars);
}

} // namespace VariableSaving
