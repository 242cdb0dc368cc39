#pragma once
// A locale whose decimal separator is a comma, for tests of number writers that
// must not follow the user's locale. The system's de_DE.UTF-8 when installed;
// otherwise it is compiled with localedef (its sources come with the `locales`
// package) into a temporary folder that LOCPATH names for this process.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

inline const char* kCommaLocale = "de_DE.UTF-8";

// Sets LC_NUMERIC to the comma locale and puts the previous one back on
// destruction. Ok() tells whether the locale is in force.
class CommaNumbers {
public:
    CommaNumbers() {
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        m_saved = old ? old : "C";
        if (!std::setlocale(LC_NUMERIC, kCommaLocale) && Compiled()) std::setlocale(LC_NUMERIC, kCommaLocale);
        const std::lconv* lc = std::localeconv();
        m_ok = lc && std::string(lc->decimal_point) == ",";
    }
    ~CommaNumbers() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }
    CommaNumbers(const CommaNumbers&) = delete;
    CommaNumbers& operator=(const CommaNumbers&) = delete;

    bool Ok() const { return m_ok; }

private:
    // Once per process; the folder goes when the process ends.
    static bool Compiled() {
        static const bool done = [] {
            static struct Folder {
                std::filesystem::path path;
                ~Folder() {
                    std::error_code ec;
                    if (!path.empty()) std::filesystem::remove_all(path, ec);
                }
            } folder;
            std::string tmpl = (std::filesystem::temp_directory_path() / "locale-XXXXXX").string();
            if (!mkdtemp(tmpl.data())) return false;
            folder.path = tmpl;
            const std::string target = (folder.path / kCommaLocale).string();
            // localedef exits non-zero for mere warnings: the written files decide.
            const std::string cmd = "localedef -c -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
            (void)std::system(cmd.c_str());
            if (!std::filesystem::exists(std::filesystem::path(target) / "LC_NUMERIC")) return false;
            setenv("LOCPATH", folder.path.c_str(), 1);
            return true;
        }();
        return done;
    }

    std::string m_saved;
    bool m_ok = false;
};

} // namespace testsupport
