/*
 * Tests how FTP account items and lists are read from and written to XML, and how PasswordStore
 * keeps passwords. An item reads its fields from child elements by position, each holding Base64
 * text. It writes an empty pass element and puts the password into PasswordStore, keyed by server
 * and login. A list skips null entries when writing and reads every child node, comments included,
 * as an account. The fixture turns the Secret Service off, so passwords stay in memory, and the
 * last test turns it on against an unreachable bus.
 */
#include "publishing/FTPAccounts.h"
#include "publishing/PasswordStore.h"

#include "framework/core/Base64.h"
#include "framework/xml/XmlDocument.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The 76 is the line length: the 80-character directory in the writing test encodes to more than
// that and so spans two lines.
std::string B64(const std::string& s) {
    return fw::EncodeBase64(fw::String(s), 76).str();
}

// The text is inserted raw, so both Base64 output and literal words such as "1" go in unchanged.
std::string El(const char* name, const std::string& text) {
    return "<" + std::string(name) + ">" + text + "</" + name + ">";
}

class FTPAccountsTest : public ::testing::Test {
protected:
    // Every test in this fixture uses the in-memory store, so a Lookup sees exactly what the code
    // under test stored during the run.
    void SetUp() override { PasswordStore::UseSecretService(false); }
};

} // namespace

// Children map by position to directory, login, name, password, secure and server, whatever their
// tag names are. Missing children leave their fields empty, and a seventh child is ignored. In the
// "by position" case the server-tagged first child becomes the directory "first", and the
// directory-tagged last child becomes the server "last". Among these cases, only the text "1"
// makes secure true; "0", "true", "yes" and empty all read as false.
TEST_F(FTPAccountsTest, ReadsAccountItemsByPosition) {
    struct Case {
        const char* what;
        std::string xml;
        const char *directory, *login, *name, *password, *server;
        bool secure;
    };
    // The pass element is empty and secure holds "1", as in a file written by the current code.
    const std::string six = El("directory", B64("/www")) + El("login", B64("ann")) + El("name", B64("Site")) +
                            El("pass", "") + El("secure", "1") + El("server", B64("ftp.example"));
    const Case cases[] = {
        {"all six", "<AccountItem>" + six + "</AccountItem>", "/www", "ann", "Site", "", "ftp.example", true},
        {"seventh child ignored", "<AccountItem>" + six + El("extra", B64("x")) + "</AccountItem>", "/www",
         "ann", "Site", "", "ftp.example", true},
        {"three children",
         "<AccountItem>" + El("directory", B64("d")) + El("login", B64("l")) + El("name", B64("n")) +
             "</AccountItem>",
         "d", "l", "n", "", "", false},
        {"by position, not name",
         "<AccountItem>" + El("server", B64("first")) + El("login", "") + El("name", "") + El("pass", "") +
             El("secure", "0") + El("directory", B64("last")) + "</AccountItem>",
         "first", "", "", "", "last", false},
        {"secure word", "<AccountItem><a/><b/><c/><d/><secure>true</secure></AccountItem>", "", "", "", "",
         "", false},
        {"secure yes", "<AccountItem><a/><b/><c/><d/><secure>yes</secure></AccountItem>", "", "", "", "", "",
         false},
        {"secure empty", "<AccountItem><a/><b/><c/><d/><secure></secure></AccountItem>", "", "", "", "", "",
         false},
        {"invalid base64 does not fail", "<AccountItem><a>!!!*</a></AccountItem>", nullptr, "", "", "", "",
         false},
        {"older file's password",
         "<AccountItem><a/><b>" + B64("bob") + "</b><c/><d>" + B64("s3cret") + "</d><e>0</e><f>" +
             B64("old.example") + "</f></AccountItem>",
         "", "bob", "", "s3cret", "old.example", false},
        {"whitespace between elements",
         "<AccountItem>\n  " + El("directory", B64("/w")) + "\n  " + El("login", B64("l")) +
             "\n</AccountItem>",
         "/w", "l", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::XmlDocument doc{fw::String(c.xml)};
        const FTPAccountItem a(doc.DocumentElement());
        // A null directory means the case leaves that field unchecked. It is used for the invalid
        // Base64 case, where only the absence of a failure and the other empty fields are
        // asserted.
        if (c.directory) {
            EXPECT_EQ(a.directory.str(), c.directory);
        }
        EXPECT_EQ(a.login.str(), c.login);
        EXPECT_EQ(a.Name.str(), c.name);
        EXPECT_EQ(a.password.str(), c.password);
        EXPECT_EQ(a.server.str(), c.server);
        EXPECT_EQ(a.secure, c.secure);
    }
}

// ContentNodes must return only the two elements, in order, even though PreserveWhitespace keeps
// the newline-and-blank text runs between them as children.
TEST_F(FTPAccountsTest, KeptBlanksBetweenElementsAreNotContent) {
    // Blanks longer than a string holds in place, so that their text is on the heap.
    fw::XmlDocument doc;
    doc.PreserveWhitespace(true);
    doc.LoadXml(fw::String("<AccountItem>\n" + std::string(40, ' ') + El("directory", B64("/w")) + "\n" +
                           std::string(40, '\t') + El("login", B64("l")) + "</AccountItem>"));
    const auto nodes = FTPAccountItem::ContentNodes(doc.DocumentElement());
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].Name().str(), "directory");
    EXPECT_EQ(nodes[1].Name().str(), "login");
}

