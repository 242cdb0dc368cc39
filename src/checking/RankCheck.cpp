/*
 * Runs one ranking check for the chosen URL. Every keyword of that URL is paired with every
 * selected engine and queued, and the items are handed to a small pool of query sockets under a
 * timer. Each fetched page goes to a parser thread, which reads the results with the engine's
 * pattern and stores them. Progress is counted in pages of ten results: TotalChecksToProcess
 * starts at the expected page count, and every scanned, failed or dropped page deducts its share.
 * A page that may have more results queues a follow-up item. The check ends in OneItemScanned once
 * that count, both queues and the sockets are done; StopCheck ends it early.
 */
#include "RankCheck.h"

#include "SitePattern.h"

#include "database/DBGlobals.h"
#include "pluginkit/HTMLTextMBS.h"
#include "preferences/GraphColors.h"
#include "preferences/Preferences.h"
#include "support/Localization.h"
#include "support/RuntimeExceptionPlus.h"

#include "framework/core/DebugLog.h"
#include "framework/core/Encodings.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/core/PercentCoding.h"
#include "framework/core/Random.h"
#include "framework/core/Unhandled.h"
#include "framework/gui/Desktop.h"
#include "framework/threads/Thread.h"

#include <algorithm>
#include <cmath>

namespace {

// Runtime exceptions get the handler's location on their trail; a killed
// thread's unwinding passes untouched.
template <class F> void WithTrail(const fw::String& location, F&& f) {
    try {
        f();
    } catch (fw::ThreadEndException&) {
        throw;
    } catch (fw::RuntimeException& e) {
        RuntimeExceptionPlus::Cascade(e, location);
    }
}

fw::Integer Truncated(double v) {
    // NaN gives 0; other values lose their fraction toward zero and are held inside the 32-bit
    // range. Deduct depends on this: 40 - 0.5 is 39.5, which becomes 39.
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483648.0) return -2147483647 - 1;
    return static_cast<fw::Integer>(v);
}

