#pragma once
// CertificateTrust: server certificates the user chose to trust, by host and
// SHA-256 fingerprint, for as long as the program runs. Nothing is stored.
#include "framework/core/String.h"

namespace fw {
class Window;
}
namespace ftpkit {
class FTPSocket;
}

namespace CertificateTrust {

void Trust(const fw::String& host, const fw::String& sha256Fingerprint);
bool IsTrusted(const fw::String& host, const fw::String& sha256Fingerprint);
// Lets `socket` accept every certificate trusted for `host`.
void ApplyTo(ftpkit::FTPSocket& socket, const fw::String& host);
// After a failed login: when the server's certificate was refused, asks
// "Trust this certificate until you quit?" and trusts it on Yes. Answers True
// when the certificate is trusted now (the login may be tried again).
bool OfferTrust(ftpkit::FTPSocket& socket, const fw::String& host, fw::Window* parent);
// Forgets every certificate (tests).
void Clear();

} // namespace CertificateTrust
