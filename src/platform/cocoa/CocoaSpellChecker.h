#pragma once
// The Spelling panel's bridge: at start-up a class standing for the system
// spell checker gets the panel's Correct, Find Next and Ignore actions, which
// apply to the spell-checking text area that last gained the focus.
#include "framework/core/String.h"
#include "framework/core/Types.h"

class SpellCheckEditField;
namespace fw {
class RectControl;
}

namespace CocoaSpellChecker {

using fw::Integer;

// The text area the panel's actions apply to; nullptr when none.
SpellCheckEditField* SpellCheckingTarget();

void CocoaSpellCheckerInitialize();
void CreateClass();
void RegisterCorrect();
void RegisterFindNext();
void RegisterIgnore();
// The target becomes `control` when it is a spell-checking text area, else none.
void SetTarget(fw::RectControl* control);
// No target any more when `control` is the target.
void ClearTarget(fw::RectControl* control);
// The panel's actions (receiver, selector and sender are not used).
void Correct(Integer receiver, Integer selector, Integer sender);
void FindNext(Integer receiver, Integer selector, Integer sender);
void Ignore(Integer receiver, Integer selector, Integer sender);
// The text of a Cocoa text field; empty for 0.
fw::String WordFieldText(Integer field);
// Forgets the target (the application's end).
void Release();

} // namespace CocoaSpellChecker
