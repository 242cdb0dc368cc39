/*
 * Writes the bookmark tree: the parentless root becomes the /Outlines dictionary and every other
 * node becomes an outline item. During collection the root builds a fresh top-level item carrying
 * its title and page, hands it the root's children, and numbers it. Each node then appends itself
 * before its children, so numbers run depth-first. Each node also sets parent and sibling links,
 * which are read only later, when the text is written.
 */
#include "pdf/document/PDFDocumentOutlineNode.h"

#include "pdf/page/PDFPage.h"
#include "pdf/util/PDFUtil.h"

namespace {

void AppendReference(std::string& out, const char* key, PDFObject& object) {
    out += key;
    PDFUtil::AppendFStr(out, object._GetObjectIndex(), 3);
    out += " 0 R ";
}

} // namespace

PDFDocumentOutlineNode::PDFDocumentOutlineNode(const fw::String& title, const fw::Ref<PDFPage>& targetPage)
    : Title(title), TargetPage(targetPage), PositionOnPage(PDFVector::Make(0, 0)) {}

void PDFDocumentOutlineNode::Remove(const fw::Ref<PDFDocumentOutlineNode>& child) {
    // IndexOf gives a negative index for a node that is not a child, so nothing is removed.
    const fw::Integer at = mChildren.IndexOf(child);
    if (at >= 0) Remove(at);
}

void PDFDocumentOutlineNode::_AddObjects(const PDFObjectList& objects,
                                         const fw::Ref<PDFDocumentInfoForPDFPage>&) {
    objects.Append(Self());
    mObjectIndex = objects.Ubound();
    auto self = fw::RefCast<PDFDocumentOutlineNode>(Self());
    if (!mParent) {
        mTopLevelNode = fw::New<PDFDocumentOutlineNode>();
        mTopLevelNode->Title = Title;
        mTopLevelNode->TargetPage = TargetPage;
        mTopLevelNode->_SetParent(self);
        mTopLevelNode->_SetPrevSibling(nullptr);
        mTopLevelNode->_SetNextSibling(nullptr);
        for (const auto& child : mChildren)
            mTopLevelNode->Append(child);
        fw::Ref<PDFObject>(mTopLevelNode)->_AddObjects(objects, nullptr);
        return;
    }
    fw::Ref<PDFDocumentOutlineNode> previous;
    for (const auto& c : mChildren) {
        PDFDocumentOutlineNode& child = *c;
        child._SetParent(self);
        child._SetPrevSibling(previous);
        // A node's /Next is set when its following sibling is reached, before any text is written.
        if (previous) previous->_SetNextSibling(c);
        child._AddObjects(objects, nullptr);
        previous = c;
    }
}

fw::String PDFDocumentOutlineNode::_GetPDFCode(fw::Integer byteOffset) {
    mByteOffset = byteOffset;
    if (!PositionOnPage) PositionOnPage = PDFVector::Make(0, 0);
    return mParent ? AppendPDFCodeAsChildNode() : AppendPDFCodeAsRootNode();
}

fw::String PDFDocumentOutlineNode::AppendPDFCodeAsRootNode() {
    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj\n<< /Type /Outlines ";
    // The single top-level item is both the first and the last entry.
    AppendReference(out, "/First ", *mTopLevelNode);
    AppendReference(out, "/Last ", *mTopLevelNode);
    out += ">>\nendobj\n";
    return fw::String(std::move(out));
}

fw::String PDFDocumentOutlineNode::AppendPDFCodeAsChildNode() {
    std::string out;
    PDFUtil::AppendFStr(out, mObjectIndex, 3);
    out += " 0 obj\n<< /Title (";
    out += PDFUtil::EncodeStringForPDF(Title).str();
    out += ") ";
    AppendReference(out, "/Parent ", *mParent);
    if (mPrevSibling) AppendReference(out, "/Prev ", *mPrevSibling);
    if (mNextSibling) AppendReference(out, "/Next ", *mNextSibling);
    // Only nodes with children name them; the negative /Count marks the entry as closed over that
    // many children.
    if (Count() > 0) {
        AppendReference(out, "/First ", *mChildren(0));
        AppendReference(out, "/Last ", *mChildren(Count() - 1));
        out += "/Count ";
        PDFUtil::AppendFStr(out, -Count(), 3);
        out += ' ';
    }
    if (TargetPage) {
        out += "/Dest [ ";
        PDFUtil::AppendFStr(out, fw::Ref<PDFObject>(TargetPage)->_GetObjectIndex(), 3);
        out += " 0 R /XYZ ";
        PDFUtil::AppendFStr(out, PositionOnPage->X, 3);
        out += ' ';
        // The stored y runs downward from the page top, while PDF's y runs upward from the bottom:
        // y 100 on a 792-high page becomes 692.
        PDFUtil::AppendFStr(out, TargetPage->PhysicalHeight() - PositionOnPage->Y, 3);
        out += " 0 ]";
    }
    out += ">>\nendobj\n";
    return fw::String(std::move(out));
}

void PDFDocumentOutlineNode::_ClearReferences() {
    mChildren = fw::Array<fw::Ref<PDFDocumentOutlineNode>>();
    mNextSibling = nullptr;
    mPrevSibling = nullptr;
    mParent = nullptr;
    mTopLevelNode = nullptr;
}
