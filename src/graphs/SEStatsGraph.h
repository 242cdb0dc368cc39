#pragma once
// SEStatsGraph: the rank-history chart. One curve per keyword and found page
// (at most 29), check dates across, ranks downwards (stored negated, so rank
// 1 lies just under the top edge at 0), a rounded title badge, and the chart's
// own legend hidden (the legend window lists the curves instead).
//
// It reads the stored checks through DBGlobals::MyDB, forward only: the row
// loop reads no further than its last curve. A query that fails or that is
// refused (see renderGraph) leaves the chart as it is and shows nothing; so
// does a read that fails half-way (e.g. another thread rolls back while the
// loop yields): the curves it had added are taken back. Usable from any
// cooperative thread: its row loop yields once per row, and a chart that was
// never shown draws into any picture.
#include "chart/control/cRedarEda.h"
#include "framework/core/Ref.h"

struct sqlite3;
namespace fw {
class ForwardRecordSet;
class SQLiteDatabase;
} // namespace fw

class SEStatsGraph : public chart::cRedarEda {
public:
    explicit SEStatsGraph(fw::ControlParent parent = fw::ControlParent(static_cast<fw::Window*>(nullptr)));

    static fw::String kDefaultTitle();
    static fw::String kCompareKeywords();
    static fw::String kDateChecked();
    static fw::String kRank();

    // History of one site on one engine up to `toDate` (stored date texts;
    // `fromDate` empty for no lower bound). Does nothing at all for an empty
    // `toDate`. Callers empty the chart first. `keywordClause` is either empty
    // (every keyword) or " AND (checks.keywordid=<id> OR ...)": any other text
    // runs no query. A rank limit below 1 means none.
    void renderGraph(fw::Int64 siteId, const fw::String& keywordClause, const fw::String& fromDate,
                     const fw::String& toDate, fw::Int64 engineId, fw::Integer rankLimit);
    // The found results of the clause's keywords on one engine, whatever their
    // site. Replaces the default title by "Compare Keywords" and empties the
    // chart; with an empty clause it stops there.
    void renderCompetitorsGraph(fw::Int64 engineId, const fw::String& keywordClause, fw::Integer rankLimit);

    // The statements the two operations run.
    static fw::String HistoryQuery(fw::Int64 siteId, const fw::String& keywordClause,
                                   const fw::String& fromDate, const fw::String& toDate, fw::Int64 engineId,
                                   fw::Integer rankLimit);
    static fw::String CompetitorQuery(fw::Int64 engineId, const fw::String& keywordClause,
                                      fw::Integer rankLimit);
    // Whether `clause` has the one form callers build (empty counts).
    static fw::Boolean IsKeywordClause(const fw::String& clause);

    // The rank range shown for a limit and the highest rank drawn, and the
    // number of labelled intervals for that range.
    static fw::Integer RankRange(fw::Integer rankLimit, fw::Integer highestRank);
    static fw::Integer RankTicks(fw::Integer range);

    // Adds the index the two statements read through (once per connection).
    static void EnsureQueryIndex(fw::SQLiteDatabase& db);

protected:
    // The chart's look.
    void Event_ChartOpen() override;
    // The title badge; always handled.
    fw::Boolean Event_DrawTitle(fw::Graphics* g, const fw::String& text) override;

private:
    void DoGraphUpdateFromRecordSet(const fw::Ref<fw::ForwardRecordSet>& rs, fw::Integer rankLimit);
    // Runs a query without showing anything; nil when it fails.
    static fw::Ref<fw::ForwardRecordSet> Select(const fw::String& sql);
    // Removes the curves after the first `kept` ones.
    void DropCurvesAfter(fw::Integer kept);
};
