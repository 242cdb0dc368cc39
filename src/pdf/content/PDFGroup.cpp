/*
 * Keeps the group's children in a small vector and forwards each pass to them in list order:
 * colour-space changes, resource collection and operator writing. The written code is the graphics
 * state's Push string, the group's own transform from (Left, Top), each child written with page
 * height 0, then the Pop string. Subclass hooks are asked first and may take over collection,
 * moving and writing. The group's size is the furthest right and bottom edge any child reaches
 * from the group's origin.
 */
#include "pdf/content/PDFGroup.h"

#include "framework/threads/Thread.h"
#include "pdf/page/PDFGraphicsState.h"
#include "pdf/util/PDFUtil.h"
#include "pdf/util/PDFVector.h"

#include <algorithm>

PDFGroup::PDFGroup() = default;

// Each child gets the same code, and the thread yields after every child, so a large group does
// not hold the thread for the whole pass.
void PDFGroup::ColorSpace(fw::Integer code) {
    // Indexed loops: another thread may change the list while this one yields.
    for (fw::Integer i = 0; i < Count(); ++i) {
        Content(i)->ColorSpace(code);
        fw::Thread::YieldToNext();
    }
}

fw::Integer PDFGroup::ColorSpace() const {
    // An empty group has no common code, so -1 is answered rather than a child's value.
    if (Count() == 0) return -1;
    const fw::Integer first = Content(0)->ColorSpace();
    // The first mismatch ends the scan at once; for codes 0, 0, 1 the answer is -1, and for 1, 1,
    // 1 it is 1.
    for (fw::Integer i = 0; i < Count(); ++i) {
        const fw::Integer code = Content(i)->ColorSpace();
        fw::Thread::YieldToNext();
        if (code != first) return -1;
    }
    return first;
}

const fw::Ref<PDFPageContentObject>& PDFGroup::Content(fw::Integer index) const {
    // Every indexed access in the class goes through this check, so a list that shrank on another
    // thread throws instead of reading past the end.
    if (index < 0 || index >= Count()) throw fw::OutOfBoundsException("Index out of bounds");
    return mContents[static_cast<size_t>(index)];
}

void PDFGroup::Append(const fw::Ref<PDFPageContentObject>& content) {
    mContents.push_back(content);
}

void PDFGroup::Insert(fw::Integer index, const fw::Ref<PDFPageContentObject>& content) {
    // Unlike Content, index == Count is allowed here and appends at the end.
    if (index < 0 || index > Count()) throw fw::OutOfBoundsException("Index out of bounds");
    mContents.insert(mContents.begin() + index, content);
}

fw::Ref<PDFPageContentObject> PDFGroup::Item(fw::Integer index) const {
    return Content(index);
}

void PDFGroup::Remove(fw::Integer index) {
    // Called only for its bounds check, so a bad index throws before erase can be handed an
    // invalid position.
    Content(index);
    mContents.erase(mContents.begin() + index);
}

