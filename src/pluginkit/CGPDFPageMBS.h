#pragma once
// pluginkit::CGPDFPageMBS: one page of an open PDF document.
#include "pluginkit/CGRectMBS.h"

namespace pluginkit {

class CGPDFPageMBS {
public:
    CGPDFPageMBS(fw::Integer number, CGRectMBS mediaBox) : m_number(number), m_mediaBox(mediaBox) {}
    // 1-based.
    fw::Integer Number() const { return m_number; }
    // The page's size in PDF units, its lower-left corner at 0, 0.
    const CGRectMBS& MediaBox() const { return m_mediaBox; }

private:
    fw::Integer m_number;
    CGRectMBS m_mediaBox;
};

} // namespace pluginkit
