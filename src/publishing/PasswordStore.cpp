/*
 * Keeps FTP passwords per (server, login) pair, trying libsecret first and falling back to a map
 * that lives as long as the process. Lookup checks the map before the secret store. A successful
 * secret-store write erases the map entry, so a later lookup reaches the service.
 */
#include "PasswordStore.h"

#include <libsecret/secret.h>

namespace PasswordStore {

namespace {

const SecretSchema* Schema() {
    // Server and login are the two attributes that every store, lookup and clear call passes; the
    // attribute list ends with a null name, as libsecret requires.
    static const SecretSchema schema = {"example.brannic.Rankvane.FTPAccount",
                                        SECRET_SCHEMA_NONE,
                                        {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"login", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// g_use gates every secret-service call; g_lastUsed is reset by each Store and Lookup and set only
// when the service call succeeded.
bool g_use = true;
bool g_lastUsed = false;
std::map<std::pair<std::string, std::string>, std::string>& Memory() {
    static std::map<std::pair<std::string, std::string>, std::string> m;
    return m;
}

} // namespace

void UseSecretService(bool use) {
    g_use = use;
}

bool LastUsedSecretService() {
    return g_lastUsed;
}

void Store(const fw::String& server, const fw::String& login, const fw::String& password) {
    g_lastUsed = false;
    const auto key = std::make_pair(server.str(), login.str());
    // An empty password removes the pair from memory and, when enabled, from the secret store;
    // g_lastUsed stays false.
    if (password.empty()) return Remove(server, login);
    if (g_use) {
        GError* error = nullptr;
        const std::string label = "FTP password for " + login.str() + "@" + server.str();
        const gboolean ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                       password.c_str(), nullptr, &error, "server",
                                                       server.c_str(), "login", login.c_str(), nullptr);
        // The error is freed without being reported, and a failed store falls through to the
        // memory map below.
        if (error) g_error_free(error);
        if (ok) {
            g_lastUsed = true;
            Memory().erase(key);
            return;
        }
    }
    Memory()[key] = password.str();
}

fw::String Lookup(const fw::String& server, const fw::String& login) {
    g_lastUsed = false;
    const auto key = std::make_pair(server.str(), login.str());
    auto it = Memory().find(key);
    // A memory entry wins over the secret store, so a password kept while the service failed is
    // still found.
    if (it != Memory().end()) return fw::String(it->second);
    if (!g_use) return fw::String();
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, &error, "server", server.c_str(), "login",
                                               login.c_str(), nullptr);
    // A service error reads as nothing stored and leaves g_lastUsed false.
    if (error) {
        g_error_free(error);
        return fw::String();
    }
    // The service answered, so this counts as reaching it even when no password matched.
    g_lastUsed = true;
    if (!found) return fw::String();
    fw::String out(found);
    // The string belongs to libsecret and is released with its own free function after it is
    // copied.
    secret_password_free(found);
    return out;
}

void Remove(const fw::String& server, const fw::String& login) {
    Memory().erase(std::make_pair(server.str(), login.str()));
    if (!g_use) return;
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "server", server.c_str(), "login", login.c_str(),
                               nullptr);
    if (error) g_error_free(error);
}

} // namespace PasswordStore
