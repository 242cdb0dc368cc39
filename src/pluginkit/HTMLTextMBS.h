#pragma once
// Plain text out of HTML fragments (result titles): tag removal and entity
// decoding. Both work on bytes and leave every byte they do not replace as it is.
#include "framework/core/String.h"

namespace pluginkit {

// Removes tags ("<" followed by a letter, "/", "!" or "?", up to the next ">")
// and comments ("<!--" up to "-->"). A "<" that opens no tag, and a tag that is
// never closed, stay as they are.
fw::String RemoveHTMLTagsMBS(const fw::String& text);

// Decodes named entities ("&amp;", "&eacute;": the HTML 4 set) and numeric ones
// ("&#233;", "&#xE9;") into UTF-8. Entities need their ";". Unknown names stay
// as they are; a numeric entity naming no character (0, a surrogate, beyond
// U+10FFFF) becomes U+FFFD.
fw::String DecodingFromHTMLMBS(const fw::String& text);

} // namespace pluginkit
