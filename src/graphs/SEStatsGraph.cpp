/*
 * Draws rank histories from the checks table as chart curves. renderGraph and
 * renderCompetitorsGraph validate the keyword clause and build a statement with HistoryQuery or
 * CompetitorQuery. They run it through Select, which first ensures the partial index, and pass the
 * forward record set to DoGraphUpdateFromRecordSet. That method starts a curve for each keyword
 * and page change, adds a node per dated row, and sizes the Y axis with RankRange and RankTicks.
 * Event_ChartOpen sets the chart's look, and Event_DrawTitle paints the title as a rounded badge.
 */
#include "graphs/SEStatsGraph.h"

#include "chart/axes/cAxis.h"
#include "chart/control/cGraphObject.h"
#include "chart/control/cLegend.h"
#include "chart/control/cText.h"
#include "chart/series/cCurve.h"
#include "controls/mGraphics.h"
#include "database/DBGlobals.h"
#include "framework/core/Numbers.h"
#include "framework/core/Random.h"
#include "framework/db/ForwardRecordSet.h"
#include "framework/db/SQLiteDatabase.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/threads/Thread.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "support/StringUtils.h"
#include "support/TextCatalog.h"

#include <algorithm>
#include <string_view>

using fw::Boolean;
using fw::Color;
using fw::Int64;
using fw::Integer;
using fw::String;

