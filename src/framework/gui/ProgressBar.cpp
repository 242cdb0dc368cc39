/*
 * Keeps the maximum and value itself and pushes them to the Qt bar in Sync after every change.
 */
#include "ProgressBar.h"

#include <QProgressBar>
#include <algorithm>

namespace fw {

ProgressBar::ProgressBar(ControlParent parent) : RectControl(parent, new QProgressBar) {
    Bar()->setTextVisible(false);
    SetBounds(0, 0, 200, 16);
    Sync();
}

QProgressBar* ProgressBar::Bar() const {
    return static_cast<QProgressBar*>(Widget());
}

void ProgressBar::Maximum(Integer v) {
    m_maximum = v;
    Sync();
}

void ProgressBar::Value(Integer v) {
    m_value = v;
    Sync();
}

void ProgressBar::Sync() {
    if (m_maximum <= 0) {
        Bar()->setRange(0, 0); // busy
        return;
    }
    Bar()->setRange(0, m_maximum);
    // Clamped so a value past the maximum shows a full bar and a negative one an empty bar;
    // m_value keeps the raw number.
    Bar()->setValue(std::clamp<Integer>(m_value, 0, m_maximum));
}

} // namespace fw
