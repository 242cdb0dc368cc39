/*
 * Keeps the graph palette in a function-local array shared by the whole program, filled from the
 * stored preference at start-up and written back as a fresh array of colours on save.
 */
#include "preferences/GraphColors.h"

#include "framework/threads/Thread.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableColor.h"

namespace MGlobals {

fw::Array<fw::Color>& GraphColors() {
    static fw::Array<fw::Color> colors;
    return colors;
}

const fw::Array<fw::Color>& BuiltInGraphColors() {
    static const fw::Array<fw::Color> colors{fw::Color(0x4071AC), fw::Color(0x8DB9DC), fw::Color(0x012B67),
                                             fw::Color(0x4B9AD3), fw::Color(0x00070F), fw::Color(0x014B94),
                                             fw::Color(0x671270), fw::Color(0x671270), fw::Color(0x57A626),
                                             fw::Color(0xD60019), fw::Color(0xF4870D), fw::Color(0xF2CB00),
                                             fw::Color(0x4C0055)};
    return colors;
}

namespace {

void AppendBuiltIns(TransportableArray& array) {
    const auto& builtIn = BuiltInGraphColors();
    for (fw::Integer i = 0; i < builtIn.Count(); ++i)
        array.Append(fw::New<TransportableColor>(builtIn[i]));
}

} // namespace

// Appends without clearing, so a second call doubles the palette.
void LoadGraphColors() {
    TransportableItemRef stored = Preferences::ObjectValue(PreferenceKeys::Graph_Colors);
    // Yields nil both when nothing is stored and when the stored item is not an array.
    auto array = std::dynamic_pointer_cast<TransportableArray>(stored.shared());
    if (!array) {
        // Missing, or an item of another kind: the built-in palette, not stored.
        array = std::make_shared<TransportableArray>();
        AppendBuiltIns(*array);
    } else if (array->Count() == 0) {
        AppendBuiltIns(*array); // the stored array itself, saved at quit
    }
    for (fw::Integer i = 0; i < array->Count(); ++i) {
        // Elements of another kind are skipped, so the palette can be shorter than the stored
        // array.
        if (auto* color = dynamic_cast<TransportableColor*>(array->Item(i).get()))
            GraphColors().Append(color->Value);
        // Gives other threads a turn after each element.
        fw::Thread::YieldToNext();
    }
}

void SaveGraphColors() {
    // A new array each time, so the stored object is replaced, not edited.
    auto array = fw::New<TransportableArray>();
    const auto& colors = GraphColors();
    for (fw::Integer i = 0; i < colors.Count(); ++i) {
        array->Append(fw::New<TransportableColor>(colors[i]));
        fw::Thread::YieldToNext();
    }
    Preferences::SetObjectValue(PreferenceKeys::Graph_Colors, array);
}

} // namespace MGlobals