namespace {

// Catalog keys are prefixed "SEStatsGraph."; the English text is passed along with the key.
String Text(const char* name, const char* english) {
    return TextCatalog::GetLocalizedString(String("SEStatsGraph.") + name, english);
}

// Ends with "checks.seId=", so each query appends the engine id directly. SELECT * over the join
// makes keyword, rank and date columns reachable by name in the row loop.
constexpr const char* kSelectJoined =
    "SELECT * FROM checks JOIN searchengines ON checks.seId=searchengines.id "
    "JOIN keywords ON checks.keywordId=keywords.id WHERE checks.seId=";

// A limit of 0 or below adds nothing; 50 gives " AND checks.rank<=50".
String RankClause(Integer rankLimit) {
    return rankLimit > 0 ? String(" AND checks.rank<=") + fw::Str(rankLimit) : String();
}

// One term "checks.keywordid=<decimal id>".
bool IsTerm(std::string_view t) {
    constexpr std::string_view head = "checks.keywordid=";
    if (t.substr(0, head.size()) != head) return false;
    t.remove_prefix(head.size());
    // One optional minus sign is allowed before the digits.
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    // An empty id is refused, as is one over 19 characters, the length of the largest 64-bit
    // integer.
    if (t.empty() || t.size() > 19) return false;
    // Only ASCII digits pass: "checks.keywordid=42" is a term, but "checks.keywordid=42 " is not.
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

SEStatsGraph::SEStatsGraph(fw::ControlParent parent) : chart::cRedarEda(parent) {}

// Each title and label is looked up again on every call, not cached.
String SEStatsGraph::kDefaultTitle() {
    return Text("kDefaultTitle", "No Website Selected");
}
String SEStatsGraph::kCompareKeywords() {
    return Text("kCompareKeywords", "Compare Keywords");
}
String SEStatsGraph::kDateChecked() {
    return Text("kDateChecked", "Date Checked");
}
String SEStatsGraph::kRank() {
    return Text("kRank", "Rank");
}

// ---- look ----

void SEStatsGraph::Event_ChartOpen() {
    TitleChange(kDefaultTitle());
    Xaxis->Visible = true;
    Yaxis->Visible = true;
    RegionGraphInsetDistanceLeft = 60;
    RegionGraphInsetDistanceTop = 60;
    RegionGraphInsetDistanceRight = 60;
    RegionGraphInsetDistanceBottom = 60;
    GraphRegion->HasGradient = true;
    GraphRegion->goForeColor = Color(0xDDDDDD);
    GraphRegion->GradientEndColor = Color(0xFFFFFF);
    // Sum of the top and bottom insets, 120 here.
    GraphRegion->GradientHeightAddition = RegionGraphInsetDistanceTop + RegionGraphInsetDistanceBottom;
    for (const fw::Ref<chart::cAxis>& axis : {Xaxis, Yaxis}) {
        axis->AXISLabelText->TextSize = 12;
        axis->AXISLabelText->TextColour = Color(0x000000);
    }
    Yaxis->HideAxisLine = true;
    Yaxis->GridColour = Color(0xABABAB);
    Yaxis->AxisColour = Color(0x000000);
    AXISChangeLabelText("X", kDateChecked());
    AXISChangeLabelText("Y", kRank());
    Xaxis->CentreAxisText();
    title->Visible = true;
    title->TextSize = 0;
    title->IsDraggable = false;
    DrawOutline = false;
    Legend->Visible = false;
    Legend->TextSize = 0;
    ShowHorizontalGrid = true;
    ChartResized();
    // The base handler runs after every setting above is in place.
    chart::cRedarEda::Event_ChartOpen();
}

Boolean SEStatsGraph::Event_DrawTitle(fw::Graphics* g, const String& text) {
    // Reports the title as handled even with no graphics, so it is drawn only by this method.
    if (g == nullptr) return true;
    g->Bold(true);
    g->TextSize(12);
    // The badge is the bold 12-point text width plus 30 pixels on each side; 140-pixel text gives
    // a 200-pixel badge.
    const Integer width = fw::ToInteger(fw::Round(g->StringWidth(text))) + 60;
    const Integer height = 20;
    fw::Ref<fw::Picture> badge = fw::Picture::New(width, height, 32);
    // If the picture cannot be made, nothing is drawn, but g's bold is still reset below.
    if (badge) {
        fw::Ref<fw::Graphics> pg = badge->Graphics();
        mGraphics::gradient(*pg, 0, height, Color(0xDDDDDD), fw::RGB(190, 190, 190));
        pg->Bold(true);
        pg->TextSize(12);
        const Integer textWidth = fw::ToInteger(pg->StringWidth(text));
        const Integer x = (width - textWidth) / 2;
        // Centres the text box vertically, then moves down by the ascent to reach the baseline,
        // plus 1 for the light copy.
        const Integer y = (height - pg->TextHeight()) / 2 + pg->TextAscent() + 1;
        pg->ForeColor(Color(0xEEEEEE));
        pg->DrawString(text, x, y);
        pg->ForeColor(fw::RGB(17, 17, 17));
        // The dark text sits one pixel above a light copy, giving an engraved edge.
        pg->DrawString(text, x, y - 1);
        // The mask is cleared to white, then a black rectangle with corner size equal to the
        // height is filled, which rounds both ends fully.
        fw::Ref<fw::Graphics> mg = badge->Mask(true)->Graphics();
        mg->ForeColor(Color(0xFFFFFF));
        mg->FillRect(0, 0, width, height);
        mg->ForeColor(Color(0x000000));
        mg->FillRoundRect(0, 0, width, height, height, height);
        g->DrawPicture(badge, title->Left, title->Top);
    }
    // Only bold is reset on g; its text size stays 12.
    g->Bold(false);
    return true;
}

// ---- queries ----

Boolean SEStatsGraph::IsKeywordClause(const String& clause) {
    std::string_view c = clause.str();
    // An empty clause means every keyword.
    if (c.empty()) return true;
    constexpr std::string_view head = " AND (";
    constexpr std::string_view sep = " OR ";
    // The text must be longer than " AND (" plus ")", so something lies between them.
    if (c.size() <= head.size() + 1 || c.substr(0, head.size()) != head || c.back() != ')') return false;
    // Strips the head and the closing parenthesis, leaving only the terms.
    c = c.substr(head.size(), c.size() - head.size() - 1);
    for (;;) {
        const size_t at = c.find(sep);
        // Each piece up to the next " OR " must be a term. " AND (checks.keywordid=3 OR
        // checks.keywordid=7)" gives two terms, and a trailing " OR " leaves an empty piece that
        // IsTerm refuses.
        if (!IsTerm(c.substr(0, at))) return false;
        if (at == std::string_view::npos) return true;
        c.remove_prefix(at + sep.size());
    }
}

String SEStatsGraph::HistoryQuery(Int64 siteId, const String& keywordClause, const String& fromDate,
                                  const String& toDate, Int64 engineId, Integer rankLimit) {
    // The lower date bound is added only when given; both dates pass through SQLify inside quotes.
    const String dateClause =
        fromDate.empty() ? String() : String(" AND dateChecked>='") + StringUtils::SQLify(fromDate) + "' ";
    // The keyword clause is pasted in verbatim, so callers validate it first. The ORDER BY puts
    // each keyword's rows together, page by page, which is the grouping the row loop turns into
    // curves. For example, engine 2, site 5 and no limit give "... checks.seId=2 AND
    // checks.urlId=5 AND found=1 ...".
    return String(kSelectJoined) + fw::Str(engineId) + " AND checks.urlId=" + fw::Str(siteId) +
           RankClause(rankLimit) + " AND found=1 " + keywordClause + " AND dateChecked<='" +
           StringUtils::SQLify(toDate) + "'" + dateClause + " ORDER BY checks.keywordId,checks.foundurl";
}

String SEStatsGraph::CompetitorQuery(Int64 engineId, const String& keywordClause, Integer rankLimit) {
    // The same statement with no site and no date bounds, so every page found for the keywords
    // appears.
    return String(kSelectJoined) + fw::Str(engineId) + RankClause(rankLimit) + " AND found=1 " +
           keywordClause + " ORDER BY checks.keywordId,checks.foundurl";
}

void SEStatsGraph::EnsureQueryIndex(fw::SQLiteDatabase& db) {
    // The history statement selects one site's found rows on one engine and
    // orders them by keyword and page. This index holds exactly the found
    // rows, in that order, with every column of `checks`: the statement reads
    // it alone, without sorting, so a reader that stops after its last curve
    // reads no more (a keyword clause becomes a look-up per keyword). Without
    // statistics the planner takes an index in this order only when it covers
    // the statement; the database's own date indexes otherwise win and sort
    // every row first. The competitor statement, with no site, reads through
    // the keyword index the database keeps. Made once per connection, never
    // inside another writer's transaction.
    static sqlite3* indexed = nullptr;
    // indexed holds the last connection handle that got the index. Read-only connections and
    // connections in an open transaction are skipped, and retried on a later call.
    if (db.Handle() == indexed || db.ReadOnly() || db.InTransaction()) return;
    // IF NOT EXISTS makes the statement harmless on a database that already has the index.
    db.SQLExecute("CREATE INDEX IF NOT EXISTS checks_found_engine_site_keyword ON checks "
                  "(seId, urlId, found, keywordId, foundurl, dateChecked, rank, title, lastRank, change) "
                  "WHERE found=1");
    if (db.Error()) {
        // On error the handle is not recorded, so the next Select tries again.
        db.Rollback();
        return;
    }
    db.Commit();
    // Recorded only after a successful commit.
    indexed = db.Handle();
}

fw::Ref<fw::ForwardRecordSet> SEStatsGraph::Select(const String& sql) {
    // The connection itself: a failed query here shows nothing.
    std::shared_ptr<RankDB> db = DBGlobals::MyDB;
    // No database, no links connection, or a closed one yields nil, which the row loop treats as
    // nothing to draw.
    if (!db || !db->LinksDb || !db->LinksDb->IsConnected()) return nullptr;
    EnsureQueryIndex(*db->LinksDb);
    return db->LinksDb->SQLSelectForward(sql);
}

void SEStatsGraph::renderGraph(Int64 siteId, const String& keywordClause, const String& fromDate,
                               const String& toDate, Int64 engineId, Integer rankLimit) {
    if (toDate.empty()) return;
    // Empty toDate returns before this check, so an empty toDate never reaches the database.
    if (!IsKeywordClause(keywordClause)) return; // refused: as a failed query
    DoGraphUpdateFromRecordSet(
        Select(HistoryQuery(siteId, keywordClause, fromDate, toDate, engineId, rankLimit)), rankLimit);
}

void SEStatsGraph::renderCompetitorsGraph(Int64 engineId, const String& keywordClause, Integer rankLimit) {
    // Only the default title is replaced, so a title the user set is kept.
    if (title && title->Text == kDefaultTitle()) TitleChange(kCompareKeywords());
    // The chart is emptied before the clause checks, so an empty or refused clause leaves it
    // blank.
    ClearAllNodes();
    if (keywordClause.empty()) return;
    if (!IsKeywordClause(keywordClause)) return;
    DoGraphUpdateFromRecordSet(Select(CompetitorQuery(engineId, keywordClause, rankLimit)), rankLimit);
}

// ---- curves and axes ----

Integer SEStatsGraph::RankRange(Integer rankLimit, Integer highestRank) {
    // A given limit fixes the range.
    if (rankLimit >= 1) return rankLimit;
    // Otherwise the highest rank is rounded to tens: highest 37 gives 4.1, rounded to 4, so 40;
    // highest 56 gives 60. Low ranks fall back to the minimum of 10.
    const Integer tens = fw::ToInteger(fw::Round((static_cast<fw::Double>(highestRank) + 4) / 10));
    return std::max<Integer>(10, 10 * tens);
}

// Integer division throughout, e.g. 10 gives 10, 25 gives 8, 100 gives 10, 300 gives 6 and 1000
// gives 10.
Integer SEStatsGraph::RankTicks(Integer a) {
    if (a <= 10) return a;
    if (a <= 20) return a / 2;
    if (a <= 30) return a / 3;
    if (a <= 40) return a / 4 - 1;
    if (a <= 51) return a / 5;
    if (a <= 60) return a / 6;
    if (a <= 70) return a / 7;
    if (a <= 80) return a / 8;
    if (a <= 90) return a / 9;
    if (a <= 100) return a / 10;
    if (a <= 500) return a / 50;
    return a / 100;
}

void SEStatsGraph::DropCurvesAfter(Integer kept) {
    // Clears the nodes of each curve past kept, from the last down, skipping empty slots.
    for (Integer i = NumberOfCurves(); i > kept; --i)
        if (Curve(i)) Curve(i)->ClearAllNodes();
    Curve.Redim(kept);
    // Walks backwards so removing an entry does not shift entries still to be checked.
    for (Integer i = CurveDrawOrder.Ubound(); i >= 1; --i)
        if (CurveDrawOrder(i) > kept) CurveDrawOrder.Remove(i);
}

void SEStatsGraph::DoGraphUpdateFromRecordSet(const fw::Ref<fw::ForwardRecordSet>& rs, Integer rankLimit) {
    // A nil record set, from a failed or skipped query, changes nothing.
    if (!rs) return;
    // When set, only the first page per keyword in sort order gets a curve.
    const Boolean oneResult = Preferences::BooleanValue("One_Result", true);
    fw::Ref<chart::cCurve> current;
    Int64 currentKeyword = 0;
    String currentURL;
    Integer highestRank = 0;
    Integer curveCount = 0;
    // What a failed read puts back: the curves, and the axis bounds that each
    // new curve resets.
    const Integer curvesBefore = NumberOfCurves();
    const fw::Double bounds[] = {Xaxis->MinValue, Xaxis->MaxValue, Yaxis->MinValue, Yaxis->MaxValue};
    const fw::Array<Color>& palette = MGlobals::GraphColors();

    // Columns resolved once; a missing one reads as a nil field.
    const Integer urlColumn = rs->FieldIndex("foundurl");
    const Integer keywordIdColumn = rs->FieldIndex("keywordId");
    const Integer keywordColumn = rs->FieldIndex("keyword");
    const Integer rankColumn = rs->FieldIndex("rank");
    const Integer dateColumn = rs->FieldIndex("dateChecked");
    // FieldIndex values of 0 or below mean the column is missing, and such a column reads as an
    // empty field.
    auto field = [&rs](Integer column) { return column > 0 ? rs->IdxField(column) : fw::DatabaseField(); };

    // A curve's statistics are computed once, when its last node is in: with
    // automatic statistics every node would read all the nodes before it
    // again. The values are those the last node's update would give.
    auto finish = [](const fw::Ref<chart::cCurve>& c) {
        c->CalculateAllStats();
        c->ChangeSizeAllNodes(14, 14);
        c->ChangeColourAllNodes(c->goForeColor);
    };

    // Yields to other threads after every row.
    for (; !rs->EOF_(); rs->MoveNext(), fw::Thread::YieldToNext()) {
        const String url = field(urlColumn).StringValue();
        const Int64 keywordId = field(keywordIdColumn).Int64Value();
        const bool sameKeyword = keywordId == currentKeyword;
        const bool sameURL = url == currentURL; // letter case ignored
        // Later pages of a keyword that already has a curve are skipped.
        if (oneResult && sameKeyword && !sameURL) continue;
        if (!sameKeyword || !sameURL) {
            // curveCount counts curve starts in this call. The 30th start breaks out before adding
            // a curve, so at most 29 curves are added per call.
            if (++curveCount >= 30) break;
            currentURL = url;
            // The previous curve is finished before the new one replaces it.
            if (current) finish(current);
            const Integer n = NumberOfCurves();
            Color colour;
            // Colours follow the chart's total curve count through the palette; past its end each
            // channel is random in 0–255.
            if (n <= palette.Ubound()) {
                colour = palette(n);
            } else {
                const Integer red = fw::ToInteger(fw::Rnd() * 255);
                const Integer green = fw::ToInteger(fw::Rnd() * 255);
                colour = fw::RGB(red, green, fw::ToInteger(fw::Rnd() * 255));
            }
            auto curve = fw::New<chart::cCurve>();
            curve->Constructor(Self(), field(keywordColumn).StringValue() + " - " + url, colour);
            curve->JoinLineWidth = 4;
            curve->Visible = true;
            // Statistics stay off while nodes are added, and finish computes them once.
            curve->autoCalculateStats = false;
            AddCurve(curve);
            current = curve;
            currentKeyword = keywordId;
        }
        const Integer rank = field(rankColumn).IntegerValue();
        // The highest rank read, including rows without a date, feeds RankRange.
        highestRank = std::max(highestRank, rank);
        // Rows without a date add no node. Ranks are negated, so rank 3 sits at -3 under the top
        // edge at 0.
        if (const auto date = field(dateColumn).DateValue())
            AddNode(fw::New<fw::Date>(*date), -static_cast<fw::Double>(rank));
    }
    // Drawn curves are taken back and the saved axis bounds restored, so a half-read result leaves
    // the chart as it was.
    if (rs->Failed()) {
        // Rows already drawn may be wrong (e.g. undone by a rollback): show
        // nothing, as for a query that failed at once.
        DropCurvesAfter(curvesBefore);
        Xaxis->MinValue = bounds[0];
        Xaxis->MaxValue = bounds[1];
        Yaxis->MinValue = bounds[2];
        Yaxis->MaxValue = bounds[3];
        return;
    }
    rs->Close(); // the rows after the last curve are never read
    // The last curve is finished here, including the one in progress when the 30th start broke the
    // loop.
    if (current) finish(current);

    Xaxis->MinValue = 0;
    Xaxis->MaxValue = 0;
    Xaxis->MajorTickDateFormatSpec = "1";
    Yaxis->AutoSizeMax = false;
    Yaxis->MajorTickFormatSpec = "#.0";
    const Integer range = RankRange(rankLimit, highestRank);
    // Ranks run from -range up to 0; highest 56 with no limit gives a minimum of -60 and 10 ticks.
    Yaxis->MinValue = -range;
    Yaxis->NumberMajorTicks = RankTicks(range);
    ChartResized();
}
