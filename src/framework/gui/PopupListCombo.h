#pragma once
// The Qt widget behind the pop-up controls: its open list draws each row in
// the control's own face (PopupListDelegate) and is at least as wide as the
// control, growing to its widest row within the screen.
#include <QComboBox>

namespace fw {

class PopupListDelegate;

class PopupListCombo : public QComboBox {
public:
    PopupListCombo();

    void showPopup() override;

private:
    PopupListDelegate* m_rows;
};

} // namespace fw
