#pragma once
// The shared state of MGlobals kept with the preferences: the palette of the
// rank graphs (stored under "Graph_Colors") and the flags telling which
// windows are open.
#include "framework/core/Array.h"
#include "framework/core/Color.h"

namespace MGlobals {

// The palette, in order; the preferences window edits it in place.
fw::Array<fw::Color>& GraphColors();
// The 13 built-in colours (the seventh and eighth are the same).
const fw::Array<fw::Color>& BuiltInGraphColors();

// Appends the stored palette to GraphColors (run once, at start-up, after
// Preferences::Load). No stored palette: the built-in colours, not stored.
// An empty stored array: filled with the built-in colours, kept in the store.
// Elements that are not colours are skipped.
void LoadGraphColors();
// Stores GraphColors as a new array of colours under "Graph_Colors".
void SaveGraphColors();

// Window flags, set by the windows when they open and close.
inline bool HistoryWindowOpened = false;
inline bool SiteloreWindowVisible = false;
inline bool LegendWindowVisible = false;
inline bool ReportsWindowVisible = false;
inline bool IsCheckingRanking = false;

} // namespace MGlobals
