// Test-only tool: draws a rank-style chart and a pie, polar and column chart
// into pictures and saves them as PNG files, to look at them.
// Usage: chart_picture_tool <folder>
#include "ChartFixture.h"
#include "chart/series/cCurveSeparator.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <cmath>
#include <cstdio>

using namespace chart;
using charttest::ChartFixture;

namespace {

// Draws the chart's region, axes and series, then every curve separator, onto a new w x h 32-bit
// picture. It then saves the picture as PNG at path and prints the path.
void Save(ChartFixture& f, int w, int h, const std::string& path) {
    auto p = fw::Picture::New(w, h, 32);
    f.DrawAll(p->Graphics().get());
    for (fw::Integer i = 1; i <= f.chart->CurveSeparator.Ubound(); ++i)
        f.chart->CurveSeparator(i)->goDraw(p->Graphics().get());
    p->SaveAsPNG(path);
    std::printf("%s\n", path.c_str());
}

} // namespace

int main(int argc, char** argv) {
    // The output folder defaults to the working directory.
    const std::string dir = argc > 1 ? argv[1] : ".";
    charttest::EnsureApp();
    {
        ChartFixture f(60, 60, 680, 380);
        cGraphObject& region = *f.chart->GraphRegion;
        // The region gets a background fill that fades from light grey to white over its height
        // plus 120 pixels.
        region.HasBackgroundColor = true;
        region.HasGradient = true;
        region.goForeColor = fw::RGB(0xDD, 0xDD, 0xDD);
        region.GradientEndColor = fw::RGB(0xFF, 0xFF, 0xFF);
        region.GradientHeightAddition = 120;
        const fw::Color colours[] = {fw::RGB(220, 40, 40), fw::RGB(40, 120, 220), fw::RGB(40, 170, 60),
                                     fw::RGB(200, 130, 20)};
        for (int k = 0; k < 4; ++k) {
            auto c = f.AddCurve("keyword " + std::to_string(k), colours[k]);
            // Four series of 40 daily nodes. Each value is a negative rounded rank near -(3 + 5k),
            // swinging by 4 with a sine and by 2 more every seventh day.
            ChartFixture::AddDatedNodes(*c, 3.40e9, 40, [k](int i) {
                return -std::round(3 + k * 5 + 4 * std::sin(i / 5.0 + k) + (i % 7 == 0 ? 2 : 0));
            });
        }
        f.RankLook();
        for (auto* a : {f.chart->Xaxis.get(), f.chart->Yaxis.get()}) {
            a->AXISLabelText->TextSize = 12;
            a->AXISLabelText->TextColour = fw::RGB(0, 0, 0);
        }
        // ChangeText needs graphics to measure the text; without them it leaves the text empty.
        f.chart->Xaxis->AXISLabelText->ChangeText("Date Checked", f.chart->Graphics().get());
        f.chart->Yaxis->AXISLabelText->ChangeText("Rank", f.chart->Graphics().get());
        f.chart->Xaxis->CentreAxisText();
        // Ranks run down to -30 here, below the RankLook maximum of 0.
        f.chart->Yaxis->MinValue = -30;
        f.chart->Yaxis->NumberMajorTicks = 6;
        // Sync comes after every setting, so SyncWithAxis places the nodes by the final axes.
        f.Sync();
        Save(f, 800, 500, dir + "/rank_chart.png");
    }
    {
        ChartFixture f(40, 40, 220, 220);
        auto pie = f.AddCurve("Pie", fw::RGB(0, 0, 0));
        pie->CurveType = f.chart->k2DPie;
        pie->ShowNodeLabels = true;
        pie->drawSliceOutLines = true;
        const fw::Color colours[] = {fw::RGB(220, 40, 40), fw::RGB(40, 120, 220), fw::RGB(40, 170, 60)};
        for (int i = 0; i < 3; ++i) {
            // Three slices with values 10, 20 and 30, labelled A, B and C.
            auto n = ChartFixture::DatedNode(i, (i + 1) * 10);
            n->Text = std::string(1, static_cast<char>('A' + i));
            n->goForeColor = colours[i];
            pie->AddNode(n);
        }
        // Node indices start at 1, so this highlights B.
        pie->Node(2)->Highlight = true;
        f.chart->Xaxis->Visible = f.chart->Yaxis->Visible = false;
        f.Sync();
        Save(f, 300, 300, dir + "/pie_chart.png");
    }
    {
        ChartFixture f(60, 40, 280, 260);
        auto polar = f.AddCurve("Polar", fw::RGB(200, 40, 40));
        polar->CurveType = f.chart->k2DPolar;
        polar->FillAreaUnderCurve = true;
        polar->ShowPolarAxis = true;
        // 13 nodes with X from 0 to 360 in steps of 30, so the last node repeats the first X with
        // a different value.
        for (int i = 0; i <= 12; ++i)
            polar->AddNode(ChartFixture::DatedNode(i * 30, 5 + 4 * std::sin(i)));
        f.chart->ShowHorizontalGrid = f.chart->ShowVerticalGrid = true;
        f.chart->Xaxis->Visible = f.chart->Yaxis->Visible = false;
        f.Sync();
        Save(f, 400, 340, dir + "/polar_chart.png");
    }
    {
        ChartFixture f(60, 30, 320, 220);
        auto cols = f.AddCurve("Columns", fw::RGB(0, 0, 0));
        cols->CurveType = f.chart->k2DColumn;
        cols->UseInflectionPlaneY = cols->DrawInflectionPlaneY = true;
        cols->ShowNodeLabels = cols->ShowNodeValue = true;
        // Two values are negative and hang below the zero line that the inflection plane options
        // draw.
        const double values[] = {4, -2, 6, 3, -5};
        for (int i = 0; i < 5; ++i) {
            auto n = ChartFixture::DatedNode(i + 1, values[i]);
            n->Text = "c" + std::to_string(i + 1);
            n->goForeColor = fw::RGB(60, 110 + 20 * i, 200);
            n->Width = 30;
            cols->AddNode(n);
        }
        f.chart->ShowHorizontalGrid = true;
        f.Sync();
        Save(f, 420, 300, dir + "/column_chart.png");
    }
    return 0;
}
