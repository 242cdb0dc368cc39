#pragma once
// PDFDocumentOutlineNode: the outline root (written as /Outlines) and every
// bookmark below it. At each write the root makes one top-level item with
// its own title and page and hands it its children; the nodes are then
// numbered depth-first and linked to parents and siblings.
#include "pdf/document/PDFObject.h"
#include "pdf/util/PDFVector.h"

class PDFPage;

class PDFDocumentOutlineNode : public PDFObject {
public:
    PDFDocumentOutlineNode(const fw::String& title = fw::String(),
                           const fw::Ref<PDFPage>& targetPage = nullptr);

    fw::String _GetPDFCode(fw::Integer byteOffset) override;
    void _AddObjects(const PDFObjectList& objects, const fw::Ref<PDFDocumentInfoForPDFPage>& info) override;
    fw::Integer _GetObjectIndex() override { return mObjectIndex; }
    fw::Integer _GetByteOffset() override { return mByteOffset; }
    void _ClearReferences() override;

    void Append(const fw::Ref<PDFDocumentOutlineNode>& child) { mChildren.Append(child); }
    // That very node, first occurrence; nothing when it is not a child.
    void Remove(const fw::Ref<PDFDocumentOutlineNode>& child);
    void Remove(fw::Integer position) { mChildren.Remove(position); }
    fw::Integer Count() const { return mChildren.Count(); }
    void Insert(fw::Integer position, const fw::Ref<PDFDocumentOutlineNode>& child) {
        mChildren.Insert(position, child);
    }
    fw::Ref<PDFDocumentOutlineNode> Child(fw::Integer position) const { return mChildren(position); }
    void _SetNextSibling(const fw::Ref<PDFDocumentOutlineNode>& node) { mNextSibling = node; }
    void _SetPrevSibling(const fw::Ref<PDFDocumentOutlineNode>& node) { mPrevSibling = node; }
    void _SetParent(const fw::Ref<PDFDocumentOutlineNode>& node) { mParent = node; }

    fw::String Title;
    fw::Ref<PDFPage> TargetPage;
    // The point of the page to show, from its top-left corner, y downward.
    PDFVectorRef PositionOnPage;

protected:
    fw::String AppendPDFCodeAsRootNode();
    fw::String AppendPDFCodeAsChildNode();

    fw::Array<fw::Ref<PDFDocumentOutlineNode>> mChildren;
    fw::Integer mByteOffset = 0;
    fw::Integer mObjectIndex = 0;
    fw::Ref<PDFDocumentOutlineNode> mNextSibling;
    fw::Ref<PDFDocumentOutlineNode> mPrevSibling;
    fw::Ref<PDFDocumentOutlineNode> mParent;
    fw::Ref<PDFDocumentOutlineNode> mTopLevelNode;
};
