#pragma once
// PDFDocumentInfoForPDFPage: the context handed to pages while a write
// collects its objects. It only holds the references.
#include "framework/core/Ref.h"

#include <cstddef>
#include <memory>

class PDFResourcesDictionary;
class PDFDocumentPagesObject;

class PDFDocumentInfoForPDFPage {
public:
    // Resources shared by every page; nil gives each page its own.
    fw::Ref<PDFResourcesDictionary> ResourcesObject;
    // The page-tree root each page names as its parent.
    fw::Ref<PDFDocumentPagesObject> PagesObject;
    fw::Boolean EmbedFonts = false;
    // The largest page content made so far in this write: the next page
    // reserves about as much, instead of growing its text step by step.
    // Shared with the pages' content streams, which make their text later.
    std::shared_ptr<size_t> LargestContent = std::make_shared<size_t>(0);
};
