/*
 * Runs a write under a process-wide lock: it collects the object list, writes each element's
 * pieces at the running byte offset, and releases the list on every exit path. Collection errors
 * and the size-limit error reach the listener as PDFDocumentException. A write error, a
 * cancellation or such an error makes the write return false. WriteToFile and WriteToString wrap
 * WriteDocument with an atomic file or an in-memory buffer.
 */
#include "pdf/document/PDFDocumentWriter.h"

#include "framework/files/AtomicFile.h"
#include "framework/threads/CriticalSection.h"
#include "framework/threads/Thread.h"
#include "pdf/document/PDFDocument.h"
#include "pdf/document/PDFDocumentCatalogObject.h"
#include "pdf/document/PDFDocumentCrossReferenceTable.h"
#include "pdf/document/PDFDocumentException.h"
#include "pdf/document/PDFDocumentFooter.h"
#include "pdf/document/PDFDocumentHeader.h"
#include "pdf/document/PDFDocumentInfoForPDFPage.h"
#include "pdf/document/PDFDocumentInfoObject.h"
#include "pdf/document/PDFDocumentOutlineNode.h"
#include "pdf/document/PDFDocumentPagesObject.h"
#include "pdf/document/PDFWriteEventListener.h"
#include "pdf/page/PDFPage.h"
#include "pdf/util/PDFBufferedStringWriter.h"
#include "pdf/util/PDFUtil.h"

#include <exception>
#include <utility>

