#pragma once
// The Spelling submenu item now lives with the spell-checking text area.
#include "platform/cocoa/SpellingMenuItem.h"
