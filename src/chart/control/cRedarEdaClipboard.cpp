// cRedarEda: curve data as plain text (carriage-return line ends) and the
// chart's picture on the clipboard.
#include "chart/control/cNode.h"
#include "chart/control/cRedarEda.h"
#include "chart/series/cCurve.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/Clipboard.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

namespace chart {

namespace {

// Text length is compared with this limit before the clipboard is opened.
constexpr Integer kMaxClipboardChars = 30000;
const String kCR = "\r";

// X is written with no decimal places, while YText pads Y to two.
String XText(Double x) {
    return fw::Format(x, "################");
}
String YText(Double y) {
    return fw::Format(y, "################.00");
}

// A text of 30,000 characters or more is refused (with the message); the
// clipboard then keeps what it had.
void PutText(const String& text) {
    if (fw::Len(text) >= kMaxClipboardChars) {
        fw::MsgBox("Too much text to add to clipboard");
        return;
    }
    // The clipboard is opened, set and closed within one call.
    fw::Clipboard c;
    c.SetText(text);
    c.Close();
}

} // namespace

void cRedarEda::CurveCopyAllToClipboard(Boolean visibleOnly) {
    try {
        String text;
        // Curves are visited in index order, not in CurveDrawOrder. A null slot is skipped.
        for (Integer i = 1; i <= NumberOfCurves(); ++i) {
            fw::Ref<cCurve> c = Curve(i);
            if (!c) continue;
            if (visibleOnly && !c->Visible) continue;
            // A carriage return goes only between curves, with none before the first or after the
            // last.
            if (!text.empty()) text = text + kCR;
            text = text + c->Text + ": ";
            const Integer count = c->NodeCount();
            for (Integer j = 1; j <= count; ++j) {
                fw::Ref<cNode> n = c->Node(j);
                if (!n) continue;
                // Each node becomes "x, y; ", so one curve reads "name: x, y; x, y;
                // (NodeCount=...)" with a double space before the summary.
                text = text + XText(n->XValue) + ", " + YText(n->YValue) + "; ";
            }
            // The means and maxima are read as stored; nothing here recomputes them (see
            // CurveCalcSums). NodeCount is the raw count, including any null nodes that were
            // skipped.
            text = text + " (NodeCount=" + fw::Str(count) + ", MeanX=" + fw::Str(c->MeanX) +
                   ", MeanY=" + fw::Str(c->MeanY) + ", MaxX=" + fw::Str(c->MaxXValue) +
                   ", MaxY=" + fw::Str(c->MaxYValue) + ")";
        }
        PutText(text);
    } catch (const std::exception&) {
        fw::MsgBox("Error. ObjectException");
    }
}

void cRedarEda::CurveCopyToClipboard(Integer index) {
    try {
        // A bad index or a curve with no nodes returns silently. CurveNodeCount gives -1 for a bad
        // index, so the > 0 test covers that case too.
        if (index < 1 || index > NumberOfCurves()) return;
        if (!(CurveNodeCount(index) > 0)) return;
        cCurve& c = *Curve(index);
        // The first line is the curve name, then one "x, y" line per node, each ending in CR,
        // including the last.
        String text = c.Text + kCR;
        const Integer count = c.NodeCount();
        for (Integer j = 1; j <= count; ++j) {
            fw::Ref<cNode> n = c.Node(j);
            if (!n) continue;
            text = text + XText(n->XValue) + ", " + YText(n->YValue) + kCR;
        }
        PutText(text);
    } catch (const std::exception&) {
        fw::MsgBox("Error. ObjectException");
    }
}

void cRedarEda::CurveCopyToClipboard(const String& name) {
    try {
        // An unknown name gives -1, which the index overload rejects silently.
        CurveCopyToClipboard(GetCurveIndexFromCurveName(name));
    } catch (const std::exception&) {
        fw::MsgBox("Error. ObjectException");
    }
}

void cRedarEda::Copy() {
    try {
        // Drawn now, at the control's size, rather than waiting for a repaint.
        if (Width() > 0 && Height() > 0) {
            // The freshly drawn target picture is not what gets copied; the clipboard receives
            // CachePicture.
            if (fw::Ref<fw::Picture> target = fw::Picture::New(Width(), Height(), 32))
                DrawGraph(target->Graphics().get());
        }
        if (!CachePicture) {
            fw::MsgBox("No picture is available!");
            return;
        }
        fw::Clipboard c;
        c.Picture(CachePicture);
        // CachePicture is cleared once it is handed over, so a later Copy finds it unset unless
        // something stores a new one.
        CachePicture = nullptr;
        c.Close();
    } catch (const std::exception&) {
        fw::MsgBox("Exception Error has occurred");
    }
}

} // namespace chart