void PDFGroup::Remove(const fw::Ref<PDFPageContentObject>& content) {
    // The scan stops at the first match, so a duplicate entry later in the list stays.
    for (size_t i = 0; i < mContents.size(); ++i) {
        if (mContents[i] == content) {
            mContents.erase(mContents.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void PDFGroup::Event_AddObjects(const PDFObjectList& objects,
                                const fw::Ref<PDFResourcesDictionary>& resources, fw::Boolean embedFonts) {
    // Nil resources throw before the hook or any child runs, so subclasses may rely on a non-nil
    // dictionary.
    if (!resources) throw fw::NilObjectException("Nil object");
    // A hook answering True replaces the children's collection entirely; none of them registers
    // anything.
    if (SubOverrideAddObjects(objects, resources, embedFonts)) return;
    for (fw::Integer i = 0; i < Count(); ++i)
        Content(i)->_AddObjects(objects, resources, embedFonts);
}

void PDFGroup::Event_AdjustLeftEvent(fw::Double distance) {
    // Only the origin moves; the children are not touched, because they are written relative to
    // Left and Top.
    if (!SubOverrideAdjustLeft(distance)) Left = Left + distance;
}

void PDFGroup::Event_AdjustTopEvent(fw::Double distance) {
    if (!SubOverrideAdjustTop(distance)) Top = Top + distance;
}

fw::Ref<PDFVector> PDFGroup::Event_GetPointTopLeft() {
    return fw::New<PDFVector>(Left, Top);
}

fw::Ref<PDFVector> PDFGroup::Event_GetPointTopRight() {
    // The width here is the children's extent, not a stored size; with Left 10 and children
    // reaching 40, the right corner is at x 50.
    return fw::New<PDFVector>(Left + GetWidth(), Top);
}

fw::Ref<PDFVector> PDFGroup::Event_GetPointCenter() {
    const fw::Double w = GetWidth();
    const fw::Double h = GetHeight();
    // With Left 10, Top 0, width 40 and height 20, the centre is (30, 10).
    return fw::New<PDFVector>(Left + w / 2, Top + h / 2);
}

fw::Ref<PDFVector> PDFGroup::Event_GetPointBottomRight() {
    const fw::Double w = GetWidth();
    const fw::Double h = GetHeight();
    return fw::New<PDFVector>(Left + w, Top + h);
}

fw::Ref<PDFVector> PDFGroup::Event_GetPointBottomLeft() {
    return fw::New<PDFVector>(Left, Top + GetHeight());
}

fw::String PDFGroup::Event_GetPDFCode(const PDFXObjectList& xobjects, fw::Double pageHeight,
                                      const fw::Ref<PDFGraphicsState>& state) {
    std::string code;
    // Builds into one buffer through the appending form, so a subclass override of either form is
    // honoured.
    Event_AppendPDFCode(code, xobjects, pageHeight, state);
    return fw::String(std::move(code));
}

fw::Boolean PDFGroup::SubOverrideAppendPDFCode(std::string& out, const PDFXObjectList& xobjects,
                                               fw::Double pageHeight,
                                               const fw::Ref<PDFGraphicsState>& state) {
    fw::String code;
    // When the hook declines, nothing is appended and False lets the default writing run.
    if (!SubOverrideGetPDFCode(xobjects, pageHeight, state, code)) return false;
    out += code.str();
    return true;
}

void PDFGroup::Event_AppendPDFCode(std::string& out, const PDFXObjectList& xobjects, fw::Double pageHeight,
                                   const fw::Ref<PDFGraphicsState>& state) {
    // A subclass that writes its own code replaces the push, transform, children and pop all at
    // once.
    if (SubOverrideAppendPDFCode(out, xobjects, pageHeight, state)) return;
    out += state->Push().str();
    out += ' ';
    // Only the group uses the real page height; the children below receive 0 because their
    // coordinates are already inside the group's transform.
    AppendTransformCode(out, Left, Top, pageHeight);
    out += '\n';
    for (fw::Integer i = 0; i < Count(); ++i) {
        Content(i)->_AppendPDFCode(out, xobjects, 0, state);
        fw::Thread::YieldToNext();
    }
    // The Pop string closes what Push opened, so the group's transform does not leak to later
    // objects.
    out += state->Pop().str();
    out += '\n';
}

fw::Double PDFGroup::Event_GetObjectWidth() {
    fw::Double width = 0;
    for (fw::Integer i = 0; i < Count(); ++i) {
        fw::Ref<PDFPageContentObject> c = Content(i);
        // Children at left 5 width 10 and left 0 width 12 give 15; an empty group, or one whose
        // children all lie left of the origin, gives 0.
        width = std::max(width, c->GetLeft() + c->GetWidth());
        fw::Thread::YieldToNext();
    }
    return width;
}

fw::Double PDFGroup::Event_GetObjectHeight() {
    fw::Double height = 0;
    for (fw::Integer i = 0; i < Count(); ++i) {
        fw::Ref<PDFPageContentObject> c = Content(i);
        // Measured the same way as the width, from the origin down to the lowest child bottom.
        height = std::max(height, c->GetTop() + c->GetHeight());
        fw::Thread::YieldToNext();
    }
    return height;
}
