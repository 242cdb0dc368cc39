/*
 * Replaces each match in styled text in place through the text's own Replace, so untouched text
 * keeps its styles.
 */
#include "EditFieldExtensions.h"

#include "framework/threads/Thread.h"

namespace EditFieldExtensions {

void ReplaceAll(fw::StyledText& text, const fw::String& find, const fw::String& replacement) {
    if (find.empty()) return;
    const fw::Integer lenFind = fw::Len(find);
    const fw::Integer lenRepl = fw::Len(replacement);
    fw::Integer p = 1;
    for (;;) {
        const fw::Integer q = fw::InStr(p, text.Text(), find);
        if (q <= 0) return;
        // InStr counts from 1 while Replace takes a 0-based offset, hence q - 1.
        text.Replace(q - 1, lenFind, replacement);
        p = q + lenRepl;
        fw::Thread::YieldToNext();
    }
}

} // namespace EditFieldExtensions
