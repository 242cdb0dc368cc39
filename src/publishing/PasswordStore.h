#pragma once
// PasswordStore: FTP passwords kept in the desktop's secret store (libsecret,
// Secret Service over D-Bus), keyed by server and login. When no Secret
// Service answers (headless, locked or absent keyring) the password is kept
// in memory until the program quits; nothing is ever written in the clear.
#include "framework/core/String.h"

#include <map>
#include <utility>

namespace PasswordStore {

// False switches the secret store off: memory only (tests, headless runs).
void UseSecretService(bool use);

void Store(const fw::String& server, const fw::String& login, const fw::String& password);
// "" when nothing is stored.
fw::String Lookup(const fw::String& server, const fw::String& login);
void Remove(const fw::String& server, const fw::String& login);

// True when the last Store or Lookup reached the secret store.
bool LastUsedSecretService();

} // namespace PasswordStore
