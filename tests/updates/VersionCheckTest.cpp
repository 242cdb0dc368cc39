/*
 * Exercises the update checker end to end: version ordering and splitting on
 * MacPADVersionCheckSocket, the fixed English texts, the address rule, descriptor parsing against
 * a local HTTP server, and the start-up and menu flows through OnOpenVersionCheck and its windows.
 * Probe exposes compareVersion and records each code its Finished callback receives, so a check's
 * result is read from codes after WaitFor. The fixtures start a TestHttpServer in SetUp.
 * VersionCheckResults also points the web service at that server, resets preferences and pins the
 * wall clock. Its TearDown waits for pending checks before restoring the clock and product info.
 */
#include "updates/CheckVersionStrings.h"
#include "updates/MacPADVersionCheckSocket.h"
#include "updates/OnOpenVersionCheck.h"
#include "updates/UpdateAddress.h"
#include "updates/WNDCheckNew.h"
#include "updates/WNDDownloadUpdate.h"

#include "TestCertificates.h"
#include "checking/CheckTestSupport.h"
#include "servers/TestHttpServer.h"

#include "framework/core/Clock.h"
#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"
#include "preferences/Preferences.h"
#include "support/ProductInfo.h"

#include <gtest/gtest.h>

#include <optional>

using checktest::WaitFor;
using testservers::Route;
using testservers::TestHttpServer;

namespace {

// Reaches the protected compareVersion and collects result codes; each Finished call appends one
// entry, so tests can count entries to prove the callback fired exactly once.
class Probe : public MacPADVersionCheckSocket {
public:
    using MacPADVersionCheckSocket::compareVersion;
    std::vector<fw::Integer> codes;
    Probe() {
        // Installed in the constructor, so results raised before CheckVersion returns are recorded
        // too, as ArgumentsAndRefusedAddressesEndAtOnce relies on.
        Finished = [this](fw::Integer code) { codes.push_back(code); };
    }
};

// Builds a plist whose only built-in key is productVersion; extra is spliced after that string
// inside the dict. For example, Descriptor("2.1") ends with <string>2.1</string>, a newline and
// </dict></plist>.
std::string Descriptor(const std::string& version, const std::string& extra = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>productVersion</key>\n<string>" +
           version + "</string>\n" + extra + "</dict></plist>\n";
}

} // namespace

TEST(VersionOrder, RowsOrderFromOlderToNewer) {
    // Each row runs from oldest to newest, so compareVersion(a, b) must be true exactly when a
    // sits later in its row, and false for a version against itself.
    const std::vector<std::vector<const char*>> rows = {
        {"1.9.9", "2.0b1", "2.0", "2.0.0", "2.0.1"},
        {"1.9", "1.9.1", "1.9.6", "1.9.9", "1.10"},
        {"2.0a1", "2.0b1", "2.0b2", "2.0b10", "2.0rc1"},
        {"2.0.1b1", "2.0.1", "2.1", "20"},
        // Settled points: "00" is a text part; numbers compare at any length.
        {"2.00", "2.0b1"},
        {"1.00", "1.0"},
        {"1.99999999999999999998", "1.99999999999999999999", "1.100000000000000000000"},
        {"2..1", "2.1"},
        {"", "1.0"},
        {"2.0b", "2.0b9", "2.0b10"},
    };
    // Every ordered pair is compared in both directions. In the row {"1.9", ..., "1.10"},
    // compareVersion("1.10", "1.9") must be true and the reverse false, since numeric parts
    // compare by value rather than as text.
    for (const auto& row : rows)
        for (size_t i = 0; i < row.size(); ++i)
            for (size_t j = 0; j < row.size(); ++j)
                EXPECT_EQ(Probe::compareVersion(row[i], row[j]), i > j) << row[i] << " vs " << row[j];
}

TEST(VersionOrder, EqualRanksAreNeverNewer) {
    // "1.01" ranks equal to "1.1" because "01" is still a numeric part, so neither may report the
    // other as newer.
    for (auto [a, b] : std::vector<std::pair<const char*, const char*>>{{"2.0", "2.0"}, {"1.01", "1.1"}}) {
        EXPECT_FALSE(Probe::compareVersion(a, b));
        EXPECT_FALSE(Probe::compareVersion(b, a));
    }
}

