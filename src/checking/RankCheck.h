#pragma once
// RankCheck: one rank check of one web site, the machinery behind the check
// window's "Check Now". It queues one work item per keyword and ticked engine,
// hands items to a few query sockets at a paced, partly random interval, has
// the received pages parsed on the parser thread, stores the positions found,
// queues further result pages, counts the pages still expected and, when none
// is expected, no socket is connected and nothing is queued, tells the owner
// "rank-check-done" and closes the window.
//
// Everything runs on the GUI thread: socket events, timer ticks and the
// cooperative parser thread, which switches only where a loop yields. Nothing
// here is locked.
//
// An item that brings no page (a failed or timed-out request, a status other
// than 200 and 302, an empty page, too many redirects) counts its remaining
// pages as done, so a check always ends.
#include "ParseError.h"
#include "RankCheckHost.h"
#include "SESocket.h"
#include "SETimer.h"
#include "ThreadParseSEResult.h"
#include "messenger.h"

#include "framework/core/Date.h"
#include "framework/regex/RegEx.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class RankCheck {
public:
    explicit RankCheck(RankCheckHost& host);
    ~RankCheck();
    RankCheck(const RankCheck&) = delete;
    RankCheck& operator=(const RankCheck&) = delete;

    // --- Starting and stopping ---
    void CheckRankings();
    // The user confirmed closing during a check: no page is parsed, stored or
    // queued after this, and no socket raises an event any more.
    void StopCheck();

    // --- Dispatch ---
    void TryToCheckNextKeyword();
    void SETimer1_Action();
    void SetRandomTimerPeriod();
    // Switches the dispatch timer on when it is off: repeating, or for one
    // immediate pass when there is no pause between requests.
    void ArmTimer();
    bool SocketRunning();
    void OneItemScanned();

    // --- Query-socket events (the socket's index in the array first) ---
    void LookupSocket_UpdateStatus(fw::Integer index, const fw::String& text);
    void LookupSocket_NextItem(fw::Integer index);
    void LookupSocket_FinishedScan(fw::Integer index, const std::shared_ptr<QKeywords>& item);
    void LookupSocket_Error(fw::Integer index, fw::Integer code);
    void LookupSocket_ItemDropped(fw::Integer index, const std::shared_ptr<QKeywords>& item);

    // --- Parsing ---
    void Parsers_Run();
    // Parses one page: stores its results, queues the keyword's next page
    // when the paging rule asks for one and lowers the pages expected.
    void ParsePage(const QKeywords& item);

    // One page's results in page order, URL decoded, title cleaned and the
    // site recognised; the sink answers false to stop reading the page.
    struct PageScan {
        fw::Integer pos = 0; // Position plus the results read
        bool anyResult = false;
        bool xmlForm = false; // the last result had the closing-tag XML form
    };
    using ResultSink =
        std::function<bool(fw::Integer pos, const fw::String& url, const fw::String& title, bool own)>;
    // The engine's stored result pattern; raises ParseError when it has none.
    static fw::String ResultPattern(const QKeywords& item);
    PageScan ScanPage(fw::RegEx& re, const fw::String& pattern, const QKeywords& item,
                      const ResultSink& take);

    // --- Site recognition ---
    void SetRegexForCurrentURL();
    bool UrlIsOurs(const fw::String& resultURL);

    // --- State (public for the window and for tests) ---
    fw::Date CheckDate;
    fw::Integer TotalChecksToProcess = 0;
    std::vector<std::shared_ptr<QKeywords>> keywordQueue;
    std::vector<std::shared_ptr<SESocket>> AllSockets;
    fw::String URLRegex;
    fw::String UrlToCheck;
    fw::String lastDateChecked;
    bool isChecking = false;
    messenger* mymessenger = nullptr;
    fw::Int64 UrlId = 0;
    SETimer SETimer1;
    ThreadParseSEResult Parsers;

    // Preference readings with the check's guards applied.
    static fw::Integer MaxResults();      // below 1 reads as 50
    static fw::Integer MaxConnections();  // outside 1...8 reads as 3
    static fw::Integer ConnectionDelay(); // seconds; below 1 means no pause

    // How long a query socket waits for the next byte of a reply.
    inline static fw::Integer SocketIdleTimeOutMs = 60000;

    // The result URL of a match, percent-decoded and read as UTF-8 when it is
    // valid UTF-8, else as Windows-1252.
    static fw::String DecodeResultURL(const fw::String& raw);

private:
    std::shared_ptr<SESocket> NewSocket(fw::Integer index);
    void RetireSockets();
    void AbandonStart();
    // Lowers the pages expected by `pages` (computed as a double, truncated).
    void Deduct(double pages);
    void DeductRemaining(const QKeywords& item);
    void ShowProgress();
    void ReportParseFailure(fw::RuntimeException& e, const QKeywords* item);

    RankCheckHost& m_host;
    // Sockets of earlier checks or of a stopped one: silent, kept until the window goes.
    std::vector<std::shared_ptr<SESocket>> m_retired;
    std::set<fw::Int64> m_reportedEngines; // engines whose pages failed to parse in this check
    bool m_siteErrorShown = false;
    std::unique_ptr<fw::RegEx> m_siteRegex;
    std::map<std::string, std::unique_ptr<fw::RegEx>> m_resultPatterns;
};
