#pragma once
// Keeps the controls of one host widget (a window's content area, a container,
// a panel page) at their anchored distances. It watches the host's resize
// events; Apply() re-lays out at once (used while the host is hidden, when Qt
// defers resize events until it is shown).
#include <QObject>
#include <vector>

class QWidget;

namespace fw {

class RectControl;

class AnchorLayout : public QObject {
public:
    // The layout of `host`, created on first use (owned by the host).
    static AnchorLayout* For(QWidget* host);
    // Re-lays out the controls of `host`, if it has a layout.
    static void ApplyTo(QWidget* host);

    void Add(RectControl* c);
    void Remove(RectControl* c);
    void Apply();
    const std::vector<RectControl*>& Controls() const { return m_controls; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AnchorLayout(QWidget* host);
    QWidget* m_host;
    std::vector<RectControl*> m_controls;
};

} // namespace fw
