/*
 * Keeps the one Services set as a function-local static, made on first use. Page opening goes
 * either through its ShowInWeb slot or straight to the browser.
 */
#include "SiblingHost.h"

#include "framework/gui/Desktop.h"
#include "support/ProductInfo.h"

#include <QUrl>

namespace SiblingHost {

Services& Current() {
    static Services services;
    return services;
}

void ShowInWeb(const fw::String& url, const fw::String& message) {
    if (Current().ShowInWeb) Current().ShowInWeb(url, message);
}

void OpenPage(const fw::String& url) {
    // StrictMode refuses badly encoded text. The address must then be valid, have a host and use
    // an http or https scheme (compared in lower case), or nothing opens.
    const QUrl u = QUrl::fromEncoded(QByteArray::fromStdString(url.str()), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() || (scheme != "http" && scheme != "https")) return;
    fw::ShowURL(url);
}

fw::String SitelorePage() {
    return ProductInfo::WebSite() + "/products/sitelore.html";
}

fw::String LexmintPage() {
    return ProductInfo::WebSite() + "/products/lexmint.html";
}

} // namespace SiblingHost
