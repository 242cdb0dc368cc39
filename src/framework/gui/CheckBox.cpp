/*
 * Maps a tristate QCheckBox onto states 0–2. Every state change, by click or by code, reaches
 * Changed, which raises Action only when the stored state really differs.
 */
#include "CheckBox.h"

#include "framework/core/Unhandled.h"

#include <QCheckBox>

namespace fw {

namespace {
// A click toggles between unchecked and checked; the mixed state is set by code.
class ClickBox : public QCheckBox {
protected:
    void nextCheckState() override {
        // From mixed, a click goes to checked, so the user never reaches the mixed state.
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};
} // namespace

CheckBox::CheckBox(ControlParent parent) : TextControl(parent, new ClickBox) {
    // Tristate is on so that code can set the mixed state.
    Box()->setTristate(true);
    SetBounds(0, 0, 100, 20);
    QObject::connect(Box(), &QCheckBox::stateChanged, Box(), [this](int s) {
        Changed(s == Qt::Checked ? Checked : (s == Qt::PartiallyChecked ? Indeterminate : Unchecked));
    });
}

QCheckBox* CheckBox::Box() const {
    return static_cast<QCheckBox*>(Widget());
}

String CheckBox::Caption() const {
    return String(Box()->text().toStdString());
}
void CheckBox::Caption(const String& text) {
    Box()->setText(QString::fromStdString(text.str()));
}

void CheckBox::State(Integer s) {
    // Any value outside 0–2 is taken as checked; for example, State(5) checks the box.
    if (s < Unchecked || s > Indeterminate) s = Checked;
    Box()->setCheckState(s == Checked ? Qt::Checked
                                      : (s == Indeterminate ? Qt::PartiallyChecked : Qt::Unchecked));
}

void CheckBox::Changed(Integer newState) {
    if (newState == m_state) return;
    m_state = newState;
    Guarded([this] { Event_Action(); });
}

void CheckBox::Event_Action() {
    if (Action) Action();
}

} // namespace fw
