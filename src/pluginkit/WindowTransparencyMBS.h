#pragma once
// The kit's window transparency, drawing context and transition functions.
// A transparent window paints no background of its own: what its paint
// handler draws through CGContextMBS (an ARGB image, cleared to transparent
// first) is all that shows. Needs a compositor on X11; fine offscreen.
#include "framework/core/Ref.h"
#include "framework/core/Types.h"
#include "pluginkit/CGRectMBS.h"

#include <QImage>
#include <memory>

namespace fw {
class Picture;
class Window;
} // namespace fw

namespace pluginkit {

// A bitmap copy of a picture's colours (a mask is a grey picture).
class BitmapImageMBS {
public:
    explicit BitmapImageMBS(QImage image) : m_image(std::move(image)) {}
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

// An image with alpha.
class CGImageMBS {
public:
    explicit CGImageMBS(QImage image) : m_image(std::move(image)) {}
    fw::Integer Width() const { return m_image.width(); }
    fw::Integer Height() const { return m_image.height(); }
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

fw::Ref<BitmapImageMBS> BitmapMBS(const std::shared_ptr<fw::Picture>& picture);
// The image of `bitmap` whose alpha is 255 minus the grey of `mask` (opaque without one).
fw::Ref<CGImageMBS> CGCreateImageMBS(const fw::Ref<BitmapImageMBS>& bitmap,
                                     const fw::Ref<BitmapImageMBS>& mask);

// The window's background stops painting and becomes fully transparent.
void MakeTransparentMBS(fw::Window* window);

// Drawing on a transparent window's content area; rectangles have their
// origin at the lower-left corner, y up.
class CGContextMBS {
public:
    explicit CGContextMBS(fw::Window* window);
    void ClearRect(const CGRectMBS& r);
    void DrawPicture(const fw::Ref<CGImageMBS>& image, const CGRectMBS& r);

private:
    fw::Window* m_window;
};

// Effect 4 (fade) with action 2 (hide): fades the window out over `seconds`
// and hides it; when not asynchronous, returns once done (the event loop runs
// meanwhile). Other effects and actions only apply the action.
void TransitionWindowMBS(fw::Window* window, fw::Window* parent, fw::Integer effect, fw::Integer action,
                         fw::Double left, fw::Double top, fw::Double width, fw::Double height,
                         fw::Boolean async, fw::Double seconds);

} // namespace pluginkit
