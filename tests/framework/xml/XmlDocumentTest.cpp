/*
 * Tests XmlDocument and XmlStyleSheet end to end: building trees and writing them with no added
 * whitespace, round-tripping text through ToString and parsing, dropping indentation on load,
 * reporting malformed input as XmlException with a line number, leaving entities unexpanded and
 * unloaded, and the rules for moving, importing and keeping nodes. Documents are mostly built by
 * parsing a string in the constructor or with CreateElement/CreateTextNode plus AppendChild, then
 * checked through ToString or by walking nodes with FirstChild, Child and Value.
 */
#include "framework/xml/XmlDocument.h"
#include "framework/core/RuntimeException.h"
#include "framework/xml/XmlStyleSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace fw;

namespace {
// The declaration ToString puts before a whole document's text; a single node's ToString has none,
// as the item check shows.
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
}

TEST(XmlDocument, BuildsAndWritesWithoutAddedWhitespace) {
    XmlDocument doc;
    EXPECT_EQ(doc.Name(), String("#document"));
    XmlNode root = doc.AppendChild(doc.CreateElement("TransportableItem"));
    XmlNode item = root.AppendChild(doc.CreateElement("item"));
    item.AppendChild(doc.CreateElement("key")).AppendChild(doc.CreateTextNode("Max_Results"));
    item.AppendChild(doc.CreateElement("integer")).AppendChild(doc.CreateTextNode("100"));
    // An element with no children is written in the self-closing form, "<string/>".
    root.AppendChild(doc.CreateElement("string"));
    EXPECT_EQ(doc.ToString(), String(std::string(kDecl) +
                                     "<TransportableItem><item><key>Max_Results</key><integer>100</integer>"
                                     "</item><string/></TransportableItem>"));
    EXPECT_EQ(item.ToString(), String("<item><key>Max_Results</key><integer>100</integer></item>"));
    std::string streamed;
    // Write passes the text in pieces to the callback; joined, they must equal ToString.
    EXPECT_TRUE(doc.Write([&](std::string_view piece) {
        streamed.append(piece);
        return true;
    }));
    EXPECT_EQ(streamed, doc.ToString().str());
    // A callback returning false makes Write report failure.
    EXPECT_FALSE(doc.Write([](std::string_view) { return false; }));

    EXPECT_EQ(doc.FirstChild(), root);
    EXPECT_EQ(doc.DocumentElement(), root);
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Child(1).Name(), String("string"));
    EXPECT_EQ(item.Child(0).FirstChild().Name(), String("#text"));
    EXPECT_EQ(item.Child(0).FirstChild().Value(), String("Max_Results"));
    EXPECT_EQ(item.Child(0).FirstChild().Type(), XmlNode::kTextNode);
    // A childless element gives a null node from FirstChild, while FirstChild on a null node
    // throws.
    EXPECT_TRUE(root.Child(1).FirstChild().IsNull());
    // Only 0 to ChildCount()-1 are valid; 2 and -1 both throw.
    EXPECT_THROW(root.Child(2), OutOfBoundsException);
    EXPECT_THROW(root.Child(-1), OutOfBoundsException);
    EXPECT_THROW(XmlNode().FirstChild(), NilObjectException);
}

TEST(XmlDocument, TextRoundTripsWhateverItHolds) {
    // Markup characters, CR LF line ends, edge spaces, non-ASCII bytes and "]]>" must each come
    // back byte for byte after writing and parsing.
    const std::string texts[] = {"a < b && c > \"d\" 'e'", "line\r\nend\r", "  padded  ",
                                 "caf\xC3\xA9 \xE2\x82\xAC", "]]>"};
    for (const auto& t : texts) {
        XmlDocument doc;
        doc.AppendChild(doc.CreateElement("s")).AppendChild(doc.CreateTextNode(String(t)));
        XmlDocument back(doc.ToString());
        EXPECT_EQ(back.DocumentElement().FirstChild().Value().str(), t);
    }
    // Bytes XML cannot carry are replaced rather than producing an unreadable file.
    XmlDocument doc;
    doc.AppendChild(doc.CreateElement("s"))
        .AppendChild(doc.CreateTextNode(String("a\x01"
                                               "b\xFF"
                                               "c")));
    XmlDocument back(doc.ToString());
    // Each of the two bytes that cannot be written is replaced by the same three-byte sequence,
    // and the characters around them are kept.
    EXPECT_EQ(back.DocumentElement().Value().str(), "a\xEF\xBF\xBD"
                                                    "b\xEF\xBF\xBD"
                                                    "c");
}