// The exact XML of a default item fixes the element order and secure "0". For a filled item, the
// pass element is empty, the password's Base64 appears nowhere in the output, and PasswordStore
// holds it under the server and login. Reading the element back recovers the password from the
// store.
TEST_F(FTPAccountsTest, WritesPassEmptyAndKeepsThePasswordInTheStore) {
    FTPAccountItem empty;
    EXPECT_EQ(
        empty.AsXMLElement().ToString().str(),
        "<AccountItem><directory></directory><login></login><name></name><pass></pass><secure>0</secure>"
        "<server></server></AccountItem>");

    FTPAccountItem a;
    // Non-ASCII text in the name and password checks that both survive the Base64 round trip.
    a.Name = "Übersicht ✓";
    a.server = "ftp.example";
    a.login = "ann";
    a.password = "pässword";
    a.secure = true;
    a.directory = std::string(80, 'd'); // two Base64 lines
    const fw::XmlNode e = a.AsXMLElement();
    EXPECT_EQ(e.Child(3).Name().str(), "pass");
    // An empty element may have no child or one empty text child, and either is accepted.
    EXPECT_EQ(e.Child(3).ChildCount() == 0 || e.Child(3).FirstChild().Value().empty(), true);
    EXPECT_EQ(e.ToString().str().find(B64("pässword")), std::string::npos);
    EXPECT_EQ(PasswordStore::Lookup("ftp.example", "ann").str(), "pässword");

    // The pass child read back is empty, so the password comes from the store, keyed by the server
    // and login just decoded.
    const FTPAccountItem back(e);
    EXPECT_EQ(back.Name.str(), a.Name.str());
    EXPECT_EQ(back.directory.str(), a.directory.str());
    EXPECT_EQ(back.password.str(), "pässword"); // from the store
    EXPECT_TRUE(back.secure);

    // An older file's password moves to the store and is blanked when written.
    fw::XmlDocument old{fw::String("<AccountItem><a/><b>" + B64("bob") + "</b><c/><d>" + B64("legacy") +
                                   "</d><e>0</e><f>" + B64("old.example") + "</f></AccountItem>")};
    const FTPAccountItem legacy(old.DocumentElement());
    EXPECT_EQ(legacy.password.str(), "legacy");
    EXPECT_EQ(legacy.AsXMLElement().Child(3).Value().str(), "");
    EXPECT_EQ(PasswordStore::Lookup("old.example", "bob").str(), "legacy");
}

// An empty list writes "<Accounts/>", and Item returns null outside 0..Count()-1. The null entry
// is counted but left out of the written XML. Reading makes one account for each child node,
// including a comment.
TEST_F(FTPAccountsTest, ListReadingWritingAndItem) {
    FTPAccounts none;
    EXPECT_EQ(none.AsXMLElement().ToString().str(), "<Accounts/>");
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FALSE(none.Item(0));

    auto a = fw::New<FTPAccountItem>();
    a->Name = "One";
    std::vector<fw::Ref<FTPAccountItem>> items{a, nullptr, fw::New<FTPAccountItem>()};
    FTPAccounts list(items);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_FALSE(list.Item(-1));
    EXPECT_FALSE(list.Item(3));
    const fw::XmlNode e = list.AsXMLElement();
    EXPECT_EQ(e.ChildCount(), 2); // the null entry is left out

    // The document holds the written first account, a comment, and a foreign element whose first
    // child is <x>.
    fw::XmlDocument doc{fw::String("<Accounts>" + e.Child(0).ToString().str() + "<!-- note --><Other><x>" +
                                   B64("y") + "</x></Other></Accounts>")};
    const FTPAccounts read(doc.DocumentElement());
    ASSERT_EQ(read.Count(), 3);
    EXPECT_EQ(read.Item(0)->Name.str(), "One");
    EXPECT_EQ(read.Item(1)->Name.str(), ""); // the comment: an account of defaults
    // The <x> child is in the first position, so its decoded text "y" becomes the directory.
    EXPECT_EQ(read.Item(2)->directory.str(), "y");
}

// Without a Secret Service the password is kept for the session only.
TEST(PasswordStore, FallsBackToMemoryWithoutASecretService) {
    // Points the session bus at a socket path that cannot exist, so the Secret Service cannot be
    // reached. The final argument 1 overwrites any existing value.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    PasswordStore::UseSecretService(true);
    PasswordStore::Store("host.example", "u", "pw");
    // LastUsedSecretService being false shows that Store fell back to memory.
    EXPECT_FALSE(PasswordStore::LastUsedSecretService());
    EXPECT_EQ(PasswordStore::Lookup("host.example", "u").str(), "pw");
    // Entries are keyed by host and user, so another user on the same host finds nothing.
    EXPECT_EQ(PasswordStore::Lookup("host.example", "other").str(), "");
    PasswordStore::Remove("host.example", "u");
    EXPECT_EQ(PasswordStore::Lookup("host.example", "u").str(), "");
}
