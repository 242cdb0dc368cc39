#pragma once
// A rank database in a temporary folder that records what it does: the steps
// it runs, the queries it sends, its beeps; with a settable running version.
#include "database/RankDB.h"

#include "framework/core/MessageDialog.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

class TestRankDB : public RankDB {
public:
    using RankDB::SQLSelect;
    std::string version = "2.0.1";
    std::vector<std::string> steps;
    std::vector<std::string> queries;
    int beeps = 0;
    bool onlyFirstStep = false; // a new file gets V1InsertSearchEngines alone

    ~TestRankDB() override { EndOfLife(); }

    fw::Ref<fw::RecordSet> SQLSelect(const fw::String& sql) override {
        queries.push_back(sql.str());
        return RankDB::SQLSelect(sql);
    }
    void CallV16Columns() { V16Columns(); }
    void CallVersion17Update() { Version17Update(); }

protected:
    fw::String RunningVersion() const override { return fw::String(version); }
    void SoundBeep() override { ++beeps; }
    void AddAllTablesForNewVersions() override {
        if (onlyFirstStep) return V1InsertSearchEngines();
        RankDB::AddAllTablesForNewVersions();
    }
#define RV_LOG_STEP(Name)                                                                                    \
    void Name() override {                                                                                   \
        steps.push_back(#Name);                                                                              \
        RankDB::Name();                                                                                      \
    }
    RV_LOG_STEP(V1InsertSearchEngines)
    RV_LOG_STEP(V11InsertSearchEngines)
    RV_LOG_STEP(V16Columns)
    RV_LOG_STEP(Version17Update)
    RV_LOG_STEP(Version18Updates)
    RV_LOG_STEP(Version181Updates)
    RV_LOG_STEP(Version19Insert)
    RV_LOG_STEP(Version20Update)
#undef RV_LOG_STEP
};

// Temporary folder plus a recorder for message boxes.
struct DBFolder {
    QTemporaryDir dir;
    fw::ScriptedDialogs::Scope dialogs;
    fw::FolderItem Folder() const { return fw::FolderItem(fw::String(dir.path().toStdString())); }
    fw::FolderItem File(const char* name = "Dari Vedudoz") const { return Folder().Child(name); }
    std::vector<std::string> Messages() {
        std::vector<std::string> m;
        for (const auto& s : dialogs->shown)
            m.push_back(s.Main.str() + "|" + s.Informative.str());
        return m;
    }
};

// Runs one query on a separate read-only connection and answers its rows as
// texts joined with "|".
inline std::vector<std::string> Rows(const fw::FolderItem& file, const char* sql) {
    fw::SQLiteDatabase db(fw::String(file.Path()));
    std::vector<std::string> rows;
    if (!db.OpenReadOnly()) return {"open failed: " + db.ErrorMessage().str()};
    auto rs = db.SQLSelect(sql);
    if (!rs) return {"query failed: " + db.ErrorMessage().str()};
    for (; !rs->EOF_(); rs->MoveNext()) {
        std::string row;
        for (int c = 1; c <= rs->FieldCount(); ++c) {
            if (c > 1) row += "|";
            row += rs->IdxField(c).IsNull() ? "NULL" : rs->IdxField(c).StringValue().str();
        }
        rows.push_back(row);
    }
    return rows;
}
