/*
 * Builds a style sheet from kXmlClean at each call and runs the caller's document through it, so
 * xmlclean answers re-indented text and leaves the document as it was.
 */
#include "XSLsamples.h"

#include "framework/xml/XmlStyleSheet.h"

namespace XSLsamples {

// Each element is copied with its attributes and its children are handled in turn; comments and
// processing instructions are copied as they stand; text falls to XSLT's built-in rule, which
// writes it out.
const char* const kXmlClean =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r"
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\r"
    "<xsl:output method=\"xml\" encoding=\"UTF-8\" indent=\"yes\"/>\r"
    "<xsl:template match=\"*\">\r"
    "<xsl:copy>\r"
    "<xsl:copy-of select=\"@*\"/>\r"
    "<xsl:apply-templates/>\r"
    "</xsl:copy>\r"
    "</xsl:template>\r"
    "<xsl:template match=\"comment()|processing-instruction()\">\r"
    "<xsl:copy/>\r"
    "</xsl:template>\r"
    "</xsl:stylesheet>\r";

fw::String xmlclean(const fw::XmlDocument& doc) {
    fw::XmlStyleSheet style{fw::String(kXmlClean)};
    fw::String result = doc.Transform(style);
    // The result is marked UTF-8 to match the encoding the sheet declares for its output.
    result.SetEncodingCode(fw::String::kEncodingUTF8);
    return result;
}

} // namespace XSLsamples
