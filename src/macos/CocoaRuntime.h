#pragma once
// The Cocoa run time as the application reaches it, answered from a fixed
// table: the classes NSObject, NSSpellChecker and NSAutoreleasePool, the
// selectors the application sends, classes registered at run time with their
// action methods, class posing, autorelease pools, the shared spell checker
// and its Spelling panel. References are 32-bit integers, 0 standing for nil.
#include "framework/core/String.h"
#include "framework/core/Types.h"

#include <functional>

namespace macos {

class SpellChecker;

using fw::Integer;

// True when the Cocoa environment is ready (tests can make it refuse).
fw::Boolean NSApplicationLoad();
void SetNSApplicationLoadAnswer(fw::Boolean answer);
Integer NSApplicationLoadCalls();

// Classes and selectors; 0 when the name is not registered.
Integer objc_getClass(const fw::String& name);
Integer objc_lookUpClass(const fw::String& name);
Integer sel_registerName(const fw::String& name);
Integer class_getSuperclass(Integer cls);
Integer class_getInstanceSize(Integer cls);
// Registers a class under `name` with its super class; answers it (0 when
// the name is taken or the super class unknown).
Integer objc_addClass(const fw::String& name, Integer superClass);

// An action method: receiver, selector, sender.
using ObjCMethod = std::function<void(Integer, Integer, Integer)>;
fw::Boolean class_addMethod(Integer cls, Integer selector, ObjCMethod method, const fw::String& types);
fw::Boolean class_respondsToSelector(Integer cls, Integer selector);
// "poseAsClass:": from now on `poser` stands for `target`.
void PoseAsClass(Integer poser, Integer target);
// The class that stands for `cls` (itself when none poses as it).
Integer ClassStandingFor(Integer cls);
// Runs the action `selector` of the class standing for `cls`; false when it has none.
fw::Boolean PerformAction(Integer cls, Integer selector, Integer receiver, Integer sender);

// Messages without arguments: "alloc" (NSAutoreleasePool), "init",
// "release", "sharedSpellChecker", "uniqueSpellDocumentTag", "spellingPanel";
// 0 for anything else.
Integer objc_msgSend(Integer receiver, Integer selector);
// Messages with one object argument: "orderFront:", "closeSpellDocumentWithTag:".
Integer objc_msgSend(Integer receiver, Integer selector, Integer argument);
// "valueForKey:" with a key: the shared checker's "wordField".
Integer objc_msgSend(Integer receiver, Integer selector, const fw::String& key);
// "stringValue" of a text field.
fw::String StringValue(Integer object);

Integer SharedSpellCheckerRef();
Integer PanelRef();
// The checker behind a reference (nullptr for anything else).
SpellChecker* SpellCheckerOf(Integer ref);

// Autorelease pools alive, and a switch that makes "alloc" or "init" fail.
Integer LiveAutoreleasePools();
Integer AutoreleasePoolsMade();
void SetAutoreleasePoolFailure(fw::Boolean allocFails, fw::Boolean initFails);

// Back to the start-up state (tests).
void ResetCocoaRuntime();

} // namespace macos
