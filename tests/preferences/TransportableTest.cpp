/*
 * Tests TransportManager, which converts Transportable items to an XML text and back. Save puts
 * one item's element inside a TransportableItem root after an XML declaration.
 * DecodeTransportableItem chooses the item kind from the element name alone, ignoring letter case,
 * and descends into arrays and dictionaries. Unknown empty elements decode to nil, while the
 * record elements in the last test are either built by a factory registered under their name or
 * kept as they are and written back unchanged. The helpers below decode a string, cast to a given
 * kind with a checked cast that throws, and send an item through its saved text and back.
 */
#include "framework/core/RuntimeException.h"
#include "framework/files/SpecialFolder.h"
#include "framework/files/TextOutputStream.h"
#include "framework/xml/XmlDocument.h"
#include "preferences/TransportManager.h"
#include "preferences/TransportableArray.h"
#include "preferences/TransportableBinary.h"
#include "preferences/TransportableBoolean.h"
#include "preferences/TransportableColor.h"
#include "preferences/TransportableDictionary.h"
#include "preferences/TransportableDouble.h"
#include "preferences/TransportableFolderItem.h"
#include "preferences/TransportableInt64.h"
#include "preferences/TransportableInteger.h"
#include "preferences/TransportableString.h"
#include "preferences/UnregisteredRecord.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {

// Every Save result starts with this declaration, so the expected texts are built as kDecl plus a
// body.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The root may be the TransportableItem wrapper that Save writes or a bare item element such as
// "<boolean>1</boolean>"; both decode here.
TransportableItemRef Decode(const std::string& xml) {
    XmlDocument doc{String(xml)};
    return TransportManager::DecodeTransportableItem(doc);
}

// A wrong kind throws IllegalCastException, so it fails the test with an exception instead of
// dereferencing null.
template <class T> T& As(const TransportableItemRef& item) {
    T* p = dynamic_cast<T*>(item.get());
    if (!p) throw IllegalCastException("unexpected kind");
    return *p;
}

TransportableItemRef RoundTrip(const TransportableItem& item) {
    return Decode(TransportManager::Save(item).str());
}

} // namespace

TEST(TransportManager, EveryKindAndNestedContainersRoundTrip) {
    // The file is actually created, so the file reference points to an existing file when it is
    // compared after the round trip.
    FolderItem file = SpecialFolder::Preferences().Child("logo.png");
    file.CreateTextFile()->Write("png");

    auto inner = New<TransportableDictionary>();
    inner->Value("deep", New<TransportableString>("value"));
    auto list = New<TransportableArray>();
    list->Append(New<TransportableInteger>(-7));
    list->Append(inner);
    list->Append(New<TransportableArray>());

    TransportableDictionary root;
    // Angle brackets, an ampersand, quotes and CR LF all have to come back exactly after escaping.
    root.Value("text", New<TransportableString>("a <b> & \"c\"\r\nline"));
    root.Value("int", New<TransportableInteger>(-2147483647 - 1));
    // This value cannot be held exactly in a double, so the check fails if int64 values pass
    // through floating point on the way.
    root.Value("int64", New<TransportableInt64>(9007199254740993LL)); // above 2^53
    root.Value("double", New<TransportableDouble>(3336405502.0));
    // 0.1 has no exact binary form, so it comes back equal only if the text keeps enough digits.
    root.Value("fraction", New<TransportableDouble>(0.1));
    root.Value("flag", New<TransportableBoolean>(true));
    root.Value("color", New<TransportableColor>(RGB(255, 128, 0)));
    // The bytes include NUL and 0xFF, which plain XML text cannot carry, so they are written as
    // Base64, as the wrapping test shows.
    root.Value("bytes", New<TransportableBinary>(String(std::string("\0\x01\xFF", 3))));
    root.Value("file", New<TransportableFolderItem>(file));
    root.Value("list", list);

    auto back = RoundTrip(root);
    auto& d = As<TransportableDictionary>(back);
    ASSERT_EQ(d.Count(), 10);
    // Keys keep the order they were inserted in: "text" comes first and "list" tenth.
    EXPECT_EQ(d.Key(0), String("text"));
    EXPECT_EQ(d.Key(9), String("list"));
    EXPECT_TRUE(As<TransportableString>(d.Value("text")).Value.ExactEquals("a <b> & \"c\"\r\nline"));
    EXPECT_EQ(As<TransportableInteger>(d.Value("int")).Value, -2147483647 - 1);
    EXPECT_EQ(As<TransportableInt64>(d.Value("int64")).Value, 9007199254740993LL);
    EXPECT_EQ(d.Value("int64")->Type(), 10);
    EXPECT_EQ(As<TransportableDouble>(d.Value("double")).Value, 3336405502.0);
    EXPECT_EQ(As<TransportableDouble>(d.Value("fraction")).Value, 0.1);
    EXPECT_TRUE(As<TransportableBoolean>(d.Value("flag")).Value);
    EXPECT_EQ(As<TransportableColor>(d.Value("color")).Value, RGB(255, 128, 0));
    EXPECT_TRUE(
        As<TransportableBinary>(d.Value("bytes")).Value.ExactEquals(String(std::string("\0\x01\xFF", 3))));
    EXPECT_EQ(As<TransportableFolderItem>(d.Value("file")).Value, file);
    auto& l = As<TransportableArray>(d.Value("list"));
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(As<TransportableInteger>(l.Item(0)).Value, -7);
    // "DEEP" finds "deep": lookups ignore case in nested dictionaries too.
    EXPECT_EQ(As<TransportableString>(As<TransportableDictionary>(l.Item(1)).Value("DEEP")).Value,
              String("value"));
    EXPECT_EQ(As<TransportableArray>(l.Item(2)).Count(), 0);
}

