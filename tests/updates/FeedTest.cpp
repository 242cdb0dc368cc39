/*
 * Tests the parser that reads the search-engine definitions feed and writes its items into the
 * links database. Item base64-encodes the address and parse code of one entry, and Feed wraps
 * entries in a versioned root. Each test gets a fresh database in a temporary folder. The parser's
 * Start and Progress callbacks append to events, and GetSEType gives the engine kind stored items
 * must have. Tests cover refusals, case-insensitive reading, updating by name versus inserting,
 * rolling back the whole feed on failure, and leaving a caller's open transaction alone.
 */
#include "updates/SEXMLParser.h"
#include "updates/XMLUpdaterStrings.h"

#include "checking/CheckTestSupport.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"

#include "framework/core/Base64.h"
#include "framework/core/MessageDialog.h"
#include "framework/db/SQLiteDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string B64(const std::string& bytes) {
    return fw::EncodeBase64(fw::String(bytes)).str();
}

std::string Item(const std::string& name, const std::string& url, const std::string& code,
                 const std::string& country = "US", const std::string& type = "keyword") {
    return "<item><name>" + name + "</name><url>" + B64(url) + "</url><parsecode>" + B64(code) +
           "</parsecode><country>" + country + "</country><type>" + type + "</type></item>";
}

std::string Feed(const std::string& items, const std::string& version = "1.1") {
    return "<?xml version=\"1.0\"?>\n<searchengines version=\"" + version + "\">\n" + items +
           "\n</searchengines>";
}

class FeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        checktest::EnsureApp();
        DBGlobals::MyDB = std::make_shared<RankDB>();
        DBGlobals::MyDB->NewDB("Dari Vedudoz", fw::FolderItem(fw::String(dir.path().toStdString())));
        parser.GetSEType = [] { return fw::String("keyword"); };
        // Start receives the last item index: 2 items give "start 1" and 7 give "start 6".
        // Progress then receives each index written, starting at 0.
        parser.Start = [this](fw::Integer last) { events.push_back("start " + std::to_string(last)); };
        parser.Progress = [this](fw::Integer i) { events.push_back(std::to_string(i)); };
    }
    void TearDown() override { DBGlobals::MyDB.reset(); }
    std::vector<std::string> Rows(const std::string& sql) {
        std::vector<std::string> rows;
        auto rs = DBGlobals::MyDB->LinksDb->SQLSelect(fw::String(sql));
        for (; rs && !rs->EOF_(); rs->MoveNext()) {
            std::string row;
            for (int c = 1; c <= rs->FieldCount(); ++c)
                row += (c > 1 ? "|" : "") + rs->IdxField(c).StringValue().str();
            rows.push_back(row);
        }
        return rows;
    }
    std::string Engine(const std::string& name) {
        // The name goes into the SQL as is, so callers here pass names without single quotes.
        auto r = Rows("SELECT id,country,url,parsecode FROM searchengines WHERE name='" + name + "'");
        // "-" stands for no such engine.
        return r.empty() ? "-" : r[0];
    }
    int Count() { return std::stoi(Rows("SELECT count(*) FROM searchengines")[0]); }
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& s : dialogs->shown)
            out.push_back(s.Main.str() + "|" + s.Informative.str());
        return out;
    }

    QTemporaryDir dir;
    fw::ScriptedDialogs::Scope dialogs;
    SEXMLParser parser;
    std::vector<std::string> events;
};

} // namespace

TEST_F(FeedTest, ReadingRefusalsAndErrors) {
    const std::string tooOld = XMLUpdaterStrings::kXMLDialogVersionTooOld().str();
    struct Case {
        const char* what;
        std::string text;
        // A value of "was" means the parser left ErrorMessage unchanged.
        std::string error; // ErrorMessage afterwards; the parser's is "was" beforehand
    };
    // Neither "1.10" nor "1.2" nor a missing version is accepted; all three report the too-old
    // message.
    const Case cases[] = {
        {"1.10", Feed("", "1.10"), tooOld},
        {"1.2", Feed("", "1.2"), tooOld},
        {"missing version", "<searchengines/>", tooOld},
        {"error root, last message",
         "<error><message>first</message><Message>Try later &lt;3</Message></error>", "Try later <3"},
        {"error root without message", "<error/>", "was"},
        {"other root", "<html><body/></html>", "was"},
        {"over the size cap", Feed("") + std::string(1024 * 1024, ' '),
         "The definitions feed is larger than 1 MiB."},
    };
    // None of the refusals may touch the table or show a dialog.
    const int before = Count();
    for (const Case& c : cases) {
        SEXMLParser p;
        p.ErrorMessage = "was";
        EXPECT_FALSE(p.ParseXML(fw::String(c.text))) << c.what;
        EXPECT_EQ(p.ErrorMessage.str(), c.error) << c.what;
        EXPECT_TRUE(p.Items.empty()) << c.what;
    }
    EXPECT_EQ(Count(), before);
    EXPECT_TRUE(Shown().empty());

    // Not XML, or XML with entity tricks: the reader's message with its line.
    const std::string laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
        "<searchengines version=\"1.1\"><item><name>&c;</name><type>keyword</type></item>"
        "</searchengines>";
    // One document nests entity definitions; the other declares an entity pointing at a local
    // file.
    const std::string external =
        "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<searchengines version=\"1.1\"><item><name>&x;</name><type>keyword</type></item>"
        "</searchengines>";
    for (const std::string& text :
         {std::string("Service unavailable"), std::string("\x01\xff\x00", 3), laughs, external}) {
        SEXMLParser p;
        const bool ok = p.ParseXML(fw::String(text));
        // For these two, the return value is not checked, only that no item name holds expanded
        // text.
        if (text == laughs || text == external) {
            // Entities are never expanded: the name stays without their text.
            for (auto& item : p.Items)
                EXPECT_EQ(item.Name.str().find("aaaa"), std::string::npos);
            for (auto& item : p.Items)
                EXPECT_EQ(item.Name.str().find("root:"), std::string::npos);
            (void)ok;
        } else {
            EXPECT_FALSE(ok);
        }
    }
    // The non-XML inputs show a dialog, and the first one carries the reader's line number.
    ASSERT_GE(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("Line: "), std::string::npos) << Shown()[0];
}