TEST(XmlDocument, IndentationBetweenElementsIsDropped) {
    const char* text = "<dictionary>\n  <item>\n    <key>A</key>\n    <string>  </string>\n  </item>\n"
                       "  <!-- note -->\n</dictionary>\n";
    XmlDocument doc(text);
    XmlNode dict = doc.FirstChild();
    // Two children: item and the comment; the whitespace-only text between elements is gone.
    ASSERT_EQ(dict.ChildCount(), 2);
    XmlNode item = dict.FirstChild();
    EXPECT_EQ(item.FirstChild().Name(), String("key"));
    EXPECT_EQ(item.ChildCount(), 2);
    // The two spaces inside <string> survive although the indentation around it does not.
    EXPECT_EQ(item.Child(1).FirstChild().Value(), String("  ")); // a blank value is content
    EXPECT_EQ(dict.Child(1).Name(), String("#comment"));

    XmlDocument kept;
    // Must be set before LoadXml; the first child then is the newline-and-indent text after
    // <dictionary>.
    kept.PreserveWhitespace(true);
    kept.LoadXml(text);
    EXPECT_EQ(kept.FirstChild().FirstChild().Name(), String("#text"));
}

TEST(XmlDocument, MalformedTextRaisesXmlExceptionWithLine) {
    struct Case {
        const char* text;
        Integer line;
    } cases[] = {{"", 1},
                 {"<a>", 1},
                 {"<a>\n<b>\n</c></a>", 3},
                 {"<a x=1/>", 1},
                 {"<a>&nosuch;</a>", 1},
                 {"plain words", 1},
                 {"<a/><b/>", 1}};
    for (const auto& c : cases) {
        try {
            XmlDocument doc(c.text);
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const XmlException& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_FALSE(e.Message().empty()) << c.text;
            EXPECT_EQ(e.Type(), String("XmlException"));
        }
    }
    try {
        XmlDocument doc("<root>\n<inner>\n&undefined;</inner></root>");
        ADD_FAILURE();
    } catch (const XmlException& e) {
        EXPECT_EQ(e.Node(), String("inner")); // the element being read
        EXPECT_EQ(e.Line(), 3);
    }
    // The second argument is 10 while the text is 17 bytes long, and loading throws.
    EXPECT_THROW(XmlDocument().LoadXml("<a>0123456789</a>", 10), XmlException);
}

TEST(XmlDocument, EntitiesAreNeverExpandedNorLoaded) {
    // Writes a file in the home directory so that a loaded entity would show up in the output.
    std::string secret = std::string(std::getenv("HOME")) + "/secret.txt";
    std::ofstream(secret) << "TOP-SECRET";
    std::string text = "<!DOCTYPE a [<!ENTITY ext SYSTEM \"file://" + secret +
                       "\"><!ENTITY net SYSTEM \"http://127.0.0.1:9/x\">]><a><b>&ext;</b><c>&net;</c></a>";
    XmlDocument doc{String(text)};
    EXPECT_EQ(doc.ToString().str().find("TOP-SECRET"), std::string::npos);
    EXPECT_EQ(doc.DocumentElement().Value().str().find("TOP-SECRET"), std::string::npos);
    // The reference stays in the tree as an entity reference node instead of file content.
    EXPECT_EQ(doc.DocumentElement().Child(0).FirstChild().Type(), XmlNode::kEntityReferenceNode);

    // Nested internal entities: refused or left unexpanded, never multiplied.
    std::string bomb = "<!DOCTYPE a [<!ENTITY l0 \"ha\"><!ENTITY l1 \"&l0;&l0;&l0;&l0;&l0;&l0;&l0;&l0;\">"
                       "<!ENTITY l2 \"&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;\">]><a>&l2;</a>";
    try {
        XmlDocument d{String(bomb)};
        EXPECT_EQ(d.DocumentElement().FirstChild().Type(), XmlNode::kEntityReferenceNode);
    } catch (const XmlException&) {
    }
}

