#pragma once
// Shared by the sibling-product tests: the offscreen application, bundle
// pictures from the source tree, a private application-data folder
// ($XDG_DATA_HOME) holding the sibling products' database files made here
// from their schemas, byte-for-byte snapshots of those files, a rank database
// installed as the application's, and recorders for what the windows hand to
// the application and the main window.
#include "../framework/gui/GuiTestSupport.h"
#include "common/TestWindows.h"

#include "app/MenuBar1.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/MessageDialog.h"
#include "framework/db/SQLiteDatabase.h"
#include "framework/gui/Application.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"
#include "siblings/SiblingHost.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace siblingtest {

using testkit::CloseAll;
using testkit::Flush;
using testkit::WaitFor;

// The Qt application and the application object with its menu bar (the
// document windows put themselves into its Window menu).
inline QApplication& EnsureApp() {
    QApplication& qapp = guitest::EnsureApp();
    static fw::Application* app = [] {
        auto* a = new fw::Application;
        a->MenuBar(MenuBar1::Instance());
        return a;
    }();
    (void)app;
    return qapp;
}

inline ::testing::Environment* const kBundle = ::testing::AddGlobalTestEnvironment(new testkit::SourceBundle);

// A JPEG picture of w x h as Base64 text (a two-colour pattern).
inline std::string JpegBase64(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QPainter p(&image);
    p.fillRect(w / 4, h / 4, w / 2, h / 2, QColor(240, 200, 40));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toBase64().toStdString();
}

// Runs the statements on a new database file (made when missing).
inline void MakeDatabase(const std::string& path, const std::string& sql) {
    fw::SQLiteDatabase db{fw::String(path)};
    ASSERT_TRUE(db.CreateDatabaseFile()) << db.ErrorMessage().str();
    db.SQLExecute(fw::String(sql));
    ASSERT_FALSE(db.Error()) << db.ErrorMessage().str();
    db.Commit();
    db.Close();
}

inline std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// The domain product's file: four groups (two with equal sortOrder, an empty
// smart group), five domains, memberships and option pairs.
inline std::string SiteloreSchema() {
    return "CREATE TABLE groups (groupid INTEGER PRIMARY KEY, groupName TEXT, groupSql TEXT, sortOrder "
           "INTEGER);"
           "CREATE TABLE groupRelations (domainId INTEGER, groupId INTEGER);"
           "CREATE TABLE domains (domainId INTEGER PRIMARY KEY, domainName TEXT, Created TEXT, "
           "currentPageRank TEXT, currentAlexaRank INTEGER, totalTags INTEGER, totalLinks INTEGER, "
           "diggStories INTEGER, blogRank INTEGER, thumbnail TEXT, pageDescription TEXT);"
           "CREATE TABLE options (key TEXT, keyvalue TEXT);";
}

inline std::string SiteloreRows(const std::string& thumbnail) {
    return "INSERT INTO groups VALUES (1, 'Clients', '', 2), "
           "(2, 'Dot com', 'SELECT * FROM domains WHERE domainName LIKE ''%.com''', 1), "
           "(3, 'Parked', NULL, 2), (4, 'Nothing', 'SELECT * FROM domains WHERE 0', 3);"
           "INSERT INTO domains VALUES "
           "(1, 'example.com', '2008-03-04 10:00:00', '6', 1234567, 0, 2353, 0, 0, " +
           Quote(thumbnail) +
           ", 'Example pages'),"
           "(2, 'WIDGETS.ORG', 'no date', 'n/a', 'many', 'x', 12, 0, 0, '', ''),"
           "(3, 'shopexample.net', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '%%%not base64', 'Shop'),"
           "(4, 'myXsite.info', '2001-01-01', '1', 5, 6, 7, 0, 0, NULL, 'Underscore'),"
           "(5, 'o''brien.ie', '2002-02-02', '2', 8, 9, 10, 0, 0, NULL, 'Quoted');"
           "INSERT INTO groupRelations VALUES (1, 1), (4, 1), (5, 3);"
           "INSERT INTO options VALUES ('version', '1.6'), ('owner', 'it''s me');";
}

