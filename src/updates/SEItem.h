#pragma once
// SEItem: one search-engine definition of the feed, with the statements that
// add it to the searchengines table or replace an existing row of its name.
// Every value enters the SQL quoted, its single quotes doubled.
#include "framework/core/String.h"

class SEItem {
public:
    fw::String Name;
    fw::String URL;
    fw::String ParseCode;
    fw::String Country;
    fw::String Type;

    fw::String GetInsertSQL() const;
    fw::String GetUpdateSQL() const;
};
