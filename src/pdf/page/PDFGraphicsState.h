#pragma once
// PDFGraphicsState: one per page while its content is written. It remembers
// the operator text last written under each state key and drops an operator
// that would set the value already in force; Push ("q") and Pop ("Q") mirror
// the reader's save and restore.
//
// Keys: 1 stroke colour, 2 fill colour, 3 dash, 4 join, 5 cap, 6 font and
// size, 7 character spacing, 8 word spacing, 9 rendering mode, 10 leading,
// 11 line width.
#include "framework/core/String.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class PDFGraphicsState {
public:
    using State = std::map<fw::Integer, fw::String>;

    PDFGraphicsState() = default;
    virtual ~PDFGraphicsState() = default;

    // Saves the current state; answers "q".
    virtual fw::String Push();
    // Returns to the state before the matching Push; answers "Q".
    // OutOfBoundsException when no state is left.
    virtual fw::String Pop();
    // "" when `code` (compared ignoring case) is already in force under key;
    // otherwise stores it and answers it trimmed with one trailing blank.
    virtual fw::String Process(const fw::String& code, fw::Integer key);
    // The filter of Process, its answer appended to `out`: content written
    // in bulk passes its operators without a string per operator.
    void AppendProcessed(std::string& out, std::string_view code, fw::Integer key);
    // The same filter for an operator already written at the end of `out`,
    // from `start` on: it is removed, or left trimmed with one trailing blank.
    void ProcessAppended(std::string& out, size_t start, fw::Integer key);
    // The texts in force, by key.
    virtual State CurrentState() const;
    // Saved levels plus the current one.
    fw::Integer Depth() const { return mDepth; }

private:
    // A text in force for keys 0-15: a stretch of mArena.
    struct Slot {
        size_t offset = 0;
        size_t length = 0;
        bool set = false;
    };
    struct Mark {
        size_t undo, otherUndo, arena;
    };

    void Set(fw::Integer key, std::string_view code);
    // False when no text is in force under key. Inline: every operator a
    // page writes asks first.
    bool Current(fw::Integer key, std::string_view& text) const {
        if (key >= 0 && key < 16) {
            const Slot& slot = mSmall[key];
            if (!slot.set) return false;
            text = std::string_view(mArena).substr(slot.offset, slot.length);
            return true;
        }
        auto it = mOther.find(key);
        if (it == mOther.end()) return false;
        text = it->second.str();
        return true;
    }
    void CheckAlive() const {
        if (mDepth < 1) ThrowEmpty();
    }
    [[noreturn]] static void ThrowEmpty();

    // Keys 0-15 (every operator the content classes write) keep their texts
    // in one buffer, so that setting one allocates nothing: a page sets them
    // for every text it shows. Other keys are kept in the map.
    Slot mSmall[16];
    std::string mArena;
    std::map<fw::Integer, fw::String> mOther;
    // Values replaced since each Push, restored by its Pop.
    std::vector<std::pair<fw::Integer, Slot>> mUndo;
    std::vector<std::pair<fw::Integer, std::optional<fw::String>>> mOtherUndo;
    std::vector<Mark> mMarks;
    fw::Integer mDepth = 1;
};
