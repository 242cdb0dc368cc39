#pragma once
// A Core Foundation date converted from and to the framework's date. Both
// conversions count from 1 January 2001, 00:00:00 local time.
#include "CFObject.h"

#include "framework/core/Date.h"
#include "framework/core/Ref.h"

class CFDate : public CFObject {
public:
    CFDate(fw::Integer reference, bool retain) : CFObject(reference, retain) {}
    // A nil date raises NilObjectException.
    explicit CFDate(const fw::Date* date);
    explicit CFDate(const fw::Date& date) : CFDate(&date) {}

    // A new date on every call.
    fw::Date Value() const;
    operator fw::Date() const { return Value(); }

private:
    static fw::Date ReferenceDate();
};
