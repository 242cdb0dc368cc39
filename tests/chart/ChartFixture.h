#pragma once
// A chart built by hand for tests and benchmarks: a chart control with its
// kinds set, a plot region, the five standard axes laid along it, and series
// of dated nodes placed by SyncWithAxis. Needs a QApplication (EnsureApp).
#include "chart/axes/cAxis.h"
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/control/cText.h"
#include "chart/series/cCurve.h"
#include "framework/core/Numbers.h"

#include <QApplication>

#include <functional>
#include <memory>

namespace charttest {

inline QApplication& EnsureApp() {
    static int argc = 1;
    static char name[] = "chart_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class ChartFixture {
public:
    // The plot region (left, top, width, height) in chart pixels.
    ChartFixture(fw::Integer left = 60, fw::Integer top = 60, fw::Integer width = 400,
                 fw::Integer height = 300) {
        EnsureApp();
        chart = std::make_unique<chart::cRedarEda>();
        chart->SetConstants();
        SetRegion(left, top, width, height);
        struct Spec {
            const char* name;
            bool vertical;
            const char* placement;
            fw::Integer width, height;
            fw::Color label;
            bool visible;
        };
        const fw::Color blue = fw::RGB(0, 0, 255), red = fw::RGB(255, 0, 0);
        const Spec specs[] = {{"X", false, "below", 0, 26, blue, true},
                              {"Y", true, "left", 1, 0, red, true},
                              {"X2", false, "above", 0, 1, red, false},
                              {"Y2", true, "right", 1, 0, blue, false},
                              {"Z", true, "left", 1, 0, blue, false}};
        for (const Spec& s : specs) {
            auto axis = fw::New<chart::cAxis>();
            axis->Constructor(chart->Self(), s.vertical, s.name, s.placement, 0, 0, s.width, s.height, 5, 2,
                              fw::RGB(0, 0, 0), s.label, nullptr);
            axis->Visible = s.visible;
            chart->Axis.Append(axis);
        }
        chart->Xaxis = chart->Axis(1);
        chart->Yaxis = chart->Axis(2);
        chart->X2Axis = chart->Axis(3);
        chart->Y2axis = chart->Axis(4);
        PlaceAxes();
    }

    void SetRegion(fw::Integer left, fw::Integer top, fw::Integer width, fw::Integer height) {
        chart->GraphRegion->Position(left, top, width, height);
        chart->CentreX = fw::ToInteger(left + width / 2.0);
        chart->CentreY = fw::ToInteger(top + height / 2.0);
    }

    // The standard layout of the four outer axes along the plot region.
    void PlaceAxes() {
        const chart::cGraphObject& r = *chart->GraphRegion;
        const fw::Int64 left = r.Left, top = r.Top, width = r.Width, height = r.Height;
        auto sat = [](fw::Int64 v) { return fw::ToInteger(static_cast<fw::Double>(v)); };
        chart->Xaxis->Position(r.Left, sat(top + height), r.Width, 26);
        chart->Xaxis->AXISLabelText->Move(sat(left + width / 2), sat(top + height + 22));
        chart->Yaxis->Position(r.Left, r.Top, 1, r.Height);
        chart->Yaxis->AXISLabelText->Move(sat(left - 40), sat(top + height / 2));
        chart->X2Axis->Position(sat(left + 1), r.Top, r.Width, 1);
        chart->Y2axis->Position(sat(left + width), r.Top, 1, r.Height);
    }

    fw::Ref<chart::cCurve> AddCurve(const fw::String& name, fw::Color colour) {
        auto curve = fw::New<chart::cCurve>();
        curve->Constructor(chart->Self(), name, colour);
        chart->Curve.Append(curve);
        curve->idx = chart->Curve.Ubound();
        chart->CurveDrawOrder.Append(curve->idx);
        return curve;
    }

    // A node as the chart's date operation makes it: X the date's total
    // seconds, the date in DateX, a black 5 x 5 circle.
    static fw::Ref<chart::cNode> DatedNode(fw::Double seconds, fw::Double y) {
        auto node = fw::New<chart::cNode>();
        node->Constructor("", seconds, y, 5, 5, "circle", nullptr, fw::RGB(0, 0, 0), nullptr, false);
        auto date = fw::New<fw::Date>();
        date->TotalSeconds(seconds);
        node->DateX = date;
        return node;
    }

    // count nodes a day apart from `firstSeconds`, Y from `value(i)`.
    static void AddDatedNodes(chart::cCurve& curve, fw::Double firstSeconds, int count,
                              const std::function<fw::Double(int)>& value) {
        for (int i = 0; i < count; ++i)
            curve.AddNode(DatedNode(firstSeconds + 86400.0 * i, value(i)));
    }

    // What the chart's layout does: every series once per axis of the chart.
    void Sync() {
        for (fw::Integer a = 1; a <= chart->Axis.Ubound(); ++a)
            for (fw::Integer c = 1; c <= chart->Curve.Ubound(); ++c)
                chart->Curve(c)->SyncWithAxis();
    }

    // The rank chart's look: grey horizontal grid on a line-less rank axis,
    // a date axis below, 4-pixel joins and 14 x 14 circles.
    void RankLook() {
        chart->ShowHorizontalGrid = true;
        chart::cAxis& y = *chart->Yaxis;
        y.HideAxisLine = true;
        y.GridColour = fw::RGB(171, 171, 171);
        y.AxisColour = fw::RGB(0, 0, 0);
        y.MajorTickFormatSpec = "#.0";
        y.AutoSizeMax = false;
        y.MaxValue = 0;
        chart->Xaxis->MajorTickDateFormatSpec = "1";
        for (fw::Integer c = 1; c <= chart->Curve.Ubound(); ++c) {
            chart::cCurve& curve = *chart->Curve(c);
            curve.JoinLineWidth = 4;
            curve.ChangeSizeAllNodes(14, 14);
            curve.ChangeColourAllNodes(curve.goForeColor);
        }
    }

    // Everything DrawGraph draws of the axes and series, in its order.
    void DrawAll(fw::Graphics* g) {
        chart->GraphRegion->goDraw(g);
        for (fw::Integer a = 1; a <= chart->Axis.Ubound(); ++a)
            if (chart->Axis(a)->Visible) chart->Axis(a)->goDraw(g);
        for (fw::Integer i = 1; i <= chart->CurveDrawOrder.Ubound(); ++i) {
            chart::cCurve& curve = *chart->Curve(chart->CurveDrawOrder(i));
            if (curve.Visible) curve.goDraw(g);
        }
    }

    std::unique_ptr<chart::cRedarEda> chart;
};

} // namespace charttest
