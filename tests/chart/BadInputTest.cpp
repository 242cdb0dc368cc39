// Non-finite and extreme values through every renderer and the axes: the
// drawing calls get finite coordinates and a bounded number of them, and a
// chart whose values lie past any scale draws nothing outside its canvas (run
// under UBSan to catch the rest).
#include "ChartFixture.h"
#include "RenderSupport.h"
#include "chart/series/cCurveSeparator.h"
#include "framework/core/MessageDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace chart;
using charttest::ChartFixture;

namespace {

// The numbers of one recorded call: the comma-separated field before its colour.
std::vector<double> Numbers(const std::string& call) {
    const std::string head = call.substr(0, call.find(" color="));
    std::vector<double> out;
    std::string field = head.substr(head.rfind(' ') + 1);
    for (size_t at = 0; at <= field.size();) {
        const size_t comma = std::min(field.find(',', at), field.size());
        out.push_back(std::strtod(field.substr(at, comma - at).c_str(), nullptr));
        at = comma + 1;
    }
    return out;
}

// Every call's coordinates are finite, and there are not more calls than a
// chart of `nodes` nodes can need (no loop runs away on a huge scale).
void ExpectSaneDrawing(const fw::GraphicsRecorder& g, size_t nodes, int kind) {
    EXPECT_LT(g.Calls().size(), 200 * nodes) << "kind " << kind;
    for (const auto& c : g.Calls()) {
        for (double v : Numbers(c.str()))
            if (!std::isfinite(v)) {
                ADD_FAILURE() << "kind " << kind << ": " << c.str();
                break;
            }
    }
}

} // namespace

TEST(BadInput, EveryKindDrawsWithExtremeValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {std::nan(""), inf, -inf, 1e308, -1e308, 3.4e9, 0};
    const int kinds[] = {1, 2, 3, 5, 6};
    fw::ScriptedDialogs::Scope dialogs; // some kinds report failures; none may crash
    for (int kind : kinds) {
        ChartFixture f(2147483000, -2147483000, 2147483647, 2147483647);
        auto c = f.AddCurve("Bad", fw::RGB(1, 2, 3));
        c->CurveType = kind;
        c->FillAreaUnderCurve = c->ShowNodeLabels = c->ShowCurveLabel = c->ShowLineBestFit = true;
        c->ShowNodeValue = c->ShowColumnTextBelow = c->UseInflectionPlaneY = c->DrawInflectionPlaneY = true;
        c->ShowPolarAxis = true;
        c->PieCentreX = 2147483647;
        for (double x : values)
            for (double y : values) {
                auto n = ChartFixture::DatedNode(x, y);
                n->ShowErrorBars = true;
                n->XErrorLowerLimit = n->YErrorUpperLimit = 1e308;
                c->AddNode(n);
            }
        f.Sync();
        f.chart->ShowHorizontalGrid = f.chart->ShowVerticalGrid = true;
        f.chart->Xaxis->ShowHairLine = true;
        f.chart->Xaxis->HairLineValue = 1;
        f.chart->Xaxis->MajorTickDateFormatSpec = "1";
        fw::GraphicsRecorder g(200, 200);
        f.DrawAll(&g);
        auto s = fw::New<cCurveSeparator>();
        s->Constructor(0, 1, 2, 1);
        s->Curve1 = s->Curve2 = c;
        s->BaseGP = f.chart->Self();
        s->goDraw(&g);
        EXPECT_EQ(c->NodeCount(), 49) << kind;
        ASSERT_FALSE(g.Calls().empty()) << kind;
        ExpectSaneDrawing(g, 49, kind);
    }
}

TEST(BadInput, HugeFiniteValuesStayInTheCanvas) {
    // A range wider than a double holds (1e308 - -1e308) gives no scale:
    // whatever is drawn stays on the 520 x 420 canvas around the plot region.
    const double values[] = {-1e308, -3.4e9, -1, 0, 2, 3.4e9, 1e308};
    const int kinds[] = {1, 2, 3, 5, 6};
    fw::ScriptedDialogs::Scope dialogs;
    for (int kind : kinds) {
        ChartFixture f;
        auto c = f.AddCurve("Big", fw::RGB(1, 2, 3));
        c->CurveType = kind;
        for (double x : values)
            for (double y : values)
                c->AddNode(ChartFixture::DatedNode(x, y));
        f.Sync();
        fw::GraphicsRecorder g(520, 420);
        f.DrawAll(&g);
        ExpectSaneDrawing(g, std::size(values) * std::size(values), kind);
        for (const auto& call : g.Calls()) {
            const std::vector<double> v = Numbers(call.str());
            EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](double n) { return n >= 0 && n <= 520; }))
                << "kind " << kind << ": " << call.str();
        }
    }
}
