/*
 * Tracks the operator text last written under each state key, so a page's content can leave out an
 * operator that repeats the value in force. Keys 0 to 15 keep their texts as stretches of one
 * growing buffer, and other keys live in a map. Push records how long the undo logs and the buffer
 * are. While any Push is open, Set logs the value it replaces, and Pop replays the logs back to
 * that mark and cuts the buffer. Every public call first checks that a level is left.
 */
#include "pdf/page/PDFGraphicsState.h"

#include "framework/core/RuntimeException.h"

#include <cctype>

namespace {

// Operator texts are ASCII but for font names; the fast path folds ASCII only.
bool SameText(std::string_view x, std::string_view y) {
    if (x == y) return true;
    bool ascii = true;
    for (char c : x)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    for (char c : y)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // One non-ASCII byte on either side sends the comparison to the framework's text compare.
    if (!ascii) return fw::String::Compare(x, y) == 0;
    // ASCII case folding keeps lengths, so texts of different sizes never match: "1 G" and "1 g"
    // match, "1 w" and "1  w" do not.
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

// An operator as it is written: without blanks around it.
std::string_view Trimmed(std::string_view code) {
    size_t b = 0, e = code.size();
    while (b < e && IsBlank(code[b]))
        ++b;
    while (e > b && IsBlank(code[e - 1]))
        --e;
    return code.substr(b, e - b);
}

} // namespace

void PDFGraphicsState::ThrowEmpty() {
    throw fw::OutOfBoundsException("The graphics state stack is empty");
}

fw::String PDFGraphicsState::Push() {
    CheckAlive();
    // The mark is the current size of each undo log and of the buffer; the matching Pop trims all
    // three back to exactly these sizes.
    mMarks.push_back({mUndo.size(), mOtherUndo.size(), mArena.size()});
    ++mDepth;
    return "q";
}

fw::String PDFGraphicsState::Pop() {
    CheckAlive();
    --mDepth;
    if (mMarks.empty()) {
        // The initial state is gone: nothing may be set or read any more.
        for (auto& v : mSmall)
            v = Slot();
        mArena.clear();
        mOther.clear();
        mUndo.clear();
        mOtherUndo.clear();
        return "Q";
    }
    const Mark mark = mMarks.back();
    mMarks.pop_back();
    // Entries are replayed newest first, so a key set twice since the Push ends with the value it
    // had before the first of those sets.
    while (mUndo.size() > mark.undo) {
        mSmall[mUndo.back().first] = mUndo.back().second;
        mUndo.pop_back();
    }
    while (mOtherUndo.size() > mark.otherUndo) {
        auto& [key, old] = mOtherUndo.back();
        // An empty optional marks a key that had no text before the Push, so it is erased rather
        // than restored.
        if (old) {
            mOther[key] = std::move(*old);
        } else {
            mOther.erase(key);
        }
        mOtherUndo.pop_back();
    }
    // Texts set since the Push are no longer in force.
    mArena.resize(mark.arena);
    return "Q";
}

PDFGraphicsState::State PDFGraphicsState::CurrentState() const {
    CheckAlive();
    // Set never stores keys 0 to 15 in the map, so adding them from the buffer here cannot collide
    // with a map entry.
    State state = mOther;
    for (fw::Integer k = 0; k < 16; ++k) {
        std::string_view text;
        if (Current(k, text)) state.emplace(k, fw::String(text));
    }
    return state;
}

void PDFGraphicsState::Set(fw::Integer key, std::string_view code) {
    if (key >= 0 && key < 16) {
        // Inside a Push the replaced slot is logged, and its bytes stay in the buffer. Compaction
        // runs only at the outer level, because the marks hold buffer sizes that moving the texts
        // would make wrong.
        if (!mMarks.empty()) {
            mUndo.emplace_back(key, mSmall[key]);
        } else if (mArena.size() > 4096) {
            // Nothing to restore at the outer level: keep only the texts in force.
            std::string kept;
            for (Slot& slot : mSmall) {
                if (!slot.set) continue;
                const size_t offset = kept.size();
                kept.append(mArena, slot.offset, slot.length);
                slot.offset = offset;
            }
            // Every set slot's offset was rewritten for the packed copy before this swap, so the
            // slots point into the new buffer.
            mArena.swap(kept);
        }
        // A new text always goes at the end; the text it replaces stays in the buffer as unused
        // bytes until a Pop or a compaction removes them.
        mSmall[key] = {mArena.size(), code.size(), true};
        mArena.append(code);
        return;
    }
    auto it = mOther.find(key);
    if (!mMarks.empty()) {
        // Logs the old map value, or none when the key was absent, so Pop can restore or erase it.
        mOtherUndo.emplace_back(key,
                                it == mOther.end() ? std::nullopt : std::optional<fw::String>(it->second));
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
    std::string_view current;
    // The operator is already written from start on; a repeat is cut off, which leaves out as it
    // was before the caller wrote it.
    if (Current(key, current) && SameText(current, code)) {
        out.resize(start);
        return;
    }
    // Set copies the text before out changes, because code is a view into out that resizing would
    // invalidate.
    Set(key, code);
    const std::string_view kept = Trimmed(code);
    // Trimming in place: code "  1 w\n" at start 10 has lead 2 and kept "1 w". Resizing to 15
    // drops the newline, erasing 2 bytes moves "1 w" to 10, and the blank follows.
    const auto lead = static_cast<size_t>(kept.data() - code.data());
    out.resize(start + lead + kept.size());
    if (lead > 0) out.erase(start, lead);
    out.push_back(' ');
}

void PDFGraphicsState::AppendProcessed(std::string& out, std::string_view code, fw::Integer key) {
    CheckAlive();
    std::string_view current;
    if (Current(key, current) && SameText(current, code)) return;
    Set(key, code);
    out.append(Trimmed(code));
    out.push_back(' ');
}
