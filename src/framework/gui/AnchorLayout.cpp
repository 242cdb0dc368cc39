/*
 * Attaches one AnchorLayout to each host widget as a named child QObject, so the host's
 * destruction frees it and For can find it again. It filters the host's Resize events and asks
 * each registered RectControl to place itself against the new width and height.
 */
#include "AnchorLayout.h"

#include "RectControl.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace fw {

AnchorLayout::AnchorLayout(QWidget* host) : QObject(host), m_host(host) {
    setObjectName("fw_AnchorLayout");
    // The filter sees the host's events before the host does.
    host->installEventFilter(this);
}

AnchorLayout* AnchorLayout::For(QWidget* host) {
    // The lookup by object name covers direct children only, so a nested host's layout is never
    // picked up.
    if (auto* existing = host->findChild<AnchorLayout*>("fw_AnchorLayout", Qt::FindDirectChildrenOnly))
        return existing;
    return new AnchorLayout(host);
}

void AnchorLayout::ApplyTo(QWidget* host) {
    if (!host) return;
    if (auto* l = host->findChild<AnchorLayout*>("fw_AnchorLayout", Qt::FindDirectChildrenOnly)) l->Apply();
}

void AnchorLayout::Add(RectControl* c) {
    // Adding a control twice keeps a single entry.
    if (std::find(m_controls.begin(), m_controls.end(), c) == m_controls.end()) m_controls.push_back(c);
}

void AnchorLayout::Remove(RectControl* c) {
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), c), m_controls.end());
}

void AnchorLayout::Apply() {
    const int w = m_host->width(), h = m_host->height();
    // Copy: a control's geometry change may not add or remove controls, but be safe.
    auto controls = m_controls;
    for (RectControl* c : controls)
        c->ApplyAnchors(w, h);
}

bool AnchorLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::Resize) Apply();
    // Returning false lets the host handle the resize as usual.
    return false;
}

} // namespace fw
