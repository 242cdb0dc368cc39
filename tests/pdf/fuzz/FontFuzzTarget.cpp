// Fuzz target: a whole font file, loaded, measured, encoded and written.
#include "PDFTestFonts.h"

#include "framework/core/RuntimeException.h"
#include "pdf/document/PDFDocumentInfoForPDFPage.h"
#include "pdf/fonts/PDFFont.h"
#include "pdf/util/PDFFontDictionary.h"
#include "pdf/util/PDFUtil.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

// Writes the input as a font file and loads it as face "Fuzz", once embedded and once not. Each
// pass measures and encodes a text and writes out every PDF object made.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The path is built once for each process and includes the pid, so concurrent processes write
    // separate files. Every input overwrites it.
    static const std::string path = "/tmp/rankvane-font-fuzz-" + std::to_string(getpid()) + ".ttf";
    {
        // The inner block closes the stream so that the whole file is on disk before the font is
        // looked up.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The guard is given face "Fuzz" with the written path, and that is the name CreateOrGetFont
    // asks for below.
    pdftest::FontFinderGuard finder(pdftest::FontFinderGuard::Faces{{"Fuzz", path}});
    for (bool embed : {true, false}) {
        PDFUtil::ClearFontCache();
        PDFObjectList objects;
        // Slot 0 holds nullptr, so both loops below start at index 1.
        objects.Append(nullptr);
        try {
            PDFFontDictionary page;
            auto font = PDFUtil::CreateOrGetFont(page, objects, "Fuzz", false, false, embed);
            // Mixes ASCII, multi-byte UTF-8 sequences, a stray 0xFF byte and the characters ( ) \.
            const fw::String text("Az 09 \xC3\xA9\xE2\x82\xAC\xE2\x80\x94\xF0\x9F\x98\x80\xFF()\\");
            font->GetNormalizedStringWidth(text);
            PDFUtil::EncodeTextForPDFWithFont(text, font);
            for (fw::Integer i = 1; i < objects.Count(); ++i)
                objects(i)->_GetPDFCode(0);
        } catch (const fw::RuntimeException&) {
            // Broken fonts raise; only crashes and out-of-bounds reads matter here.
        }
        // References are cleared outside the try block, so this also runs after an exception, for
        // every object appended so far.
        for (fw::Integer i = 1; i < objects.Count(); ++i)
            objects(i)->_ClearReferences();
    }
    PDFUtil::ClearFontCache();
    return 0;
}
