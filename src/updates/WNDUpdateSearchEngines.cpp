/*
 * Runs one search-engine definitions update from a single window. A press on the default button
 * requests the feed from the service address through a TimeOutSocket. A 200 reply is kept in
 * MyContent and handed to the SEXMLParser, whose run event applies it. On success the parser's run
 * reports any new engines in WNDSearchEngineUpdateConfirm, stamps ses_updated and closes this
 * window. Socket callbacks only write status text and move the progress bar; while parsing, the
 * parser's Start and Progress callbacks reuse the same bar for its entry count.
 */
#include "WNDUpdateSearchEngines.h"

#include "UpdateAddress.h"
#include "WNDSearchEngineUpdateConfirm.h"
#include "XMLUpdaterStrings.h"
#include "checking/TimeOutSocket.h"
#include "controls/cAppIcon.h"
#include "preferences/Preferences.h"
#include "support/Localization.h"
#include "support/kCommonStrings.h"
#include "support/mServer.h"

#include "framework/core/Date.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/ProgressBar.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"

using fw::String;

namespace {
// Same function-local holder as the other update windows: built on first use and shared by
// Instance and Peek.
fw::ImplicitInstance<WNDUpdateSearchEngines>& TheInstance() {
    static fw::ImplicitInstance<WNDUpdateSearchEngines> instance;
    return instance;
}
} // namespace

WNDUpdateSearchEngines* WNDUpdateSearchEngines::Instance() {
    return TheInstance().Get();
}

WNDUpdateSearchEngines* WNDUpdateSearchEngines::Peek() {
    return TheInstance().Peek();
}

WNDUpdateSearchEngines::WNDUpdateSearchEngines() {
    Title(XMLUpdaterStrings::kXMLDialogTitle());
    Frame(Document);
    CloseButton(false);
    MinimizeButton(false);
    MaximizeButton(false);
    Resizeable(false);
    Width(442);
    Height(217);

    cAppIcon1 = new cAppIcon(this);
    cAppIcon1->SetBounds(20, 14, 64, 64);

    StaticText1 = new fw::StaticText(this);
    StaticText1->SetBounds(96, 14, 326, 74);
    StaticText1->TextFont("SmallSystem");
    StaticText1->Multiline(true);
    StaticText1->Text(XMLUpdaterStrings::kXMLDialogMsg());

    ProgressBar1 = new fw::ProgressBar(this);
    ProgressBar1->SetBounds(96, 132, 326, 20);
    ProgressBar1->Maximum(100);
    ProgressBar1->Value(0);

    PushButton1 = new fw::PushButton(this);
    PushButton1->SetBounds(245, 100, 177, 20);
    PushButton1->Caption(XMLUpdaterStrings::kXMLDialogDefaultButton());
    PushButton1->Default(true);
    PushButton1->Action = [this] { PushButton1_Action(); };

    PushButton2 = new fw::PushButton(this);
    PushButton2->SetBounds(96, 100, 80, 20);
    PushButton2->Caption(kCommonStrings::kCancel());
    PushButton2->Cancel(true);
    PushButton2->Action = [this] { PushButton2_Action(); };

    LBLStatus = new fw::StaticText(this);
    LBLStatus->SetBounds(96, 164, 326, 33);
    LBLStatus->TextFont("SmallSystem");
    LBLStatus->Multiline(true);
    LBLStatus->Text(XMLUpdaterStrings::kXMLDialogStatusDefaultText());

    HTTPSocket1 = std::make_unique<TimeOutSocket>();
    // The reply size is capped at UpdateAddress::kMaxReplyBytes. The PageReceived lambda drops the
    // URL and headers and passes on only the status and the body.
    HTTPSocket1->MaxPageBytes(UpdateAddress::kMaxReplyBytes);
    HTTPSocket1->Connected = [this] { HTTPSocket1_Connected(); };
    HTTPSocket1->ReceiveProgress = [this](fw::Int64 received, fw::Int64 total, const String&) {
        HTTPSocket1_ReceiveProgress(received, total);
    };
    HTTPSocket1->PageReceived = [this](const String&, fw::Integer status, const fw::InternetHeaders&,
                                       const String& content) { HTTPSocket1_PageReceived(status, content); };
    HTTPSocket1->Error = [this](fw::Integer code) { HTTPSocket1_Error(code); };
    HTTPSocket1->TimedOut = [this] { HTTPSocket1_TimedOut(); };

    Parser = std::make_unique<SEXMLParser>();
    Parser->RunEvent = [this] { Parser_Run(); };
    // During parsing the bar counts entries rather than bytes. Start sets the maximum to the entry
    // count and Progress sets the current index, replacing the byte range the download left.
    Parser->Start = [this](fw::Integer count) { ProgressBar1->Maximum(count); };
    Parser->Progress = [this](fw::Integer index) { ProgressBar1->Value(index); };
    // Every definition in this feed is given the type "keyword"; the answer never depends on the
    // entry.
    Parser->GetSEType = [] { return String("keyword"); };
}

