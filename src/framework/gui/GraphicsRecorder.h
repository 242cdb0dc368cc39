#pragma once
// fw::GraphicsRecorder: a graphics that keeps its drawing calls as data
// instead of pixels, for tests of drawing code. Each call is one line:
// its name, its arguments and the colour (and pen, for outlines) in force,
// e.g. "FillRect 0,0,10,5 color=FF0000". Metrics are measured as usual.
#include "framework/gui/Graphics.h"

#include <vector>

namespace fw {

class GraphicsRecorder : public Graphics {
public:
    GraphicsRecorder(Integer width, Integer height) : Graphics(width, height) {}

    const std::vector<String>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

    void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) override;
    void FillRect(Integer x, Integer y, Integer w, Integer h) override;
    void DrawRect(Integer x, Integer y, Integer w, Integer h) override;
    void ClearRect(Integer x, Integer y, Integer w, Integer h) override;
    void FillOval(Integer x, Integer y, Integer w, Integer h) override;
    void DrawOval(Integer x, Integer y, Integer w, Integer h) override;
    void FillRoundRect(Integer x, Integer y, Integer w, Integer h, Integer arcW, Integer arcH) override;
    void DrawRoundRect(Integer x, Integer y, Integer w, Integer h, Integer arcW, Integer arcH) override;
    void FillPolygon(const std::vector<Integer>& points) override;
    void DrawPolygon(const std::vector<Integer>& points) override;
    void DrawString(const String& text, Double x, Double y, Double width = 0,
                    Boolean condense = false) override;
    void DrawObject(const StringShape& shape, Double x, Double y) override;
    void DrawPicture(const std::shared_ptr<Picture>& p, Integer x, Integer y) override;
    void DrawPicture(const std::shared_ptr<Picture>& p, Integer dx, Integer dy, Integer dw, Integer dh,
                     Integer sx, Integer sy, Integer sw, Integer sh) override;
    void DrawCautionIcon(Integer x, Integer y) override;
    void Pixel(Integer x, Integer y, Color c) override;
    using Graphics::Pixel;
    void NextPage() override;

private:
    void Record(const std::string& call, const std::vector<double>& args, bool withPen = false);
    std::vector<String> m_calls;
};

} // namespace fw