// Compares bytes with ASCII case folding, and a string shorter than the suffix never matches;
// StartsWithCI does the same at the front.
bool EndsWithCI(const fw::String& s, std::string_view suffix) {
    const std::string& b = s.str();
    if (b.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(b[b.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

bool StartsWithCI(const fw::String& s, std::string_view prefix) {
    const std::string& b = s.str();
    if (b.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(b[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

} // namespace

RankCheck::RankCheck(RankCheckHost& host) : m_host(host) {
    // The timer starts off with an 8-second period; CheckRankings sets the real period and mode.
    SETimer1.Mode(fw::Timer::ModeOff);
    SETimer1.Period(8000);
    SETimer1.Action = [this] { SETimer1_Action(); };
    Parsers.RunEvent = [this] { Parsers_Run(); };
}

RankCheck::~RankCheck() {
    SETimer1.Mode(fw::Timer::ModeOff);
    // Closes both the active sockets and the ones RetireSockets moved into m_retired.
    for (auto& s : AllSockets)
        s->Close();
    for (auto& s : m_retired)
        s->Close();
}

fw::Integer RankCheck::MaxResults() {
    const fw::Integer v = Preferences::IntegerValue("Max_Results", 50);
    // A stored value of zero or less falls back to 50.
    return v < 1 ? 50 : v;
}

fw::Integer RankCheck::MaxConnections() {
    const fw::Integer v = Preferences::IntegerValue("Max_Connections", 3);
    // Only 1 to 8 connections are accepted; anything else gives 3.
    return v < 1 || v > 8 ? 3 : v;
}

fw::Integer RankCheck::ConnectionDelay() {
    // Seconds between requests, returned unchecked; callers treat values below 1 as no pause.
    return Preferences::IntegerValue("Connection_Delay", 5);
}

// --- Starting and stopping ---

void RankCheck::CheckRankings() {
    WithTrail("WNDMain.CheckRankings", [&] {
        // The global flag and the disabled button are set before any validation; AbandonStart
        // undoes both when the start fails.
        MGlobals::IsCheckingRanking = true;
        const fw::Int64 siteId = UrlId;
        CheckDate = fw::Date();
        m_host.EnableCheckNow(false);
        // The last date this URL was checked, or empty without a database; it is passed with every
        // stored result.
        lastDateChecked = DBGlobals::MyDB ? DBGlobals::MyDB->GetMaxDateForUrl(siteId) : fw::String();
        if (UrlToCheck.empty()) {
            fw::MsgBox("No URL Set");
            return AbandonStart();
        }
        fw::Array<fw::String> names;
        fw::Array<fw::Int64> ids;
        if (DBGlobals::MyDB) DBGlobals::MyDB->GetkeywordsForURL(siteId, names, ids, "");
        if (names.Count() == 0) {
            fw::Beep();
            fw::MsgBox(Localization::kNoKeywordsCantCheck());
            // With no keywords the done message is still sent, so listeners see the check end.
            if (mymessenger) mymessenger->SendMessage("rank-check-done", fw::Variant(fw::String()));
            return;
        }
        isChecking = true;
        RetireSockets();
        // Per-check state is reset: each engine may report one parse failure again, and a bad site
        // pattern may show its message again.
        m_reportedEngines.clear();
        m_siteErrorShown = false;
        const fw::Integer connections = MaxConnections();
        // Socket indexes start at 1; the callbacks use them to tell which socket reported.
        for (fw::Integer i = 0; i < connections; ++i)
            AllSockets.push_back(NewSocket(i + 1));
        SetRegexForCurrentURL();
        if (URLRegex.empty()) {
            fw::Beep();
            isChecking = false;
            return AbandonStart();
        }
        const std::vector<fw::Int64> engines = m_host.SelectedEngineIds();
        // Items are appended keyword by keyword and engine by engine, and dispatch takes them from
        // the back, so the last keyword's last engine goes out first.
        for (fw::Integer j = 0; j < names.Count(); ++j) {
            for (fw::Int64 engine : engines) {
                auto item = std::make_shared<QKeywords>();
                item->Keyword = names[j];
                item->keywordId = ids[j];
                item->URL = UrlToCheck;
                item->urlId = siteId;
                item->seId = engine;
                item->SearchEngineURL = DBGlobals::MyDB->GetSEURLForId(engine);
                item->Position = 0;
                keywordQueue.push_back(std::move(item));
            }
            fw::Thread::YieldToNext();
        }
        m_host.EnablePreferencesButton(false);
        m_host.EnableCheckNow(false);
        // Expected pages are items times MaxResults / 10: four keywords on two engines with
        // MaxResults 50 give 8 × 5 = 40.
        TotalChecksToProcess = Truncated(static_cast<double>(keywordQueue.size()) * (MaxResults() / 10.0));
        m_host.SetProgressMaximum(TotalChecksToProcess);
        // The first items go out at once and the timer paces the rest. A delay below 1 fires once
        // with period 0; otherwise the timer repeats every delay seconds.
        TryToCheckNextKeyword();
        const fw::Integer delay = ConnectionDelay();
        SETimer1.Period(delay < 1 ? 0 : delay * 1000);
        SETimer1.Mode(delay < 1 ? fw::Timer::ModeSingle : fw::Timer::ModeMultiple);
        // With no engine ticked there is nothing to wait for.
        if (keywordQueue.empty()) OneItemScanned();
    });
}

void RankCheck::AbandonStart() {
    // A check that cannot start leaves nothing behind: the window can be used again.
    MGlobals::IsCheckingRanking = false;
    m_host.EnableCheckNow(true);
    m_host.EnableEngineList(true);
    RetireSockets();
}

void RankCheck::StopCheck() {
    // Kills the parser thread only when it is running, then empties both queues and retires the
    // sockets; pages already queued for parsing are discarded.
    isChecking = false;
    SETimer1.Mode(fw::Timer::ModeOff);
    if (Parsers.State() == fw::Thread::Running) Parsers.Kill();
    Parsers.ClearQueue();
    keywordQueue.clear();
    RetireSockets();
}

void RankCheck::RetireSockets() {
    for (auto& s : AllSockets) {
        // Each retired socket's callbacks are cleared so its events no longer reach this object's
        // handlers; the socket is kept in m_retired until the destructor closes it.
        s->Close();
        s->NextItem = nullptr;
        s->FinishedScan = nullptr;
        s->UpdateStatus = nullptr;
        s->ItemDropped = nullptr;
        s->Error = nullptr;
        s->Connected = nullptr;
        m_retired.push_back(std::move(s));
    }
    AllSockets.clear();
}

std::shared_ptr<SESocket> RankCheck::NewSocket(fw::Integer index) {
    // Every callback carries this socket's index; Connected is left unset.
    auto s = std::make_shared<SESocket>();
    s->Index = index;
    s->IdleTimeOut(SocketIdleTimeOutMs);
    s->UpdateStatus = [this, index](const fw::String& text) { LookupSocket_UpdateStatus(index, text); };
    s->NextItem = [this, index] { LookupSocket_NextItem(index); };
    s->FinishedScan = [this, index](const std::shared_ptr<QKeywords>& item) {
        LookupSocket_FinishedScan(index, item);
    };
    s->Error = [this, index](fw::Integer code) { LookupSocket_Error(index, code); };
    s->ItemDropped = [this, index](const std::shared_ptr<QKeywords>& item) {
        LookupSocket_ItemDropped(index, item);
    };
    return s;
}

// --- Dispatch ---

void RankCheck::TryToCheckNextKeyword() {
    WithTrail("WNDMain.TryToCheckNextKeyword()", [&] {
        fw::Int64 last = 0;
        // Indexes, not iterators: the socket list may be emptied during a yield.
        for (size_t i = 0; i < AllSockets.size(); ++i) {
            const std::shared_ptr<SESocket> s = AllSockets[i];
            // Each idle socket gets the item at the back of the queue; an empty queue turns the
            // timer off.
            if (s->InUse) continue;
            if (keywordQueue.empty()) {
                SETimer1.Mode(fw::Timer::ModeOff);
                return;
            }
            // A pass stops when the next item is for the engine just handed out, so two items of
            // one engine never go out back to back in one pass; the second waits for a later tick.
            if (keywordQueue.back()->seId == last) {
                // Without a pause the next pass follows at once; a timer that
                // kept firing would spin while every socket is busy.
                if (ConnectionDelay() < 1) SETimer1.Mode(fw::Timer::ModeSingle);
                return;
            }
            std::shared_ptr<QKeywords> item = std::move(keywordQueue.back());
            keywordQueue.pop_back();
            last = item->seId;
            s->GetNextItem(std::move(item));
            fw::Thread::YieldToNext();
        }
    });
}

void RankCheck::SETimer1_Action() {
    WithTrail("SETimer1.Action", [&] { TryToCheckNextKeyword(); });
}

void RankCheck::SetRandomTimerPeriod() {
    // Picks a random whole number of seconds from 1 to the delay: delay 5 gives 1000 to 5000 ms. A
    // delay below 1 gives period 0.
    WithTrail("WNDMain.SetRandomTimerPeriod SETIMER is NOT NIL : ", [&] {
        const fw::Integer delay = ConnectionDelay();
        if (delay < 1) {
            SETimer1.Period(0);
            return;
        }
        SETimer1.Period(fw::Random().InRange(1, delay) * 1000);
    });
}

void RankCheck::ArmTimer() {
    // A running timer keeps its mode; only a stopped one is started.
    if (SETimer1.Mode() != fw::Timer::ModeOff) return;
    SETimer1.Mode(ConnectionDelay() < 1 ? fw::Timer::ModeSingle : fw::Timer::ModeMultiple);
}

bool RankCheck::SocketRunning() {
    for (size_t i = 0; i < AllSockets.size(); ++i) {
        if (AllSockets[i]->IsConnected()) return true;
        fw::Thread::YieldToNext();
    }
    return false;
}

void RankCheck::OneItemScanned() {
    WithTrail("WNDMain.OneItemScanned", [&] {
        // The check ends only when it is running, the window still has a progress bar, no pages
        // are counted as left, no item waits to be sent or parsed and no socket is connected.
        if (!isChecking || !m_host.HasProgressBar()) return;
        if (TotalChecksToProcess > 0 || !keywordQueue.empty() || Parsers.QueueCount() > 0) return;
        if (SocketRunning()) return;
        // A yield above may have let another path finish the check.
        if (!isChecking || !keywordQueue.empty() || TotalChecksToProcess > 0) return;
        // The window is closed last, after the done message.
        isChecking = false;
        SETimer1.Mode(fw::Timer::ModeOff);
        if (mymessenger) mymessenger->SendMessage("rank-check-done", fw::Variant(fw::String()));
        m_host.CloseCheckWindow();
    });
}

// --- Query-socket events ---

void RankCheck::LookupSocket_UpdateStatus(fw::Integer, const fw::String& text) {
    WithTrail("LookupSocket.UpdateStatus", [&] { m_host.AppendStatusLine(text); });
}

void RankCheck::LookupSocket_NextItem(fw::Integer) {
    WithTrail("LookUpSocket.NextItem", [&] {
        // The socket is free again: with items waiting, the timer gets a new random period and is
        // started if stopped.
        if (keywordQueue.empty()) return;
        SetRandomTimerPeriod();
        ArmTimer();
    });
}

void RankCheck::LookupSocket_FinishedScan(fw::Integer, const std::shared_ptr<QKeywords>& item) {
    WithTrail(item ? fw::String("SESocket.FinishedScan ") : fw::String("SESocket.FinishedScan QueueItem NIL"),
              [&] {
                  // A null item raises here so WithTrail adds its location; a valid page is queued
                  // for the parser thread.
                  if (!item) throw fw::NilObjectException("QueueItem is nil");
                  Parsers.AddQueue(item);
              });
}

void RankCheck::LookupSocket_Error(fw::Integer index, fw::Integer code) {
    WithTrail("LookupSocket.Error " + fw::Str(code), [&] {
        // The item held by the failing socket counts as finished with all its remaining pages; it
        // is not queued again.
        for (const auto& s : AllSockets)
            if (s->Index == index && s->MyQueueItem()) DeductRemaining(*s->MyQueueItem());
        OneItemScanned();
    });
}

void RankCheck::LookupSocket_ItemDropped(fw::Integer, const std::shared_ptr<QKeywords>& item) {
    WithTrail("LookupSocket.ItemDropped", [&] {
        if (item) DeductRemaining(*item);
        // The socket is free again, as after NextItem.
        if (!keywordQueue.empty()) {
            SetRandomTimerPeriod();
            ArmTimer();
        }
        OneItemScanned();
    });
}

// --- Counting ---

void RankCheck::Deduct(double pages) {
    TotalChecksToProcess = Truncated(static_cast<double>(TotalChecksToProcess) - pages);
}

void RankCheck::DeductRemaining(const QKeywords& item) {
    const fw::Integer maxResults = MaxResults();
    // Deducts the pages remaining from the item's position to MaxResults: with MaxResults 50 and
    // Position 20 that is 3. An item at or past MaxResults deducts nothing.
    if (maxResults - item.Position > 0) Deduct((maxResults - item.Position) / 10.0);
    ShowProgress();
}

void RankCheck::ShowProgress() {
    // The bar shows pages done, the maximum minus pages left; a negative count leaves the bar as
    // it was.
    if (TotalChecksToProcess >= 0 && m_host.HasProgressBar())
        m_host.SetProgressValue(m_host.ProgressMaximum() - TotalChecksToProcess);
}

// --- Parsing ---

fw::String RankCheck::DecodeResultURL(const fw::String& raw) {
    // Percent-decoded bytes that form valid UTF-8 are kept as they are; other bytes are read as
    // Windows ANSI and converted to UTF-8.
    const fw::String bytes = fw::DecodeURLComponent(raw);
    if (fw::IsValidUTF8(bytes)) return fw::DefineEncoding(bytes, fw::Encodings::UTF8());
    return fw::ConvertEncoding(fw::DefineEncoding(bytes, fw::Encodings::WindowsANSI()),
                               fw::Encodings::UTF8());
}

void RankCheck::Parsers_Run() {
    // Runs on the parser thread and takes pages one at a time until the queue stays empty.
    for (;;) {
        std::shared_ptr<QKeywords> item = Parsers.NextQueue();
        if (!item) {
            OneItemScanned();
            // OneItemScanned may yield; a page that arrived meanwhile belongs to this run.
            if (Parsers.QueueCount() == 0) return;
            continue;
        }
        // Only this page's failure is handled here; a thread kill still ends the loop.
        try {
            ParsePage(*item);
        } catch (fw::ThreadEndException&) {
            throw;
        } catch (fw::RuntimeException& e) {
            ReportParseFailure(e, item.get());
            // The page counts as one without results.
            DeductRemaining(*item);
        }
        OneItemScanned();
        fw::Thread::YieldToNext();
    }
}

void RankCheck::ReportParseFailure(fw::RuntimeException& e, const QKeywords* item) {
    const fw::String detail = item ? "currentQueue not nil position: " + fw::Str(item->Position) +
                                         " urlid:" + item->URL + " seid:" + item->SearchEngineURL + "\n"
                                   : fw::String("currentQueue = nil\n");
    try {
        // Whatever runtime exception Cascade throws, with the location added, is caught here
        // instead of leaving the parser loop.
        RuntimeExceptionPlus::Cascade(e, "Parsers.Run " + detail);
    } catch (fw::RuntimeException& traced) {
        // One report per engine and check: the other pages of that engine
        // fail the same way.
        const fw::Int64 engine = item ? item->seId : 0;
        // A null item counts as engine 0; m_reportedEngines is cleared at the start of each check.
        if (m_reportedEngines.insert(engine).second) fw::RaiseUnhandled(traced);
    }
}

fw::String RankCheck::ResultPattern(const QKeywords& item) {
    // The pattern is the engine's parsecode field in the searchengines table. No database or an
    // empty field raises ParseError, which Parsers_Run reports and counts.
    const fw::String pattern =
        DBGlobals::MyDB
            ? DBGlobals::MyDB->GetFieldFromTable("searchengines", "parsecode", "id", fw::Str(item.seId))
                  .StringValue()
            : fw::String();
    if (pattern.empty()) throw ParseError("Could not get parse code for the selected search engine");
    return pattern;
}

RankCheck::PageScan RankCheck::ScanPage(fw::RegEx& re, const fw::String& pattern, const QKeywords& item,
                                        const ResultSink& take) {
    // The pattern is compiled again only when it differs from the last page's.
    if (re.SearchPattern().str() != pattern.str() || !re.Options().DotMatchAll()) {
        re.SearchPattern(pattern);
        re.Options().DotMatchAll(true);
    }
    re.Compile();

    const fw::String& content = item.Content;
    PageScan scan;
    // Positions continue from the item: on a follow-up page with Position 10, the third match is
    // result 13.
    scan.pos = item.Position;

    // Errors in the pattern itself still propagate and fail the page; other matcher errors are
    // logged and end the page as if nothing more matched.
    auto search = [&](fw::Integer start) -> fw::Ref<fw::RegExMatch> {
        try {
            return re.Search(content, start);
        } catch (fw::RegExSearchPatternException&) {
            throw;
        } catch (fw::RegExException& e) {
            // A limit of the matcher: the rest of this page is not read.
            fw::DebugLog("Result pattern gave up on a page of " + item.Keyword +
                         " search engine: " + item.SearchEngineURL + ": " + e.Message());
            return fw::Ref<fw::RegExMatch>();
        }
    };

    fw::Ref<fw::RegExMatch> m = search(0);
    if (!m) fw::DebugLog("No items found for: " + item.Keyword + " search engine: " + item.SearchEngineURL);
    while (m) {
        scan.anyResult = true;
        ++scan.pos;
        // Group 1 is read as the URL and group 2 as the title.
        fw::String url = DecodeResultURL(m->SubExpressionString(1));
        fw::String title = m->SubExpressionString(2);
        // A title ending in "</url" makes the groups swap roles: its first LenB - 5 bytes become
        // the URL and the decoded group 1 becomes the title. Only the last match sets xmlForm.
        if (EndsWithCI(title, "</url")) {
            const fw::String newURL = fw::LeftB(title, fw::LenB(title) - 5);
            title = url;
            url = newURL;
            scan.xmlForm = true;
        } else {
            scan.xmlForm = false;
        }
        // A title starting with "<web:Url>" is swapped too; the title's bytes from MidB position
        // 10 on become the URL.
        if (StartsWithCI(title, "<web:Url>")) {
            const fw::String newURL = fw::MidB(title, 10);
            title = url;
            url = newURL;
        }
        // Tags are stripped before entities are decoded, so an encoded "<" in a title stays as
        // text.
        title = pluginkit::DecodingFromHTMLMBS(pluginkit::RemoveHTMLTagsMBS(title));
        const bool own = UrlIsOurs(url);
        // The sink returning false, as it does for a failed database insert, stops the page.
        if (!take(scan.pos, url, title, own)) break;
        const fw::Integer start = m->SubExpressionStartB(0);
        const fw::Integer length = m->SubExpressionLengthB(0);
        // An empty match moves on by one byte, or the same place would match forever.
        const fw::Integer next = start + std::max<fw::Integer>(length, 1);
        fw::Thread::YieldToNext();
        // A next start past the end of the content ends the scan.
        if (next > static_cast<fw::Integer>(content.size())) break;
        m = search(next);
    }
    return scan;
}

void RankCheck::ParsePage(const QKeywords& item) {
    const fw::Integer maxResults = MaxResults();
    const fw::String pattern = ResultPattern(item);
    // One compiled pattern per engine pattern for the whole check: pages of
    // several engines take turns, and compiling costs more than matching.
    std::unique_ptr<fw::RegEx>& re = m_resultPatterns[pattern.str()];
    if (!re) re = std::make_unique<fw::RegEx>();
    const PageScan scan = ScanPage(
        *re, pattern, item, [&](fw::Integer pos, const fw::String& url, const fw::String& title, bool own) {
            // Own results are always stored; other results only at positions up to Store_Results,
            // 5 by default.
            if (own || pos <= Preferences::IntegerValue("Store_Results", 5))
                return bool(
                    DBGlobals::MyDB->AddSearchResult(item, url, title, pos, CheckDate, own, lastDateChecked));
            return true;
        });
    fw::Integer pos = scan.pos;
    // With no match on the page, its remaining pages are deducted (Position 0 and MaxResults 50
    // deduct 5). The final deduct below then adds nothing, since pos equals Position.
    if (!scan.anyResult) {
        if (maxResults - pos > 0) Deduct((maxResults - pos) / 10.0);
    } else {
        // In XML form the engine is done when pos is not a multiple of MaxResults. Otherwise only
        // the first ten results decide: pos 7 ends the engine, while pos 10 or 23 do not, and such
        // items are followed until pos reaches MaxResults.
        const bool finished = scan.xmlForm ? (pos % maxResults != 0) : (std::min(pos, 10) % 10 != 0);
        if (finished) {
            // Done: pos jumps to MaxResults so the deduct below covers every remaining page;
            // Position 0, pos 7 and MaxResults 50 deduct 5.
            pos = maxResults;
        } else if (pos < maxResults) {
            // A follow-up item for the same keyword and engine starts at the position reached and
            // goes to the back of the queue, the end dispatch takes from next.
            auto next = std::make_shared<QKeywords>();
            next->Position = pos;
            next->URL = item.URL;
            next->Keyword = item.Keyword;
            next->SearchEngineURL = item.SearchEngineURL;
            next->urlId = item.urlId;
            next->keywordId = item.keywordId;
            next->seId = item.seId;
            keywordQueue.push_back(std::move(next));
            SetRandomTimerPeriod();
            ArmTimer();
        }
    }
    // Deducts the pages read for this item: Position 0 and pos 10 deduct 1.
    Deduct((pos - item.Position) / 10.0);
    ShowProgress();
}

// --- Site recognition ---

void RankCheck::SetRegexForCurrentURL() {
    bool badFormat = false;
    URLRegex = SitePattern::Build(UrlToCheck, Preferences::BooleanValue("Treat_WWW", true),
                                  Preferences::BooleanValue("Exact_URL_Match", false), badFormat);
    // A bad format only shows a message; CheckRankings then stops if the pattern came back empty.
    if (badFormat) fw::MsgBox("URL is not the proper format\r\rMake sure it starts with http://");
    // The cached site pattern is dropped so UrlIsOurs builds one from the new URLRegex.
    m_siteRegex.reset();
}

bool RankCheck::UrlIsOurs(const fw::String& resultURL) {
    const bool exact = Preferences::BooleanValue("Exact_URL_Match", false);
    // One compiled pattern serves every test of the check; the pattern does
    // not change while the check runs.
    if (!m_siteRegex || m_siteRegex->SearchPattern().str() != URLRegex.str()) {
        m_siteRegex = std::make_unique<fw::RegEx>();
        m_siteRegex->SearchPattern(URLRegex);
    }
    fw::Ref<fw::RegExMatch> m;
    try {
        m = m_siteRegex->Search(resultURL, 0);
    } catch (fw::RegExSearchPatternException& e) {
        // A broken site pattern is shown once per check, and every URL then counts as not ours.
        if (!m_siteErrorShown) fw::MsgBox(e.Message());
        m_siteErrorShown = true;
        return false;
    }
    if (!m) return false;
    // The match length and the exact-match preference go to SitePattern for the final decision.
    return SitePattern::IsOwnMatch(resultURL, fw::Len(m->SubExpressionString(0)), exact);
}
