#pragma once
// URLItem: what a row of the web-site list carries as its column-0 tag.
#include "framework/core/Types.h"

class URLItem {
public:
    fw::Int64 ID = 0;            // id of the site's row in `urls`
    fw::Boolean isGroup = false; // nothing sets it: the list holds no group rows
    fw::Boolean isURL = false;   // set on every row the web-site list makes
};