TEST(TransportManager, WritesTheDocumentExactly) {
    TransportableDictionary d;
    d.Value("Max_Results", New<TransportableInteger>(100));
    d.Value("Treat_WWW", New<TransportableBoolean>(false));
    // A key whose value is nil is left out of the saved text, so the round trip comes back with
    // two keys.
    d.Value("Nothing", TransportableItemRef());
    EXPECT_EQ(TransportManager::Save(d).str(), kDecl +
                                                   "<TransportableItem><dictionary>"
                                                   "<item><key>Max_Results</key><integer>100</integer></item>"
                                                   "<item><key>Treat_WWW</key><boolean>0</boolean></item>"
                                                   "</dictionary></TransportableItem>");
    EXPECT_EQ(TransportManager::Save(TransportableArray()).str(),
              kDecl + "<TransportableItem><array/></TransportableItem>");
    EXPECT_EQ(As<TransportableDictionary>(RoundTrip(d)).Count(), 2); // the key without item is gone
}

TEST(TransportManager, BinaryContentIsWrappedAt76Characters) {
    std::string bytes(100, 'x');
    XmlNode e = TransportableBinary(String(bytes)).AsXMLElement();
    std::string text = TransportManager::ElementText(e).str();
    // 100 bytes encode to 4 x ceil(100/3) = 136 Base64 characters; one line break follows the
    // first 76 of them, and decoding ignores it.
    ASSERT_EQ(text.size(), 136u + 1u); // 136 characters of Base64 and one line end
    EXPECT_EQ(text.find('\n'), 76u);
    EXPECT_TRUE(TransportableBinary(e).Value.ExactEquals(String(bytes)));
}

// Only "1" reads as a true boolean. A colour takes the first three components, fills missing ones
// with 0 and limits each to 0-255, so "300,-5,x" gives FF 00 00. An integer reads its leading
// digits, gives 0 when there are none and is capped at 2147483647. Empty elements give 0 or empty
// text.
TEST(TransportManager, ContentRulesOfTheValueKinds) {
    struct Case {
        const char* xml;
        std::string expect;
    } cases[] = {
        {"<boolean>1</boolean>", "bool 1"},
        {"<boolean>true</boolean>", "bool 0"},
        {"<boolean/>", "bool 0"},
        {"<color>7,8</color>", "color 070800"},
        {"<color>1,2,3,4</color>", "color 010203"},
        {"<color>300,-5,x</color>", "color FF0000"},
        {"<color/>", "color 000000"},
        {"<string/>", "string "},
        {"<STRING>Up</STRING>", "string Up"},
        {"<integer>12abc</integer>", "int 12"},
        {"<integer>abc</integer>", "int 0"},
        {"<integer>3000000000</integer>", "int 2147483647"},
        {"<Integer/>", "int 0"},
        {"<int64>-42</int64>", "int64 -42"},
        {"<double>2.5e3</double>", "double 2500"},
        {"<double/>", "double 0"},
    };
    for (const auto& c : cases) {
        auto item = Decode(c.xml);
        std::string got;
        if (auto* b = dynamic_cast<TransportableBoolean*>(item.get()))
            got = "bool " + std::to_string(b->Value);
        if (auto* k = dynamic_cast<TransportableColor*>(item.get())) {
            char buf[16];
            // Prints Value() as six hex digits, with red first as the cases expect.
            snprintf(buf, sizeof buf, "color %06X", k->Value.Value());
            got = buf;
        }
        if (auto* s = dynamic_cast<TransportableString*>(item.get())) got = "string " + s->Value.str();
        if (auto* i = dynamic_cast<TransportableInteger*>(item.get()))
            got = "int " + std::to_string(i->Value);
        if (auto* i = dynamic_cast<TransportableInt64*>(item.get()))
            got = "int64 " + std::to_string(i->Value);
        if (auto* d = dynamic_cast<TransportableDouble*>(item.get()))
            got = "double " + std::to_string(int(d->Value));
        EXPECT_EQ(got, c.expect) << c.xml;
    }
}

