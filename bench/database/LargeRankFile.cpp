/*
 * Builds the shared rank database in two phases: RankDB creates the file and adds keywords, then a
 * direct SQLite connection drops the two indexes and bulk-inserts every check row in one
 * transaction through one reused prepared statement.
 */
#include "LargeRankFile.h"

#include "database/RankDB.h"
#include "framework/core/Date.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>

namespace LargeRankFile {

fw::String DateText(int day) {
    return fw::Date(2020, 1, 1 + day, 9, 0, 0).SQLDateTime();
}

// The inner block destroys the RankDB before sqlite3 opens the same file directly.
std::string Generate(const fw::FolderItem& folder, const char* name, int days) {
    {
        RankDB db;
        db.NewDB(name, folder);
        for (int k = 5; k <= kKeywords; ++k)
            db.AddKeywordForURL(fw::String("keyword " + std::to_string(k)), 1);
    }
    const std::string path = folder.Child(name).Path();
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    // The trailing BEGIN starts the single transaction that the COMMIT below ends.
    sqlite3_exec(raw, "DROP INDEX checks_keyword_engine_date; DROP INDEX checks_site_date; BEGIN", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(
        raw,
        "INSERT INTO checks (keywordId, found, urlId, seId, rank, title, foundurl, dateChecked, "
        "lastRank, change) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?)",
        -1, &ins, nullptr);
    // Timing starts after schema creation and index dropping, so it covers only the inserts.
    const auto t0 = std::chrono::steady_clock::now();
    for (int day = 0; day < days; ++day) {
        const std::string date = DateText(day).str();
        for (int k = 1; k <= kKeywords; ++k) {
            for (int e = 1; e <= kEngines; ++e) {
                for (int r = 1; r <= kRowsPerPair; ++r) {
                    const std::string url =
                        "http://www.site" + std::to_string(r) + ".example/page" + std::to_string(k) + ".html";
                    sqlite3_bind_int64(ins, 1, k);
                    // Only the rank-1 row is marked found.
                    sqlite3_bind_int(ins, 2, r == 1 ? 1 : 0);
                    sqlite3_bind_int64(ins, 3, e);
                    sqlite3_bind_int(ins, 4, r);
                    sqlite3_bind_text(ins, 5, "A page title of moderate length", -1, SQLITE_STATIC);
                    // SQLITE_TRANSIENT makes SQLite copy the text, because url is rebuilt on every
                    // pass.
                    sqlite3_bind_text(ins, 6, url.c_str(), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_text(ins, 7, date.c_str(), -1, SQLITE_TRANSIENT);
                    // lastRank equals rank and change is 0, so no stored row shows movement.
                    sqlite3_bind_int(ins, 8, r);
                    sqlite3_bind_int(ins, 9, 0);
                    sqlite3_step(ins);
                    sqlite3_reset(ins);
                }
            }
        }
    }
    sqlite3_finalize(ins);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    // With the defaults this prints 730 × 6,000 = 4,380,000 rows.
    std::printf("generated %d rows in %.1f s\n", days * kPerCheck,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    return path;
}

} // namespace LargeRankFile
