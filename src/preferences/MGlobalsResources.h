#pragma once
// The shared pictures of MGlobals: the results table's go-to icons and the
// background of its selected rows.
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/gui/Picture.h"

namespace MGlobals {

// Loads the two go-to pictures from the bundle and takes the system's
// selection colour (start-up, before the preferences are loaded).
void LoadResources();
// Releases both pictures (shut-down).
void ReleaseResources();

fw::Ref<fw::Picture> GoToNormal();
fw::Ref<fw::Picture> GoToSelected();
fw::Color DarkHighLightColor();

} // namespace MGlobals
