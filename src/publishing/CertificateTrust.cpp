/*
 * Keeps, for the life of the process, a map from host name to the set of certificate fingerprints
 * the user accepted, held in a function-local static. Fingerprints are normalised before they are
 * stored or compared. OfferTrust runs after a TLS failure and shows the peer's fingerprint. On Yes
 * it records that fingerprint and, through ApplyTo, passes every fingerprint trusted for the host
 * to the socket.
 */
#include "CertificateTrust.h"

#include "framework/core/MessageDialog.h"
#include "ftpkit/FTPSocket.h"

#include <cctype>
#include <map>
#include <set>

namespace CertificateTrust {

namespace {

std::map<std::string, std::set<std::string>>& Trusted() {
    static std::map<std::string, std::set<std::string>> trusted;
    return trusted;
}

std::string Normalised(const fw::String& fingerprint) {
    std::string out;
    // Keeps hex digits only, lowercased, so "AB:CD:01" and "abcd01" compare equal.
    for (char c : fingerprint.str())
        if (std::isxdigit(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(c));
    return out;
}

} // namespace

void Trust(const fw::String& host, const fw::String& sha256Fingerprint) {
    const std::string f = Normalised(sha256Fingerprint);
    // Text with no hex digits is ignored, and repeats collapse in the set.
    if (!f.empty()) Trusted()[host.str()].insert(f);
}

bool IsTrusted(const fw::String& host, const fw::String& sha256Fingerprint) {
    auto it = Trusted().find(host.str());
    return it != Trusted().end() && it->second.count(Normalised(sha256Fingerprint)) > 0;
}

void ApplyTo(ftpkit::FTPSocket& socket, const fw::String& host) {
    auto it = Trusted().find(host.str());
    if (it == Trusted().end()) return;
    for (const std::string& f : it->second)
        socket.TrustCertificate(fw::String(f));
}

bool OfferTrust(ftpkit::FTPSocket& socket, const fw::String& host, fw::Window* parent) {
    const fw::String reason = socket.LastTLSErrorText();
    const fw::String fingerprint = socket.PeerCertificateFingerprint();
    // Nothing is asked when there is no TLS error, no fingerprint, or a certificate already
    // trusted for this host.
    if (reason.empty() || fingerprint.empty() || IsTrusted(host, fingerprint)) return false;
    fw::MessageDialog d;
    d.Icon = fw::MessageDialog::Question;
    d.Message = "Trust this certificate until you quit?";
    d.Explanation = "The certificate of " + host + " was not accepted: " + reason +
                    ".\n\nSHA-256 fingerprint: " + fingerprint;
    d.ActionButton->Caption = "Yes";
    d.CancelButton->Caption = "No";
    d.CancelButton->Visible = true;
    // Any answer but Yes leaves the trust list unchanged and answers false.
    if (d.ShowModalWithin(parent) != d.ActionButton) return false;
    Trust(host, fingerprint);
    ApplyTo(socket, host);
    return true;
}

void Clear() {
    Trusted().clear();
}

} // namespace CertificateTrust
