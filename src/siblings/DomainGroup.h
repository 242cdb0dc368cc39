#pragma once
// DomainGroup: one group of the domain product as its group table lists it:
// a plain group (no stored query; its members are in groupRelations) or a
// smart group (a stored query whose rows are domains).
#include "framework/core/String.h"

class DomainGroup {
public:
    DomainGroup(const fw::String& name, fw::Boolean flag, const fw::String& sql);

    fw::String Name;
    // 1 when made with the flag set; nothing reads it.
    fw::Integer Type = 0;
    // The stored query; empty for a plain group.
    fw::String SQL;
    fw::Integer ID = 0;
    // Not read from the file; the group list's order comes from its query.
    fw::Integer SortOrder = 0;
};