TEST(VersionOrder, SplitAndClasses) {
    // Renders each part in brackets to expose part boundaries. Consecutive separators stay
    // separate parts, a space starts a text run that absorbs the following letters, and empty
    // input still yields one empty part.
    auto split = [](const char* v) {
        std::vector<fw::String> parts;
        MacPADVersionCheckSocket::splitVersion(v, parts);
        std::string out;
        for (auto& p : parts)
            out += "[" + p.str() + "]";
        return out;
    };
    EXPECT_EQ(split("1..2"), "[1][.][.][2]");
    EXPECT_EQ(split("2.0-1"), "[2][.][0][-][1]");
    EXPECT_EQ(split("2.0 beta"), "[2][.][0][ beta]");
    EXPECT_EQ(split(""), "[]");
    // Part classes as the cases pin them: 1 for a number, 2 for text, 3 for a separator. "00"
    // counts as text while "007" counts as a number, and the empty string counts as text.
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType("0"), 1);
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType("00"), 2);
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType("007"), 1);
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType("."), 3);
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType(""), 2);
}

TEST(UpdateTexts, EnglishTextsAsTheyStand) {
    // ^0 and ^1 are filled with the new and the running version, as the window text " 3.0b2 is now
    // available (you have 2.0.1)." in MenuAndStartupResults shows.
    EXPECT_EQ(CheckVersionStrings::kWhichVersion().str(),
              "^0 is now available (you have ^1). Would you like to download it now?");
    EXPECT_EQ(CheckVersionStrings::kYourUpTodate().str(), "You're copy is up to date!");
    const std::string timeout = CheckVersionStrings::kTimoutWhileDownloading().str();
    // Only the opening is pinned; find must return 0, so the text has to start with it.
    EXPECT_EQ(timeout.find("The operation has timed out\r\rThe file could not"), 0u);
    EXPECT_EQ(CheckVersionStrings::kCheckForUpdate().str(), "Check For Update...");
}

TEST(UpdateAddressRule, SchemesAndHosts) {
    // Any host is allowed over https, but plain http is allowed only to a loopback literal (any
    // 127.x.x.x address or [::1]). The name localhost, other addresses, other schemes and
    // scheme-less text are refused.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"https://service.brannic.example/pads/x", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.8.9.1/x", true},
        {"http://[::1]:80/x", true},
        {"http://service.brannic.example/x", false},
        {"http://localhost/x", false},
        {"http://192.0.2.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"127.0.0.1/x", false},
        {"", false},
    };
    for (auto [url, ok] : cases)
        EXPECT_EQ(UpdateAddress::IsAllowed(url), ok) << url;
    // VersionDescriptorURL appends the fixed descriptor path to the configured service base;
    // ResetToDefaults then restores the base for later tests.
    ProductInfo::WebService("https://svc.brannic.example/");
    EXPECT_EQ(UpdateAddress::VersionDescriptorURL().str(),
              "https://svc.brannic.example/pads/rankvanePAD.plist");
    ProductInfo::ResetToDefaults();
}

class DescriptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        checktest::EnsureApp();
        ASSERT_TRUE(server.Start());
    }
    // Starts a check and waits for a code, returning the last one recorded. If the wait times out
    // with nothing recorded it returns -100, so a hang shows as a mismatch rather than an
    // out-of-range read.
    fw::Integer Check(Probe& p, const std::string& url, const char* current = "2.0.1") {
        p.CheckVersion(fw::String(url), current);
        EXPECT_TRUE(WaitFor([&] { return !p.codes.empty(); }));
        return p.codes.empty() ? -100 : p.codes.back();
    }
    TestHttpServer server;
};

