/*
 * Records the call stack when a RuntimeException is constructed and turns it into text on demand.
 * The trace sits behind a shared pointer to a type defined only here, so the header needs no Boost
 * include. A copied exception shares the one trace instead of capturing a new one.
 */
#include "RuntimeException.h"

#define BOOST_STACKTRACE_USE_ADDR2LINE_NOT_USED
#include <boost/stacktrace.hpp>

#include <sstream>

namespace fw {

struct RuntimeException::CapturedStack {
    boost::stacktrace::stacktrace trace;
};

// Building CapturedStack captures the stack at this point, so the trace starts inside the
// exception's own constructor.
RuntimeException::RuntimeException() : m_stack(std::make_shared<CapturedStack>()) {}

RuntimeException::RuntimeException(const String& message, Integer errorNumber)
    : m_message(message), m_errorNumber(errorNumber), m_stack(std::make_shared<CapturedStack>()) {}

RuntimeException::~RuntimeException() = default;
RuntimeException::RuntimeException(const RuntimeException&) = default;
RuntimeException& RuntimeException::operator=(const RuntimeException&) = default;

std::vector<String> RuntimeException::Stack() const {
    std::vector<String> lines;
    if (!m_stack) return lines;
    for (const auto& frame : m_stack->trace) {
        std::string name = frame.name();
        // A frame with no resolvable name is reported by its address instead.
        if (name.empty()) {
            std::ostringstream os;
            os << frame.address();
            name = os.str();
        }
        lines.emplace_back(std::move(name));
    }
    return lines;
}

} // namespace fw
