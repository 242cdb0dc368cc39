#pragma once
// The Qt menu bar a document window shows, built from the application's menu
// model. Menus are rebuilt from the model each time one opens, after the
// enable pass, so they always show the model's current state.
#include <QMenuBar>
#include <utility>
#include <vector>

namespace fw {

class MenuItem;
class Window;

class MenuBarView : public QMenuBar {
public:
    // A view for `window`, nullptr when the application has no menu bar.
    static QMenuBar* Create(Window* window);
    // The model changed: views re-read their menu titles (coalesced, queued).
    static void ModelChanged();
    // Fills `menu` with the children of `item`. With `dispatch`, choosing an
    // item runs its command; otherwise the action's data holds the item.
    static void Fill(QMenu* menu, MenuItem* item, bool dispatch);

    void SyncTitles();

private:
    MenuBarView();
    ~MenuBarView() override;
    std::vector<std::pair<const MenuItem*, QString>> m_synced;
};

} // namespace fw
