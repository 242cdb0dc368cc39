#pragma once
// fw::RuntimeException: base of every failure the framework and the system raise.
// It carries a settable message, an error number and the call stack captured
// where it was constructed. Type() answers the class name, so that code which
// reports an exception can name its kind. Re-raise with `throw;` to keep the
// object's identity (the exception trail is keyed by it).
#include "String.h"

#include <exception>
#include <memory>
#include <vector>

namespace fw {

class RuntimeException : public std::exception {
public:
    RuntimeException();
    explicit RuntimeException(const String& message, Integer errorNumber = 0);
    ~RuntimeException() override;
    RuntimeException(const RuntimeException&);
    RuntimeException& operator=(const RuntimeException&);

    const String& Message() const { return m_message; }
    void Message(const String& m) { m_message = m; }
    Integer ErrorNumber() const { return m_errorNumber; }
    void ErrorNumber(Integer n) { m_errorNumber = n; }

    // Call-stack lines, innermost first, symbolised on first use.
    std::vector<String> Stack() const;
    // The class name, e.g. "NilObjectException".
    virtual String Type() const { return "RuntimeException"; }

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    struct CapturedStack;
    String m_message;
    Integer m_errorNumber = 0;
    std::shared_ptr<CapturedStack> m_stack;
};

// Declares a framework exception class with its own class name.
#define FW_DECLARE_EXCEPTION(Name, Base)                                                                     \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
        Name() = default;                                                                                    \
        String Type() const override { return #Name; }                                                       \
    };

FW_DECLARE_EXCEPTION(IllegalCastException, RuntimeException)
FW_DECLARE_EXCEPTION(KeyNotFoundException, RuntimeException)
FW_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException)
FW_DECLARE_EXCEPTION(OutOfMemoryException, RuntimeException)
FW_DECLARE_EXCEPTION(RegExException, RuntimeException)
FW_DECLARE_EXCEPTION(RegExSearchPatternException, RegExException)
FW_DECLARE_EXCEPTION(StackOverflowException, RuntimeException)
FW_DECLARE_EXCEPTION(TypeMismatchException, RuntimeException)
FW_DECLARE_EXCEPTION(UnsupportedFormatException, RuntimeException)
FW_DECLARE_EXCEPTION(NoOpenTransportException, RuntimeException)
FW_DECLARE_EXCEPTION(InvalidParentException, RuntimeException)
FW_DECLARE_EXCEPTION(EndException, RuntimeException)
FW_DECLARE_EXCEPTION(NilObjectException, RuntimeException)
FW_DECLARE_EXCEPTION(ThreadEndException, RuntimeException)
FW_DECLARE_EXCEPTION(FunctionNotFoundException, RuntimeException)
FW_DECLARE_EXCEPTION(IllegalLockingException, RuntimeException)
FW_DECLARE_EXCEPTION(KeyChainException, RuntimeException)
FW_DECLARE_EXCEPTION(ServiceNotAvailableException, RuntimeException)
FW_DECLARE_EXCEPTION(ShellNotRunningException, RuntimeException)

// XML failures carry the line and the node where they happened.
class XmlException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    XmlException() = default;
    XmlException(const String& message, Integer line, const String& node = String())
        : RuntimeException(message), m_line(line), m_node(node) {}
    String Type() const override { return "XmlException"; }
    Integer Line() const { return m_line; }
    void Line(Integer l) { m_line = l; }
    const String& Node() const { return m_node; }
    void Node(const String& n) { m_node = n; }

private:
    Integer m_line = 0;
    String m_node;
};
FW_DECLARE_EXCEPTION(XmlDomException, XmlException)
FW_DECLARE_EXCEPTION(XmlReaderException, XmlException)

// Raises NilObjectException when `p` is null; answers p otherwise.
template <class P> P& NotNil(P& p) {
    if (!p) throw NilObjectException("Nil object");
    return p;
}

} // namespace fw