TEST_F(DescriptorTest, ServedBodiesAndStatuses) {
    // Holds every optional key: an integer release-notes entry, an escaped &amp; in the page
    // address, and three download strings whose middle one is empty.
    const std::string full = Descriptor(
        "2.1B1", "<key>productReleaseNotes</key><integer>3</integer><key>productPageURL</key>"
                 "<string>https://x.example/p?a=1&amp;b=2</string>"
                 "<key>productDownloadURL</key><array><string>https://a/1.dmg</string><string></string>"
                 "<string>https://a/3.zip</string></array>");
    // code is the Finished result, and each case pairs it with the ErrorMessage text it must come
    // with.
    struct Case {
        const char* what;
        int status;
        std::string body;
        fw::Integer code;
        const char* message;
        const char* version;
    };
    // Versions come back lower-cased and with entities decoded ("2.0.1B1" gives "2.0.1b1"). A 500
    // reply with a valid body is still parsed, while a 404 reports its status and no version, and
    // comment text before the XML is skipped. An entity reference is returned as written, not
    // expanded.
    const Case cases[] = {
        {"newer", 200, Descriptor("2.1"), 5, "New version found", "2.1"},
        {"same", 200, Descriptor("2.0.1"), 0, "No new version", "2.0.1"},
        {"older beta", 200, Descriptor("2.0.1B1"), 0, "No new version", "2.0.1b1"},
        {"entities", 200, Descriptor("2.0&amp;1"), 0, "No new version", "2.0&1"},
        {"500 is read", 500, Descriptor("3.0"), 5, "New version found", "3.0"},
        {"404 with a body", 404, Descriptor("3.0"), 3, "404 error returned from server", ""},
        {"text before xml", 200, "\n\n<!-- hi -->" + Descriptor("3"), 5, "New version found", "3"},
        {"empty", 200, "", 3, "File was not valid XML", ""},
        {"binary", 200, std::string("\x00\xff\xfe<x", 5), 3, "File was not valid XML", ""},
        {"no key", 200, "<?xml?><plist/>", 4, "productVersion tag was not found", ""},
        {"no string", 200, "<?xml?><key>productVersion</key><real>1</real>", 4,
         "string key after productVersion tag was not found", ""},
        {"unclosed", 200, "<?xml?><key>productVersion</key><string>2.1", 4,
         "The closing tag for the version string was not found", ""},
        {"entity tricks stay text", 200,
         "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a SYSTEM \"file:///etc/passwd\">]>"
         "<key>productVersion</key><string>&a;</string>",
         0, "No new version", "&a;"},
    };
    for (const Case& c : cases) {
        // Reply replaces the route on each round, so every case is served to a fresh Probe.
        server.Reply("/d", c.status, {}, c.body);
        Probe p;
        EXPECT_EQ(Check(p, server.Url("/d")), c.code) << c.what;
        // Exactly one code per check; a second Finished call would fail here.
        EXPECT_EQ(p.codes.size(), 1u) << c.what;
        EXPECT_EQ(p.ErrorMessage().str(), c.message) << c.what;
        EXPECT_EQ(p.NewVersion().str(), c.version) << c.what;
    }

    // For the full descriptor, the release notes take the next string element after the integer
    // and the page address loses its escape. DownloadURL returns an empty string for any index
    // outside 0..2.
    server.Serve("/full", full);
    Probe p;
    EXPECT_EQ(Check(p, server.Url("/full"), "2.0.1"), 5);
    EXPECT_EQ(p.NewVersion().str(), "2.1b1");
    EXPECT_EQ(p.ReleaseNotes().str(), "https://x.example/p?a=1&b=2"); // the next string element
    EXPECT_EQ(p.ProductPageURL().str(), "https://x.example/p?a=1&b=2");
    ASSERT_EQ(p.DownloadURLCount(), 3);
    EXPECT_EQ(p.DownloadURL(0).str(), "https://a/1.dmg");
    EXPECT_EQ(p.DownloadURL(1).str(), "");
    EXPECT_EQ(p.DownloadURL(2).str(), "https://a/3.zip");
    EXPECT_EQ(p.DownloadURL(-1).str(), "");
    EXPECT_EQ(p.DownloadURL(3).str(), "");
}

