#include "preferences/TransportableDouble.h"

#include "framework/core/Numbers.h"
#include "preferences/TransportManager.h"

#include <cmath>
#include <limits>

namespace {

// The content as the writer makes it: a number, or the texts of the
// non-finite values ("INF", "-INF", "NAN"), which read back as themselves
// rather than as the 0 that the shared number parse gives them.
fw::Double ParseDouble(const fw::String& text) {
    const fw::String t = fw::Trim(text);
    if (t.ExactEquals("INF")) return std::numeric_limits<fw::Double>::infinity();
    if (t.ExactEquals("-INF")) return -std::numeric_limits<fw::Double>::infinity();
    if (t.ExactEquals("NAN")) return std::numeric_limits<fw::Double>::quiet_NaN();
    return TransportManager::ParseNumber(text);
}

} // namespace

TransportableDouble::TransportableDouble(const fw::XmlNode& node)
    : Value(ParseDouble(TransportManager::ElementText(node))) {}

fw::XmlNode TransportableDouble::AsXMLElement() const {
    return TransportManager::NewTextElement("double", fw::Str(Value));
}
