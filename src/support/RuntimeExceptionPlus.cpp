/*
 * Keeps a trail text per runtime exception in a lazily created map keyed by the exception's
 * address, and rethrows exceptions with their trail extended. An entry can also hold an
 * exception_ptr to the object, captured when the trail is first set while that object is in
 * flight, which keeps the address from being reused. Cascade appends a location and rethrows the
 * in-flight object itself or, when called outside its handler, a fresh base-class copy registered
 * under the copy's own address. Release drops the whole map; the next write or read recreates it
 * empty.
 */
#include "RuntimeExceptionPlus.h"

#include <exception>
#include <memory>
#include <unordered_map>

namespace RuntimeExceptionPlus {

namespace {

// holder stays null when the trail was first set while e was not the exception in flight.
struct Trail {
    std::exception_ptr holder; // keeps the exception, and so its identity, alive
    fw::String text;
};

using TrailMap = std::unordered_map<const fw::RuntimeException*, Trail>;

std::unique_ptr<TrailMap>& Store() {
    // Held through a pointer so Release can free every entry and TrailCount can answer 0 without
    // creating the map.
    static std::unique_ptr<TrailMap> excStacks;
    return excStacks;
}

TrailMap& Stacks() {
    auto& s = Store();
    // Created on first use after start-up or after Release, so the stored map is never
    // dereferenced while null.
    if (!s) s = std::make_unique<TrailMap>();
    return *s;
}

// The exception in flight when it is `e` itself, else null.
std::exception_ptr InFlight(const fw::RuntimeException& e) {
    std::exception_ptr p = std::current_exception();
    if (!p) return nullptr;
    try {
        // Rethrowing the in-flight exception is the only way to reach its object; comparing
        // addresses tells whether it is e itself and not merely another exception of the same
        // type.
        std::rethrow_exception(p);
    } catch (const fw::RuntimeException& x) {
        if (&x == &e) return p;
    } catch (...) {
    }
    return nullptr;
}

template <class T> bool Is(const fw::RuntimeException& e) {
    return dynamic_cast<const T*>(&e) != nullptr;
}

} // namespace

fw::String stackTrace(const fw::RuntimeException& e) {
    TrailMap& m = Stacks();
    auto it = m.find(&e);
    return it == m.end() ? fw::String() : it->second.text;
}

void stackTrace(const fw::RuntimeException& e, const fw::String& trail) {
    Trail& t = Stacks()[&e];
    // Only the first holder is kept; later calls replace the text but never swap or drop the held
    // exception.
    if (!t.holder) t.holder = InFlight(e);
    t.text = trail;
}

void Cascade(fw::RuntimeException& e, const fw::String& location) {
    // Example: a trail "A" becomes "A" + EndOfLine + "B" after Cascade(e, "B"); an exception
    // without a trail starts with EndOfLine.
    stackTrace(e, stackTrace(e) + fw::EndOfLine + location);
    if (std::exception_ptr p = InFlight(e)) std::rethrow_exception(p);
    // Not the exception in flight: the caller broke the contract. Raise a copy
    // of the base object that carries the same trail.
    std::exception_ptr copy = std::make_exception_ptr(fw::RuntimeException(e));
    // make_exception_ptr copies its argument, so rethrowing and catching it is how the address of
    // the copy that will actually propagate is found.
    try {
        std::rethrow_exception(copy);
    } catch (const fw::RuntimeException& x) {
        // The copy is registered under its own address with its holder set, so the trail travels
        // with it; being a plain fw::RuntimeException, it no longer has e's dynamic type.
        Stacks()[&x] = Trail{copy, stackTrace(e)};
    }
    std::rethrow_exception(copy);
}

void Cascade(fw::RuntimeException* e, const fw::String& location) {
    if (!e) throw fw::NilObjectException("Nil exception");
    Cascade(*e, location);
}

fw::String type(const fw::RuntimeException& e) {
    // Checks run in order and the first match wins, so any class listed after one of its bases
    // would never be reported.
    if (Is<fw::IllegalCastException>(e)) return "IllegalCastException";
    if (Is<fw::KeyNotFoundException>(e)) return "KeyNotFoundException";
    if (Is<fw::OutOfBoundsException>(e)) return "OutOfBoundsException";
    if (Is<fw::OutOfMemoryException>(e)) return "OutOfMemoryException";
    if (Is<fw::RegExSearchPatternException>(e)) return "RegExSearchPatternException";
    if (Is<fw::RegExException>(e)) return "RegExException";
    if (Is<fw::StackOverflowException>(e)) return "StackOverflowException";
    if (Is<fw::TypeMismatchException>(e)) return "TypeMismatchException";
    if (Is<fw::UnsupportedFormatException>(e)) return "UnsupportedFormatException";
    if (Is<fw::NoOpenTransportException>(e)) return "NoOpenTransportException";
    if (Is<fw::InvalidParentException>(e)) return "InvalidParentException";
    if (Is<fw::EndException>(e)) return "EndException";
    if (Is<fw::NilObjectException>(e)) return "NilObjectException";
    if (Is<fw::XmlDomException>(e)) return "XMLDOMException";
    if (Is<fw::XmlReaderException>(e)) return "XMLReaderException";
    if (Is<fw::XmlException>(e)) return "XMLException";
    return "Unknown exception type (possibly from a plugin)";
}

size_t TrailCount() {
    // Tested without Stacks() so that counting does not recreate a released store.
    return Store() ? Store()->size() : 0;
}

void Release() {
    Store().reset();
}

} // namespace RuntimeExceptionPlus
