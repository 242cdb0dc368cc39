#pragma once
// A content object for container tests: fixed extents, a recognisable code
// that names the page height it was given, and a count of collecting passes.
#include "pdf/content/PDFContentBase.h"
#include "pdf/util/PDFUtil.h"

class ContentStub : public PDFContentBase {
public:
    ContentStub(fw::String name, fw::Double left = 0, fw::Double top = 0, fw::Double width = 0,
                fw::Double height = 0)
        : Name(std::move(name)), L(left), T(top), W(width), H(height) {}

    fw::String Name;
    fw::Double L, T, W, H;
    int AddObjectsCalls = 0;

protected:
    fw::String Event_GetPDFCode(const PDFXObjectList&, fw::Double pageHeight,
                                const fw::Ref<PDFGraphicsState>&) override {
        return Name + "@" + PDFUtil::FStr(pageHeight, 3) + "\n";
    }
    void Event_AddObjects(const PDFObjectList&, const fw::Ref<PDFResourcesDictionary>&,
                          fw::Boolean) override {
        ++AddObjectsCalls;
    }
    fw::Double Event_GetObjectLeft() override { return L; }
    fw::Double Event_GetObjectTop() override { return T; }
    fw::Double Event_GetObjectWidth() override { return W; }
    fw::Double Event_GetObjectHeight() override { return H; }
};
