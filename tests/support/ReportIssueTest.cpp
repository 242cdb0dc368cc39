// The issue report: its body, the mailto: URL handed to the mail program on
// "E-mail Report" (and nothing on Cancel), Quit, encodeURL and the trail's
// secrets.
#include "../app/UrlCatcher.h"
#include "controls/LinkText.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Application.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextArea.h"
#include "support/ProductInfo.h"
#include "support/RuntimeExceptionPlus.h"
#include "support/WNDReportIssue.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

QApplication& EnsureQApp() {
    // argc and argv stay static because the application object keeps referring to them. The object
    // is made once, never deleted, and shared by every test.
    static int argc = 1;
    static char name[] = "report_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Runs `act` on the report window once it shows.
void WhenShown(WNDReportIssue* w, QObject* context, std::function<void()> act) {
    // The timer is owned by context, so it goes away with the caller's context object. It ticks
    // every 10 ms, which lets the act happen while askToSend keeps the test waiting.
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, [w, poll, act] {
        if (!w->Widget()->isVisible()) return;
        // Stopping first makes act run only once, even while the window stays visible.
        poll->stop();
        act();
    });
    poll->start(10);
}

// Gives `e` a trail entry, as a handler that passes it on does.
void Trail(fw::RuntimeException& e, const char* location) {
    try {
        // Cascade adds location to the trail and throws. Catching here lets the test go on with e
        // carrying the new entry.
        RuntimeExceptionPlus::Cascade(e, location);
    } catch (fw::RuntimeException&) {
    }
}

class ReportIssueTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQApp();
        app = std::make_unique<fw::Application>();
        // This version text shows up in the mail subject checked below.
        app->LongVersion("2.0.1");
    }
    void TearDown() override {
        // Each reset undoes a global the tests change: the OS release path, the product info, and
        // the cascaded exception state.
        app.reset();
        WNDReportIssue::OSReleaseFile("/etc/os-release");
        ProductInfo::ResetToDefaults();
        RuntimeExceptionPlus::Release();
    }
    std::unique_ptr<fw::Application> app;
};

TEST_F(ReportIssueTest, EncodeURLTable) {
    // Even -, _ and . are percent-encoded; only letters and digits stay. Multibyte UTF-8 is
    // encoded byte by byte in upper-case hex.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"a b", "a%20b"},
        {"A-Z_0.9", "A%2DZ%5F0%2E9"},
        {"\r\n", "%0D%0A"},
        {"\t~@", "%09%7E%40"},
        {"\xC3\xA9", "%C3%A9"},               // é as UTF-8
        {"\xE6\x97\xA5", "%E6%97%A5"},        // 日
        {"\xF0\x9F\x9A\x80", "%F0%9F%9A%80"}, // 🚀
    };
    for (auto& [in, out] : cases)
        EXPECT_EQ(WNDReportIssue::encodeURL(in).str(), out) << in;
}

TEST_F(ReportIssueTest, TypeOfCPU) {
    EXPECT_EQ(WNDReportIssue::typeOfCPU(0).str(), "68000");
    EXPECT_EQ(WNDReportIssue::typeOfCPU(264).str(), "G3");
    EXPECT_EQ(WNDReportIssue::typeOfCPU(268).str(), "G4");
    // Any code other than the three mapped ones, negatives included, gives unknown.
    for (int code : {258, 261, 267, -1, 9999})
        EXPECT_EQ(WNDReportIssue::typeOfCPU(code).str(), "unknown") << code;
}

