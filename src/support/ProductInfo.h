#pragma once
// The product's fixed identity and the maker's addresses. The addresses are
// settings: the defaults below are used until the application (or a test)
// sets other values at run time, e.g. from the preferences.
#include "framework/core/Date.h"
#include "framework/core/String.h"

namespace ProductInfo {

inline constexpr const char* kApplicationName = "Brannic Rankvane";
inline constexpr const char* kLongVersion = "2.0.1";
inline constexpr const char* kBundleIdentifier = "com.brannicware.rankvane";
inline constexpr const char* kMakerName = "Brannic Software";
inline constexpr const char* kCopyright =
    "Copyright \xC2\xA9 2007-2009 Brannic Software. All rights reserved.";

// Defaults of the maker's addresses (reserved example domain, never a real one).
inline constexpr const char* kDefaultWebSite = "https://www.brannic.example";
inline constexpr const char* kDefaultWebService = "https://service.brannic.example";
inline constexpr const char* kDefaultSupportEmail = "support@brannic.example";
// Defaults of the application ids that two outside search APIs issued; engine
// URL templates carry them as the placeholders "[^YID]" and "[^BID]".
inline constexpr const char* kDefaultSearchAPIIdYID =
    "Hm4kPw7Rt_Zq9Lx2Cv81.75Nd_bgYe3HsUa6JfKo0WiQnDrTcE8GlVyBp5XuMz--";
inline constexpr const char* kDefaultSearchAPIIdBID = "7C1E3A9D5F2B8E4A6C0D1F3B5A7E9C2D4F6A8B0E";

// The maker's web site, without a trailing "/".
fw::String WebSite();
void WebSite(const fw::String& url);
// The maker's web service that serves the definitions feed and the version descriptor.
fw::String WebService();
void WebService(const fw::String& url);
// The support e-mail address that issue reports go to.
fw::String SupportEmail();
void SupportEmail(const fw::String& address);

// The search-API application ids (settings).
fw::String SearchAPIIdYID();
void SearchAPIIdYID(const fw::String& id);
fw::String SearchAPIIdBID();
void SearchAPIIdBID(const fw::String& id);

// Pages of the web site (fixed paths under WebSite()).
fw::String ProductsPage();        // "/products.php"
fw::String SupportPage();         // "/support/"
fw::String TroubleshootingPage(); // "/techsupport.php"

// The application's fixed build time, 2009-09-21 19:18:22 (a new date each call).
fw::Date BuildDate();

// The bundle's package information text (its copyright line); may be empty.
fw::String PackageInfo();
void PackageInfo(const fw::String& text);

// Puts every address back to its default.
void ResetToDefaults();

} // namespace ProductInfo
