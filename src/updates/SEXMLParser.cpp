/*
 * Turns the definitions feed into SEItem values and writes the items of the wanted type into the
 * searchengines table. ParseXML clears both lists and bounds the size. It then loads the XML and
 * either collects items from a "searchengines" root and calls UpdateDatabase, or copies an "error"
 * root's message into ErrorMessage. UpdateDatabase reports through the Start, Progress and
 * GetSEType callbacks via the Event_ methods, which do nothing or answer empty when a callback is
 * unset.
 */
#include "SEXMLParser.h"

#include "UpdateAddress.h"
#include "XMLUpdaterStrings.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"

#include "framework/core/Base64.h"
#include "framework/core/Encodings.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/RuntimeException.h"
#include "framework/db/SQLiteDatabase.h"
#include "framework/gui/Desktop.h"
#include "framework/xml/XmlDocument.h"

using fw::String;

namespace {

bool NameIs(const fw::XmlNode& node, const char* name) {
    // Names compare case-insensitively, so "Item" matches "item"; nodes that are not elements
    // never match.
    return node.Type() == fw::XmlNode::kElementNode && fw::Lowercase(node.Name()).str() == name;
}

// The text of the element's first child; an element without content reads as empty.
String ValueOf(const fw::XmlNode& node) {
    fw::XmlNode first = node.FirstChild();
    // Only the first child is read, so text split over several child nodes is cut at the first.
    return first ? first.Value() : String();
}

// Decoded bytes kept as UTF-8 when they are, else read as Windows-1252.
String DecodeValue(const String& base64) {
    String bytes = fw::DecodeBase64(base64);
    if (fw::IsValidUTF8(bytes)) return fw::DefineEncoding(bytes, fw::Encodings::UTF8());
    return fw::ConvertEncoding(fw::DefineEncoding(bytes, fw::Encodings::WindowsANSI()),
                               fw::Encodings::UTF8());
}

constexpr const char* kSavepoint = "seupdate";

} // namespace

void SEXMLParser::Event_Start(fw::Integer lastIndex) {
    if (Start) Start(lastIndex);
}

void SEXMLParser::Event_Progress(fw::Integer index) {
    if (Progress) Progress(index);
}

String SEXMLParser::Event_GetSEType() {
    return GetSEType ? GetSEType() : String();
}

fw::Boolean SEXMLParser::ParseXML(const String& xmlText) {
    Items.clear();
    NewSearchEngines.clear();
    // Checked before parsing, and the same limit is passed to LoadXml. With 1 MiB the message
    // reads "larger than 1 MiB."
    if (xmlText.size() > static_cast<size_t>(UpdateAddress::kMaxReplyBytes)) {
        ErrorMessage = "The definitions feed is larger than " +
                       fw::String(std::to_string(UpdateAddress::kMaxReplyBytes / (1024 * 1024))) + " MiB.";
        return false;
    }
    fw::XmlDocument doc;
    doc.PreserveWhitespace(false);
    try {
        doc.LoadXml(xmlText, static_cast<size_t>(UpdateAddress::kMaxReplyBytes));
    } catch (const fw::XmlException& e) {
        // A malformed feed is shown at once with its node and line, and ErrorMessage is left as it
        // was.
        fw::MsgBox(e.Message() + "\n" + e.Node() + "\nLine: " + std::to_string(e.Line()));
        return false;
    }
    fw::XmlNode root = doc.DocumentElement();
    // A document without a root fails without setting ErrorMessage.
    if (!root) return false;
    const fw::Integer count = root.ChildCount();
    if (NameIs(root, "searchengines")) {
        // Only the exact string "1.1" passes; every other value, newer ones included, gets the
        // too-old message.
        if (root.GetAttribute("version").str() != "1.1") {
            ErrorMessage = XMLUpdaterStrings::kXMLDialogVersionTooOld();
            return false;
        }
        for (fw::Integer i = 0; i < count; ++i) {
            fw::XmlNode child = root.Child(i);
            if (NameIs(child, "item")) {
                SEItem item;
                const fw::Integer fields = child.ChildCount();
                for (fw::Integer j = 0; j < fields; ++j) {
                    fw::XmlNode f = child.Child(j);
                    // Unknown fields are ignored, missing ones stay empty, and a repeated field
                    // keeps its last value.
                    if (NameIs(f, "name"))
                        item.Name = ValueOf(f);
                    else if (NameIs(f, "url"))
                        item.URL = DecodeValue(ValueOf(f));
                    else if (NameIs(f, "parsecode"))
                        item.ParseCode = DecodeValue(ValueOf(f));
                    else if (NameIs(f, "country"))
                        item.Country = ValueOf(f);
                    else if (NameIs(f, "type"))
                        item.Type = ValueOf(f);
                    fw::Thread::YieldToNext();
                }
                // Items of every type are kept here; the type filter is applied in UpdateDatabase.
                Items.push_back(std::move(item));
            }
            fw::Thread::YieldToNext();
        }
        // An empty item list still succeeds: last is -1, no statement runs, and the savepoint is
        // released.
        return UpdateDatabase();
    }
    if (NameIs(root, "error")) {
        for (fw::Integer i = 0; i < count; ++i) {
            fw::XmlNode child = root.Child(i);
            // With several messages, the last one wins.
            if (NameIs(child, "message")) ErrorMessage = ValueOf(child);
            fw::Thread::YieldToNext();
        }
    }
    // Any other root name fails with ErrorMessage as it was before the call.
    return false;
}

