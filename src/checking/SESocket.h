#pragma once
// SESocket: the query socket of a rank check. It serves one work item at a
// time: fills the engine's URL template, sends the GET with a connect time-out,
// follows redirects, hands a received page back in the item as UTF-8 and tells
// its owner what happened.
//
// Owner events: UpdateStatus(text) for the log; FinishedScan(item) for a page;
// Error(code) for a failed request (−2: no connection in time); NextItem when
// the socket is free again (InUse is already False). FinishedScan or Error
// comes before NextItem. Replies that carry no page (a status other than 200
// and 302, an empty 200, too many or unusable redirects) raise none of these;
// they end in ItemDropped(item) so that the owner can count the item as done.
#include "TimeOutSocket.h"

#include "database/QKeywords.h"

#include <memory>

class SESocket : public TimeOutSocket {
public:
    static constexpr fw::Integer kConnectTimedOut = -2;
    static constexpr int kMaxRedirects = 10;

    SESocket();
    ~SESocket() override;

    // Takes the item and starts its request. Only for a socket not in use.
    void GetNextItem(std::shared_ptr<QKeywords> item);

    fw::Boolean InUse = false;
    // Index in the owner's array of query sockets.
    fw::Integer Index = 0;

    // The item being served (kept after the socket becomes free).
    const std::shared_ptr<QKeywords>& MyQueueItem() const { return m_item; }

    std::function<void()> NextItem;
    std::function<void(const std::shared_ptr<QKeywords>& item)> FinishedScan;
    std::function<void(const fw::String& text)> UpdateStatus;
    // Error(code) is the base's slot `Error`.
    std::function<void(const std::shared_ptr<QKeywords>& item)> ItemDropped;

    // The engine's URL template with its placeholders filled: each token's
    // first occurrence only. The keyword is form-encoded.
    static fw::String FillTemplate(const fw::String& templ, const fw::String& keyword, fw::Integer position,
                                   fw::Integer maxResults);
    // "red shoes" -> "red+shoes"; every byte but letters, digits and "-._~" as %XX.
    static fw::String FormEncode(const fw::String& text);
    // The page converted to UTF-8 by the charset of its Content-Type value
    // (UTF-8 for an unknown name); an empty value keeps the bytes as they came.
    static fw::String PageText(const fw::String& contentType, const fw::String& content);

protected:
    void RaiseTimedOut() override;
    void RaiseConnected() override;
    void RaiseError(fw::Integer code) override;
    void Event_PageReceived(const fw::String& url, fw::Integer httpStatus, const fw::InternetHeaders& headers,
                            const fw::String& content) override;

private:
    void PageReceivedHandler(const fw::String& url, fw::Integer httpStatus,
                             const fw::InternetHeaders& headers, const fw::String& content);
    void RaiseUpdateStatus(const fw::String& text);
    void RaiseNextItem();
    void Drop();
    fw::Integer TimeoutMs() const;

    std::shared_ptr<QKeywords> m_item;
    fw::String SearchEngineName;
    fw::String KeywordName;
    int m_redirects = 0;
    fw::String m_requestURL; // the address of the request in progress
};
