#include "pdf/page/PDFGraphicsState.h"

#include "framework/core/RuntimeException.h"

#include <cctype>

namespace {

// Operator texts are ASCII but for font names; the fast path folds ASCII only.
bool SameText(const std::string& x, std::string_view y) {
    if (x == y) return true;
    bool ascii = true;
    for (char c : x)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    for (char c : y)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) return fw::String::Compare(fw::String(x), fw::String(y)) == 0;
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

void PDFGraphicsState::Set(fw::Integer key, std::string_view code) {
    if (key >= 0 && key < 16) {
        if (!mMarks.empty()) mUndo.emplace_back(key, std::move(mSmall[key]));
        mSmall[key].emplace(code);
        return;
    }
    auto it = mOther.find(key);
    if (!mMarks.empty()) {
        mUndo.emplace_back(key, it == mOther.end() ? std::nullopt : std::optional<fw::String>(it->second));
    }
    mOther[key] = fw::String(code);
}

fw::String PDFGraphicsState::Process(const fw::String& code, fw::Integer key) {
    std::string out;
    AppendProcessed(out, code.str(), key);
    return fw::String(std::move(out));
}

void PDFGraphicsState::ProcessAppended(std::string& out, size_t start, fw::Integer key) {
    CheckAlive();
    const std::string_view code = std::string_view(out).substr(start);
    const fw::String* current = nullptr;
    if (key >= 0 && key < 16) {
        if (mSmall[key]) current = &*mSmall[key];
    } else if (auto it = mOther.find(key); it != mOther.end()) {
        current = &it->second;
    }
    if (current && SameText(current->str(), code)) {
        out.resize(start);
        return;
    }
    Set(key, code);
    size_t b = 0, e = code.size();
    while (b < e && IsBlank(code[b]))
        ++b;
    while (e > b && IsBlank(code[e - 1]))
        --e;
    out.resize(start + e);
    if (b > 0) out.erase(start, b);
    out.push_back(' ');
}

void PDFGraphicsState::AppendProcessed(std::string& out, std::string_view code, fw::Integer key) {
    CheckAlive();
    const fw::String* current = nullptr;
    if (key >= 0 && key < 16) {
        if (mSmall[key]) current = &*mSmall[key];
    } else if (auto it = mOther.find(key); it != mOther.end()) {
        current = &it->second;
    }
    if (current && SameText(current->str(), code)) return;
    Set(key, code);
    size_t b = 0, e = code.size();
    while (b < e && IsBlank(code[b]))
        ++b;
    while (e > b && IsBlank(code[e - 1]))
        --e;
    out.append(code.substr(b, e - b));
    out.push_back(' ');
}
