/*
 * Converts by seconds: a framework date becomes its offset in seconds from ReferenceDate for
 * CFDateCreate, and Value adds the stored absolute time back onto that reference date.
 */
#include "CFDate.h"

#include "framework/core/RuntimeException.h"
#include "macos/CoreFoundation.h"

fw::Date CFDate::ReferenceDate() {
    fw::Date d;
    d.Day(1);
    d.Month(1);
    d.Year(2001);
    d.Hour(0);
    d.Minute(0);
    d.Second(0);
    return d;
}

CFDate::CFDate(const fw::Date* date) {
    if (!date) throw fw::NilObjectException("Nil object");
    double seconds = date->TotalSeconds() - ReferenceDate().TotalSeconds();
    Adopt(static_cast<fw::Integer>(macos::CFDateCreate(0, seconds)), "CFDate");
}

fw::Date CFDate::Value() const {
    fw::Date d = ReferenceDate();
    d.TotalSeconds(macos::CFDateGetAbsoluteTime(static_cast<macos::CFDateRef>(pCFObjectRef)) +
                   d.TotalSeconds());
    return d;
}
