/*
 * Simulates, in process, the few Objective-C runtime and messaging calls used around spell
 * checking. Classes, selectors, objects and autorelease pools are plain integers held in one
 * static Runtime. A selector is the 1-based position of its name in kSelectors; built-in classes
 * have fixed refs and added classes count up from 100. objc_msgSend recognises particular selector
 * and receiver pairs and forwards them to the shared SpellChecker and its panel; every other pair
 * answers 0. Test hooks count NSApplicationLoad calls, force pool creation to fail and reset all
 * state.
 */
#include "macos/CocoaRuntime.h"

#include "macos/SpellChecker.h"
#include "macos/SpellingPanel.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace macos {

namespace {

// Class refs, fixed object refs (from 1000) and pool refs (from 5000) sit in separate ranges, so
// no ref means two things.
constexpr Integer kNSObject = 1, kNSSpellChecker = 2, kNSAutoreleasePool = 3;
constexpr Integer kSharedChecker = 1000, kPanel = 1001, kWordField = 1002;
constexpr Integer kFirstPool = 5000;

const char* const kSelectors[] = {
    "alloc",
    "init",
    "release",
    "sharedSpellChecker",
    "uniqueSpellDocumentTag",
    "closeSpellDocumentWithTag:",
    "checkSpellingOfString:startingAt:language:wrap:inSpellDocumentWithTag:wordCount:",
    "countWordsInString:language:",
    "guessesForWord:",
    "ignoredWordsInSpellDocumentWithTag:",
    "ignoreWord:inSpellDocumentWithTag:",
    "updateSpellingPanelWithMisspelledWord:",
    "spellingPanel",
    "orderFront:",
    "valueForKey:",
    "stringValue",
    "poseAsClass:",
    "_correct:",
    "_findNext:",
    "_ignore:"};

// Added classes copy their superclass's instance size; the 4 applies only when nothing else is
// given.
struct ClassRecord {
    std::string name;
    Integer superClass = 0;
    Integer instanceSize = 4;
    std::map<Integer, ObjCMethod> methods;
};

struct Runtime {
    std::map<Integer, ClassRecord> classes;
    // A target has at most one poser, and a later PoseAsClass replaces it.
    std::map<Integer, Integer> posing; // target -> poser
    Integer nextClass = 100;
    // pools holds the pools allocated and not yet released; initialised holds those of them that
    // received init.
    std::set<Integer> pools, initialised;
    Integer nextPool = kFirstPool;
    bool loadAnswer = true;
    Integer loadCalls = 0;
    bool allocFails = false, initFails = false;

    Runtime() { Reset(); }
    void Reset() {
        classes.clear();
        classes[kNSObject] = ClassRecord{"NSObject", 0, 4, {}};
        classes[kNSSpellChecker] = ClassRecord{"NSSpellChecker", kNSObject, 40, {}};
        classes[kNSAutoreleasePool] = ClassRecord{"NSAutoreleasePool", kNSObject, 20, {}};
        posing.clear();
        nextClass = 100;
        pools.clear();
        nextPool = kFirstPool;
        initialised.clear();
        loadAnswer = true;
        loadCalls = 0;
        allocFails = initFails = false;
    }
    // The lookup is 1-based: 1 gives "alloc", and 0 or an out-of-range value gives an empty name.
    std::string SelectorName(Integer sel) const {
        const Integer count = static_cast<Integer>(sizeof(kSelectors) / sizeof(kSelectors[0]));
        return sel >= 1 && sel <= count ? kSelectors[sel - 1] : std::string();
    }
};

Runtime& RT() {
    static Runtime rt;
    return rt;
}

} // namespace

fw::Boolean NSApplicationLoad() {
    ++RT().loadCalls;
    return RT().loadAnswer;
}

void SetNSApplicationLoadAnswer(fw::Boolean answer) {
    RT().loadAnswer = answer;
}

Integer NSApplicationLoadCalls() {
    return RT().loadCalls;
}

Integer objc_getClass(const fw::String& name) {
    for (const auto& [ref, rec] : RT().classes)
        if (rec.name == name.str()) return ref;
    return 0;
}

Integer objc_lookUpClass(const fw::String& name) {
    return objc_getClass(name);
}

// Only names listed in kSelectors register; any other name gives 0, which class_addMethod refuses.
Integer sel_registerName(const fw::String& name) {
    const Integer count = static_cast<Integer>(sizeof(kSelectors) / sizeof(kSelectors[0]));
    for (Integer i = 0; i < count; ++i)
        if (name.str() == kSelectors[i]) return i + 1;
    return 0;
}

Integer class_getSuperclass(Integer cls) {
    auto it = RT().classes.find(cls);
    return it == RT().classes.end() ? 0 : it->second.superClass;
}

Integer class_getInstanceSize(Integer cls) {
    auto it = RT().classes.find(cls);
    return it == RT().classes.end() ? 0 : it->second.instanceSize;
}

Integer objc_addClass(const fw::String& name, Integer superClass) {
    // Refuses an empty or already used name and an unknown superclass, answering 0.
    if (name.str().empty() || objc_getClass(name) != 0) return 0;
    auto super = RT().classes.find(superClass);
    if (super == RT().classes.end()) return 0;
    const Integer ref = RT().nextClass++;
    RT().classes[ref] = ClassRecord{name.str(), superClass, super->second.instanceSize, {}};
    return ref;
}

