#pragma once
// fw::ProgressBar: Maximum 0 or less shows an indeterminate (busy) bar; Value
// may exceed Maximum (the bar shows full). Refresh draws at once.
#include "RectControl.h"

class QProgressBar;

namespace fw {

class ProgressBar : public RectControl {
public:
    explicit ProgressBar(ControlParent parent);

    Integer Maximum() const { return m_maximum; }
    void Maximum(Integer v);
    Integer Value() const { return m_value; }
    void Value(Integer v);

private:
    QProgressBar* Bar() const;
    void Sync();
    Integer m_maximum = 100;
    Integer m_value = 0;
};

} // namespace fw
