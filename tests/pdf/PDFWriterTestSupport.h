#pragma once
// Helpers of the writer tests: a content object with fixed code, a
// recording listener and a check of a file's cross-reference offsets.
#include "pdf/content/PDFContentBase.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/document/PDFWriteEventListener.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/page/PDFResourcesDictionary.h"
#include "pdf/util/PDFUtil.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace pdftest {

// Draws `code`; with a family it registers that font (and draws "(text) Tj"
// with it); `onAdd` runs in the collecting pass.
class StubContent : public PDFContentBase {
public:
    explicit StubContent(std::string code, std::string family = {})
        : mCode(std::move(code)), mFamily(std::move(family)) {}
    std::function<void(const PDFObjectList&)> onAdd;

protected:
    void Event_AddObjects(const PDFObjectList& objects, const fw::Ref<PDFResourcesDictionary>& resources,
                          fw::Boolean embedFonts) override {
        if (!mFamily.empty())
            mFont = PDFUtil::CreateOrGetFont(resources->Fonts, objects, mFamily, false, false, embedFonts);
        if (onAdd) onAdd(objects);
    }
    fw::String Event_GetPDFCode(const PDFXObjectList&, fw::Double,
                                const fw::Ref<PDFGraphicsState>&) override {
        if (!mFont) return mCode;
        return "BT /" + mFont->PostScriptName() + " 12 Tf 72 700 Td " +
               PDFUtil::EncodeTextForPDFWithFont(mCode, mFont) + " Tj ET\n";
    }

private:
    std::string mCode, mFamily;
    fw::Ref<PDFFont> mFont;
};

class RecordingListener : public PDFWriteEventListener {
public:
    std::vector<double> fractions;
    std::vector<std::pair<int, std::string>> errors;
    std::function<bool(double)> cancel = [](double) { return false; };
    fw::Boolean UpdateProgress(fw::Double fraction) override {
        fractions.push_back(fraction);
        return cancel(fraction);
    }
    void ErrorOccurred(const PDFDocumentException& e) override {
        errors.emplace_back(e.ErrorNumber(), e.Message().str());
    }
};

// Every cross-reference entry points at "n 0 obj" of its object; answers
// the number of objects, or -1 when an entry is wrong.
inline int CheckCrossReferences(const std::string& pdf) {
    const size_t startxref = pdf.rfind("startxref\n");
    if (startxref == std::string::npos) return -1;
    const long xref = std::stol(pdf.substr(startxref + 10));
    if (pdf.compare(static_cast<size_t>(xref), 5, "xref\n") != 0) return -1;
    int first = 0, count = 0;
    std::sscanf(pdf.c_str() + xref + 5, "%d %d", &first, &count);
    const size_t entries = pdf.find('\n', static_cast<size_t>(xref) + 5) + 1;
    for (int n = 1; n < count; ++n) {
        const long offset = std::stol(pdf.substr(entries + 20 * static_cast<size_t>(n), 10));
        const std::string head = std::to_string(n) + " 0 obj";
        if (pdf.compare(static_cast<size_t>(offset), head.size(), head) != 0) return -1;
    }
    return count - 1;
}

} // namespace pdftest
