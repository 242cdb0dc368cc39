// MegaListbox: adding and removing rows, finding rows and columns, check boxes
// of a column, and the CSV, tab-delimited and XML exports.
#include "controls/lists/MegaListbox.h"

#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/core/RuntimeException.h"
#include "framework/xml/XmlDocState.h"

using namespace fw;

namespace {

// RFC 4180: a field holding a comma, a quote or a line end is quoted, with
// its quotes doubled; every other field is written as it is.
String CsvField(const String& text) {
    const std::string& s = text.str();
    if (s.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    // Each quote is doubled inside the surrounding quotes, so a"b is written as "a""b" and a,b as
    // "a,b".
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return String(out);
}

// Text that XML 1.0 cannot carry (control characters, invalid UTF-8) is a
// DOM error rather than something to alter silently.
XmlNode TextNode(XmlDocument& doc, const String& text) {
    // Any difference between the text and its XML-safe form throws. AsXML catches the exception
    // and reports it as a query error, so no partial document is returned.
    if (xmldetail::XmlSafeText(text.str()) != text.str())
        throw XmlDomException("INVALID_CHARACTER_ERR: the text holds characters XML cannot carry", 0,
                              "#text");
    return doc.CreateTextNode(text);
}

String ElementName(const String& heading, bool lower) {
    // Spaces are removed and the case is optionally lowered, so "First Name" gives "FirstName", or
    // "firstname" with lower set.
    const String name = ReplaceAll(heading, " ", "");
    return lower ? Lowercase(name) : name;
}

} // namespace

// --- Adding and removing ---

void MegaListbox::AddRow(const String& first, const String& second, const std::vector<String>& more) {
    // The row is added empty and its cells are filled afterwards. Entries of more go to columns 2,
    // 3 and so on, and LastIndex is taken to be the new row.
    Listbox::AddRow(String());
    const Integer row = LastIndex();
    Cell(row, 0, first);
    Cell(row, 1, second);
    for (size_t i = 0; i < more.size(); ++i)
        Cell(row, static_cast<Integer>(i) + 2, more[i]);
}

void MegaListbox::AddArray(const std::vector<String>& items) {
    // Failures are dropped: the rows added so far stay and the caller is not told.
    try {
        for (const String& item : items)
            Listbox::AddRow(item);
    } catch (...) {
    }
}

void MegaListbox::RemoveSingleRow(Integer row) {
    // With any selection count other than one, the row is removed and the selection is left to the
    // list. With exactly one, a row is selected again afterwards.
    if (SelCount() != 1) {
        RemoveRow(row);
        return;
    }
    RemoveRow(row);
    // After removing row 4 of 5, ListCount is 4 and 4 > 3, so row 3 is selected.
    if (row > ListCount() - 1) {
        ListIndex(row - 1); // -1 (no selection) when the list is now empty
    } else {
        // Deselect first, so that the owner sees a change even at the same index.
        ListIndex(-1);
        ListIndex(row);
    }
}

void MegaListbox::RemoveSelectedRows() {
    const Integer count = SelCount();
    if (count == 0) return;
    Integer removed = 0;
    // Walking from the bottom keeps the indexes of rows not yet visited unchanged. The loop stops
    // as soon as as many rows as were selected have gone.
    for (Integer row = ListCount() - 1; row >= 0 && removed < count; --row) {
        // Indexes past the list's current end are skipped.
        if (row >= ListCount() || !Selected(row)) continue;
        RemoveRow(row);
        ++removed;
    }
}

// --- Finding and reading ---

Integer MegaListbox::IndexOf(const String& text) {
    // Only the first column's text is compared. The lowest matching row is returned, or -1 if none
    // matches.
    for (Integer row = 0; row < ListCount(); ++row)
        if (List(row) == text) return row;
    return -1;
}

Integer MegaListbox::GetColumnFromHeader(const String& heading) {
    // With duplicate headings the lowest column wins.
    for (Integer column = 0; column < ColumnCount(); ++column)
        if (Heading(column) == heading) return column;
    return -1;
}

std::vector<String> MegaListbox::GetColumnAsArray(Integer column) {
    std::vector<String> texts;
    texts.reserve(static_cast<size_t>(ListCount()));
    for (Integer row = 0; row < ListCount(); ++row)
        texts.push_back(Cell(row, column));
    return texts;
}

std::vector<Variant> MegaListbox::GetColumnTagsAsArray(Integer column) {
    std::vector<Variant> tags;
    tags.reserve(static_cast<size_t>(ListCount()));
    for (Integer row = 0; row < ListCount(); ++row)
        tags.push_back(CellTag(row, column));
    return tags;
}

void MegaListbox::GetSelectedRows(Integer column, std::vector<String>& rows) {
    Integer found = 0;
    const Integer count = SelCount();
    // Texts are appended to rows without clearing it, bottom row first. The walk stops once
    // SelCount rows are found.
    for (Integer row = ListCount() - 1; row >= 0 && found < count; --row)
        if (Selected(row)) {
            rows.push_back(Cell(row, column));
            ++found;
        }
}

// --- Check boxes of a column ---

Boolean MegaListbox::HasACheckedRow(Integer column) {
    for (Integer row = 0; row < ListCount(); ++row)
        if (CellCheck(row, column)) return true;
    return false;
}

Integer MegaListbox::GetNumberOfCheckedRows(Integer column) {
    Integer count = 0;
    for (Integer row = 0; row < ListCount(); ++row)
        if (CellCheck(row, column)) ++count;
    return count;
}

void MegaListbox::DeselectAllCheckedItems(Integer column) {
    for (Integer row = ListCount() - 1; row >= 0; --row)
        CellCheck(row, column, false);
}

// --- Exports ---

String MegaListbox::AsCSV() {
    std::string out;
    // One record per call: fields from field(column), each passed through CsvField, separated by
    // commas and closed by EndOfLine. The heading line comes first, then one line per row.
    auto line = [&](const std::function<String(Integer)>& field) {
        for (Integer column = 0; column < ColumnCount(); ++column) {
            if (column > 0) out += ',';
            out += CsvField(field(column)).str();
        }
        out += EndOfLine.str();
    };
    line([&](Integer column) { return Heading(column); });
    for (Integer row = 0; row < ListCount(); ++row)
        line([&](Integer column) { return Cell(row, column); });
    return String(std::move(out));
}

String MegaListbox::AsTabDelimited() {
    std::vector<String> headings;
    for (Integer column = 0; column < ColumnCount(); ++column)
        headings.push_back(Heading(column));
    // The tab-joined heading line and a line end come before the text of Cell(-1, -1).
    return Join(headings, Chr(9)) + EndOfLine + Cell(-1, -1);
}

std::optional<XmlDocument> MegaListbox::AsXML() {
    try {
        XmlDocument doc;
        doc.PreserveWhitespace(true);
        // Shape: one results element holding a header element per column, with its heading minus
        // spaces, then a result element per row, with a child per column named by the lower-cased
        // heading.
        XmlNode parent = doc.AppendChild(doc.CreateElement("results"));
        for (Integer column = 0; column < ColumnCount(); ++column) {
            XmlNode header = parent.AppendChild(doc.CreateElement("header"));
            header.AppendChild(TextNode(doc, ElementName(Heading(column), false)));
        }
        XmlNode current;
        for (Integer row = 0; row < ListCount(); ++row) {
            // Returning true skips the default result element for that row. current is passed to
            // every call and starts as an empty node.
            if (Event_AddRowToXML(row, parent, doc, current)) continue;
            XmlNode result = parent.AppendChild(doc.CreateElement("result"));
            for (Integer column = 0; column < ColumnCount(); ++column) {
                XmlNode cell = result.AppendChild(doc.CreateElement(ElementName(Heading(column), true)));
                cell.AppendChild(TextNode(doc, Cell(row, column)));
            }
        }
        return doc;
    } catch (const XmlDomException& e) {
        MsgBox("Query Error " + e.Message());
    } catch (const XmlException& e) {
        MsgBox("XML Error " + e.Node() + EndOfLine + Str(e.Line()) + EndOfLine + e.Message());
    }
    return std::nullopt;
}
