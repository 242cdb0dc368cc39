#pragma once
// MacPADVersionCheckSocket: asks the maker's web service for the version
// descriptor (a property list read by text search), keeps the newest version,
// release notes, product page and download addresses, compares the newest
// version with the running one and ends every check with one Finished(code):
//   0 no new version, 1 an argument missing, 2 socket error (also a connect
//   time-out, -2, and a connection dropped before any reply, 102), 3 404 or
//   not XML, 4 descriptor without a readable version, 5 new version found.
// Addresses other than https, or http to a loopback host, are refused as
// socket error 101 without connecting; replies are capped at 1 MiB.
#include "checking/TimeOutSocket.h"

#include <string>
#include <vector>

class MacPADVersionCheckSocket : public TimeOutSocket {
public:
    MacPADVersionCheckSocket();

    std::function<void(fw::Integer code)> Finished;

    void CheckVersion(const fw::String& url, const fw::String& currentVersion);

    fw::String ErrorMessage() const { return pErrorMessage; }
    fw::String ReleaseNotes() const { return pReleaseNotes; }
    fw::String NewVersion() const { return pNewVersion; }
    fw::String ProductPageURL() const { return pProductPageURL; }
    fw::String DownloadURL(fw::Integer index) const;
    fw::Integer DownloadURLCount() const { return static_cast<fw::Integer>(pDownloadURLs.size()); }

    // Version ordering: parts are runs of digits, runs of other characters and
    // single periods. Classes: 1 number, 2 text, 3 period.
    static void splitVersion(const fw::String& version, std::vector<fw::String>& parts);
    static fw::Integer getCharType(const fw::String& part);

    // The time-out's code in the "Socket error" result.
    static constexpr fw::Integer kTimedOutCode = -2;
    static constexpr fw::Integer kConnectTimeOutMs = 3000;

protected:
    // True when version a is newer than version b.
    static fw::Boolean compareVersion(const fw::String& a, const fw::String& b);
    static fw::String translateEntities(const fw::String& text);
    void returnError(fw::Integer code, const fw::String& message);

    // Reads a reply (status and body) into the fields above; answers the
    // result code and sets `message` to its text.
    fw::Integer ReadReply(fw::Integer httpStatus, const fw::String& content, fw::String& message);

    void Event_PageReceived(const fw::String& url, fw::Integer httpStatus, const fw::InternetHeaders& headers,
                            const fw::String& content) override;
    void Event_DownloadComplete(const fw::String&, fw::Integer, const fw::InternetHeaders&,
                                const fw::FolderItem&) override {}
    fw::Boolean Event_SendProgress(fw::Int64, fw::Int64) override { return false; }
    void RaiseTimedOut() override;
    void RaiseError(fw::Integer code) override;

    // Raises Finished; a subclass that handles it overrides this.
    virtual void Event_Finished(fw::Integer code);

    fw::String pNewVersion;
    fw::String pCurrentVersion;
    fw::String pReleaseNotes;
    fw::String pErrorMessage;
    fw::String pProductPageURL;
    std::vector<fw::String> pDownloadURLs;

private:
    bool m_running = false;
};
