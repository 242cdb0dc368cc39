#include "HelpTags.h"

#include <QTextDocument>
#include <QToolTip>

namespace fw {

void HelpTags::ShowTag(Integer x, Integer y, const String& text) {
    const QString t = QString::fromStdString(text.str());
    if (t.isEmpty()) return HideTag();
    // Outside text must never render as markup.
    QToolTip::showText(QPoint(x + 15, y), Qt::convertFromPlainText(t, Qt::WhiteSpaceNormal));
}

void HelpTags::HideTag() {
    QToolTip::hideText();
}

} // namespace fw
