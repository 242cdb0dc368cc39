/*
 * Exercises the framework's exception classes and the Guarded runner. Each thrown class must
 * report its own name through Type(), even when caught as RuntimeException or as an intermediate
 * base. It must also keep its message, error number, stack and XML position, and survive a rethrow
 * as the same object. Guarded hands every escaping exception, framework or not, to the handler set
 * by SetUnhandledExceptionHandler, lets ThreadEndException pass, and without a handler writes to
 * the debug log on stderr.
 */
#include "framework/core/RuntimeException.h"
#include "framework/core/DebugLog.h"
#include "framework/core/Unhandled.h"

#include <gtest/gtest.h>

#include <new>

using namespace fw;

namespace {
// Kept out of line so the throw comes from a frame of its own; the test below expects Stack() to
// be non-empty.
[[gnu::noinline]] void RaiseDeep() {
    throw RegExSearchPatternException("bad pattern", 7);
}
} // namespace

TEST(RuntimeException, ClassNamesAndCatchByClass) {
    struct Case {
        std::function<void()> raise;
        const char* type;
    } cases[] = {
        {[] { throw IllegalCastException(); }, "IllegalCastException"},
        {[] { throw KeyNotFoundException(); }, "KeyNotFoundException"},
        {[] { throw OutOfBoundsException(); }, "OutOfBoundsException"},
        {[] { throw NilObjectException(); }, "NilObjectException"},
        {[] { throw TypeMismatchException(); }, "TypeMismatchException"},
        {[] { throw UnsupportedFormatException(); }, "UnsupportedFormatException"},
        {[] { throw XmlReaderException("x", 3, "node"); }, "XmlReaderException"},
        {[] { throw ThreadEndException(); }, "ThreadEndException"},
        {[] { throw ShellNotRunningException(); }, "ShellNotRunningException"},
    };
    // FAIL is reached only if the lambda returns normally, so each case must throw a
    // RuntimeException subclass that carries its own class name.
    for (const Case& c : cases) {
        try {
            c.raise();
            FAIL() << c.type;
        } catch (RuntimeException& e) {
            EXPECT_EQ(e.Type().str(), c.type);
        }
    }
    try {
        RaiseDeep();
    } catch (RegExException& e) { // caught as its base class
        EXPECT_EQ(e.Type().str(), "RegExSearchPatternException");
        EXPECT_EQ(e.Message().str(), "bad pattern");
        EXPECT_EQ(e.ErrorNumber(), 7);
        // The one-argument Message overload replaces the stored text in place.
        e.Message("HTTPStatus: 404");
        EXPECT_EQ(e.Message().str(), "HTTPStatus: 404");
        EXPECT_FALSE(e.Stack().empty());
    }
    try {
        throw XmlDomException("broken", 12, "item");
    } catch (XmlException& e) {
        EXPECT_EQ(e.Line(), 12);
        EXPECT_EQ(e.Node().str(), "item");
    }
}

TEST(RuntimeException, RethrowKeepsTheSameObject) {
    const void* first = nullptr;
    try {
        try {
            throw OutOfBoundsException("x");
        } catch (RuntimeException& e) {
            first = &e;
            // A bare throw rethrows the current exception object, so the outer handler sees the
            // very address recorded here.
            throw;
        }
    } catch (RuntimeException& e) {
        EXPECT_EQ(&e, first);
    }
}

TEST(RuntimeException, GuardedRoutesEveryEscapeToTheHandler) {
    std::vector<std::string> seen;
    SetUnhandledExceptionHandler(
        [&](RuntimeException& e) { seen.push_back(e.Type().str() + ":" + e.Message().str()); });
    // Foreign exceptions are wrapped. std::bad_alloc reaches the handler as OutOfMemoryException,
    // and a std::runtime_error as RuntimeException carrying its what() text. A thrown int still
    // produces a fourth entry.
    Guarded([] { throw KeyNotFoundException("k"); });
    Guarded([] { throw std::bad_alloc(); });
    Guarded([] { throw std::runtime_error("plain"); });
    Guarded([] { throw 42; });
    // ThreadEndException is not handed to the handler, so seen stays at four entries.
    EXPECT_THROW(Guarded([] { throw ThreadEndException(); }), ThreadEndException);
    // The handler must be cleared before the stderr part below, which checks the path taken
    // without one.
    SetUnhandledExceptionHandler({});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "KeyNotFoundException:k");
    // rfind at position 0 is a prefix check, because the text of the wrapped bad_alloc is not
    // fixed.
    EXPECT_EQ(seen[1].rfind("OutOfMemoryException:", 0), 0u);
    EXPECT_EQ(seen[2], "RuntimeException:plain");

    // Without a handler the exception goes to the debug log; a format-like text is data.
    testing::internal::CaptureStderr();
    Guarded([] { throw NilObjectException("%s%n"); });
    SystemLog(LogLevelError, "GotoRoot-DONE: %s");
    const std::string err = testing::internal::GetCapturedStderr();
    // Both texts must appear verbatim, so "%s" and "%n" are written as data rather than used as
    // format directives.
    EXPECT_NE(err.find("Unhandled NilObjectException: %s%n"), std::string::npos);
    EXPECT_NE(err.find("GotoRoot-DONE: %s\n"), std::string::npos);
}
