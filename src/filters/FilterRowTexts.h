/*
 * Gives a criteria-row class static accessors for the editor's operator names and messages. Each
 * accessor calls RowText, which builds the catalog key from the fixed prefix, Row::kArray and the
 * accessor's own constant name, and passes the English text as the default. Row must supply a
 * kArray that can be appended to an fw::String. The accessors are protected, so only classes
 * deriving from this template can call them.
 */
#pragma once
// The filter editor's thirteen texts as each criteria-row class carries its
// own copy, looked up under "WNDFilterWindow.<array>.<constant>" with the
// same English defaults. Row is the row class, naming its array in kArray.
#include "support/TextCatalog.h"

template <class Row> class FilterRowTexts {
protected:
    static fw::String kIsEqualTo() { return RowText("kIsEqualTo", "Is equal to"); }
    static fw::String kIsNotEqualTo() { return RowText("kIsNotEqualTo", "Is not equal to"); }
    static fw::String kContains() { return RowText("kContains", "Contains"); }
    static fw::String kDoesNotContains() { return RowText("kDoesNotContains", "Does not contain"); }
    static fw::String kBeginsWith() { return RowText("kBeginsWith", "Begins with"); }
    static fw::String kEndsWith() { return RowText("kEndsWith", "Ends with"); }
    static fw::String kIsGreaterThan() { return RowText("kIsGreaterThan", "Is greater than"); }
    static fw::String kIsLessThan() { return RowText("kIsLessThan", "Is less than"); }
    static fw::String kIsInTheNext() { return RowText("kIsInTheNext", "Is in the next"); }
    static fw::String kWasInTheLast() { return RowText("kWasInTheLast", "Was in the last"); }
    static fw::String kCreateMsg() {
        return RowText("kCreateMsg", "Create a new filter based on the following conditions");
    }
    static fw::String kFollowingCriteriaMsg() {
        return RowText("kFollowingCriteriaMsg", "of the following criteria are met");
    }
    static fw::String kNewFilterName() { return RowText("kNewFilterName", "New Filter"); }

private:
    // Example: for a Row whose kArray is "popType", kIsEqualTo asks the catalog for
    // "WNDFilterWindow.popType.kIsEqualTo" and hands over "Is equal to" as the English default.
    // The key is rebuilt on every call; nothing is cached.
    static fw::String RowText(const char* constant, const char* english) {
        return TextCatalog::GetLocalizedString(fw::String("WNDFilterWindow.") + Row::kArray + "." + constant,
                                               english);
    }
};
