#pragma once
// PDFDocumentInfoForPDFPage: the context handed to pages while a write
// collects its objects. It only holds the references.
#include "framework/core/Ref.h"

class PDFResourcesDictionary;
class PDFDocumentPagesObject;

class PDFDocumentInfoForPDFPage {
public:
    // Resources shared by every page; nil gives each page its own.
    fw::Ref<PDFResourcesDictionary> ResourcesObject;
    // The page-tree root each page names as its parent.
    fw::Ref<PDFDocumentPagesObject> PagesObject;
    fw::Boolean EmbedFonts = false;
};
