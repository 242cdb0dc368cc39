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
#include <vector>

class PDFGraphicsState {
public:
    using State = std::map<fw::Integer, fw::String>;

    PDFGraphicsState();
    virtual ~PDFGraphicsState() = default;

    // Saves a copy of the current state; answers "q".
    virtual fw::String Push();
    // Returns to the state before the matching Push; answers "Q".
    // OutOfBoundsException when no state is left.
    virtual fw::String Pop();
    // "" when `code` (compared ignoring case) is already in force under key;
    // otherwise stores it and answers it trimmed with one trailing blank.
    virtual fw::String Process(const fw::String& code, fw::Integer key);
    virtual const State& CurrentState() const;

protected:
    std::vector<State> mStack;
};
