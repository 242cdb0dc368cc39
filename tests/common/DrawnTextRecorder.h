#pragma once
// A paint device that keeps every text a widget draws on it, with the font
// it is drawn in and where it starts, so that a test sees what the user reads
// (an elided item, a face other than the control's). Its resolution is the
// widget's own, so point sizes turn into the pixels the screen would show.
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QTextItem>
#include <QWidget>

#include <climits>
#include <vector>

struct DrawnText {
    QString text;
    QFont font;
    QPointF baselineStart; // in the device's coordinates
};

class DrawnTextRecorder : public QPaintDevice {
public:
    explicit DrawnTextRecorder(QWidget* widget) : m_size(widget->size()), m_dpi(widget->logicalDpiY()) {
        widget->render(this);
    }
    ~DrawnTextRecorder() override = default;

    const std::vector<DrawnText>& Texts() const { return m_engine.texts; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmWidthMM:
            return m_size.width() * 254 / (10 * m_dpi);
        case PdmHeightMM:
            return m_size.height() * 254 / (10 * m_dpi);
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    // Keeps texts, ignores everything else.
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            texts.push_back({item.text(), item.font(), painter()->transform().map(p)});
        }
        Type type() const override { return QPaintEngine::User; }
        std::vector<DrawnText> texts;
    };

    QSize m_size;
    int m_dpi;
    mutable Engine m_engine;
};