// The socket is closed first so no reply can reach a parser that is gone. The parser is then reset
// explicitly rather than left to member destruction order.
WNDUpdateSearchEngines::~WNDUpdateSearchEngines() {
    HTTPSocket1->Close();
    // A parse still under way ends here; its database work never spans a yield,
    // so it has either landed whole or not begun.
    Parser.reset();
}

void WNDUpdateSearchEngines::PushButton1_Action() {
    // A press while the parser is in any state other than NotRunning does nothing, so MyContent is
    // never replaced under a parse that is reading it.
    if (Parser->State() != fw::Thread::NotRunning) return;
    // Cleared so a failed or refused request leaves no earlier reply for the parser.
    MyContent = String();
    ProgressBar1->Maximum(-1);
    HTTPSocket1->SetRequestHeader("user-agent", kUserAgent);
    const String url = UpdateAddress::ServiceURL(kFeedPath);
    // A refused address is never requested. The socket is closed and the refusal takes the same
    // path as a socket error, with kRefusedError as its code.
    if (!UpdateAddress::IsAllowed(url)) {
        HTTPSocket1->Close();
        return HTTPSocket1_Error(UpdateAddress::kRefusedError);
    }
    HTTPSocket1->Get(url, fw::FolderItem(), kConnectTimeOutMs);
}

void WNDUpdateSearchEngines::PushButton2_Action() {
    HTTPSocket1->Close();
    Close();
}

void WNDUpdateSearchEngines::HTTPSocket1_Connected() {
    LBLStatus->Text(Localization::kConnecting());
}

void WNDUpdateSearchEngines::HTTPSocket1_ReceiveProgress(fw::Int64 bytesReceived, fw::Int64 totalBytes) {
    // Both counts are clamped before narrowing, so a huge reply cannot wrap negative. For example,
    // totalBytes 3000000000 sets the maximum to 2147483647.
    ProgressBar1->Maximum(static_cast<fw::Integer>(std::min<fw::Int64>(totalBytes, INT32_MAX)));
    ProgressBar1->Value(static_cast<fw::Integer>(std::min<fw::Int64>(bytesReceived, INT32_MAX)));
}

void WNDUpdateSearchEngines::HTTPSocket1_PageReceived(fw::Integer httpStatus, const String& content) {
    // Any status but 200 is a download failure, other 2xx codes and redirects included; the status
    // goes to ReturnSocketError for its text and the parser is not started.
    if (httpStatus != 200) {
        LBLStatus->Text(XMLUpdaterStrings::kXMLDialogErrorDownloadingScripts() +
                        mServer::ReturnSocketError(httpStatus));
        return;
    }
    LBLStatus->Text(Localization::kDownloaded());
    // MyContent must be set before Run, because Parser_Run reads it.
    MyContent = content;
    Parser->Run();
}

void WNDUpdateSearchEngines::HTTPSocket1_Error(fw::Integer code) {
    LBLStatus->Text(XMLUpdaterStrings::kXMLDialogConnectionError() + mServer::ReturnSocketError(code));
}

void WNDUpdateSearchEngines::HTTPSocket1_TimedOut() {
    LBLStatus->Text(Localization::kConnectionTimedOut());
}

void WNDUpdateSearchEngines::Parser_Run() {
    // When no engines are new, a fixed English sentence is used. Otherwise the heading is followed
    // by one line per name; names "A" and "B" give heading + "\nA\nB".
    if (Parser->ParseXML(MyContent)) {
        String outcome;
        if (!Parser->NewSearchEngines.empty()) {
            outcome = XMLUpdaterStrings::kXMLAsWellSearchEngines();
            for (const String& name : Parser->NewSearchEngines)
                outcome = outcome + "\n" + name;
        } else {
            outcome = "All search engine scripts have been updated. No new search engines were added.";
        }
        WNDSearchEngineUpdateConfirm::Instance()->txtUpdates->Text(outcome);
        LBLStatus->Text(Localization::kDone());
        // Only a successful parse records the time, in seconds from fw::Date::TotalSeconds.
        Preferences::SetDoubleValue("ses_updated", fw::Date().TotalSeconds());
        Close();
        return;
    }
    // On failure the window stays open for another try, showing the parser's ErrorMessage. The bar
    // is reset to 0 of 0.
    fw::Beep();
    LBLStatus->Text(XMLUpdaterStrings::kXMLDialogErrorUpdatingScripts() + Parser->ErrorMessage);
    ProgressBar1->Maximum(0);
    ProgressBar1->Value(0);
}
