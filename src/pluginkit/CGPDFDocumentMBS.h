#pragma once
// pluginkit::CGPDFDocumentMBS: a PDF document opened for drawing its pages
// into any graphics. The file's bytes are read at once, so the file is free
// (it may be deleted or rewritten) as soon as the document is open.
#include "framework/core/Ref.h"
#include "framework/core/String.h"
#include "pluginkit/CGPDFPageMBS.h"
#include "pluginkit/CGRectMBS.h"

#include <memory>
#include <utility>

namespace Poppler {
class Document;
}

namespace fw {
class Graphics;
class Picture;
} // namespace fw

namespace pluginkit {

class CGPDFDocumentMBS {
public:
    ~CGPDFDocumentMBS();
    CGPDFDocumentMBS(const CGPDFDocumentMBS&) = delete;
    CGPDFDocumentMBS& operator=(const CGPDFDocumentMBS&) = delete;

    fw::Integer PageCount() const;
    // Page n, counted from 1; nil outside 1...PageCount.
    fw::Ref<CGPDFPageMBS> Page(fw::Integer n) const;

    // Draws page n into rect of g (lower-left origin, y up), scaled so that the
    // page fills the rectangle; only the page's own content, no background.
    // Nothing for a page number outside the document. On printer graphics the
    // page is drawn as vectors.
    void DrawInto(fw::Graphics& g, const CGRectMBS& rect, fw::Integer n) const;

    // Page n rendered once into a new picture of width x height pixels, the
    // page scaled to fill it; where the page paints nothing the picture's mask
    // leaves it transparent. Nil for a page outside the document or an empty
    // size. For drawers that show the same page many times.
    fw::Ref<fw::Picture> PagePicture(fw::Integer n, fw::Integer width, fw::Integer height) const;

private:
    friend fw::Ref<CGPDFDocumentMBS> CGOpenPDFDocumentMBS(const fw::String& path);
    explicit CGPDFDocumentMBS(std::unique_ptr<Poppler::Document> doc);
    std::unique_ptr<Poppler::Document> m_doc;
};

// The document in the file, or nil when it cannot be opened as a PDF.
fw::Ref<CGPDFDocumentMBS> CGOpenPDFDocumentMBS(const fw::String& path);
template <class File, class = decltype(std::declval<const File&>().NativePath())>
fw::Ref<CGPDFDocumentMBS> CGOpenPDFDocumentMBS(const File& file) {
    return CGOpenPDFDocumentMBS(fw::String(file.NativePath()));
}

// The graphics method of the kit: g.DrawCGPDFDocumentMBS(doc, rect, n).
// A nil document raises NilObjectException.
void DrawCGPDFDocumentMBS(fw::Graphics& g, const std::shared_ptr<CGPDFDocumentMBS>& doc,
                          const CGRectMBS& rect, fw::Integer n);

} // namespace pluginkit