// The keyword product's file: three addresses, keywords marked 0 and 1.
inline std::string LexmintSchemaAndRows() {
    return "CREATE TABLE urls (id INTEGER PRIMARY KEY, url TEXT);"
           "CREATE TABLE suggested (id INTEGER PRIMARY KEY, keyword TEXT, urlid INTEGER, export INTEGER);"
           "CREATE TABLE options (key TEXT, keyvalue TEXT);"
           "INSERT INTO urls VALUES (10, 'http://lex-one.example'), (20, 'http://lex-two.example'), "
           "(30, 'http://lex-empty.example');"
           "INSERT INTO suggested VALUES "
           "(1, 'blue widgets', 10, 1), (2, 'Blue Widgets', 10, 1), (3, 'bob''s widgets', 10, 1), "
           "(4, 'not exported', 10, 0), (5, ' blue widgets', 10, 1), "
           "(6, 'blue widgets', 20, 1), (7, 'green widgets', 20, 1), (8, 'skipped', 30, 0);"
           "INSERT INTO options VALUES ('version', '1.0');";
}

// The exact state of a file: its bytes and modification time, and the names
// in its folder (no journal left behind).
struct FileSnapshot {
    std::string bytes;
    std::filesystem::file_time_type time;
    std::vector<std::string> folder;

    static FileSnapshot Of(const std::string& path) {
        FileSnapshot s;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        s.bytes = all.str();
        s.time = std::filesystem::last_write_time(path);
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
            s.folder.push_back(e.path().filename().string());
        std::sort(s.folder.begin(), s.folder.end());
        return s;
    }
    bool operator==(const FileSnapshot&) const = default;
};

// A private application-data folder for the life of the object, with the
// sibling products' folders in it when asked for.
struct DataHome {
    QTemporaryDir dir;
    QByteArray previous = qgetenv("XDG_DATA_HOME");

    DataHome() {
        EnsureApp();
        qputenv("XDG_DATA_HOME", Path().c_str());
    }
    ~DataHome() {
        CloseAll();
        qputenv("XDG_DATA_HOME", previous);
    }
    std::string Path() const { return dir.path().toStdString(); }
    std::string SitelorePath() const { return Path() + "/Sitelore/Sitelore Database"; }
    std::string LexmintPath() const { return Path() + "/Zederevi/Zederevi"; }

    std::string MakeSitelore(const std::string& thumbnail = JpegBase64(64, 48)) {
        QDir().mkpath(QString::fromStdString(Path() + "/Sitelore"));
        MakeDatabase(SitelorePath(), SiteloreSchema() + SiteloreRows(thumbnail));
        return SitelorePath();
    }
    std::string MakeLexmint() {
        QDir().mkpath(QString::fromStdString(Path() + "/Zederevi"));
        MakeDatabase(LexmintPath(), LexmintSchemaAndRows());
        return LexmintPath();
    }
    // Writes raw bytes as the file (not a database, truncated, empty...).
    static void WriteFile(const std::string& path, const std::string& bytes) {
        QDir().mkpath(QString::fromStdString(std::filesystem::path(path).parent_path().string()));
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Points XDG_DATA_HOME at a folder that does not exist.
    void RemoveDataFolder() { qputenv("XDG_DATA_HOME", (Path() + "/missing").c_str()); }
};

// A fresh rank database as DBGlobals::MyDB for the life of the object.
struct RankDatabase {
    QTemporaryDir dir;
    std::shared_ptr<RankDB> db = std::make_shared<RankDB>();

    RankDatabase() {
        EnsureApp();
        db->NewDB("Siblings", fw::FolderItem(fw::String(dir.path().toStdString())));
        db->SQLExecute("DELETE FROM urls");
        db->SQLExecute("DELETE FROM keywords");
        db->CommitDB();
        DBGlobals::MyDB = db;
    }
    ~RankDatabase() {
        CloseAll();
        DBGlobals::MyDB.reset();
    }
    std::vector<std::string> Rows(const char* sql) {
        std::vector<std::string> rows;
        auto rs = db->SQLSelect(sql);
        if (!rs) return {"query failed"};
        for (; !rs->EOF_(); rs->MoveNext()) {
            std::string row;
            for (int c = 1; c <= rs->FieldCount(); ++c) {
                if (c > 1) row += "|";
                row += rs->IdxField(c).StringValue().str();
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// Records what the sibling windows hand to the application and main window.
struct HostRecorder {
    std::vector<std::pair<std::string, std::string>> shown; // url, message
    std::vector<std::string> added;
    MegaListbox* siteList = nullptr;
    std::function<fw::Boolean(const fw::String&)> addURL;

    HostRecorder() {
        auto& s = SiblingHost::Current();
        s.ShowInWeb = [this](const fw::String& url, const fw::String& message) {
            shown.emplace_back(url.str(), message.str());
        };
        s.AddURL = [this](const fw::String& url) {
            added.push_back(url.str());
            return addURL ? addURL(url) : true;
        };
        s.WebSiteList = [this] { return siteList; };
    }
    ~HostRecorder() { SiblingHost::Current() = SiblingHost::Services(); }
};

} // namespace siblingtest