TEST_F(ReportIssueTest, BodyLinesInOrder) {
    QTemporaryDir dir;
    const QString osRelease = dir.path() + "/os-release";
    {
        QFile f(osRelease);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only PRETTY_NAME reaches the OS line; NAME is not used.
        f.write("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    }
    WNDReportIssue::OSReleaseFile(osRelease.toStdString());
    auto* w = fw::Window::New<WNDReportIssue>();
    fw::NilObjectException bare("plain");
    fw::String body = w->ComposeBody(bare, "Unknown Source");
    std::string s = body.str();
    // Line breaks are mixed: \r\n after the issue line, \n around the trail, and \r between the
    // other fields.
    EXPECT_EQ(s.rfind("Issue: RUNTIME EXC:NilObjectException\r\n- RB:\n", 0), 0u) << s; // empty trail
    EXPECT_NE(s.find("\rMessage: plain\rLocation: Unknown Source\r\rBuild Date: "), std::string::npos) << s;
    EXPECT_NE(s.find("\rOS: Debian GNU/Linux 12 (bookworm)\r\rDescription: "), std::string::npos) << s;
    EXPECT_EQ(s.find("CPU:"), std::string::npos);
    // The description comes last, so with an empty text field the body ends with its 13-character
    // label.
    EXPECT_EQ(s.substr(s.size() - 13), "Description: "); // empty description ends the body

    // A missing release file drops the OS line altogether.
    WNDReportIssue::OSReleaseFile((dir.path() + "/missing").toStdString());
    fw::NilObjectException traced("with trail");
    Trail(traced, "Preferences.Load");
    w->bodyFld->Text("Ünïcødé ✓ 🚀 日本");
    s = w->ComposeBody(traced, "").str();
    // The trail entry sits between the issue line and the - RB: marker.
    EXPECT_NE(s.find("EXC:NilObjectException\r\nPreferences.Load\n- RB:\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("OS:"), std::string::npos);
    EXPECT_NE(s.find("Location: \r\r"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - std::string("Description: Ünïcødé ✓ 🚀 日本").size()),
              "Description: Ünïcødé ✓ 🚀 日本");
    w->Close();
}

TEST_F(ReportIssueTest, TrailLosesSecretsAndCookieLines) {
    ProductInfo::SearchAPIIdYID("SECRETYID");
    ProductInfo::SearchAPIIdBID("SECRETBID");
    const fw::String trail = "\nSESocket.PageRecieved\nURL: http://x/?appid=SECRETYID&b=SECRETBID\nheaders:\n"
                             "Content-Type: text/html\r\nSet-Cookie: a=1\r\ncookie : b=2\r\n"
                             "Authorization: Basic eA==\r\nX-Other: authorization: no\r\n";
    // Both IDs become placeholders. Set-Cookie, cookie and Authorization lines go together with
    // their \r\n, whatever the letter case and even with a space before the colon. A line that
    // only mentions authorization in its value stays.
    EXPECT_EQ(WNDReportIssue::CleanTrail(trail).str(),
              "\nSESocket.PageRecieved\nURL: http://x/?appid=[^YID]&b=[^BID]\nheaders:\n"
              "Content-Type: text/html\r\nX-Other: authorization: no\r\n");
}

TEST_F(ReportIssueTest, EmailHandsOneURLAndCancelNothing) {
    UrlCatcher catcher;
    fw::NilObjectException e("bad ünïcødé");
    Trail(e, "WNDMain.Open");
    {
        auto* w = fw::Window::New<WNDReportIssue>();
        QObject context;
        // Cancel hands no URL to the catcher.
        WhenShown(w, &context, [w] { w->cancel->Push(); });
        w->askToSend(e, "Unknown Source");
        EXPECT_TRUE(catcher.urls.empty());
    }
    auto* w = fw::Window::New<WNDReportIssue>();
    QObject context;
    WhenShown(w, &context, [w] {
        w->bodyFld->Text("I clicked 🚀 twice");
        w->ok->Push();
    });
    w->askToSend(e, "Unknown Source");
    ASSERT_EQ(catcher.urls.size(), 1u);
    // FullyEncoded keeps every escape, so the raw prefix can be checked for %40 before anything is
    // decoded.
    const QString url = catcher.urls[0].toString(QUrl::FullyEncoded);
    // The desktop service may show unreserved characters ("." for %2E) plainly.
    const QString decoded = QUrl::fromPercentEncoding(url.toUtf8());
    EXPECT_TRUE(url.startsWith("mailto:support%40brannic")) << url.toStdString();
    EXPECT_TRUE(decoded.startsWith("mailto:support@brannic.example?subject=")) << url.toStdString();
    EXPECT_TRUE(
        decoded.contains(" 2.0.1 bug report&body=Issue: RUNTIME EXC:NilObjectException\r\nWNDMain.Open\n"))
        << url.toStdString();
    // 6 is the length of &body=. The rest is decoded on its own so the trailing description can be
    // compared.
    const QString body = QUrl::fromPercentEncoding(url.mid(url.indexOf("&body=") + 6).toUtf8());
    EXPECT_TRUE(body.endsWith(QString::fromUtf8("Description: I clicked 🚀 twice")));
    EXPECT_TRUE(body.contains(QString::fromUtf8("Message: bad ünïcødé\r")));
    // Once deferred deletions are processed the count reaches zero, which shows both report
    // windows were scheduled for deletion by the time askToSend returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fw::Window::WindowCount(), 0);
}

TEST_F(ReportIssueTest, LinkLeadsToTheTroubleshootingPage) {
    auto* w = fw::Window::New<WNDReportIssue>();
    EXPECT_EQ(w->StaticText3->sURL.str(), "https://www.brannic.example/techsupport.php");
    w->Close();
}

TEST_F(ReportIssueTest, QuitAsksTheApplicationToQuit) {
    UrlCatcher catcher;
    fw::NilObjectException e("x");
    auto* w = fw::Window::New<WNDReportIssue>();
    QObject context;
    // Pushing PushButton1 leaves the application quitting and sends no mail URL.
    WhenShown(w, &context, [w] { w->PushButton1->Push(); });
    w->askToSend(e, "Unknown Source");
    EXPECT_TRUE(app->Quitting());
    EXPECT_TRUE(catcher.urls.empty());
}

} // namespace
