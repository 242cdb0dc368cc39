#pragma once
// What a Graphics draws on: an image (picture, mask, canvas backing store) or
// a device that keeps one painter open (a print job). Coordinates here are the
// surface's own; the Graphics applies its origin and clip on top.
#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

namespace fw {

class GraphicsSurface {
public:
    virtual ~GraphicsSurface() = default;
    GraphicsSurface() = default;
    GraphicsSurface(const GraphicsSurface&) = delete;
    GraphicsSurface& operator=(const GraphicsSurface&) = delete;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Runs `f` with a painter whose coordinates are the surface's pixels.
    virtual void Paint(const std::function<void(QPainter&)>& f) = 0;
    // The pixels, for reading and writing single pixels; nil on devices.
    virtual QImage* Image() { return nullptr; }
    // The colour ClearRect leaves (transparent when the colour has alpha 0).
    virtual QColor ClearColor() const { return QColor(255, 255, 255); }
    // True for a mask: colours drawn count by their grey level.
    virtual bool IsMask() const { return false; }
    // Text without antialiasing (few-level pictures).
    virtual bool AliasedText() const { return false; }
    // Starts a new page of a print job; false elsewhere.
    virtual bool NextPage() { return false; }
    // Called after every change of the pixels.
    virtual void Changed(const QRect& surfaceRect) {}
};

// A surface over a shared image. The painter is opened per drawing call so that
// copies of the image taken meanwhile keep their own pixels.
class ImageGraphicsSurface : public GraphicsSurface {
public:
    explicit ImageGraphicsSurface(std::shared_ptr<QImage> image, bool isMask = false,
                                  bool aliasedText = false)
        : m_image(std::move(image)), m_isMask(isMask), m_aliasedText(aliasedText) {}

    int Width() const override { return m_image->width(); }
    int Height() const override { return m_image->height(); }
    void Paint(const std::function<void(QPainter&)>& f) override {
        QPainter painter(m_image.get());
        f(painter);
    }
    QImage* Image() override { return m_image.get(); }
    QColor ClearColor() const override { return m_clear; }
    bool IsMask() const override { return m_isMask; }
    bool AliasedText() const override { return m_aliasedText; }
    void Changed(const QRect& r) override {
        if (m_levels > 1) Quantise(r);
        if (m_onChanged) m_onChanged(r);
    }
    // Few-level pictures (depth 1 or 2) keep only `levels` greys, evenly spaced.
    void SetGreyLevels(int levels) { m_levels = levels; }

    void SetClearColor(QColor c) { m_clear = c; }
    void SetOnChanged(std::function<void(const QRect&)> f) { m_onChanged = std::move(f); }
    const std::shared_ptr<QImage>& SharedImage() const { return m_image; }

private:
    void Quantise(const QRect& r) {
        const QRect area = r & m_image->rect();
        const int step = 255 / (m_levels - 1);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(m_image->scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const int g = (qGray(line[x]) + step / 2) / step * step;
                line[x] = qRgb(g, g, g);
            }
        }
    }

    std::shared_ptr<QImage> m_image;
    int m_levels = 0;
    bool m_isMask;
    bool m_aliasedText;
    QColor m_clear{255, 255, 255};
    std::function<void(const QRect&)> m_onChanged;
};

} // namespace fw
