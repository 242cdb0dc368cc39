#pragma once
// The large rank database the benchmarks share: one site, 200 keywords,
// 5 engines, 6 stored rows per keyword and engine (the site's own page at
// rank 1), 730 daily checks from 2020-01-01 (about 4.4 million rows).
#include "framework/core/String.h"
#include "framework/files/FolderItem.h"

#include <string>

namespace LargeRankFile {

constexpr int kKeywords = 200;
constexpr int kEngines = 5;
constexpr int kRowsPerPair = 6;
constexpr int kDays = 730;
constexpr int kPerCheck = kKeywords * kEngines * kRowsPerPair;
inline constexpr const char* kName = "Dari Vedudoz";

// The check date of day `day` (0 = 2020-01-01 09:00:00).
fw::String DateText(int day);
// Makes the database `name` in `folder` with `days` daily checks of the
// history above and without its two indexes (opening it with the rank
// database builds them); answers the file's path.
std::string Generate(const fw::FolderItem& folder, const char* name = kName, int days = kDays);

} // namespace LargeRankFile
