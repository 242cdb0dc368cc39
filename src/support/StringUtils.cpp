/*
 * Doubles each single quote so the text can sit inside a '...' SQL literal: it's becomes it''s.
 */
#include "StringUtils.h"

namespace StringUtils {

fw::String SQLify(const fw::String& text) {
    return fw::ReplaceAllB(text, "'", "''");
}

} // namespace StringUtils
