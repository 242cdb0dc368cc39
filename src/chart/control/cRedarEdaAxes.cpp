// cRedarEda: the axis family. Axes are found by name (any case, first from
// index 1); none of these lays the chart out or repaints it.
#include "chart/axes/cAxis.h"
#include "chart/control/ChartGuard.h"
#include "chart/control/cRedarEda.h"
#include "chart/control/cText.h"
#include "framework/gui/Graphics.h"

namespace chart {

using namespace guard;

namespace {
// Shared message for this file's GuardedAll calls; the Guarded2 calls pass kOutOfBounds and
// kNilObject from guard instead.
constexpr const char* kRedarEda = "An exception has occurred in Redar Eda ";
}

// A null axis is ignored. A second axis with an existing name is still appended, but name lookups
// return only the first match.
void cRedarEda::AddAxis(const fw::Ref<cAxis>& axis) {
    GuardedAll(
        [&] {
            if (axis) Axis.Append(axis);
        },
        kRedarEda);
}

// Walks slots 1 to Ubound and returns the first whose Text matches, or -1 when none does. The 0
// handed to Guarded2 is a different value, so callers should treat anything below 1 as "not
// found".
Integer cRedarEda::GetAxisIndexFromAxisName(const String& name) {
    return Guarded2<Integer>(
        [&]() -> Integer {
            for (Integer i = 1; i <= Axis.Ubound(); ++i)
                if (Axis(i)->Text == name) return i;
            return -1;
        },
        kOutOfBounds, kNilObject, 0);
}

fw::Ref<cAxis> cRedarEda::GetAXIS(const String& name) {
    return Guarded2<fw::Ref<cAxis>>(
        [&]() -> fw::Ref<cAxis> {
            const Integer i = GetAxisIndexFromAxisName(name);
            // Testing i >= 1 filters out both the -1 for no match and the 0 fallback.
            return i >= 1 ? Axis(i) : nullptr;
        },
        kOutOfBounds, kNilObject, nullptr);
}

Integer cRedarEda::NumberOfAxes() {
    // Slots start at 1, so Ubound is the number of axes; with slot 0 only, the count is 0.
    return Guarded2<Integer>([&] { return Axis.Ubound(); }, "Error. OutOfBoundsException in NumberOfAXES",
                             "Error. nilObjectException in NumberOfAXES", 0);
}

String cRedarEda::AXISGetText(Integer index) {
    // An out-of-range index gives an empty String without touching Axis. This getter does not run
    // inside a guard.
    if (index < 1 || index > NumberOfAxes()) return String();
    return Axis(index)->Text;
}

Boolean cRedarEda::AxisIsVisible(const String& name) {
    return Guarded2<Boolean>(
        [&] {
            fw::Ref<cAxis> a = GetAXIS(name);
            // A missing axis reads as not visible.
            return a && a->Visible;
        },
        kOutOfBounds, kNilObject, false);
}

void cRedarEda::AXISSetVisible(const String& name, Boolean visible) {
    Guarded2(
        [&] {
            if (fw::Ref<cAxis> a = GetAXIS(name)) a->Visible = visible;
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AxesAutoSize(Boolean autoSize) {
    // Both ends of the range are switched together, so the axis either autoscales fully or keeps
    // both fixed limits.
    for (Integer i = 1; i <= NumberOfAxes(); ++i) {
        Axis(i)->AutoSizeMax = autoSize;
        Axis(i)->AutoSizeMin = autoSize;
    }
}

void cRedarEda::AXISChangeLabelText(const String& name, const String& text) {
    // An empty name returns before any lookup is made.
    if (name.empty()) return;
    Guarded2(
        [&] {
            fw::Ref<cAxis> a = GetAXIS(name);
            // Both the axis and its label text object must exist. ChangeText is given the
            // control's Graphics.
            if (a && a->AXISLabelText) a->AXISLabelText->ChangeText(text, Graphics().get());
        },
        "Error. OutOfBoundsException in AXISChangeLabelText",
        "Error. nilObjectException in AXISChangeLabelText");
}

void cRedarEda::AXISMajorTickFormat(const String& name, const String& format) {
    if (name.empty()) return;
    Guarded2(
        [&] {
            if (fw::Ref<cAxis> a = GetAXIS(name)) a->MajorTickFormatSpec = format;
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AXISSetHairLine(const String& name, Boolean show, Double value) {
    if (name.empty()) return;
    Guarded2(
        [&] {
            if (fw::Ref<cAxis> a = GetAXIS(name)) {
                // Only the flag and the value are stored; nothing is drawn here.
                a->ShowHairLine = show;
                a->HairLineValue = value;
            }
        },
        kOutOfBounds, kNilObject);
}

void cRedarEda::AXISSetColour(const String& name, Color colour) {
    if (name.empty()) return;
    GuardedAll(
        [&] {
            if (fw::Ref<cAxis> a = GetAXIS(name)) a->AxisColour = colour;
        },
        "Error. Exception in AXISSetColour");
}

void cRedarEda::AXISSetMajorTickStrings(const String& name, const fw::Array<String>& labels) {
    GuardedAll(
        [&] {
            fw::Ref<cAxis> a = GetAXIS(name);
            if (!a) return;
            // u is the upper bound of labels, so u + 1 labels are copied into slots 0...u. For
            // example, "a","b","c" gives u = 2, NumberMajorTicks = 2, slot 2 = "a", slot 1 = "b"
            // and slot 0 = "c".
            const Integer u = labels.Ubound();
            // A single label (u = 0) or an empty array (u = -1) falls to the else branch, which
            // clears every tick string.
            if (u > 0) {
                a->NumberMajorTicks = u;
                a->MajorTickStrings.Redim(u);
                // Stored last to first: the last label stands at the left end.
                for (Integer i = 0; i <= u; ++i)
                    a->MajorTickStrings(u - i) = labels(i);
            } else {
                // Redim(-1) leaves the array with no elements.
                a->MajorTickStrings.Redim(-1);
                a->NumberMajorTicks = 0;
            }
        },
        kRedarEda);
}

} // namespace chart
