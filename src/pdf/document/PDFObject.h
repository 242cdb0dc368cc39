#pragma once
// PDFObject: what every element of a written file answers. A write collects
// the elements into one list (an element's number is its index), asks each
// for its text in list order with the bytes already written, then clears
// every element's references so the cycles of the list are broken.
#include "framework/core/Array.h"
#include "framework/core/Ref.h"
#include "framework/core/String.h"

#include <memory>

class PDFDocumentInfoForPDFPage;
class PDFObject;

using PDFObjectList = fw::Array<fw::Ref<PDFObject>>;

// Objects are made with fw::New (they append their own reference to the list).
class PDFObject : public std::enable_shared_from_this<PDFObject> {
public:
    PDFObject() { ++sLiveCount; }
    PDFObject(const PDFObject&) : std::enable_shared_from_this<PDFObject>() { ++sLiveCount; }
    PDFObject& operator=(const PDFObject&) = default;
    virtual ~PDFObject() { --sLiveCount; }

    // Objects alive in this process; a finished write leaves none of its own.
    static fw::Integer LiveCount() { return sLiveCount; }

    // The element's complete text; `byteOffset` is where it starts in the file.
    virtual fw::String _GetPDFCode(fw::Integer byteOffset) = 0;

    // The same text in pieces written one after another: an element with a
    // large body (a page's drawing code, a font program) hands it on as it
    // is instead of copying it into one string. The body is either held by
    // the pieces or lent by the element until its references are cleared.
    struct CodePieces {
        fw::String head;
        fw::String body;
        const fw::String* lentBody = nullptr;
        fw::String tail;
        const fw::String& Body() const { return lentBody ? *lentBody : body; }
        size_t Size() const { return head.size() + Body().size() + tail.size(); }
        // The pieces as one text.
        fw::String Joined() const {
            std::string out;
            out.reserve(Size());
            out += head.str();
            out += Body().str();
            out += tail.str();
            return fw::String(std::move(out));
        }
    };
    // By default the whole of _GetPDFCode as the head.
    virtual CodePieces _GetPDFCodePieces(fw::Integer byteOffset) {
        CodePieces pieces;
        pieces.head = _GetPDFCode(byteOffset);
        return pieces;
    }
    // Appends what the element depends on, then itself. `info` may be nil.
    virtual void _AddObjects(const PDFObjectList& objects,
                             const fw::Ref<PDFDocumentInfoForPDFPage>& info) = 0;
    // The element's number; -1 for the header, the cross-reference table and the trailer.
    virtual fw::Integer _GetObjectIndex() = 0;
    virtual fw::Integer _GetByteOffset() = 0;
    virtual void _ClearReferences() = 0;

protected:
    fw::Ref<PDFObject> Self() { return fw::Ref<PDFObject>(shared_from_this()); }

private:
    static inline fw::Integer sLiveCount = 0;
};
