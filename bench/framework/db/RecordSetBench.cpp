// Loading a 100,000-row query into a RecordSet against a raw sqlite3_step loop
// that reads the same columns. Goal: the record set within 1.3x of the raw loop.
#include "framework/db/SQLiteDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <chrono>
#include <string>

namespace {

// This count both sizes the table and serves as the expected result of every load; a different
// count marks the run as failed.
constexpr int kRows = 100000;
// Both paths run this exact query, so they read the same six columns in the same order.
const char* const kQuery = "SELECT id, keywordId, rank, title, foundurl, score FROM t";

// The database file lives in a temporary directory, so the directory and bench.db last exactly as
// long as the Fixture does.
struct Fixture {
    QTemporaryDir dir;
    fw::SQLiteDatabase db;
    // The constructor inserts kRows rows: keywordId cycles through 0..199, rank through 1..50, and
    // score is i * 0.5. Row i = 3, for example, gets keywordId 3, rank 4, title "A result title
    // number 3" and score 1.5.
    Fixture() {
        db.DatabaseFile(fw::String(dir.filePath("bench.db").toStdString()));
        db.CreateDatabaseFile();
        db.SQLExecute(
            "CREATE TABLE t (id INTEGER PRIMARY KEY, keywordId integer, rank smallint, title varchar, "
            "foundurl varchar, score real)");
        for (int i = 0; i < kRows; ++i) {
            db.SQLExecute("INSERT INTO t (keywordId, rank, title, foundurl, score) VALUES (?, ?, ?, ?, ?)",
                          fw::Int64(i % 200), i % 50 + 1,
                          fw::String("A result title number " + std::to_string(i)),
                          fw::String("https://www.example.org/page/" + std::to_string(i) + ".html"), i * 0.5);
        }
        db.Commit();
    }
    // The fixture is a function-local static, so the 100000-row table is built only once, on the
    // first call. Every benchmark calls Get before its timed loop, so that build is never
    // measured.
    static Fixture& Get() {
        static Fixture f;
        return f;
    }
};

// The raw loop: prepare, step every row, read every column, finalize.
int RawStepLoop(sqlite3* db) {
    {
        sqlite3_stmt* stmt = nullptr;
        // The statement is prepared and finalized inside each call, so every timed run includes
        // statement setup as well as stepping.
        sqlite3_prepare_v2(db, kQuery, -1, &stmt, nullptr);
        size_t sum = 0;
        int rows = 0;
        std::string text;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Columns are read here by zero-based index 0..5, the same six columns that the record
            // set reads through IdxField(1..6).
            sum += static_cast<size_t>(sqlite3_column_int64(stmt, 0));
            sum += static_cast<size_t>(sqlite3_column_int64(stmt, 1));
            sum += static_cast<size_t>(sqlite3_column_int64(stmt, 2));
            // Texts are read, not only pointed at: a consumer looks at the bytes.
            text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)),
                        static_cast<size_t>(sqlite3_column_bytes(stmt, 3)));
            // Every title and URL in this table is non-empty, so back() always has a byte to read.
            sum += static_cast<unsigned char>(text.back());
            text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4)),
                        static_cast<size_t>(sqlite3_column_bytes(stmt, 4)));
            sum += static_cast<unsigned char>(text.back());
            // All reads feed into sum so that the compiler cannot drop them; any wraparound of
            // size_t does no harm, since only DoNotOptimize uses the total.
            sum += static_cast<size_t>(sqlite3_column_double(stmt, 5));
            ++rows;
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        // The caller compares this count with kRows to confirm that every row was stepped.
        return rows;
    }
}

void BM_RawStepLoop(benchmark::State& state) {
    sqlite3* db = Fixture::Get().db.Handle();
    for (auto _ : state) {
        if (RawStepLoop(db) != kRows) state.SkipWithError("wrong row count");
    }
    // Items are rows, so the report also shows rows per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawStepLoop)->Unit(benchmark::kMillisecond);

void BM_RecordSetLoad(benchmark::State& state) {
    fw::SQLiteDatabase& db = Fixture::Get().db;
    for (auto _ : state) {
        // rs goes out of scope at the end of each iteration, inside the timed loop, so releasing
        // the loaded rows is counted as well.
        auto rs = db.SQLSelect(kQuery);
        // A null result and a wrong row count are both reported as the same failure.
        if (!rs || rs->RecordCount() != kRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rs.get());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RecordSetLoad)->Unit(benchmark::kMillisecond);

// Loading and reading every field back through the record set.
void BM_RecordSetLoadAndRead(benchmark::State& state) {
    fw::SQLiteDatabase& db = Fixture::Get().db;
    for (auto _ : state) {
        auto rs = db.SQLSelect(kQuery);
        size_t sum = 0;
        // The loop walks from the first record until EOF_. Here IdxField counts from 1, so fields
        // 1..6 match the raw loop's columns 0..5.
        for (; !rs->EOF_(); rs->MoveNext()) {
            sum += static_cast<size_t>(rs->IdxField(1).Int64Value());
            sum += static_cast<size_t>(rs->IdxField(2).Int64Value());
            sum += static_cast<size_t>(rs->IdxField(3).IntegerValue());
            sum += rs->IdxField(4).StringValue().size();
            sum += rs->IdxField(5).StringValue().size();
            sum += static_cast<size_t>(rs->IdxField(6).DoubleValue());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RecordSetLoadAndRead)->Unit(benchmark::kMillisecond);

// Both in turn within each iteration, so that a busy machine slows both alike;
// the counter `ratio` is record set time / raw time.
void BM_PairedRatio(benchmark::State& state) {
    fw::SQLiteDatabase& db = Fixture::Get().db;
    // These accumulate seconds for each path across all iterations.
    double raw = 0, ours = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        RawStepLoop(db.Handle());
        auto t1 = std::chrono::steady_clock::now();
        // rs is destroyed after t2 is taken, so its release falls outside both timed spans.
        auto rs = db.SQLSelect(kQuery);
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rs.get());
        raw += std::chrono::duration<double>(t1 - t0).count();
        ours += std::chrono::duration<double>(t2 - t1).count();
    }
    // These are per-iteration averages in milliseconds: a raw total of 0.5 s over 50 iterations
    // gives 10 ms.
    state.counters["raw_ms"] = raw * 1000 / static_cast<double>(state.iterations());
    state.counters["recordset_ms"] = ours * 1000 / static_cast<double>(state.iterations());
    // Both totals cover the same iterations, so this ratio of totals equals the ratio of the
    // averages; 1.2 means the record set took 20% longer than the raw loop.
    state.counters["ratio"] = ours / raw;
}
// MinTime(3) keeps the benchmark running for at least 3 seconds, so both totals span many
// iterations.
BENCHMARK(BM_PairedRatio)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

// BENCHMARK_MAIN supplies main for this program.
BENCHMARK_MAIN();