TEST(TransportManager, DecodingByElementNameOnly) {
    EXPECT_TRUE(dynamic_cast<TransportableDictionary*>(Decode("<Dictionary/>").get()));
    EXPECT_TRUE(dynamic_cast<TransportableDictionary*>(
        Decode("<DICTIONARY><item><key>a</key></item></DICTIONARY>").get()));
    // A TransportableItem root that holds only text or nothing decodes to nil, as do an unknown
    // element and a null node.
    EXPECT_TRUE(Decode("<TransportableItem>text</TransportableItem>").IsNil());
    EXPECT_TRUE(Decode("<TransportableItem/>").IsNil());
    EXPECT_TRUE(Decode("<unknown/>").IsNil());
    EXPECT_TRUE(TransportManager::DecodeTransportableItem(XmlNode()).IsNil());

    auto array = Decode("<array><string>a</string><unknown/><!--c--><INT64>5</INT64></array>");
    auto& a = As<TransportableArray>(array);
    // Each of the four child nodes, the comment included, takes a slot; nodes that decode to
    // nothing leave nil there.
    ASSERT_EQ(a.Count(), 4);
    EXPECT_TRUE(a.Item(1).IsNil());
    // Reading outside the range answers nil, but writing outside it or removing at -1 throws
    // OutOfBoundsException.
    EXPECT_TRUE(a.Item(-1).IsNil());
    EXPECT_TRUE(a.Item(4).IsNil());
    EXPECT_THROW(a.Item(4, New<TransportableString>("x")), OutOfBoundsException);
    EXPECT_THROW(a.Remove(-1), OutOfBoundsException);
    EXPECT_TRUE(a.HasString("A"));
    EXPECT_FALSE(a.HasString("5")); // an int64 is not a text, although its Type is 10
    // Nil slots are skipped when saving, and the element name is written in lower case whatever
    // case it was read in.
    EXPECT_EQ(TransportManager::Save(a).str(),
              kDecl +
                  "<TransportableItem><array><string>a</string><int64>5</int64></array></TransportableItem>");

    auto dict =
        Decode("<dictionary><item><key/><string>empty key</string></item>"
               "<item><string>no key</string></item>"
               "<item><KEY>k</KEY><integer>1</integer><integer>2</integer></item>"
               "<item><key>k</key><integer>3</integer></item><item><key>none</key></item></dictionary>");
    auto& d = As<TransportableDictionary>(dict);
    // The empty key is kept, the item without a key is dropped, the later "k" replaces the earlier
    // one, and "none" stays with a nil value, which leaves three keys.
    ASSERT_EQ(d.Count(), 3);
    EXPECT_EQ(As<TransportableString>(d.Value("")).Value, String("empty key"));
    EXPECT_EQ(As<TransportableInteger>(d.Value("K")).Value, 3);
    EXPECT_TRUE(d.HasKey("none"));
    EXPECT_TRUE(d.Value("none").IsNil());
    // LookUp gives its default only for absent keys; a key that is present with a nil value
    // answers nil.
    EXPECT_TRUE(d.LookUp("none", New<TransportableString>("x")).IsNil());
    EXPECT_EQ(As<TransportableString>(d.LookUp("absent", New<TransportableString>("x"))).Value, String("x"));
    EXPECT_THROW(d.Key(3), OutOfBoundsException);
}

