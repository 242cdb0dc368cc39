#include "pdf/page/PDFGraphicsState.h"

#include "framework/core/RuntimeException.h"

#include <cctype>

namespace {

// Operator texts are ASCII but for font names; the fast path folds ASCII only.
bool SameText(const fw::String& a, const fw::String& b) {
    const std::string& x = a.str();
    const std::string& y = b.str();
    bool ascii = true;
    for (char c : x)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    for (char c : y)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) return fw::String::Compare(x, y) == 0;
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i])))
            return false;
    }
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

PDFGraphicsState::PDFGraphicsState() {
    mStack.emplace_back();
}

fw::String PDFGraphicsState::Push() {
    State copy = CurrentState();
    mStack.push_back(std::move(copy));
    return "q";
}

fw::String PDFGraphicsState::Pop() {
    if (mStack.empty()) throw fw::OutOfBoundsException("The graphics state stack is empty");
    mStack.pop_back();
    return "Q";
}

const PDFGraphicsState::State& PDFGraphicsState::CurrentState() const {
    if (mStack.empty()) throw fw::OutOfBoundsException("The graphics state stack is empty");
    return mStack.back();
}

fw::String PDFGraphicsState::Process(const fw::String& code, fw::Integer key) {
    if (mStack.empty()) throw fw::OutOfBoundsException("The graphics state stack is empty");
    State& state = mStack.back();
    auto it = state.find(key);
    if (it != state.end() && SameText(it->second, code)) return fw::String();
    if (it != state.end()) {
        it->second = code;
    } else {
        state.emplace(key, code);
    }
    const std::string& s = code.str();
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    std::string out;
    out.reserve(e - b + 1);
    out.append(s, b, e - b);
    out.push_back(' ');
    return fw::String(std::move(out));
}
