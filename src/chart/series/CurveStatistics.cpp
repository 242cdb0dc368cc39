// Statistics of a series: extremes with the nodes that hold them, sums and
// means (cached under SumsCached), least-squares line, correlation, sample
// standard deviations, normal density and a t statistic.
#include "chart/control/cNode.h"
#include "chart/series/cCurve.h"
#include "framework/core/MessageDialog.h"
#include "framework/threads/Thread.h"

#include <cmath>

namespace chart {

// Finds the least and greatest X and Y, each with the index of the node holding it. With
// NodesShowErrorBars, the extremes include each node's error limits. Does nothing while not
// Visible. For an empty series, it sets all four positions to 0 and leaves the values unchanged.
void cCurve::CalcMaxMinValues() {
    try {
        if (!Visible) return;
        const Integer n = NodeCount();
        if (n < 1) {
            MaxXNodePos = MinXNodePos = MaxYNodePos = MinYNodePos = 0;
            return;
        }
        const bool bars = NodesShowErrorBars;
        MaxXValue = Node(1)->XValue;
        // Starting one above node 1's X makes node 1 pass the minimum test in the plain branch.
        // The X tests there are non-strict, so among equal values the last node wins; the Y tests
        // below are strict, so the first node wins.
        MinXValue = Node(1)->XValue + 1;
        MaxXNodePos = MinXNodePos = 1;
        for (Integer i = 1; i <= n; ++i) {
            const cNode& node = *Node(i);
            const Double x = node.XValue;
            if (bars) {
                if (MaxXValue < x + node.XErrorUpperLimit) {
                    MaxXValue = x + node.XErrorUpperLimit;
                    MaxXNodePos = i;
                }
                if (x - node.XErrorLowerLimit < MinXValue) {
                    MinXValue = x - node.XErrorLowerLimit;
                    MinXNodePos = i;
                }
            } else {
                if (!(x < MaxXValue)) {
                    MaxXValue = x;
                    MaxXNodePos = i;
                }
                if (!(MinXValue < x)) {
                    MinXValue = x;
                    MinXNodePos = i;
                }
            }
            fw::Thread::YieldToNext();
        }
        MaxYValue = MinYValue = Node(1)->YValue;
        MaxYNodePos = MinYNodePos = 1;
        for (Integer i = 1; i <= n; ++i) {
            const cNode& node = *Node(i);
            const Double y = node.YValue;
            if (bars) {
                if (MaxYValue < y + node.YErrorUpperLimit) {
                    MaxYValue = y + node.YErrorUpperLimit;
                    MaxYNodePos = i;
                }
                if (y - node.YErrorLowerLimit < MinYValue) {
                    MinYValue = y - node.YErrorLowerLimit;
                    MinYNodePos = i;
                }
            } else {
                if (MaxYValue < y) {
                    MaxYValue = y;
                    MaxYNodePos = i;
                }
                if (y < MinYValue) {
                    MinYValue = y;
                    MinYNodePos = i;
                }
            }
            fw::Thread::YieldToNext();
        }
        // Tells DrawPie to recompute its shares on its next call.
        piePercentagesCalculated = false;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception in cCurve::CalcMaxMinValues");
    }
}

// Accumulates the raw sums and keeps them until SumsCached is cleared; the other statistics call
// this only when SumsCached is false. An empty series leaves all sums at 0 and SumsCached false.
void cCurve::CalcSums() {
    try {
        if (SumsCached) return;
        SumX = SumY = sumx2 = sumy2 = SumXY = 0;
        const Integer n = NodeCount();
        if (n < 1) return;
        for (Integer i = 1; i <= n; ++i) {
            const cNode& node = *Node(i);
            const Double x = node.XValue, y = node.YValue;
            SumX += x;
            SumY += y;
            sumx2 += x * x;
            sumy2 += y * y;
            SumXY += x * y;
            fw::Thread::YieldToNext();
        }
        // Turns the raw sums into sums about the means. For example, x = 1, 2, 3 gives sumx2 = 14,
        // SumX = 6 and SumXX = 14 - 36/3 = 2. SumXY is overwritten with its centred value, while
        // sumx2 and sumy2 keep their raw values.
        SumXX = sumx2 - SumX * SumX / n;
        SumYY = sumy2 - SumY * SumY / n;
        SumXY = SumXY - SumY * SumX / n;
        MeanX = SumX / n;
        MeanY = SumY / n;
        SumsCached = true;
        piePercentagesCalculated = false;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

// Least-squares line y = Slope*x + Intercept. Example with x = 1, 2, 3 and y = 2, 4, 6: SumXX = 2
// and SumXY = 4, giving Slope 2 and Intercept 4 - 2*2 = 0.
void cCurve::LinearRegression() {
    try {
        Slope = Intercept = RegCoeff = 0;
        if (!SumsCached) CalcSums();
        // No spread in X or no co-variation leaves all three results at 0. No spread in Y gives a
        // coefficient of 1.
        if (SumXX != 0 && SumXY != 0) {
            const Integer n = NodeCount();
            Slope = SumXY / SumXX;
            Intercept = SumY / n - Slope * SumX / n;
            RegCoeff = SumYY == 0 ? 1 : SumXY / std::sqrt(SumXX * SumYY);
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

// Sample standard deviations with divisor n - 1, taken from the raw sums of squares.
void cCurve::StandardDeviations() {
    try {
        sdX = sdY = 0;
        if (!SumsCached) CalcSums();
        const Integer n = NodeCount();
        if (n > 0) {
            const Double dn = n;
            sdX = std::sqrt((sumx2 - SumX * SumX / dn) / (dn - 1));
            sdY = std::sqrt((sumy2 - SumY * SumY / dn) / (dn - 1));
        }
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

// Normal density at x with mean MeanX and standard deviation sdX; a zero sdX returns 0. The
// deviations are recomputed on each call.
Double cCurve::NormalDistribution(Double x) {
    try {
        StandardDeviations();
        if (sdX == 0) return 0;
        return (1 / (sdX * std::sqrt(6.283185307179586))) *
               std::exp(-std::pow(x - MeanX, 2) / (2 * sdX * sdX));
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
        return 0;
    }
}

void cCurve::Correlation() {
    try {
        if (!SumsCached) CalcSums();
        const Double n = NodeCount();
        // After CalcSums, SumXY holds the centred product, so adding back SumX*SumY/n restores the
        // raw sum this formula needs.
        const Double sxy = SumXY + SumX * SumY / n;
        corr = (n * sxy - SumX * SumY) / std::sqrt((n * sumx2 - SumX * SumX) * (n * sumy2 - SumY * SumY));
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. ObjectException");
    }
}

// Stores in t the statistic for MeanX - MeanY against the given difference. When independent, the
// standard error is the pooled variance of two groups of size n times (1/n + 1/n). Otherwise it is
// the standard deviation of the per-node differences X - Y divided by sqrt(n).
void cCurve::tTest(Boolean independent, Double difference) {
    try {
        if (!SumsCached) CalcSums();
        StandardDeviations();
        const Double n = NodeCount();
        Double se = 0;
        if (independent) {
            se = std::sqrt(((n - 1) * sdX * sdX + (n - 1) * sdY * sdY) / (n + n - 2) * (n + n) / (n * n));
        } else {
            Double s = 0, q = 0;
            const Integer count = NodeCount();
            for (Integer i = 1; i <= count; ++i) {
                const Double d = Node(i)->XValue - Node(i)->YValue;
                s += d;
                q += d * d;
                fw::Thread::YieldToNext();
            }
            se = std::sqrt(q / (n - 1) - n * (s / n) * (s / n) / (n - 1)) / std::sqrt(n);
        }
        t = ((MeanX - MeanY) - difference) / se;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception in tTest");
    }
}

// Each called method reports its own exceptions, so autoCalculateStats is set once all four calls
// return.
void cCurve::CalculateAllStats() {
    try {
        LinearRegression();
        Correlation();
        StandardDeviations();
        CalcMaxMinValues();
        autoCalculateStats = true;
    } catch (const fw::RuntimeException&) {
        fw::MsgBox("Error. Exception");
    }
}

} // namespace chart
