#pragma once
// WNDUpdateSearchEngines: "Update Search Engines" fetches the definitions feed
// from the maker's web service and hands it to its parser thread, which
// applies it; a success shows the result window, stamps ses_updated and
// closes this window. A press while the parser runs is ignored; Cancel
// abandons the request and a running parse with the window.
#include "SEXMLParser.h"

#include "framework/gui/Window.h"

#include <memory>

namespace fw {
class InternetHeaders;
class ProgressBar;
class PushButton;
class StaticText;
} // namespace fw
class cAppIcon;
class TimeOutSocket;

class WNDUpdateSearchEngines : public fw::Window {
public:
    static WNDUpdateSearchEngines* Instance();
    static WNDUpdateSearchEngines* Peek();

    WNDUpdateSearchEngines();
    ~WNDUpdateSearchEngines() override;

    static constexpr const char* kFeedPath = "/rankvane_searchengines.php";
    static constexpr const char* kUserAgent = "brannic-software-rankvane/1.0";
    static constexpr fw::Integer kConnectTimeOutMs = 5000;

    cAppIcon* cAppIcon1 = nullptr;
    fw::StaticText* StaticText1 = nullptr;
    fw::ProgressBar* ProgressBar1 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    fw::StaticText* LBLStatus = nullptr;
    std::unique_ptr<TimeOutSocket> HTTPSocket1;
    std::unique_ptr<SEXMLParser> Parser;

protected:
    void PushButton1_Action();
    void PushButton2_Action();
    void HTTPSocket1_Connected();
    void HTTPSocket1_ReceiveProgress(fw::Int64 bytesReceived, fw::Int64 totalBytes);
    void HTTPSocket1_PageReceived(fw::Integer httpStatus, const fw::String& content);
    void HTTPSocket1_Error(fw::Integer code);
    void HTTPSocket1_TimedOut();
    void Parser_Run();

private:
    fw::String MyContent;
};
