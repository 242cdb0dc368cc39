#pragma once
// PDFTableCell: a group that belongs to a table row. Its box (left edge
// relative to the row, width, height) comes only from the row's layout; it
// draws its contents relative to its own top-left corner, clipped to that
// box. Its own position, rotation and scale play no part, and AdjustLeft and
// AdjustTop leave it where it is. An empty cell writes nothing.
#include "pdf/content/PDFGroup.h"

class PDFTableCell : public PDFGroup {
public:
    PDFTableCell();

    // Called by the row while it lays the table out.
    void _SetDimensions(fw::Integer left, fw::Integer width, fw::Integer height);

protected:
    fw::Boolean SubOverrideAppendPDFCode(std::string& out, const PDFXObjectList& xobjects,
                                         fw::Double pageHeight,
                                         const fw::Ref<PDFGraphicsState>& state) override;
    fw::Boolean SubOverrideGetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                      const fw::Ref<PDFGraphicsState>& state, fw::String& code) override;
    fw::Boolean SubOverrideAdjustLeft(fw::Double distance) override { return true; }
    fw::Boolean SubOverrideAdjustTop(fw::Double distance) override { return true; }
    fw::Boolean SubOverrideAddObjects(const PDFObjectList& objects,
                                      const fw::Ref<PDFResourcesDictionary>& resources,
                                      fw::Boolean embedFonts) override {
        return false;
    }

    fw::Double mWidth = 0;
    fw::Double mHeight = 0;
    // Sum of the widths of the columns before this one.
    fw::Double mCellLeft = 0;
};
