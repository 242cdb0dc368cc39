/*
 * Tests the exception trail. Cascade records a location for a caught exception and rethrows the
 * same object, so nested catch blocks build a newline-separated trail, innermost first, which
 * stackTrace reads. Trails belong to individual exception objects, not to equal messages, and
 * reading one adds no entry. TrailCount reports how many trails are kept, Release drops them all,
 * and type maps known classes to names and any other class to a fixed text.
 */
#include "platform/corefoundation/CFNilObjectException.h"
#include "support/RuntimeExceptionPlus.h"

#include <gtest/gtest.h>

using RuntimeExceptionPlus::Cascade;
using RuntimeExceptionPlus::stackTrace;

namespace {
// A method that takes part in the trail.
void Participant(const char* location, void (*body)()) {
    // Only framework runtime exceptions are caught here. Cascade then rethrows, so a caller sees
    // the original exception with one more location.
    try {
        body();
    } catch (fw::RuntimeException& e) {
        Cascade(e, location);
    }
}
} // namespace

TEST(ExceptionTrail, LocationsAppendInnermostFirstOnTheSameObject) {
    const fw::RuntimeException* inner = nullptr;
    try {
        Participant("C.d", [] { Participant("A.b", [] { throw fw::OutOfBoundsException("index 7"); }); });
        // Reached only if Cascade returned instead of rethrowing.
        FAIL() << "Cascade returned";
    } catch (fw::OutOfBoundsException& e) {
        inner = &e;
        // Each location is appended after a newline: the inner A.b first, then C.d from the outer
        // catch.
        EXPECT_EQ(stackTrace(e).str(), "\nA.b\nC.d");
        EXPECT_EQ(e.Message().str(), "index 7");
        EXPECT_EQ(RuntimeExceptionPlus::type(e).str(), "OutOfBoundsException");
    }
    EXPECT_NE(inner, nullptr);
}

TEST(ExceptionTrail, EmptyTrailsAndEmptyLocations) {
    fw::RuntimeException fresh("x");
    size_t before = RuntimeExceptionPlus::TrailCount();
    EXPECT_EQ(stackTrace(fresh).str(), "");
    EXPECT_EQ(RuntimeExceptionPlus::TrailCount(), before); // reading adds no entry
    try {
        Participant("", [] { throw fw::RuntimeException("y"); });
    } catch (fw::RuntimeException& e) {
        // An empty location still adds its newline.
        EXPECT_EQ(stackTrace(e).str(), "\n");
    }
}

TEST(ExceptionTrail, EqualExceptionsKeepSeparateTrails) {
    fw::RuntimeException* first = nullptr;
    // keep holds the first exception past its catch block, so its trail can still be read at the
    // end.
    std::exception_ptr keep;
    try {
        Participant("First.one", [] { throw fw::NilObjectException("same"); });
    } catch (fw::RuntimeException& e) {
        first = &e;
        keep = std::current_exception();
    }
    try {
        Participant("Second.one", [] { throw fw::NilObjectException("same"); });
    } catch (fw::RuntimeException& e) {
        EXPECT_NE(&e, first);
        EXPECT_EQ(stackTrace(e).str(), "\nSecond.one");
    }
    EXPECT_EQ(stackTrace(*first).str(), "\nFirst.one");
}

TEST(ExceptionTrail, NilExceptionRaisesNilObject) {
    size_t before = RuntimeExceptionPlus::TrailCount();
    // A null exception throws NilObjectException and records nothing.
    EXPECT_THROW(Cascade(static_cast<fw::RuntimeException*>(nullptr), "X.y"), fw::NilObjectException);
    EXPECT_EQ(RuntimeExceptionPlus::TrailCount(), before);
}

TEST(ExceptionTrail, NonRuntimeExceptionsPassUntouched) {
    // A standard exception is not caught by Participant and passes through unchanged.
    EXPECT_THROW(Participant("A.b", [] { throw std::runtime_error("other"); }), std::runtime_error);
}

TEST(ExceptionTrail, TypeNames) {
    struct Case {
        std::shared_ptr<fw::RuntimeException> e;
        const char* name;
    };
    // The listed framework types map to names, with the XML ones spelled in capitals. The base
    // class, ThreadEndException and CFNilObjectException all get the unknown text.
    const char* unknown = "Unknown exception type (possibly from a plugin)";
    std::vector<Case> cases{
        {std::make_shared<fw::IllegalCastException>(), "IllegalCastException"},
        {std::make_shared<fw::KeyNotFoundException>(), "KeyNotFoundException"},
        {std::make_shared<fw::OutOfMemoryException>(), "OutOfMemoryException"},
        {std::make_shared<fw::RegExSearchPatternException>(), "RegExSearchPatternException"},
        {std::make_shared<fw::RegExException>(), "RegExException"},
        {std::make_shared<fw::StackOverflowException>(), "StackOverflowException"},
        {std::make_shared<fw::TypeMismatchException>(), "TypeMismatchException"},
        {std::make_shared<fw::UnsupportedFormatException>(), "UnsupportedFormatException"},
        {std::make_shared<fw::NoOpenTransportException>(), "NoOpenTransportException"},
        {std::make_shared<fw::InvalidParentException>(), "InvalidParentException"},
        {std::make_shared<fw::EndException>(), "EndException"},
        {std::make_shared<fw::NilObjectException>(), "NilObjectException"},
        {std::make_shared<fw::XmlDomException>(), "XMLDOMException"},
        {std::make_shared<fw::XmlReaderException>(), "XMLReaderException"},
        {std::make_shared<fw::XmlException>(), "XMLException"},
        {std::make_shared<fw::RuntimeException>(), unknown},
        {std::make_shared<fw::ThreadEndException>(), unknown},
        {std::make_shared<CFNilObjectException>("Constructor", "CFObject"), unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RuntimeExceptionPlus::type(*c.e).str(), c.name) << c.e->Type().str();
}

TEST(ExceptionTrail, ReleaseDropsEveryTrail) {
    try {
        Participant("A.b", [] { throw fw::RuntimeException("z"); });
    } catch (fw::RuntimeException&) {
    }
    EXPECT_GT(RuntimeExceptionPlus::TrailCount(), 0u);
    // Release empties every trail, whichever tests created them.
    RuntimeExceptionPlus::Release();
    EXPECT_EQ(RuntimeExceptionPlus::TrailCount(), 0u);
}
