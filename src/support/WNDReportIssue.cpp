/*
 * A modal window that asks the user to describe what led to a runtime exception and then opens a
 * mailto: link carrying a composed report. Both buttons set okayToSend and hide the window; once
 * ShowModal returns, askToSend builds and opens the link only when okayToSend is true, and closes
 * the window either way. The body gathers the exception's type, cleaned trail, framework stack,
 * message, location, build date, OS name and the user's text, and every part of the link goes
 * through encodeURL. CleanTrail swaps the configured search-API ids for their placeholders and
 * drops cookie and authorization header lines.
 */
#include "WNDReportIssue.h"

#include "ProductInfo.h"
#include "RuntimeExceptionPlus.h"
#include "controls/LinkText.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Application.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"

#include <cstdio>
#include <utility>

namespace {

// Report sections are separated by a bare CR, while EndOfLine is used inside the trail and stack
// parts.
const fw::String kCR = "\r";

fw::String& OSReleasePath() {
    // Function-local static, so OSReleaseFile can point SystemVersionText at another file.
    static fw::String path = "/etc/os-release";
    return path;
}

// Decodes one UTF-8 code point at s[i]; a malformed byte stands for itself.
unsigned NextCodePoint(const std::string& s, size_t& i, size_t& length) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte decides the number of continuation bytes: 3 for F0 to F7, 2 for E0 to EF, 1
    // for C0 to DF.
    int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A stray continuation byte (80 to BF) is taken as one byte on its own.
    if (b >= 0x80 && b < 0xC0) extra = 0;
    // A sequence that would run past the end is cut to its lead byte; the added 1 for extra = 0
    // keeps a plain byte from ever failing this test.
    if (i + extra >= s.size() + (extra ? 0 : 1)) extra = 0;
    unsigned cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        // A missing continuation byte falls back to the lead byte alone, so the caller steps one
        // byte and rescans from the next.
        if ((c & 0xC0) != 0x80) {
            extra = 0;
            cp = b;
            break;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // length tells the caller how many bytes to step over and, for a non-ASCII code point, how
    // many to escape.
    length = static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsHeaderLine(const fw::String& line, const char* name) {
    const std::string& s = line.str();
    size_t start = 0;
    while (start < s.size() && (s[start] == ' ' || s[start] == '\t'))
        ++start;
    const size_t n = std::char_traits<char>::length(name);
    // The name must be given in lower case, since only the line's characters are lowered before
    // comparing.
    if (s.size() < start + n + 1) return false;
    for (size_t k = 0; k < n; ++k)
        if (std::tolower(static_cast<unsigned char>(s[start + k])) != name[k]) return false;
    size_t j = start + n;
    while (j < s.size() && (s[j] == ' ' || s[j] == '\t'))
        ++j;
    // Blanks may sit between the name and the colon: "  Cookie : x" matches, "Cookies: x" does
    // not.
    return j < s.size() && s[j] == ':';
}

} // namespace

// Builds the fixed layout; each control's event is routed to the member handler named after that
// control.
WNDReportIssue::WNDReportIssue() {
    Title("Report Issue");
    Frame(MovableModal);
    Resizeable(false);
    Width(488);
    Height(316);

    iconCanvas = new fw::Canvas(this);
    iconCanvas->SetBounds(27, 14, 32, 32);
    iconCanvas->Paint = [this](fw::Graphics& g) { iconCanvas_Paint(g); };

    label0 = new fw::StaticText(this);
    label0->SetBounds(67, 14, 401, 109);
    label0->Multiline(true);
    label0->TextSize(12);
    label0->Text(
        "An error occurred while trying to perform the operation. You can send a detailed report by email "
        "to Brannic Software so that we can fix this issue for you as soon as possible. Don't worry, no "
        "data has been lost and you should be able to continue using the software without problems.");

    label3 = new fw::StaticText(this);
    label3->SetBounds(27, 102, 400, 20);
    label3->Text("Please describe what you were doing to lead to this error:");

    bodyFld = new fw::TextArea(this);
    bodyFld->SetBounds(27, 125, 440, 114);
    bodyFld->MultiLine(true);
    bodyFld->ScrollBarVertical(true);
    bodyFld->AcceptTabs(false);
    bodyFld->LimitText(0);
    // Tab order: description field, Cancel, E-mail Report, the link, then Quit.
    bodyFld->TabIndex(0);

    StaticText3 = new LinkText(this);
    StaticText3->SetBounds(27, 243, 440, 32);
    StaticText3->TextSize(11);
    StaticText3->Text("Click here for troubleshooting help");
    StaticText3->TabIndex(3);
    // The URL is set when the link is opened, so a changed WebSite setting is picked up on every
    // click.
    StaticText3->Open = [this] { StaticText3_Open(); };

    PushButton1 = new fw::PushButton(this);
    PushButton1->SetBounds(27, 275, 80, 20);
    PushButton1->Caption("Quit");
    PushButton1->TabIndex(4);
    PushButton1->Action = [this] { PushButton1_Action(); };

    cancel = new fw::PushButton(this);
    cancel->SetBounds(227, 276, 89, 20);
    cancel->Caption("Cancel");
    cancel->Cancel(true);
    cancel->TextSize(12);
    cancel->TabIndex(1);
    cancel->Action = [this] { cancel_Action(); };

    ok = new fw::PushButton(this);
    ok->SetBounds(328, 276, 140, 20);
    ok->Caption("E-mail Report");
    ok->Default(true);
    ok->TextSize(12);
    ok->TabIndex(2);
    ok->Action = [this] { ok_Action(); };
}

void WNDReportIssue::askToSend(fw::RuntimeException& e) {
    askToSend(e, fw::String());
}

void WNDReportIssue::askToSend(fw::RuntimeException& e, const fw::String& location) {
    // Recipient and subject are read before the modal loop; the body is composed after it so that
    // it includes what the user typed.
    const fw::String recipient = ProductInfo::SupportEmail();
    const fw::String subject = Subject();
    ShowModal();
    if (okayToSend) {
        // Example: the text "a b.c" becomes "a%20b%2Ec", since even "." is escaped.
        const fw::String url = "mailto:" + encodeURL(recipient) + "?subject=" + encodeURL(subject) +
                               "&body=" + encodeURL(ComposeBody(e, location));
        fw::ShowURL(url);
    }
    // Runs whether or not the report was sent.
    Close();
}

fw::String WNDReportIssue::Subject() {
    fw::String name = ProductInfo::kApplicationName;
    fw::String version = ProductInfo::kLongVersion;
    // An application object overrides the built-in constants with the executable's file name and
    // its long version.
    if (fw::Application* app = fw::Application::Instance()) {
        name = fw::FolderItem(app->ExecutableFile()).Name();
        version = app->LongVersion();
    }
    return name + " " + version + " bug report";
}

fw::String WNDReportIssue::ComposeBody(const fw::RuntimeException& e, const fw::String& location) const {
    fw::String body = "Issue: RUNTIME EXC:" + RuntimeExceptionPlus::type(e) + kCR;
    // The trail is cleaned before mailing; the framework stack follows, one frame per line, with
    // no line end after the last.
    body += CleanTrail(RuntimeExceptionPlus::stackTrace(e)) + fw::EndOfLine;
    body += "- RB:" + fw::EndOfLine;
    const std::vector<fw::String> stack = e.Stack();
    for (size_t i = 0; i < stack.size(); ++i) {
        if (i) body += fw::EndOfLine;
        body += stack[i];
    }
    body += kCR;
    body += "Message: " + e.Message() + kCR;
    body += "Location: " + location + kCR + kCR;
    body += "Build Date: " + ProductInfo::BuildDate().LongDate() + kCR;
    const fw::String os = SystemVersionText();
    // The OS line is left out when no name could be read.
    if (!os.empty()) body += "OS: " + os + kCR;
    body += kCR + "Description: " + bodyFld->Text();
    return body;
}

fw::String WNDReportIssue::encodeURL(const fw::String& text) {
    static const char* kHex = "0123456789ABCDEF";
    const std::string& s = text.str();
    std::string out;
    // Three output bytes per input byte is the most any byte can need.
    out.reserve(s.size() * 3);
    auto escape = [&](unsigned byte) {
        out += '%';
        out += kHex[(byte >> 4) & 0xF];
        out += kHex[byte & 0xF];
    };
    for (size_t i = 0; i < s.size();) {
        size_t length = 1;
        // NextCodePoint reports the bytes it consumed in length, so a malformed byte advances by
        // one and is escaped on its own.
        const unsigned cp = NextCodePoint(s, i, length);
        // Only ASCII letters and digits stay as they are; every other ASCII character, "-", "."
        // and "~" included, becomes %XX, and a non-ASCII code point escapes each of its UTF-8
        // bytes, e.g. C3 A9 gives "%C3%A9".
        if ((cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'))
            out += static_cast<char>(cp);
        else if (cp < 0x80)
            escape(cp);
        else
            for (size_t k = 0; k < length; ++k)
                escape(static_cast<unsigned char>(s[i + k]));
        i += length;
    }
    return fw::String(std::move(out));
}

fw::String WNDReportIssue::typeOfCPU(fw::Integer code) {
    // Any code not listed answers "unknown".
    switch (code) {
    case 0:
        return "68000";
    case 1:
        return "68010";
    case 2:
        return "68020";
    case 3:
        return "68030";
    case 4:
        return "68040";
    case 257:
        return "PowerPC 601";
    case 259:
        return "PowerPC 603";
    case 260:
        return "PowerPC 604";
    case 262:
        return "PowerPC 603e";
    case 263:
        return "PowerPC 603ev";
    case 264:
        return "G3";
    case 265:
        return "PowerPC 604e";
    case 266:
        return "PowerPC 604ev";
    case 268:
        return "G4";
    default:
        return "unknown";
    }
}

void WNDReportIssue::OSReleaseFile(const fw::String& path) {
    OSReleasePath() = path;
}

fw::String WNDReportIssue::SystemVersionText() {
    // A file that cannot be opened leaves the OS line out of the report.
    std::FILE* f = std::fopen(OSReleasePath().c_str(), "r");
    if (!f) return fw::String();
    std::string name, version, pretty;
    char buf[512];
    // A line longer than the 511 characters the buffer can take arrives in pieces, and each piece
    // is parsed as a line of its own.
    while (std::fgets(buf, sizeof buf, f)) {
        std::string line(buf);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Only the first "=" splits, so a value may itself contain "=".
        std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        // Matching single or double quotes around a value are removed: NAME="Foo" gives Foo, while
        // a lone quote stays.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (key == "PRETTY_NAME")
            pretty = value;
        else if (key == "NAME")
            name = value;
        else if (key == "VERSION")
            version = value;
    }
    std::fclose(f);
    // PRETTY_NAME wins; otherwise NAME, with VERSION after a space when present; VERSION without
    // NAME gives nothing.
    if (!pretty.empty()) return fw::String(pretty);
    if (!name.empty()) return fw::String(version.empty() ? name : name + " " + version);
    return fw::String();
}

fw::String WNDReportIssue::CleanTrail(const fw::String& trail) {
    fw::String text = trail;
    const std::pair<fw::String, const char*> secrets[] = {{ProductInfo::SearchAPIIdYID(), "[^YID]"},
                                                          {ProductInfo::SearchAPIIdBID(), "[^BID]"}};
    // Each configured search-API id is replaced by its URL placeholder; an empty setting is
    // skipped.
    for (const auto& [value, token] : secrets)
        if (!value.empty()) text = fw::ReplaceAllB(text, value, token);
    // Header lines end with CR LF inside a trail entry; keep every other line as it was.
    std::string out;
    const std::string& s = text.str();
    size_t start = 0;
    // start may equal the size, so the empty segment after a trailing LF is visited and kept, and
    // the trailing LF survives: "a\n" stays "a\n".
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = s.size();
        const fw::String line(s.substr(start, end - start));
        // A dropped line takes its own CR and LF with it, so no empty line is left behind.
        const bool drop = IsHeaderLine(line, "cookie") || IsHeaderLine(line, "set-cookie") ||
                          IsHeaderLine(line, "authorization");
        if (!drop) {
            out += line.str();
            if (!last) out += '\n';
        }
        if (last) break;
        start = end + 1;
    }
    return fw::String(std::move(out));
}

void WNDReportIssue::iconCanvas_Paint(fw::Graphics& g) {
    g.DrawCautionIcon(0, 0);
}

void WNDReportIssue::cancel_Action() {
    // askToSend reads okayToSend once the modal window returns.
    okayToSend = false;
    Hide();
}

void WNDReportIssue::ok_Action() {
    okayToSend = true;
    Hide();
}

void WNDReportIssue::StaticText3_Open() {
    StaticText3->sURL = ProductInfo::TroubleshootingPage();
}

void WNDReportIssue::PushButton1_Action() {
    // Quits with exit code 0 without sending anything; with no application object the button does
    // nothing.
    if (fw::Application* app = fw::Application::Instance()) app->Quit(0);
}