// Missing arguments and refused addresses finish synchronously, without a connection, so the
// server's request count must stay at zero.
TEST_F(DescriptorTest, ArgumentsAndRefusedAddressesEndAtOnce) {
    struct Case {
        std::string url;
        const char* current;
        fw::Integer code;
        const char* message;
    };
    // The URL is checked before the current version. An address UpdateAddress refuses, such as
    // plain http to a non-loopback host or ftp, ends with socket error 101.
    const Case cases[] = {
        {"", "", 1, "URL was not given"},
        {server.Url("/d"), "", 1, "Current version was not given"},
        {"http://192.0.2.1/pads/rankvanePAD.plist", "2.0", 2, "Socket error 101"},
        {"ftp://127.0.0.1/x", "2.0", 2, "Socket error 101"},
    };
    for (const Case& c : cases) {
        Probe p;
        p.CheckVersion(fw::String(c.url), c.current);
        ASSERT_EQ(p.codes.size(), 1u) << c.url; // raised before CheckVersion returns
        EXPECT_EQ(p.codes[0], c.code);
        EXPECT_EQ(p.ErrorMessage().str(), c.message);
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Each transport failure ends with code 2 and its own socket error number: -2 for a port nobody
// answers, 102 for a body cut after five bytes, and 108 for a reply over kMaxReplyBytes or one
// that never ends.
TEST_F(DescriptorTest, FailuresBeforeAnyPageEndTheCheck) {
    {
        checktest::UnansweredPort port;
        Probe p;
        EXPECT_EQ(Check(p, "http://127.0.0.1:" + std::to_string(port.Port()) + "/d"), 2);
        EXPECT_EQ(p.ErrorMessage().str(), "Socket error -2");
    }
    {
        Route r;
        r.body = Descriptor("9");
        r.closeAfterBodyBytes = 5;
        server.SetRoute("/cut", r);
        Probe p;
        EXPECT_EQ(Check(p, server.Url("/cut")), 2);
        EXPECT_EQ(p.ErrorMessage().str(), "Socket error 102");
    }
    {
        // The padding alone is kMaxReplyBytes, so the whole reply exceeds the limit by the
        // descriptor's length.
        server.Serve("/big", Descriptor("9") + std::string(UpdateAddress::kMaxReplyBytes, ' '));
        Probe p;
        EXPECT_EQ(Check(p, server.Url("/big")), 2);
        EXPECT_EQ(p.ErrorMessage().str(), "Socket error 108");
    }
    {
        Route r;
        r.endless = true;
        server.SetRoute("/endless", r);
        Probe p;
        EXPECT_EQ(Check(p, server.Url("/endless")), 2);
        EXPECT_EQ(p.ErrorMessage().str(), "Socket error 108");
    }
}

class VersionCheckResults : public ::testing::Test {
protected:
    void SetUp() override {
        checktest::EnsureApp();
        ASSERT_TRUE(server.Start());
        // Pointing the web service at the local server makes StartupCheck and Start fetch
        // kVersionDescriptorPath from it.
        ProductInfo::WebService(fw::String(server.BaseUrl()));
        Preferences::Reset();
        Preferences::TestSetup();
        // A fixed wall clock makes now exact, so the stored Last_Update_Check time can be compared
        // with EXPECT_EQ.
        fw::SetWallClock([] { return 1.7e9; });
        now = fw::Date().TotalSeconds();
    }
    void TearDown() override {
        // Waits for outstanding checks first, so none is still running when the window is closed
        // and the clock and product info are restored.
        WaitFor([] { return OnOpenVersionCheck::PendingCount() == 0; });
        if (auto* w = WNDCheckNew::Peek()) w->Close();
        checktest::Flush();
        fw::SetWallClock(nullptr);
        ProductInfo::ResetToDefaults();
    }
    void ServeVersion(const std::string& v) {
        server.Serve(UpdateAddress::kVersionDescriptorPath, Descriptor(v));
    }
    void Finish() {
        ASSERT_TRUE(WaitFor([] { return OnOpenVersionCheck::PendingCount() == 0; }));
    }
    // Flattens each recorded dialog to "main|informative" for plain string comparisons.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& s : dialogs->shown)
            out.push_back(s.Main.str() + "|" + s.Informative.str());
        return out;
    }
    TestHttpServer server;
    // Collects the dialogs shown during the test into shown, which Shown reads.
    fw::ScriptedDialogs::Scope dialogs;
    fw::Double now = 0;
};

TEST_F(VersionCheckResults, StartupRuleJudgedByTheService) {
    ServeVersion("1.0");
    struct Case {
        const char* what;
        bool prefsFile;
        std::optional<fw::Double> last;
        bool checkVersion;
        bool starts;
    };
    // A check starts only with a preferences file and Check_Version on, and only when no time is
    // stored or more than 518400 seconds (six days) have passed. A stored time in the future does
    // not start one.
    const Case cases[] = {
        {"first run", false, std::nullopt, true, false},
        {"never checked", true, std::nullopt, true, true},
        {"exactly six days", true, now - 518400, true, false},
        {"one second more", true, now - 518401, true, true},
        {"clock set back", true, now + 1000, true, false},
        {"switched off", true, 0.0, false, false},
    };
    for (const Case& c : cases) {
        Preferences::Reset();
        Preferences::TestSetup();
        if (c.last) Preferences::SetDoubleValue("Last_Update_Check", *c.last);
        Preferences::SetBooleanValue("Check_Version", c.checkVersion);
        server.ClearRequests();
        EXPECT_EQ(OnOpenVersionCheck::StartupCheck(c.prefsFile), c.starts) << c.what;
        Finish();
        // A started check makes exactly one request and stamps Last_Update_Check with now.
        EXPECT_EQ(server.RequestCount(), c.starts ? 1u : 0u) << c.what;
        if (c.starts) {
            EXPECT_EQ(Preferences::DoubleValue("Last_Update_Check", -1), now) << c.what;
        }
    }
    Preferences::Reset();
    Preferences::TestSetup();
    Preferences::SetBooleanValue("Last_Update_Check", true); // wrong kind reads as never checked
    EXPECT_TRUE(OnOpenVersionCheck::StartupCheck(true));
    Finish();
    // A start-up check that finds no newer version shows no dialog.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(VersionCheckResults, MenuAndStartupResults) {
    // Up to date: the menu check names the running version; start-up is silent.
    ServeVersion("1.0");
    OnOpenVersionCheck::Start(false, true);
    Finish();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("You're copy is up to date!|"), std::string::npos);
    EXPECT_NE(Shown()[0].find(" 2.0.1 is currently the newest version available."), std::string::npos);
    EXPECT_EQ(Preferences::DoubleValue("Last_Update_Check", -1), now);

    // A missing descriptor: the generic message, stamped all the same.
    server.RemoveRoutes();
    // Resetting the stamp to 5 proves that the failed check still writes now.
    Preferences::SetDoubleValue("Last_Update_Check", 5);
    OnOpenVersionCheck::Start(false, true);
    Finish();
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1], "An error occurred while trying to check for updates|Check your internet "
                          "connection and try again later");
    EXPECT_EQ(Preferences::DoubleValue("Last_Update_Check", -1), now);
    // In this form a failed check adds no dialog, so the count stays at two.
    OnOpenVersionCheck::Start(true, false);
    Finish();
    EXPECT_EQ(Shown().size(), 2u);

    // A newer version opens the window; "Skip This Version" silences start-up
    // checks for exactly that text, not the menu check.
    ServeVersion("3.0B2");
    OnOpenVersionCheck::Start(true, false);
    Finish();
    WNDCheckNew* w = WNDCheckNew::Peek();
    ASSERT_TRUE(w);
    // The window shows the version lower-cased, as the parser returns it.
    EXPECT_NE(w->TxtINfo->Text().str().find(" 3.0b2 is now available (you have 2.0.1)."), std::string::npos);
    w->PBSkipThisVersion->Push();
    checktest::Flush();
    EXPECT_FALSE(WNDCheckNew::Peek());
    // Skipping stores a per-version boolean keyed by the lower-cased version text.
    EXPECT_TRUE(Preferences::BooleanValue("SkipVersion-3.0b2", false));
    OnOpenVersionCheck::Start(true, false);
    Finish();
    EXPECT_FALSE(WNDCheckNew::Peek());
    // This form ignores the skip flag and reopens the window for the same version.
    OnOpenVersionCheck::Start(false, true);
    Finish();
    ASSERT_TRUE(WNDCheckNew::Peek());
    EXPECT_EQ(WNDCheckNew::Peek()->EditField1->Text().str(), "");

    // "Install Update" hands on the (empty) first download address.
    WNDCheckNew::Peek()->PBGetUpdate->Push();
    checktest::Flush();
    EXPECT_FALSE(WNDCheckNew::Peek());
    WNDDownloadUpdate* d = WNDDownloadUpdate::Peek();
    ASSERT_TRUE(d); // an empty address starts nothing; the window waits for Cancel
    EXPECT_TRUE(d->DownloadedFile().IsNull());
    // Pushing PushButton1 closes the download window, and no further dialog follows.
    d->PushButton1->Push();
    checktest::Flush();
    EXPECT_FALSE(WNDDownloadUpdate::Peek());
    EXPECT_EQ(Shown().size(), 2u);
}

