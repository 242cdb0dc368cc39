// How the three panes share the window's width: live resizing and the two
// resizer grips.
#include "WNDMain.h"
#include "cLSTKeywords.h"
#include "cLSTWebSites.h"
#include "controls/ActionBar.h"
#include "controls/GradientCanvas.h"
#include "controls/lists/MegaListbox.h"
#include "controls/lists/cListHeaders.h"
#include "framework/gui/PagePanel.h"
#include "platform/search/HISearchField.h"

#include <vector>

namespace {

// The results table counts as narrow from this width down.
constexpr fw::Integer kNarrowResults = 500;
// A pane's list may be narrowed while it is at least this wide.
constexpr fw::Integer kMinimumPaneList = 150;

enum class Horizontal { Fixed, Stretch, Follow };

struct PaneControl {
    fw::RectControl* control;
    bool top;
    bool bottom;
};

} // namespace

void WNDMain::RememberPaneGeometry() {
    for (fw::RectControl* c :
         std::vector<fw::RectControl*>{LSTWebSites, ActionBar1, cListHeaders1, LSTKeyWORDS, ABAddKeyword,
                                       cLHKeywords, SearchKeywords, PagePanel1, GradientCanvas1, LSTResults})
        mPaneFrames[c] = PaneFrame{c->Left(), c->Width()};
}

void WNDMain::Event_Resizing() {
    WindowMenuWindow::Event_Resizing();
    if (!mLayoutReady) return;
    const fw::Integer width = Width();
    const fw::Integer delta = width - mLastWidth;
    // The widths as they stood before this step.
    auto before = [this](fw::RectControl* c) { return mPaneFrames[c].width; };

    const std::vector<PaneControl> sites = {
        {LSTWebSites, true, true}, {ActionBar1, false, true}, {cListHeaders1, false, false}};
    const std::vector<PaneControl> keywords = {{LSTKeyWORDS, true, true},
                                               {ABAddKeyword, false, true},
                                               {cLHKeywords, false, false},
                                               {SearchKeywords, false, true}};
    Horizontal results = Horizontal::Stretch;
    Horizontal sitePane = Horizontal::Fixed;
    Horizontal keywordPane = Horizontal::Fixed;
    if (!mInGripAdjust && width < mLastWidth && before(LSTResults) <= kNarrowResults) {
        results = Horizontal::Follow;
        if (before(LSTKeyWORDS) >= kMinimumPaneList) {
            keywordPane = Horizontal::Stretch;
        } else if (before(LSTWebSites) >= kMinimumPaneList) {
            keywordPane = Horizontal::Follow;
            sitePane = Horizontal::Stretch;
        }
    }

    auto place = [&](fw::RectControl* c, Horizontal how, bool top, bool bottom) {
        const PaneFrame was = mPaneFrames[c];
        fw::Integer left = was.left, w = was.width;
        if (how == Horizontal::Stretch) w += delta;
        if (how == Horizontal::Follow) left += delta;
        c->SetLocks(how != Horizontal::Fixed ? how == Horizontal::Stretch : false, top,
                    how != Horizontal::Fixed, bottom);
        c->SetBounds(left, c->Top(), w, c->Height());
    };
    for (const PaneControl& p : sites)
        place(p.control, sitePane, p.top, p.bottom);
    for (const PaneControl& p : keywords)
        place(p.control, keywordPane, p.top, p.bottom);
    // The table lies on the panel, stretched with it: the panel's anchors
    // decide whether it follows or stretches.
    place(PagePanel1, results, true, true);
    place(GradientCanvas1, results, true, false);

    RelayoutGraph();
    mLastWidth = width;
    RememberPaneGeometry();
}

void WNDMain::Event_Resized() {
    WindowMenuWindow::Event_Resized();
    RelayoutGraph();
}

void WNDMain::ApplyWindowWidth(fw::Integer width) {
    // The results pane takes the change, so it gets its former width back.
    mInGripAdjust = true;
    Width(width);
    mInGripAdjust = false;
}

void WNDMain::ActionBar1_ControlsResized(fw::Integer delta) {
    RememberPaneGeometry();
    // The bar widens by delta once this event returns.
    mPaneFrames[ActionBar1].width += delta;
    if (LSTResults->Width() <= kNarrowResults) ApplyWindowWidth(Width() + delta);
    RelayoutGraph();
}

void WNDMain::ABAddKeyword_ControlsResized(fw::Integer delta) {
    RememberPaneGeometry();
    mPaneFrames[ABAddKeyword].width += delta;
    if (LSTResults->Width() <= kNarrowResults) ApplyWindowWidth(Width() + delta);
    if (PagePanel1->Value() == 1) RelayoutGraph();
}
