#pragma once
// Stand-in until the main-window lists land: the web-site list, one row per
// stored site (its address; the site's id as the row tag).
#include "framework/gui/Listbox.h"

class cLSTWebSites : public fw::Listbox {
public:
    using fw::Listbox::Listbox;
    // Clears the list and fills it from the rank database; empty without one.
    void LoadURLSFromDB();
};
