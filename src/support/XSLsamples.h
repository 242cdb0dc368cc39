#pragma once
// Re-indenting of XML documents by an identity XSLT transform.
#include "framework/xml/XmlDocument.h"

namespace XSLsamples {

// The identity style sheet: output xml, UTF-8, indented; lines end in CR.
extern const char* const kXmlClean;

// `doc` written out indented by kXmlClean, marked as UTF-8. The document
// itself is not changed; XmlException of the processor passes to the caller.
fw::String xmlclean(const fw::XmlDocument& doc);

} // namespace XSLsamples
