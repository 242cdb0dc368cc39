/*
 * Routes the Spelling panel's actions to one text area. At start-up a subclass of NSSpellChecker
 * is made, given "_correct:", "_findNext:" and "_ignore:" as Correct, FindNext and Ignore, and
 * posed as NSSpellChecker. The target is a raw pointer paired with a weak life token.
 * SpellCheckingTarget drops the pointer once the token has expired, so a destroyed field is not
 * acted on.
 */
#include "platform/cocoa/CocoaSpellChecker.h"

#include "macos/CocoaRuntime.h"
#include "platform/cocoa/Cocoa.h"
#include "platform/cocoa/SpellCheckEditField.h"

#include <memory>

namespace CocoaSpellChecker {

namespace {

const char* const kClassName = "AppSpellChecker";

SpellCheckEditField* g_target = nullptr;
// Expires with the field's life token, which lets SpellCheckingTarget tell a dead pointer from a
// live one.
std::weak_ptr<void> g_targetLife;

void Register(const char* selector, void (*action)(Integer, Integer, Integer)) {
    const Integer cls = Cocoa::ClassRef(kClassName);
    if (cls == 0) return;
    // "v@:@" is the Objective-C type encoding of a void method taking self, the selector and one
    // object argument.
    macos::class_addMethod(cls, Cocoa::Selector(selector), action, "v@:@");
}

} // namespace

SpellCheckEditField* SpellCheckingTarget() {
    if (g_target && g_targetLife.expired()) g_target = nullptr;
    return g_target;
}

void CocoaSpellCheckerInitialize() {
    CreateClass();
    RegisterCorrect();
    RegisterFindNext();
    RegisterIgnore();
    macos::PoseAsClass(Cocoa::ClassRef(kClassName), Cocoa::ClassRef("NSSpellChecker"));
}

void CreateClass() {
    if (macos::objc_lookUpClass(kClassName) != 0) return; // never built twice
    const Integer spellChecker = macos::objc_lookUpClass("NSSpellChecker");
    if (spellChecker == 0) return;
    macos::objc_addClass(kClassName, spellChecker);
}

void RegisterCorrect() {
    Register("_correct:", &Correct);
}

void RegisterFindNext() {
    Register("_findNext:", &FindNext);
}

void RegisterIgnore() {
    Register("_ignore:", &Ignore);
}

void SetTarget(fw::RectControl* control) {
    auto* field = dynamic_cast<SpellCheckEditField*>(control);
    g_target = field;
    g_targetLife = field ? field->LifeToken() : std::weak_ptr<void>();
}

void ClearTarget(fw::RectControl* control) {
    // Only the current target is cleared, so a field that closes does not clear another field that
    // has since gained the focus.
    if (control && SpellCheckingTarget() == control) SetTarget(nullptr);
}

void Correct(Integer, Integer, Integer) {
    SpellCheckEditField* t = SpellCheckingTarget();
    if (!t) return;
    const Integer checker =
        macos::objc_msgSend(Cocoa::ClassRef("NSSpellChecker"), Cocoa::Selector("sharedSpellChecker"));
    if (checker == 0) return;
    // The checker's word field is read through key-value coding; its text replaces the selection
    // before the next misspelling is sought.
    const Integer wordField =
        macos::objc_msgSend(checker, Cocoa::Selector("valueForKey:"), fw::String("wordField"));
    if (wordField == 0) return;
    t->SelText(WordFieldText(wordField));
    t->FindNextMisspelling();
    t->UpdatePanel(t->SelText());
}

void FindNext(Integer, Integer, Integer) {
    SpellCheckEditField* t = SpellCheckingTarget();
    if (!t) return;
    t->FindNextMisspelling();
    t->UpdatePanel(t->SelText());
}

void Ignore(Integer, Integer, Integer) {
    SpellCheckEditField* t = SpellCheckingTarget();
    if (!t) return;
    t->Ignore(t->SelText());
    t->FindNextMisspelling();
    t->UpdatePanel(t->SelText());
}

fw::String WordFieldText(Integer field) {
    if (field == 0) return fw::String();
    return macos::StringValue(field);
}

void Release() {
    SetTarget(nullptr);
}

} // namespace CocoaSpellChecker