TEST_F(FeedTest, ItemsReadByNameInAnyCase) {
    // Mixed-case element names are read; the comment and unknown elements are skipped. A second
    // name element replaces the first, and the empty trailing item still counts.
    const std::string text = "<SearchEngines version=\"1.1\"><!-- note --><other/>"
                             "<Item><NAME> Spaced</NAME><name>Second</name><URL>" +
                             B64("http://e.example/?q=[^0]") +
                             "</URL><country></country><extra>x</extra></Item>"
                             "<item/></SearchEngines>";
    // With this kind, no item matches, yet items are still collected into Items.
    parser.GetSEType = [] { return fw::String("none"); };
    ASSERT_TRUE(parser.ParseXML(fw::String(text)));
    ASSERT_EQ(parser.Items.size(), 2u);
    EXPECT_EQ(parser.Items[0].Name.str(), "Second");
    EXPECT_EQ(parser.Items[0].URL.str(), "http://e.example/?q=[^0]");
    EXPECT_EQ(parser.Items[0].Country.str(), "");
    EXPECT_EQ(parser.Items[1].Name.str(), "");
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "0", "1"}));
    // A second run starts from empty lists.
    ASSERT_TRUE(parser.ParseXML(fw::String(Feed(""))));
    EXPECT_TRUE(parser.Items.empty());
}

