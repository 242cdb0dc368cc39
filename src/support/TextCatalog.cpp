/*
 * Looks up translated texts in one in-memory catalogue held in a function-local State. The first
 * GetLocalizedString after start-up or Reset picks the catalogue from the bundle's Localizations
 * folder by the system's UI languages; Use replaces that choice with an explicit file, and Reset
 * makes the next lookup choose again. Files are read whole and parsed by
 * macos::ParseStringsCatalogue, and FormatEntry writes lines in the matching escaped form.
 */
#include "TextCatalog.h"

#include "platform/corefoundation/CFBundle.h"
#include "platform/corefoundation/CoreFoundation.h"

#include "macos/StringsCatalogue.h"

#include <QLocale>
#include <QStringList>

#include <fstream>
#include <optional>
#include <sstream>

namespace {

struct State {
    // chosen stays true even when no catalogue was found, so a failed choice is not retried on
    // every lookup.
    bool chosen = false;
    TextCatalog::Entries entries;
};

State& Current() {
    static State s;
    return s;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as no catalogue; an empty file still loads, as an empty
    // catalogue.
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool LoadCatalogue(const std::string& folder, const std::string& language, TextCatalog::Entries& out) {
    // An empty language means English only: nothing is read and the entries stay as they are.
    if (folder.empty() || language.empty()) return false;
    auto text = ReadFile(folder + "/" + language + ".strings");
    if (!text) return false;
    // out is replaced only after a successful read, so a failed attempt leaves earlier entries
    // untouched.
    out = TextCatalog::Parse(*text);
    return true;
}

// The first of the user's interface languages that has a catalogue: "de-AT"
// tries "de_AT" and then "de".
void ChooseFromBundle(State& s) {
    // Cleared first, so finding no language at all leaves English only.
    s.entries.clear();
    CFBundle bundle;
    // Retained for the wrapper's release, as MainBundle does in Resources.
    CoreFoundation::Retain(bundle.Handle());
    fw::FolderItem resources = bundle.GetResourceFolder();
    if (resources.IsNull()) return;
    std::string folder = resources.AbsolutePath().str() + "/Localizations";
    for (const QString& ui : QLocale::system().uiLanguages()) {
        QString name = ui;
        name.replace('-', '_');
        if (LoadCatalogue(folder, name.toStdString(), s.entries)) return;
        // A name without "_" answers itself here, so a plain "en" is tried twice.
        if (LoadCatalogue(folder, name.section('_', 0, 0).toStdString(), s.entries)) return;
    }
}

} // namespace

fw::String TextCatalog::GetLocalizedString(const fw::String& key, const fw::String& englishDefault) {
    State& s = Current();
    // The bundle and locale are consulted only when a text is first needed.
    if (!s.chosen) {
        s.chosen = true;
        ChooseFromBundle(s);
    }
    auto it = s.entries.find(key.str());
    // A missing key answers the caller's English text unchanged.
    return it == s.entries.end() ? englishDefault : fw::String(it->second);
}

void TextCatalog::Use(const fw::String& folder, const fw::String& language) {
    State& s = Current();
    s.chosen = true;
    // Cleared even when the new file cannot be loaded, which leaves English only.
    s.entries.clear();
    LoadCatalogue(folder.str(), language.str(), s.entries);
}

void TextCatalog::Reset() {
    Current().chosen = false;
    Current().entries.clear();
}

TextCatalog::Entries TextCatalog::Parse(const std::string& text) {
    return macos::ParseStringsCatalogue(text);
}

std::string TextCatalog::FormatEntry(const std::string& key, const std::string& text) {
    // Only the double quote, backslash, CR, LF and tab are escaped; every other byte, UTF-8
    // sequences included, is copied as is.
    auto quote = [](const std::string& v) {
        std::string q = "\"";
        for (char c : v) {
            switch (c) {
            case '"':
                q += "\\\"";
                break;
            case '\\':
                q += "\\\\";
                break;
            case '\r':
                q += "\\r";
                break;
            case '\n':
                q += "\\n";
                break;
            case '\t':
                q += "\\t";
                break;
            default:
                q += c;
                break;
            }
        }
        return q + "\"";
    };
    return quote(key) + " = " + quote(text) + ";\n";
}
