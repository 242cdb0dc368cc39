#pragma once
// WNDReportIssue: the report of an exception that no handler dealt with. It
// asks the user to describe what they were doing and, on "E-mail Report",
// hands a mailto: URL with the exception's details to the mail program. The
// application sends nothing itself. One window per report.
#include "framework/core/RuntimeException.h"
#include "framework/gui/Window.h"

namespace fw {
class Canvas;
class Graphics;
class PushButton;
class StaticText;
class TextArea;
} // namespace fw

class LinkText;

class WNDReportIssue : public fw::Window {
public:
    WNDReportIssue();

    // Shows the window modally and, when the user chose "E-mail Report",
    // hands the report to the mail program. Closes the window in every case.
    void askToSend(fw::RuntimeException& e, const fw::String& location);
    void askToSend(fw::RuntimeException& e);

    // Percent-encoding for every part of the mailto: URL: letters and digits
    // stay, code points below 128 become one escape, others the escapes of
    // their UTF-8 bytes.
    static fw::String encodeURL(const fw::String& text);
    static fw::String typeOfCPU(fw::Integer code);

    // The report's body for `e` (as sent, before encoding).
    fw::String ComposeBody(const fw::RuntimeException& e, const fw::String& location) const;
    // The subject: the application's file name, its version and " bug report".
    static fw::String Subject();
    // The system's name and version from the OS-release data; "" when unknown.
    static fw::String SystemVersionText();
    // Where the OS-release data is read (tests point it elsewhere).
    static void OSReleaseFile(const fw::String& path);
    // The trail as mailed: the two search API ids replaced by their tokens
    // ("[^YID]", "[^BID]"), and no Cookie, Set-Cookie or Authorization lines.
    static fw::String CleanTrail(const fw::String& trail);

    fw::Canvas* iconCanvas = nullptr;
    fw::StaticText* label0 = nullptr;
    fw::StaticText* label3 = nullptr;
    fw::TextArea* bodyFld = nullptr;
    LinkText* StaticText3 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* cancel = nullptr;
    fw::PushButton* ok = nullptr;

protected:
    void iconCanvas_Paint(fw::Graphics& g);
    void cancel_Action();
    void ok_Action();
    void StaticText3_Open();
    void PushButton1_Action();

    fw::Boolean okayToSend = false;
};
