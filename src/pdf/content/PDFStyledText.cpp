/*
 * Lays a block's runs out one after another on shared line arrays and writes them as one text
 * object under the block's transform, followed by their decorations. CacheWrappedLines resets the
 * arrays and hands them to each run in order, so a run's lines depend on the runs before it.
 * Event_AddObjects binds each run's font from the page resources, and the layout keeps it while
 * name and style still match.
 */
#include "pdf/content/PDFStyledText.h"

#include "framework/core/Numbers.h"
#include "framework/core/StyledText.h"
#include "framework/threads/Thread.h"
#include "pdf/content/PDFStyleRun.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

PDFStyledText::PDFStyledText(fw::Integer left, fw::Integer top) {
    Left = left;
    Top = top;
    Wrap = true;
    Clip = false;
}

PDFStyledText::~PDFStyledText() = default;

// Example: bold "Hello ", bold "world", plain "!" give two runs, "Hello world" and "!". The first
// new run is appended without comparing it to a run already held.
void PDFStyledText::LoadStyledText(const fw::StyledText& st, fw::Boolean clear) {
    if (clear) mRuns.Clear();
    const fw::Integer n = st.StyleRunCount();
    if (n == 0) return;
    AppendStyleRun(fw::New<PDFStyleRun>(st.StyleRun(0)));
    fw::Thread::YieldToNext();
    for (fw::Integer i = 1; i < n; ++i) {
        auto run = fw::New<PDFStyleRun>(st.StyleRun(i));
        fw::Ref<PDFStyleRun> last = mRuns(mRuns.Ubound());
        if (last->_StyleMatches(run))
            last->Text = last->Text + run->Text;
        else
            AppendStyleRun(run);
        fw::Thread::YieldToNext();
    }
}

void PDFStyledText::AppendStyleRun(const fw::Ref<PDFStyleRun>& run) {
    mRuns.Append(run);
}

void PDFStyledText::RemoveStyleRun(fw::Integer index) {
    mRuns.Remove(index);
}

void PDFStyledText::RemoveStyleRun(const fw::Ref<PDFStyleRun>& run) {
    const fw::Integer index = mRuns.IndexOf(run);
    if (index >= 0) mRuns.Remove(index);
}

void PDFStyledText::CacheWrappedLines() {
    // Every layout starts from one empty open line; with no runs the block measures 0 by 0.
    mLineWidths.assign(1, 0);
    mLineHeights.assign(1, 0);
    mLineDescents.assign(1, 0);
    for (fw::Integer i = 0; i < mRuns.Count(); ++i) {
        mRuns(i)->_CacheWrappedLines(Width, Wrap, mLineWidths, mLineHeights, mLineDescents);
        fw::Thread::YieldToNext();
    }
    mLastLineDescent = mLineDescents.back();
    // Height is all line heights plus the last line's descent: heights 14 and 14 with descent 3
    // give 31. Width is the widest line.
    mCachedHeight = mLastLineDescent;
    for (fw::Double h : mLineHeights)
        mCachedHeight += h;
    mCachedFirstLineHeight = mLineHeights.front();
    mCachedWidth = PDFUtil::MaxD(mLineWidths);
}

fw::Double PDFStyledText::CalculateVisibleTop() {
    CacheWrappedLines();
    return Top - mCachedFirstLineHeight;
}

void PDFStyledText::Event_AdjustLeftEvent(fw::Double distance) {
    // Left is a whole number, so the moved position goes through fw::ToInteger and no fraction is
    // kept.
    Left = fw::ToInteger(Left + distance);
}
void PDFStyledText::Event_AdjustTopEvent(fw::Double distance) {
    Top = fw::ToInteger(Top + distance);
}

fw::Ref<PDFVector> PDFStyledText::Event_GetPointTopLeft() {
    // The only corner that needs no layout.
    return fw::New<PDFVector>(static_cast<fw::Double>(Left), static_cast<fw::Double>(Top));
}
fw::Ref<PDFVector> PDFStyledText::Event_GetPointBottomLeft() {
    CacheWrappedLines();
    return fw::New<PDFVector>(static_cast<fw::Double>(Left), Top + mCachedHeight);
}
fw::Ref<PDFVector> PDFStyledText::Event_GetPointBottomRight() {
    CacheWrappedLines();
    return fw::New<PDFVector>(Left + mCachedWidth, Top + mCachedHeight);
}
fw::Ref<PDFVector> PDFStyledText::Event_GetPointCenter() {
    CacheWrappedLines();
    return fw::New<PDFVector>(Left + mCachedWidth / 2, Top + mCachedHeight / 2);
}
fw::Ref<PDFVector> PDFStyledText::Event_GetPointTopRight() {
    CacheWrappedLines();
    return fw::New<PDFVector>(Left + mCachedWidth, static_cast<fw::Double>(Top));
}

fw::Double PDFStyledText::Event_GetObjectWidth() {
    CacheWrappedLines();
    return mCachedWidth;
}

fw::Double PDFStyledText::Event_GetObjectHeight() {
    CacheWrappedLines();
    return mCachedHeight;
}

void PDFStyledText::Event_AddObjects(const PDFObjectList& objects,
                                     const fw::Ref<PDFResourcesDictionary>& resources,
                                     fw::Boolean embedFonts) {
    mEmbedFonts = embedFonts;
    for (fw::Integer i = 0; i < mRuns.Count(); ++i) {
        mRuns(i)->_AddObjects(objects, resources, embedFonts);
        fw::Thread::YieldToNext();
    }
}

fw::String PDFStyledText::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                           const fw::Ref<PDFGraphicsState>& state) {
    const fw::String& lf = PDFUtil::kLF();
    CacheWrappedLines();
    fw::String code = state->Push() + " ";
    fw::Ref<PDFVector> pivotOfRotation = RotationPivot();
    fw::Ref<PDFVector> pivotOfScale = ScalePivot();
    code += PDFUtil::GetTransformCode(
        fw::New<PDFVector>(static_cast<fw::Double>(Left), static_cast<fw::Double>(Top)), pageHeight,
        mRotation, pivotOfRotation, mScale, pivotOfScale, nullptr);
    // The clip box starts mCachedFirstLineHeight above the first baseline, is Width wide and
    // reaches down by the whole height; W n clips without painting.
    if (Clip && Width > 0)
        code += "0 " + PDFUtil::FStr(mCachedFirstLineHeight, 3) + " " + PDFUtil::FStr(Width, 3) + " " +
                PDFUtil::FStr(-mCachedHeight, 3) + " re W n" + lf;
    code += "BT" + lf;
    // offset is shared by all runs, so each Td is relative to the line start the previous run
    // left.
    fw::Double offset = 0;
    for (fw::Integer i = 0; i < mRuns.Count(); ++i) {
        fw::Ref<PDFStyleRun> run = mRuns(i);
        run->_colorspace = ColorSpace();
        code += run->_GetPDFCode(Width, Alignment, mLineWidths, mLineHeights, *state, offset);
        fw::Thread::YieldToNext();
    }
    code += "ET" + lf;
    // Decorations are paths, which PDF does not allow inside BT ... ET, so they follow the text
    // object, still in the block's transformed coordinates.
    for (fw::Integer i = 0; i < mRuns.Count(); ++i) {
        code += mRuns(i)->_GetUnderlineCode(Width, Alignment, mLineWidths, mLineHeights, *state);
        fw::Thread::YieldToNext();
    }
    code += state->Pop() + lf;
    return code;
}
