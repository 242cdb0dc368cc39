/*
 * Type becomes 1 only when flag is set and otherwise stays 0.
 */
#include "DomainGroup.h"

DomainGroup::DomainGroup(const fw::String& name, fw::Boolean flag, const fw::String& sql)
    : Name(name), SQL(sql) {
    if (flag) Type = 1;
}
