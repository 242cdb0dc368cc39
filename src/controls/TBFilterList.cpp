/*
 * Fills a TigerButton pop-up menu from the saved "Filters" preference when the control opens,
 * selecting the first row. Only then does it raise Open through TigerButton::OnOpen.
 */
#include "controls/TBFilterList.h"

#include "filters/FilterDetails.h"
#include "framework/core/RuntimeException.h"
#include "framework/threads/Thread.h"
#include "preferences/Preferences.h"
#include "preferences/TransportableArray.h"

TBFilterList::TBFilterList(fw::ControlParent parent) : TigerButton(parent) {}

TBFilterList::~TBFilterList() = default;

void TBFilterList::OnOpen() {
    HasMenu = true;
    AddRow(FirstLineText);
    // Selecting row 0 already raises Change, before any filter row exists.
    ListIndex(0);
    TransportableItemRef stored = Preferences::ObjectValue("Filters");
    if (stored && stored->Type() == TransportableItem::kArray) {
        auto filters = std::dynamic_pointer_cast<TransportableArray>(stored.shared());
        for (fw::Integer i = 0; filters && i < filters->Count(); ++i) {
            TransportableItemRef element = filters->Item(i);
            // Anything but a saved filter stops the filling here.
            if (!element) throw fw::NilObjectException("Nil object");
            auto filter = std::dynamic_pointer_cast<FilterDetails>(element.shared());
            if (!filter) throw fw::IllegalCastException("Illegal cast");
            AddRow(filter->FIltername);
            // Set after AddRow because AddRow stores a tag only as its string; lastIndex is the
            // index the new row was appended at, and this tag keeps the FilterDetails object
            // itself.
            RowTag(lastIndex, fw::Variant(filter));
            fw::Thread::YieldToNext();
        }
    }
    if (IncludeAddFilter) {
        AddSeparator();
        AddRow("Add Filter...");
    }
    TigerButton::OnOpen();
}