TEST(XmlDocument, NodesMoveOnlyWithinTheirDocumentAndImportCopiesDeeply) {
    XmlDocument scratch, target;
    XmlNode el = scratch.CreateElement("dictionary");
    el.AppendChild(scratch.CreateElement("item")).AppendChild(scratch.CreateTextNode("v"));
    // A node belongs to the document that created it; appending it to another document throws.
    EXPECT_THROW(target.AppendChild(el), XmlDomException);

    // A deep import copies the subtree, so the later change to el's text leaves target showing
    // "v".
    XmlNode copy = target.ImportNode(el, true);
    target.AppendChild(copy);
    el.FirstChild().FirstChild().Value("changed");
    EXPECT_EQ(target.ToString(), String(std::string(kDecl) + "<dictionary><item>v</item></dictionary>"));
    // A shallow import copies the element without its children.
    EXPECT_EQ(target.ImportNode(el, false).ToString(), String("<dictionary/>"));

    // Appending a node under its own descendant throws, as do a second root and names that are not
    // valid XML names, including the empty one.
    EXPECT_THROW(copy.FirstChild().AppendChild(copy), XmlDomException);           // into its own subtree
    EXPECT_THROW(target.AppendChild(target.CreateElement("x")), XmlDomException); // second root
    EXPECT_THROW(target.CreateElement("not a name"), XmlDomException);
    EXPECT_THROW(target.CreateElement(""), XmlDomException);
}

TEST(XmlDocument, AdjacentTextNodesStaySeparateAndNodesOutliveTheDocumentObject) {
    XmlNode kept;
    {
        XmlDocument doc;
        XmlNode e = doc.AppendChild(doc.CreateElement("e"));
        XmlNode t1 = e.AppendChild(doc.CreateTextNode("a"));
        XmlNode t2 = e.AppendChild(doc.CreateTextNode("b"));
        // Two adjacent text nodes stay two children with their own values, not merged into "ab".
        EXPECT_EQ(e.ChildCount(), 2);
        EXPECT_EQ(t1.Value(), String("a"));
        EXPECT_EQ(t2.Value(), String("b"));
        e.RemoveChild(t1);
        EXPECT_EQ(e.ToString(), String("<e>b</e>"));
        kept = t2;
        doc.CreateElement("never-placed"); // freed with the document
    }
    // kept still reaches its value, parent and owner document after doc has gone out of scope.
    EXPECT_EQ(kept.Value(), String("b"));
    EXPECT_EQ(kept.Parent().Name(), String("e"));
    EXPECT_EQ(kept.OwnerDocument().DocumentElement().Name(), String("e"));
}

TEST(XmlDocument, Attributes) {
    XmlDocument doc("<searchengines version=\"1.1\"><item/></searchengines>");
    XmlNode root = doc.DocumentElement();
    EXPECT_EQ(root.GetAttribute("version"), String("1.1"));
    // A missing attribute reads as an empty string, not an exception.
    EXPECT_EQ(root.GetAttribute("missing"), String(""));
    root.SetAttribute("note", "a&b\"c");
    // Ampersand and quote are escaped on write and restored on read.
    EXPECT_EQ(XmlDocument(doc.ToString()).DocumentElement().GetAttribute("note"), String("a&b\"c"));
}

TEST(XmlStyleSheet, IdentityTransformIndents) {
    XmlStyleSheet style(
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:output method=\"xml\" encoding=\"UTF-8\" indent=\"yes\"/>"
        "<xsl:template match=\"@*|node()\"><xsl:copy><xsl:apply-templates select=\"@*|node()\"/>"
        "</xsl:copy></xsl:template></xsl:stylesheet>");
    XmlDocument doc("<rows><row><a>1</a></row></rows>");
    String out = doc.Transform(style);
    // indent="yes" gives two spaces per level and a final newline after the declaration.
    EXPECT_EQ(out, String(std::string(kDecl) + "<rows>\n  <row>\n    <a>1</a>\n  </row>\n</rows>\n"));
    // A stylesheet whose root is not xsl:stylesheet and one that does not parse both throw.
    EXPECT_THROW(XmlStyleSheet("<notxslt/>"), XmlException);
    EXPECT_THROW(XmlStyleSheet("<broken"), XmlException);
}

TEST(XmlStyleSheet, MayNotReadFiles) {
    std::string secret = std::string(std::getenv("HOME")) + "/secret.xml";
    std::ofstream(secret) << "<s>TOP-SECRET</s>";
    XmlStyleSheet style("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                        "<xsl:template match=\"/\"><out><xsl:value-of select=\"document('file://" +
                        String(secret) + "')\"/></out></xsl:template></xsl:stylesheet>");
    XmlDocument doc("<a/>");
    String out;
    // Refusing the transform or producing output are both accepted; only the file's text must be
    // absent.
    try {
        out = doc.Transform(style);
    } catch (const XmlException&) {
    }
    EXPECT_EQ(out.str().find("TOP-SECRET"), std::string::npos);
}
