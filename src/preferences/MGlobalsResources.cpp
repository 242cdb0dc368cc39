/*
 * Holds the go-to pictures and highlight colour in file-level globals that LoadResources fills and
 * the getters hand out.
 */
#include "MGlobalsResources.h"

#include "framework/gui/SystemColors.h"
#include "support/Resources.h"

namespace MGlobals {

namespace {
fw::Ref<fw::Picture> g_goToNormal;
fw::Ref<fw::Picture> g_goToSelected;
fw::Color g_darkHighLight{0x000000};
} // namespace

void LoadResources() {
    g_goToSelected = Resources::GetPNGPicture("goto-selected.png");
    g_goToNormal = Resources::GetPNGPicture("goto-normal.png");
    g_darkHighLight = fw::HighlightColor();
}

void ReleaseResources() {
    // The getters answer nil after this; the colour keeps its last value.
    g_goToNormal = nullptr;
    g_goToSelected = nullptr;
}

fw::Ref<fw::Picture> GoToNormal() {
    return g_goToNormal;
}
fw::Ref<fw::Picture> GoToSelected() {
    return g_goToSelected;
}
fw::Color DarkHighLightColor() {
    return g_darkHighLight;
}

} // namespace MGlobals