// The check succeeds against a server whose certificate was made trusted. A server using the other
// certificate is refused before any request is counted, with the same socket error 101 as refused
// addresses.
TEST_F(DescriptorTest, HttpsIsVerifiedAgainstTrustedAuthorities) {
    // Being static, the generated certificates persist for the rest of the test run once made.
    static updatestest::TestCertificates certs;
    ASSERT_TRUE(certs.Make());
    certs.Trust();

    TestHttpServer tls;
    ASSERT_TRUE(tls.StartTls(certs.Cert(), certs.Key()));
    tls.Serve(UpdateAddress::kVersionDescriptorPath, Descriptor("9.0"));
    Probe good;
    EXPECT_EQ(Check(good, tls.Url(UpdateAddress::kVersionDescriptorPath)), 5) << good.ErrorMessage().str();

    TestHttpServer untrusted;
    ASSERT_TRUE(untrusted.StartTls(certs.OtherCert(), certs.OtherKey()));
    untrusted.Serve(UpdateAddress::kVersionDescriptorPath, Descriptor("9.0"));
    Probe bad;
    EXPECT_EQ(Check(bad, untrusted.Url(UpdateAddress::kVersionDescriptorPath)), 2);
    EXPECT_EQ(bad.ErrorMessage().str(), "Socket error 101");
    EXPECT_EQ(untrusted.RequestCount(), 0u);
}