TEST(TransportManager, FileReferences) {
    // gone.png is never created: the reference comes back with its absolute path, and Exists is
    // false.
    FolderItem gone = SpecialFolder::Preferences().Child("gone.png");
    auto item = RoundTrip(TransportableFolderItem(gone));
    EXPECT_EQ(As<TransportableFolderItem>(item).Value.AbsolutePath(), gone.AbsolutePath());
    EXPECT_FALSE(As<TransportableFolderItem>(item).Value.Exists());
    // A file item with no file has no element, so an array holding one saves nothing and comes
    // back with a count of 0.
    EXPECT_TRUE(TransportableFolderItem().AsXMLElement().IsNull()); // no file, no element
    EXPECT_TRUE(As<TransportableFolderItem>(Decode("<file/>")).Value.IsNull());
    TransportableArray a;
    a.Append(New<TransportableFolderItem>());
    EXPECT_EQ(As<TransportableArray>(RoundTrip(a)).Count(), 0);

    // Content that makes no reference is written back as it was, never as a
    // key without a value that the next save would drop.
    for (const char* content : {"", "!!!", "AA=="}) {
        const std::string xml = std::string("<dictionary><item><key>Logo</key><file>") + content +
                                "</file></item><item><key>Kept</key><file/></item></dictionary>";
        const std::string first = TransportManager::Save(*Decode(xml)).str();
        // Saving the decoded text a second time gives the same text, so content that names no file
        // survives repeated saves, and the empty Kept element is written as an open and close pair
        // instead of being dropped.
        EXPECT_EQ(TransportManager::Save(*Decode(first)).str(), first) << content;
        auto back = Decode(first);
        auto& d = As<TransportableDictionary>(back);
        ASSERT_EQ(d.Count(), 2) << first;
        EXPECT_NE(first.find("<key>Kept</key><file></file>"), std::string::npos) << first;
        if (std::string(content) == "AA==") continue; // a reference after all: "/"
        EXPECT_TRUE(As<TransportableFolderItem>(d.Value("Logo")).Value.IsNull());
        EXPECT_NE(first.find(std::string("<file>") + content + "</file>"), std::string::npos) << first;
    }
    TransportableDictionary made;
    // Unlike the decoded empty elements above, a newly made empty item has nothing to write, so
    // its key is dropped.
    made.Value("Logo", New<TransportableFolderItem>()); // nothing to write: no key either
    EXPECT_EQ(TransportManager::Save(made).str(),
              kDecl + "<TransportableItem><dictionary/></TransportableItem>");
}

namespace {
// Reads only Name children and writes only Name, so the saved text shows whether this factory or
// the unchanged copy produced the item.
class TestRecord : public TransportableItem {
public:
    String Name;
    explicit TestRecord(const XmlNode& e) {
        for (XmlNode c = e.FirstChild(); c; c = c.NextSibling())
            if (c.Name() == "Name") Name = TransportManager::ElementText(c);
    }
    Integer Type() const override { return kRecord; }
    XmlNode AsXMLElement() const override {
        XmlNode e = TransportManager::NewXMLElement("FilterDetails");
        e.AppendChild(TransportManager::NewTextElement("Name", Name));
        return e;
    }
};
} // namespace

TEST(TransportManager, RecordsAreBuiltThroughTheRegistryOrKeptUnchanged) {
    // Nested elements, an escaped "<" and a second, unrelated record must all come back exactly as
    // they were in the unchanged output.
    const std::string records = "<array><filterdetails><Name>Top 10</Name><Where>rank &lt;= 10</Where>"
                                "<Extra><x>1</x></Extra></filterdetails><Accounts><AccountItem><host>h</host>"
                                "</AccountItem></Accounts></array>";
    // Not registered: kept as they were and written back unchanged.
    auto kept = Decode(records);
    auto& k = As<TransportableArray>(kept);
    ASSERT_EQ(k.Count(), 2);
    EXPECT_EQ(k.Item(0)->Type(), 0);
    EXPECT_TRUE(dynamic_cast<UnregisteredRecord*>(k.Item(1).get()));
    EXPECT_EQ(TransportManager::Save(k).str(),
              kDecl + "<TransportableItem>" + records + "</TransportableItem>");

    // The kind is registered as "FilterDetails" while the element is spelled "filterdetails", so
    // record names are matched ignoring case. The kind is unregistered right after decoding so
    // that other tests see the unregistered behaviour.
    TransportManager::RegisterRecordKind("FilterDetails",
                                         [](const XmlNode& e) { return New<TestRecord>(e); });
    auto built = Decode(records);
    TransportManager::UnregisterRecordKind("FilterDetails");
    auto& record = As<TestRecord>(As<TransportableArray>(built).Item(0));
    EXPECT_EQ(record.Name, String("Top 10"));
    // The saved form comes from TestRecord::AsXMLElement, so Where and Extra are dropped and the
    // element takes the spelling given to NewXMLElement.
    EXPECT_EQ(
        TransportManager::Save(record).str(),
        kDecl + "<TransportableItem><FilterDetails><Name>Top 10</Name></FilterDetails></TransportableItem>");
}