fw::Boolean SEXMLParser::UpdateDatabase() {
    RankDB& db = *DBGlobals::MyDB;
    fw::SQLiteDatabase& conn = *db.LinksDb;
    // For 3 items, last is 2: Start receives 2 and Progress reports 0, 1 and 2.
    const fw::Integer last = static_cast<fw::Integer>(Items.size()) - 1;
    Event_Start(last);

    // Nothing below yields: no other code can put statements into this savepoint.
    const bool outerTransaction = conn.InTransaction();
    db.SQLExecute(String("SAVEPOINT ") + kSavepoint);
    bool ok = db.LastErrorCode == 0;
    for (fw::Integer i = 0; ok && i <= last; ++i) {
        const SEItem& item = Items[static_cast<size_t>(i)];
        // Asked once per item, so the callback runs as many times as there are items.
        const String wanted = Event_GetSEType();
        if (fw::Lowercase(item.Type) == fw::Lowercase(wanted)) {
            String sql;
            // An existing name is updated; any other name is inserted and recorded in
            // NewSearchEngines.
            if (db.HasSearchEngine(item.Name)) {
                sql = item.GetUpdateSQL();
            } else {
                sql = item.GetInsertSQL();
                NewSearchEngines.push_back(item.Name);
            }
            db.SQLExecute(sql);
            // The first failing statement stops the loop, and Progress is not reported for that
            // item.
            if (db.LastErrorCode != 0) {
                ok = false;
                break;
            }
        }
        // Progress is reported for items of other types too, so the count always runs to last.
        Event_Progress(i);
    }
    if (ok) {
        // Releasing the outermost savepoint is the commit, and may fail (a reader holds the file).
        conn.SQLExecute(String("RELEASE ") + kSavepoint);
        // RELEASE goes straight to the connection, so its own error code is checked rather than
        // the database's.
        ok = conn.ErrorCode() == 0;
        if (!ok) db.DisplayError();
    }
    if (!ok) {
        ErrorMessage = "Error updating database. " + conn.ErrorMessage();
        if (outerTransaction) {
            // ROLLBACK TO undoes the changes but leaves the savepoint open, so the RELEASE that
            // follows ends it and keeps the outer transaction's earlier work.
            conn.SQLExecute(String("ROLLBACK TO ") + kSavepoint);
            conn.SQLExecute(String("RELEASE ") + kSavepoint);
        } else {
            // With no outer transaction, the savepoint opened one itself; rolling back ends it.
            conn.Rollback();
        }
        fw::Beep();
        return false;
    }
    return true;
}
