#pragma once
// PDFStyledText: a block of text made of style runs (the report's header and
// footer), flowing one after another through shared lines and wrapping at
// Width. The block owns the run list and the shared line arrays, measures
// itself (unlike PDFText it answers its extents) and frames the runs' code:
// one text object for all runs, then their underlines.
//
// Top is the first baseline; each further baseline lies lower by that line's
// height. Every measure lays the runs out again.
#include "pdf/content/PDFVectorShapeBase.h"

#include <vector>

namespace fw {
class StyledText;
}
class PDFStyleRun;

class PDFStyledText : public PDFVectorShapeBase {
public:
    PDFStyledText(fw::Integer left, fw::Integer top);
    ~PDFStyledText() override;

    // Appends one run per framework run, merging a run into the one before it
    // when their styles match; clear empties the block first.
    void LoadStyledText(const fw::StyledText& st, fw::Boolean clear);
    // Appends without comparing styles.
    void AppendStyleRun(const fw::Ref<PDFStyleRun>& run);
    // OutOfBoundsException outside the runs.
    void RemoveStyleRun(fw::Integer index);
    // Removes that very run; nothing when the block does not hold it.
    void RemoveStyleRun(const fw::Ref<PDFStyleRun>& run);
    fw::Integer StyleRunCount() const { return mRuns.Count(); }
    // The block's own run, not a copy.
    fw::Ref<PDFStyleRun> StyleRun(fw::Integer index) const { return mRuns(index); }
    // Top less the first line's height, from a fresh layout.
    fw::Double CalculateVisibleTop();

    fw::Integer Top = 0;
    fw::Integer Left = 0;
    fw::Integer Width = 0;
    // 0 left, 1 right, 2 centred.
    fw::Integer Alignment = 0;
    // Handed to the runs, which wrap at Width whatever it says.
    fw::Boolean Wrap = true;
    fw::Boolean Clip = false;

protected:
    void CacheWrappedLines();

    void Event_AdjustLeftEvent(fw::Double distance) override;
    void Event_AdjustTopEvent(fw::Double distance) override;
    fw::Ref<PDFVector> Event_GetPointTopLeft() override;
    fw::Ref<PDFVector> Event_GetPointBottomLeft() override;
    fw::Ref<PDFVector> Event_GetPointBottomRight() override;
    fw::Ref<PDFVector> Event_GetPointCenter() override;
    fw::Ref<PDFVector> Event_GetPointTopRight() override;
    fw::String Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>& state) override;
    void Event_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                          fw::Boolean embedFonts) override;
    fw::Double Event_GetObjectWidth() override;
    fw::Double Event_GetObjectHeight() override;
    fw::Double Event_GetObjectLeft() override { return Left; }
    fw::Double Event_GetObjectTop() override { return Top; }

    fw::Array<fw::Ref<PDFStyleRun>> mRuns;
    fw::Double mCachedHeight = 0;
    fw::Boolean mEmbedFonts = false;
    fw::Double mCachedWidth = 0;
    fw::Double mCachedFirstLineHeight = 0;
    std::vector<fw::Double> mLineWidths;
    std::vector<fw::Double> mLineHeights;
    std::vector<fw::Double> mLineDescents;
    fw::Double mLastLineDescent = 0;
};
