#pragma once
// fw::XmlStyleSheet: a compiled XSLT style sheet (libxslt). Style sheets may
// not read or write files or use the network. A style sheet that cannot be
// compiled raises XmlException.
#include "framework/core/String.h"

#include <memory>

struct _xsltStylesheet;

namespace fw {

class XmlStyleSheet {
public:
    explicit XmlStyleSheet(const String& xsltText);
    _xsltStylesheet* Raw() const { return m_style.get(); }

private:
    std::shared_ptr<_xsltStylesheet> m_style;
};

} // namespace fw
