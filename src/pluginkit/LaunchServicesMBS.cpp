#include "LaunchServicesMBS.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace pluginkit {

namespace {

// The value of `key` in the entry's main group; empty when absent.
std::string EntryValue(const QString& path, const char* key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&file);
    bool mainGroup = false;
    const QString prefix = QString::fromLatin1(key) + QLatin1Char('=');
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            mainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (mainGroup && line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().toStdString();
    }
    return {};
}

} // namespace

std::vector<std::string> SplitDesktopExec(const std::string& exec) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < exec.size()) {
                word += exec[++i];
            } else {
                word += c;
            }
            continue;
        }
        if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '"') {
            quoted = true;
        } else if (c == '%' && i + 1 < exec.size()) {
            // A field code stands for files or URLs handed over at launch:
            // none are, so it is left out; "%%" is a literal percent sign.
            if (exec[++i] == '%') word += '%';
        } else {
            word += c;
        }
    }
    if (inWord) words.push_back(word);
    // A word that was only a field code leaves nothing behind.
    std::vector<std::string> out;
    for (auto& w : words)
        if (!w.empty()) out.push_back(w);
    return out;
}

fw::FolderItem LaunchServicesFindApplicationForInfoMBS(const fw::String&, const fw::String& bundleID,
                                                       const fw::String&) {
    const QString id = QString::fromStdString(bundleID.str());
    // An identifier never holds a path.
    if (id.isEmpty() || id.contains(QLatin1Char('/'))) return fw::FolderItem();
    const QString entryName = id + QLatin1String(".desktop");
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QString path = dir + QLatin1Char('/') + entryName;
        if (!QFileInfo::exists(path)) continue;
        // The first entry found decides, as with the desktop's own look-up.
        if (EntryValue(path, "Hidden") == "true") return fw::FolderItem();
        const std::vector<std::string> words = SplitDesktopExec(EntryValue(path, "Exec"));
        if (words.empty()) return fw::FolderItem();
        QString program = QString::fromStdString(words.front());
        if (!program.contains(QLatin1Char('/'))) program = QStandardPaths::findExecutable(program);
        if (program.isEmpty()) return fw::FolderItem();
        return fw::FolderItem(fw::String(program.toStdString()));
    }
    return fw::FolderItem();
}

fw::Boolean LaunchApplicationMBS(const fw::FolderItem& application) {
    if (application.IsNull() || !application.Exists() || application.Directory()) return false;
    return QProcess::startDetached(QString::fromStdString(application.AbsolutePath().str()), {});
}

} // namespace pluginkit
