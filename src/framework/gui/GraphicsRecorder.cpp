/*
 * Records drawing calls as text lines instead of drawing them. Each overridden call appends one
 * line to m_calls holding its name, its arguments, the current fore colour and, for outline calls,
 * the pen size. Record does the formatting for most calls, while Pixel and NextPage append their
 * lines directly. The colour, pen and font in a line are read from the inherited settings at the
 * moment of the call, so a line reflects whatever was set before it.
 */
#include "framework/gui/GraphicsRecorder.h"

#include "framework/gui/Picture.h"
#include "framework/gui/StringShape.h"

#include <cstdio>

namespace fw {

namespace {

// %g keeps six significant digits and drops trailing zeros: 10 gives "10", 0.5 gives "0.5" and
// 1234567 gives "1.23457e+06".
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Gives six upper-case hex digits of the colour value: 0xFF8000 gives "FF8000".
std::string Hex6(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c.Value()));
    return buf;
}

} // namespace

// The first argument follows a space and the rest are comma-separated. DrawLine(1, 2, 3, 4) in
// black with a 1x1 pen records "DrawLine 1,2,3,4 color=000000 pen=1x1".
void GraphicsRecorder::Record(const std::string& call, const std::vector<double>& args, bool withPen) {
    std::string line = call;
    for (size_t i = 0; i < args.size(); ++i)
        line.append(i == 0 ? " " : ",").append(Num(args[i]));
    line.append(" color=").append(Hex6(ForeColor()));
    if (withPen) line.append(" pen=").append(Num(PenWidth())).append("x").append(Num(PenHeight()));
    m_calls.emplace_back(line);
}

void GraphicsRecorder::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) {
    Record("DrawLine", {double(x1), double(y1), double(x2), double(y2)}, true);
}
void GraphicsRecorder::FillRect(Integer x, Integer y, Integer w, Integer h) {
    Record("FillRect", {double(x), double(y), double(w), double(h)});
}
void GraphicsRecorder::DrawRect(Integer x, Integer y, Integer w, Integer h) {
    Record("DrawRect", {double(x), double(y), double(w), double(h)}, true);
}
void GraphicsRecorder::ClearRect(Integer x, Integer y, Integer w, Integer h) {
    Record("ClearRect", {double(x), double(y), double(w), double(h)});
}
void GraphicsRecorder::FillOval(Integer x, Integer y, Integer w, Integer h) {
    Record("FillOval", {double(x), double(y), double(w), double(h)});
}
void GraphicsRecorder::DrawOval(Integer x, Integer y, Integer w, Integer h) {
    Record("DrawOval", {double(x), double(y), double(w), double(h)}, true);
}
void GraphicsRecorder::FillRoundRect(Integer x, Integer y, Integer w, Integer h, Integer arcW, Integer arcH) {
    Record("FillRoundRect", {double(x), double(y), double(w), double(h), double(arcW), double(arcH)});
}
void GraphicsRecorder::DrawRoundRect(Integer x, Integer y, Integer w, Integer h, Integer arcW, Integer arcH) {
    Record("DrawRoundRect", {double(x), double(y), double(w), double(h), double(arcW), double(arcH)}, true);
}
void GraphicsRecorder::FillPolygon(const std::vector<Integer>& points) {
    // Element 0 is dropped, matching the 1-based array that Graphics reads, and an empty array
    // records no arguments. An unpaired trailing element is still recorded.
    Record("FillPolygon", std::vector<double>(points.begin() + (points.empty() ? 0 : 1), points.end()));
}
void GraphicsRecorder::DrawPolygon(const std::vector<Integer>& points) {
    Record("DrawPolygon", std::vector<double>(points.begin() + (points.empty() ? 0 : 1), points.end()), true);
}
// The font name, size and style flags go into the call name. The width is added only when it is
// non-zero or condense is set, and condense adds a 1. With the default settings, DrawString("Hi",
// 10, 20) records: DrawString "Hi" font=System/0 10,20 color=000000.
void GraphicsRecorder::DrawString(const String& text, Double x, Double y, Double width, Boolean condense) {
    std::string call = "DrawString \"" + text.str() + "\" font=" + TextFont().str() + "/" + Num(TextSize());
    if (Bold()) call += "/bold";
    if (Italic()) call += "/italic";
    if (Underline()) call += "/underline";
    std::vector<double> args{x, y};
    if (width != 0 || condense) args.push_back(width);
    if (condense) args.push_back(1);
    Record(call, args);
}
void GraphicsRecorder::DrawObject(const StringShape& shape, Double x, Double y) {
    // Rotation is the third argument, and the colour recorded is the fore colour, not the shape's
    // fill colour.
    Record("DrawObject \"" + shape.Text.str() + "\"", {x, y, shape.Rotation});
}
// Records the picture's own size as the destination width and height. A null picture records
// nothing.
void GraphicsRecorder::DrawPicture(const std::shared_ptr<Picture>& p, Integer x, Integer y) {
    if (!p) return;
    Record("DrawPicture", {double(x), double(y), double(p->Width()), double(p->Height())});
}
void GraphicsRecorder::DrawPicture(const std::shared_ptr<Picture>& p, Integer dx, Integer dy, Integer dw,
                                   Integer dh, Integer sx, Integer sy, Integer sw, Integer sh) {
    if (!p) return;
    Record("DrawPicture",
           {double(dx), double(dy), double(dw), double(dh), double(sx), double(sy), double(sw), double(sh)});
}
void GraphicsRecorder::DrawCautionIcon(Integer x, Integer y) {
    Record("DrawCautionIcon", {double(x), double(y)});
}
void GraphicsRecorder::Pixel(Integer x, Integer y, Color c) {
    // Records the given colour rather than the fore colour, and no pen.
    m_calls.emplace_back("Pixel " + Num(x) + "," + Num(y) + " color=" + Hex6(c));
}
void GraphicsRecorder::NextPage() {
    // A bare marker with no colour.
    m_calls.emplace_back("NextPage");
}

} // namespace fw