namespace {

// Writes of the whole process, one at a time: they share the font cache.
fw::CriticalSection& WriterLock() {
    static fw::CriticalSection lock;
    return lock;
}

class HeldLock {
public:
    // The lock is entered for the whole write, including the final release, and left when the
    // holder goes out of scope.
    HeldLock() { WriterLock().Enter(); }
    ~HeldLock() { WriterLock().Leave(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
};

// The bytes of a file written by way of a temporary file.
class AtomicFileOutput : public fw::Writeable {
public:
    explicit AtomicFileOutput(fw::AtomicFile& file) : mFile(file) {}
    // A failure sticks: later successful writes do not clear it.
    void Write(const fw::String& bytes) override { mFailed = !mFile.Write(bytes.str()) || mFailed; }
    void Flush() override {}
    bool WriteError() const override { return mFailed; }

private:
    fw::AtomicFile& mFile;
    bool mFailed = false;
};

// Runs `release` when its scope is left by an exception: a failure, or the
// thread being killed. It runs during the unwinding, where the yields of the
// release cannot raise the kill anew, as they would in a catch handler (and
// cut the release short).
template <typename F> class ReleaseOnUnwind {
public:
    explicit ReleaseOnUnwind(F release) : mRelease(std::move(release)) {}
    ~ReleaseOnUnwind() {
        // Comparing with the count taken at construction tells a new exception from one already in
        // flight when the guard was made, so a normal exit skips the release.
        if (std::uncaught_exceptions() > mPending) mRelease();
    }
    ReleaseOnUnwind(const ReleaseOnUnwind&) = delete;
    ReleaseOnUnwind& operator=(const ReleaseOnUnwind&) = delete;

private:
    F mRelease;
    const int mPending = std::uncaught_exceptions();
};

} // namespace

PDFObjectList PDFDocumentWriter::CreateObjectArray() {
    PDFObjectList objects;
    // The cache is emptied before collecting and again when the list is released.
    PDFUtil::ClearFontCache();
    // A failed collection lets go of what it had gathered.
    const ReleaseOnUnwind release([&] { DeleteObjectArray(objects); });
    // The order fixes the numbers: the header comes first at element 0, then the catalog and page
    // tree, outline, pages, info and table, with the footer last.
    fw::New<PDFDocumentHeader>()->_AddObjects(objects, nullptr);
    auto catalog = fw::New<PDFDocumentCatalogObject>();
    catalog->_AddObjects(objects, nullptr);
    auto pagesObject = fw::New<PDFDocumentPagesObject>();
    // The catalog needs the link only at writing time, so it can be set after the catalog is
    // appended.
    catalog->PagesObject = pagesObject;
    pagesObject->_AddObjects(objects, nullptr);

    fw::Ref<PDFDocumentOutlineNode> root = SourceDocument->Outline;
    // An untitled outline root takes the document title; if that is empty too, the document gets
    // no outline.
    if (root && root->Title.empty()) root->Title = SourceDocument->Title;
    if (root && !root->Title.empty()) {
        catalog->OutlinesObject = root;
        fw::Ref<PDFObject>(root)->_AddObjects(objects, nullptr);
    } else {
        catalog->OutlinesObject = nullptr;
    }

    auto info = fw::New<PDFDocumentInfoForPDFPage>();
    info->PagesObject = pagesObject;
    // A new page tree has no shared resources, so each page gets its own.
    info->ResourcesObject = pagesObject->ResourcesDictionary;
    info->EmbedFonts = EmbedFonts;
    for (fw::Integer i = 0; i < SourceDocument->PageCount(); ++i) {
        fw::Ref<PDFPage> page = SourceDocument->Page(i);
        page->_AddObjects(objects, info);
        pagesObject->Pages.Append(page);
        // Yielding after each page lets other threads run during a long collection.
        fw::Thread::YieldToNext();
    }

    auto infoObject = fw::New<PDFDocumentInfoObject>(SourceDocument);
    infoObject->_AddObjects(objects, nullptr);
    auto table = fw::New<PDFDocumentCrossReferenceTable>();
    table->ObjectArray = objects;
    table->_AddObjects(objects, nullptr);
    auto footer = fw::New<PDFDocumentFooter>();
    footer->XrefTable = table;
    footer->DocumentInfoObject = infoObject;
    footer->DocumentCatalogObject = catalog;
    footer->_AddObjects(objects, nullptr);
    return objects;
}

void PDFDocumentWriter::DeleteObjectArray(const PDFObjectList& objects) {
    for (fw::Integer i = 0; i < objects.Count(); ++i) {
        if (objects(i)) objects(i)->_ClearReferences();
        fw::Thread::YieldToNext();
    }
    objects.Clear();
    PDFUtil::ClearFontCache();
}

fw::Boolean PDFDocumentWriter::WriteDocument(fw::Writeable* output, PDFWriteEventListener* listener) {
    if (!SourceDocument || !output) return false;
    HeldLock held;
    PDFObjectList objects;
    try {
        objects = CreateObjectArray();
    } catch (const PDFDocumentException& e) {
        if (listener) listener->ErrorOccurred(e);
        return false;
    }
    // Declared after the lock, so on an exception it runs while the lock is still held.
    const ReleaseOnUnwind release([&] { DeleteObjectArray(objects); });
    fw::Boolean completed = false;
    try {
        fw::Int64 written = 0;
        const fw::Integer last = objects.Ubound();
        for (fw::Integer i = 0; i <= last; ++i) {
            const PDFObject::CodePieces text =
                objects(i)->_GetPDFCodePieces(static_cast<fw::Integer>(written));
            // Summing in 64 bits keeps the check valid past the 32-bit offset range. Each offset
            // passed on was already checked against the limit on the previous element.
            written += static_cast<fw::Int64>(text.Size());
            if (written > mMaxFileSize) {
                throw PDFDocumentException("The PDF file would be larger than " +
                                               PDFUtil::FStr(static_cast<fw::Double>(mMaxFileSize), 0) +
                                               " bytes.",
                                           12);
            }
            output->Write(text.head);
            if (!text.Body().empty()) output->Write(text.Body());
            if (!text.tail.empty()) output->Write(text.tail);
            if (output->WriteError()) break;
            // The fraction is i/last: with 10 elements it is 0 after the first and 1 after the
            // last. A cancel leaves completed false, even at the last element.
            if (listener && listener->UpdateProgress(static_cast<fw::Double>(i) / last)) break;
            fw::Thread::YieldToNext();
            // Only reaching the last element with no break or exception counts as complete.
            if (i == last) completed = true;
        }
    } catch (const PDFDocumentException& e) {
        if (listener) listener->ErrorOccurred(e);
        completed = false;
    }
    const fw::Boolean result = completed && !output->WriteError();
    // The normal path releases here; the unwinding guard stays idle because no exception is in
    // flight.
    DeleteObjectArray(objects);
    return result;
}

fw::Boolean PDFDocumentWriter::WriteToFile(const fw::FolderItem& file, PDFWriteEventListener* listener) {
    if (!SourceDocument) return false;
    const fw::String path = file.AbsolutePath(); // NilObjectException for a nil file
    fw::AtomicFile target;
    if (!target.Open(path.str())) return false;
    AtomicFileOutput output(target);
    if (!WriteDocument(&output, listener)) {
        // The temporary file is dropped so the earlier target stays untouched; on success the
        // result depends on the commit.
        target.Discard();
        return false;
    }
    return target.Commit();
}

fw::Boolean PDFDocumentWriter::WriteToString(fw::String& text, PDFWriteEventListener* listener) {
    if (!SourceDocument) return false;
    PDFBufferedStringWriter output;
    if (!WriteDocument(&output, listener)) return false;
    // The output is read only on success, so text stays unchanged otherwise.
    text = output.DataString(nullptr);
    return true;
}