fw::Boolean class_addMethod(Integer cls, Integer selector, ObjCMethod method, const fw::String& /*types*/) {
    auto it = RT().classes.find(cls);
    if (it == RT().classes.end() || selector == 0 || !method) return false;
    // Adding the same selector again replaces the earlier method.
    it->second.methods[selector] = std::move(method);
    return true;
}

fw::Boolean class_respondsToSelector(Integer cls, Integer selector) {
    // Walks up the superclass chain until ref 0, which NSObject's superclass is. Posing is not
    // consulted here, unlike in PerformAction.
    for (Integer c = cls; c != 0; c = class_getSuperclass(c)) {
        auto it = RT().classes.find(c);
        if (it == RT().classes.end()) return false;
        if (it->second.methods.count(selector)) return true;
    }
    return false;
}

void PoseAsClass(Integer poser, Integer target) {
    if (RT().classes.count(poser) && RT().classes.count(target)) RT().posing[target] = poser;
}

Integer ClassStandingFor(Integer cls) {
    auto it = RT().posing.find(cls);
    return it == RT().posing.end() ? cls : it->second;
}

fw::Boolean PerformAction(Integer cls, Integer selector, Integer receiver, Integer sender) {
    // Starts from the class posing as cls, if any, then searches that class's chain. Answers true
    // only when some method ran.
    for (Integer c = ClassStandingFor(cls); c != 0; c = class_getSuperclass(c)) {
        auto it = RT().classes.find(c);
        if (it == RT().classes.end()) return false;
        auto m = it->second.methods.find(selector);
        if (m != it->second.methods.end()) {
            ObjCMethod method = m->second; // the call may change the table
            method(receiver, selector, sender);
            return true;
        }
    }
    return false;
}

Integer objc_msgSend(Integer receiver, Integer selector) {
    Runtime& rt = RT();
    const std::string sel = rt.SelectorName(selector);
    // Hands out the next pool ref (5000, then 5001, and so on), or 0 while allocation failure is
    // forced, in which case no ref is used up.
    if (sel == "alloc" && receiver == kNSAutoreleasePool) {
        if (rt.allocFails) return 0;
        const Integer pool = rt.nextPool++;
        rt.pools.insert(pool);
        return pool;
    }
    if (sel == "init" && rt.pools.count(receiver)) {
        // A forced init failure also discards the pool, so LiveAutoreleasePools drops back.
        if (rt.initFails) {
            rt.pools.erase(receiver);
            return 0;
        }
        rt.initialised.insert(receiver);
        return receiver;
    }
    if (sel == "release" && rt.pools.count(receiver)) {
        rt.pools.erase(receiver);
        rt.initialised.erase(receiver);
        return 0;
    }
    // Answers for NSSpellChecker itself or for whichever class poses as it.
    if (sel == "sharedSpellChecker" &&
        (receiver == kNSSpellChecker || ClassStandingFor(kNSSpellChecker) == receiver))
        return kSharedChecker;
    if (sel == "uniqueSpellDocumentTag" && receiver == kNSSpellChecker)
        return SpellChecker::Shared().UniqueSpellDocumentTag();
    if (sel == "spellingPanel" && receiver == kSharedChecker) {
        // The panel is requested from the shared checker before its ref is answered.
        SpellChecker::Shared().Panel();
        return kPanel;
    }
    return 0;
}

Integer objc_msgSend(Integer receiver, Integer selector, Integer argument) {
    const std::string sel = RT().SelectorName(selector);
    // Each selector matches only its own receiver ref; any other pair does nothing and answers 0.
    if (sel == "orderFront:" && receiver == kPanel) SpellChecker::Shared().Panel()->OrderFront();
    if (sel == "closeSpellDocumentWithTag:" && receiver == kSharedChecker)
        SpellChecker::Shared().CloseSpellDocument(argument);
    return 0;
}

Integer objc_msgSend(Integer receiver, Integer selector, const fw::String& key) {
    if (RT().SelectorName(selector) == "valueForKey:" && receiver == kSharedChecker &&
        key.str() == "wordField") {
        SpellChecker::Shared().Panel();
        return kWordField;
    }
    return 0;
}

// Only the word field has a string value; any other ref gives an empty string.
fw::String StringValue(Integer object) {
    if (object == kWordField) return SpellChecker::Shared().Panel()->WordFieldText();
    return fw::String();
}

Integer SharedSpellCheckerRef() {
    return kSharedChecker;
}

Integer PanelRef() {
    return kPanel;
}

SpellChecker* SpellCheckerOf(Integer ref) {
    return ref == kSharedChecker ? &SpellChecker::Shared() : nullptr;
}

Integer AutoreleasePoolsMade() {
    // Counts every pool allocated since the last reset, released ones included.
    return RT().nextPool - kFirstPool;
}

Integer LiveAutoreleasePools() {
    return static_cast<Integer>(RT().pools.size());
}

void SetAutoreleasePoolFailure(fw::Boolean allocFails, fw::Boolean initFails) {
    RT().allocFails = allocFails;
    RT().initFails = initFails;
}

void ResetCocoaRuntime() {
    RT().Reset();
}

} // namespace macos