TEST_F(FeedTest, ApplyingUpdatesByNameInsertsTheRestAndKeepsIds) {
    // The first existing engine is named in the feed, so it must be updated, not duplicated.
    const auto existing = Rows("SELECT id,name FROM searchengines ORDER BY id LIMIT 1");
    ASSERT_EQ(existing.size(), 1u);
    const std::string id = existing[0].substr(0, existing[0].find('|'));
    const std::string name = existing[0].substr(existing[0].find('|') + 1);
    const int before = Count();
    // A quote, a four-byte character, % and _ test quoting in the stored SQL.
    const std::string quoted = "O'Brien \xF0\x9F\x98\x80 100%_off";
    const std::string items =
        Item(name, "https://new.example/?q=[^0]", "<a href=\"(.*?)\"", "GB") + Item("Fresh", "u1", "p1") +
        Item("Fresh", "u2", "p2") + Item("fresh", "u3", "p3") + Item("Other kind", "u", "p", "US", "image") +
        Item("No kind", "u", "p", "US", "") + Item(quoted, quoted, "caf\xE9 (latin-1)", "D'land", "KEYWORD");
    ASSERT_TRUE(parser.ParseXML(fw::String(Feed(items))));
    // Seven items: "start 6", then a Progress call for each index.
    EXPECT_EQ(events, (std::vector<std::string>{"start 6", "0", "1", "2", "3", "4", "5", "6"}));
    // The existing id is kept while the other columns are replaced.
    EXPECT_EQ(Engine(name), id + "|GB|https://new.example/?q=[^0]|<a href=\"(.*?)\"");
    // The later of the two "Fresh" items in the same feed wins. "fresh" is stored as its own
    // engine, so names are compared by case.
    EXPECT_EQ(Engine("Fresh").substr(Engine("Fresh").find('|')), "|US|u2|p2"); // the second definition stays
    EXPECT_NE(Engine("fresh"), "-");
    // Items whose type differs from GetSEType's, or that have none, are not stored. "KEYWORD"
    // below still matches.
    EXPECT_EQ(Engine("Other kind"), "-");
    EXPECT_EQ(Engine("No kind"), "-");
    const std::string q =
        Rows(
            "SELECT country,url,parsecode FROM searchengines WHERE name='O''Brien \xF0\x9F\x98\x80 100%_off'")
            .at(0);
    // Quotes survive. The parse code's bytes come back in the form the test expects, not as sent.
    EXPECT_EQ(q, "D'land|" + quoted + "|caf\xC3\xA9 (latin-1)");
    // Each inserted name is listed once, in feed order. The updated existing engine is not listed.
    EXPECT_EQ(parser.NewSearchEngines, (std::vector<fw::String>{"Fresh", "fresh", fw::String(quoted)}));
    EXPECT_EQ(Count(), before + 3);
    // A successful run commits its own work and leaves no transaction open.
    EXPECT_FALSE(DBGlobals::MyDB->LinksDb->InTransaction());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(FeedTest, AFailingItemRollsTheWholeFeedBack) {
    auto& conn = *DBGlobals::MyDB->LinksDb;
    conn.SQLExecute("CREATE TRIGGER refuse BEFORE INSERT ON searchengines WHEN NEW.name='Refused' "
                    "BEGIN SELECT RAISE(ABORT,'name refused'); END");
    // Commits the trigger so it is part of the state the feed must roll back to.
    conn.Commit();
    const auto before = Rows("SELECT * FROM searchengines ORDER BY id");
    const std::string first = before[0].substr(before[0].find('|') + 1);
    const std::string items = Item("A", "u", "p") + Item(first.substr(0, first.find('|')), "changed", "p") +
                              Item("Refused", "u", "p") + Item("Later", "u", "p");
    EXPECT_FALSE(parser.ParseXML(fw::String(Feed(items))));
    // Four items give "start 3". Progress stops after index 1 because the third item's insert was
    // aborted.
    EXPECT_EQ(events, (std::vector<std::string>{"start 3", "0", "1"}));
    EXPECT_EQ(parser.ErrorMessage.str(), "Error updating database. name refused");
    // The insert of "A" and the change to the first engine are both undone.
    EXPECT_EQ(Rows("SELECT * FROM searchengines ORDER BY id"), before);
    EXPECT_EQ(Shown().size(), 1u); // the database error box

    // A NUL in a decoded value fails its statement the same way.
    events.clear();
    // A NUL byte inside the decoded address fails its insert, and the earlier item is undone too.
    EXPECT_FALSE(
        parser.ParseXML(fw::String(Feed(Item("B", "u", "p") + Item("C", std::string("a\0b", 3), "p")))));
    EXPECT_EQ(Rows("SELECT * FROM searchengines ORDER BY id"), before);
}

TEST_F(FeedTest, PendingWorkOfTheConnectionIsNeitherCommittedNorLost) {
    auto& conn = *DBGlobals::MyDB->LinksDb;
    // A caller's uncommitted row, left pending in an open transaction.
    conn.SQLExecute("INSERT INTO searchengines (name,country,url,parsecode) VALUES ('Pending','US','u','p')");
    ASSERT_TRUE(conn.InTransaction());
    EXPECT_FALSE(
        parser.ParseXML(fw::String(Feed(Item("X", "u", "p") + Item("Y", std::string("\0", 1), "p")))));
    // The failed feed undoes only its own items. The caller's transaction stays open and keeps its
    // row.
    EXPECT_TRUE(conn.InTransaction());
    EXPECT_NE(Engine("Pending"), "-");
    EXPECT_EQ(Engine("X"), "-");
    // A successful run inside a caller's transaction does not commit it.
    ASSERT_TRUE(parser.ParseXML(fw::String(Feed(Item("Z", "u", "p")))));
    EXPECT_TRUE(conn.InTransaction()); // still the caller's to commit
    // The rollback removes both the pending row and Z, so Z was written inside the caller's
    // transaction.
    conn.Rollback();
    EXPECT_EQ(Engine("Pending"), "-");
    EXPECT_EQ(Engine("Z"), "-");
}

TEST_F(FeedTest, AFailedCommitIsReported) {
    // A second, read-only connection to the same file holds a read transaction open, which makes
    // the parser's commit fail.
    fw::SQLiteDatabase reader(DBGlobals::MyDB->LinksDb->DatabaseFile());
    ASSERT_TRUE(reader.OpenReadOnly());
    reader.SQLExecute("BEGIN");
    ASSERT_TRUE(reader.SQLSelect("SELECT count(*) FROM searchengines"));
    ASSERT_TRUE(reader.InTransaction());
    EXPECT_FALSE(parser.ParseXML(fw::String(Feed(Item("Blocked", "u", "p")))));
    // rfind from position 0 returning 0 checks that the message starts with this prefix.
    EXPECT_EQ(parser.ErrorMessage.str().rfind("Error updating database. ", 0), 0u)
        << parser.ErrorMessage.str();
    reader.Rollback();
    // The failed commit leaves no engine stored and no transaction open.
    EXPECT_EQ(Engine("Blocked"), "-");
    EXPECT_FALSE(DBGlobals::MyDB->LinksDb->InTransaction());
}
