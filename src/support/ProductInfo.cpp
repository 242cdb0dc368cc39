/*
 * Keeps the product's web addresses, support address, search identifiers and package text in one
 * function-local static record, created from the default constants on first use. Getters read the
 * record and setters overwrite one field. The page getters append fixed paths to the current web
 * site on every call, so a setter's change takes effect at once.
 */
#include "ProductInfo.h"

namespace ProductInfo {

namespace {
struct Addresses {
    fw::String webSite = kDefaultWebSite;
    fw::String webService = kDefaultWebService;
    fw::String supportEmail = kDefaultSupportEmail;
    fw::String packageInfo = kCopyright;
    fw::String searchAPIIdYID = kDefaultSearchAPIIdYID;
    fw::String searchAPIIdBID = kDefaultSearchAPIIdBID;
};

Addresses& Current() {
    static Addresses a;
    return a;
}

// Removes every trailing slash: a value ending in two slashes loses both, so the page paths
// appended later never form a doubled slash.
fw::String WithoutTrailingSlash(fw::String s) {
    while (!s.empty() && s.str().back() == '/')
        s.bytes().pop_back();
    return s;
}
} // namespace

fw::String WebSite() {
    return Current().webSite;
}
void WebSite(const fw::String& url) {
    Current().webSite = WithoutTrailingSlash(url);
}
fw::String WebService() {
    return Current().webService;
}
void WebService(const fw::String& url) {
    Current().webService = WithoutTrailingSlash(url);
}
fw::String SupportEmail() {
    return Current().supportEmail;
}
void SupportEmail(const fw::String& address) {
    Current().supportEmail = address;
}

fw::String SearchAPIIdYID() {
    return Current().searchAPIIdYID;
}
void SearchAPIIdYID(const fw::String& id) {
    Current().searchAPIIdYID = id;
}
fw::String SearchAPIIdBID() {
    return Current().searchAPIIdBID;
}
void SearchAPIIdBID(const fw::String& id) {
    Current().searchAPIIdBID = id;
}

fw::String ProductsPage() {
    return WebSite() + "/products.php";
}
fw::String SupportPage() {
    return WebSite() + "/support/";
}
fw::String TroubleshootingPage() {
    return WebSite() + "/techsupport.php";
}

fw::Date BuildDate() {
    return fw::Date(2009, 9, 21, 19, 18, 22);
}

fw::String PackageInfo() {
    return Current().packageInfo;
}
void PackageInfo(const fw::String& text) {
    Current().packageInfo = text;
}

void ResetToDefaults() {
    // Assigning a fresh record restores every field, including the package text and both
    // identifiers.
    Current() = Addresses();
}

} // namespace ProductInfo
