// Fuzz target: property lists and the main bundle's information. The same
// bytes are read as an XML property list, as a strings catalogue in the
// bundle's resources and as a version text:
// - a property list gives one object or one error text, never both, and
//   releasing what was made leaves no object behind;
// - every entry of a catalogue is what the bundle answers for its key, and
//   writing the entries out again reads back to the same catalogue;
// - a version number is 0 or well formed.
#include "FuzzCheck.h"
#include "macos/CFRegistry.h"
#include "macos/CoreFoundation.h"
#include "macos/StringsCatalogue.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace macos;

size_t LiveObjects() {
    return cfdetail::Objects().objects.size();
}

void CheckPropertyList(const std::string& bytes) {
    const size_t before = LiveObjects();
    CFDataRef data = CFDataCreate(0, reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<CFIndex>(bytes.size()));
    CFStringRef error = 0;
    CFTypeRef list = CFPropertyListCreateFromXMLData(0, data, 0, &error);
    FUZZ_CHECK((list == 0) != (error == 0));
    if (list) {
        // The Booleans are shared constants; anything else is the caller's alone.
        FUZZ_CHECK(CFGetTypeID(list) == kCFBooleanTypeID || CFGetRetainCount(list) == 1);
        FUZZ_CHECK(CFEqual(list, list));
        CFHash(list);
        CFStringRef description = CFCopyDescription(list);
        FUZZ_CHECK(description != 0);
        CFRelease(description);
    } else {
        FUZZ_CHECK(CFGetTypeID(error) == kCFStringTypeID && CFStringGetLength(error) > 0);
    }
    CFRelease(list);
    CFRelease(error);
    CFRelease(data);
    FUZZ_CHECK(LiveObjects() == before);
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
        case '\\':
            out += '\\';
            out += c;
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

std::u16string Units(CFStringRef s) {
    std::u16string units(static_cast<size_t>(CFStringGetLength(s)), u'\0');
    CFStringGetCharacters(s, 0, static_cast<CFIndex>(units.size()), units.data());
    return units;
}

CFStringRef NewCFString(const std::string& text) {
    const std::u16string units = ToUTF16(fw::String(text));
    return CFStringCreateWithCharacters(0, units.data(), static_cast<CFIndex>(units.size()));
}

void CheckCatalogue(const std::string& bytes) {
    // The bundle's resources folder, removed when the program ends.
    static const struct Scratch {
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("rankvane-plist-fuzz-" + std::to_string(getpid()));
        Scratch() {
            std::filesystem::create_directories(folder / "Localizations");
            SetMainBundleResourcesFolder(fw::String(folder.string()));
        }
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } scratch;
    const std::filesystem::path& folder = scratch.folder;
    std::ofstream(folder / "Localizations" / "Fuzz.strings", std::ios::binary | std::ios::trunc) << bytes;

    const StringsCatalogue entries = ParseStringsCatalogue(bytes);
    std::string written;
    for (const auto& [key, value] : entries)
        written += Quoted(key) + " = " + Quoted(value) + ";\n";
    FUZZ_CHECK(ParseStringsCatalogue(written) == entries);

    // The bundle answers from the file; a few entries are enough.
    CFStringRef table = NewCFString("Fuzz");
    int asked = 0;
    for (const auto& [key, value] : entries) {
        // A key that is not UTF-8 cannot be asked for by a Core Foundation string.
        if (FromUTF16(ToUTF16(fw::String(key))).str() != key) continue;
        if (++asked > 4) break;
        CFStringRef k = NewCFString(key);
        CFStringRef answer = CFBundleCopyLocalizedString(CFBundleGetMainBundle(), k, 0, table);
        FUZZ_CHECK(answer != 0);
        FUZZ_CHECK(Units(answer) == ToUTF16(fw::String(value)));
        CFRelease(answer);
        CFRelease(k);
    }
    CFRelease(table);
}

void CheckVersion(const std::string& bytes) {
    const fw::UInt32 v = VersionNumberOf(bytes.substr(0, 64));
    if (v == 0) return;
    FUZZ_CHECK((v >> 28) <= 9 && ((v >> 24) & 0xF) <= 9);
    const fw::UInt32 stage = (v >> 8) & 0xFF;
    FUZZ_CHECK(stage == 0x20 || stage == 0x40 || stage == 0x60 || stage == 0x80);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // The shared constants live for the program; make them before counting.
    static const bool constants = (cfdetail::BooleanConstant(true), cfdetail::BooleanConstant(false), true);
    (void)constants;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckPropertyList(bytes);
    CheckCatalogue(bytes);
    CheckVersion(bytes);
    return 0;
}
