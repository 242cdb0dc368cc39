#include "pdf/page/PDFGraphicsState.h"

#include "framework/core/RuntimeException.h"

#include <cctype>

namespace {

// Operator texts are ASCII but for font names; the fast path folds ASCII only.
bool SameText(const fw::String& a, const fw::String& b) {
    const std::string& x = a.str();
    const std::string& y = b.str();
    if (x == y) return true;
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

void PDFGraphicsState::CheckAlive() const {
    if (mDepth < 1) throw fw::OutOfBoundsException("The graphics state stack is empty");
}

fw::String PDFGraphicsState::Push() {
    CheckAlive();
    mMarks.push_back(mUndo.size());
    ++mDepth;
    return "q";
}

fw::String PDFGraphicsState::Pop() {
    CheckAlive();
    --mDepth;
    if (mMarks.empty()) {
        // The initial state is gone: nothing may be set or read any more.
        for (auto& v : mSmall)
            v.reset();
        mOther.clear();
        mUndo.clear();
        return "Q";
    }
    const size_t mark = mMarks.back();
    mMarks.pop_back();
    while (mUndo.size() > mark) {
        auto& [key, old] = mUndo.back();
        if (key >= 0 && key < 16) {
            mSmall[key] = std::move(old);
        } else if (old) {
            mOther[key] = std::move(*old);
        } else {
            mOther.erase(key);
        }
        mUndo.pop_back();
    }
    return "Q";
}

PDFGraphicsState::State PDFGraphicsState::CurrentState() const {
    CheckAlive();
    State state = mOther;
    for (fw::Integer k = 0; k < 16; ++k) {
        if (mSmall[k]) state.emplace(k, *mSmall[k]);
    }
    return state;
}

void PDFGraphicsState::Set(fw::Integer key, const fw::String& code) {
    if (key >= 0 && key < 16) {
        if (!mMarks.empty()) mUndo.emplace_back(key, std::move(mSmall[key]));
        mSmall[key] = code;
        return;
    }
    auto it = mOther.find(key);
    if (!mMarks.empty()) {
        mUndo.emplace_back(key, it == mOther.end() ? std::nullopt : std::optional<fw::String>(it->second));
    }
    mOther[key] = code;
}

fw::String PDFGraphicsState::Process(const fw::String& code, fw::Integer key) {
    CheckAlive();
    const fw::String* current = nullptr;
    if (key >= 0 && key < 16) {
        if (mSmall[key]) current = &*mSmall[key];
    } else if (auto it = mOther.find(key); it != mOther.end()) {
        current = &it->second;
    }
    if (current && SameText(*current, code)) return fw::String();
    Set(key, code);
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
