// Non-finite and extreme values through every renderer and the axes: the
// drawing calls get defined pixels (run under UBSan to catch the rest).
#include "ChartFixture.h"
#include "RenderSupport.h"
#include "chart/series/cCurveSeparator.h"
#include "framework/core/MessageDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace chart;
using charttest::ChartFixture;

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
    }
}
