#pragma once
// DBGlobals: the application's one rank database object and the result
// columns (SQL names and their captions, by position).
#include "RankDB.h"

#include "framework/core/Array.h"

#include <memory>

namespace DBGlobals {

// None until start-up creates it; released at the end of the run, which
// writes its options back and closes the file.
extern std::shared_ptr<RankDB> MyDB;
extern fw::Array<fw::String> DBColumns;
extern fw::Array<fw::String> HeaderColumns;

// Fills both lists, replacing what they held.
void SetColumns();
// The SQL name at the caption's position; "" when the caption is unknown.
fw::String GetDBColumnForHeader(const fw::String& caption);
// The caption at the column's position; "" when the column is unknown.
fw::String GetHeaderForDBColumn(const fw::String& column);
// Module exit: releases MyDB, then the column lists.
void Release();

} // namespace DBGlobals
