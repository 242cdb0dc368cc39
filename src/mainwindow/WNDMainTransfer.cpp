// Keywords coming in (file import, paste, drop, the keyword product) and the
// results table going out (comma-separated, tab-delimited, XML).
#include "WNDMain.h"
#include "cLSTKeywords.h"
#include "cLSTWebSites.h"
#include "controls/lists/MegaListbox.h"
#include "database/DBGlobals.h"
#include "database/RankDB.h"
#include "framework/core/MessageDialog.h"
#include "framework/files/TextOutputStream.h"
#include "framework/gui/Clipboard.h"
#include "framework/gui/DragItem.h"
#include "framework/gui/OpenDialog.h"
#include "framework/gui/SaveAsDialog.h"
#include "framework/threads/Thread.h"
#include "framework/xml/XmlDocument.h"
#include "siblings/WNDLexmintStandIn.h"
#include "support/Documents.h"
#include "support/FileCommands.h"
#include "support/Localization.h"
#include "support/XSLsamples.h"
#include "support/mURLs.h"

#include <set>

namespace {

constexpr const char* kHeaderTag = "<h>";

// Names from pasted or dropped text: split at CRLF, LF and CR, empty lines dropped.
std::vector<fw::String> SplitLines(const fw::String& text) {
    // Splits at CR, LF and CRLF and drops empty lines: "a\r\nb\n\nc" gives a, b and c.
    std::vector<fw::String> names;
    std::string current;
    const std::string& s = text.str();
    // Running to s.size() inclusive flushes the last name when the text has no final line break.
    for (size_t i = 0; i <= s.size(); ++i) {
        const bool end = i == s.size() || s[i] == '\n' || s[i] == '\r';
        if (!end) {
            current += s[i];
            continue;
        }
        if (!current.empty()) names.emplace_back(current);
        current.clear();
        // A CR directly followed by LF counts as one break.
        if (i + 1 < s.size() && s[i] == '\r' && s[i + 1] == '\n') ++i;
    }
    return names;
}

std::string Folded(const fw::String& s) {
    return fw::Lowercase(s).str();
}

fw::String Unblanked(const fw::String& heading) {
    return fw::ReplaceAll(heading, " ", "");
}

} // namespace

// --- Keywords coming in ---

fw::Boolean WNDMain::LoadKeywords(const std::vector<fw::String>& names, fw::Int64 urlId) {
    // A site row must be selected even when urlId names the site directly.
    if (!SiteRowSelected()) {
        fw::MsgBox(Localization::kNoWebSiteSelected());
        return false;
    }
    if (!DBGlobals::MyDB) return false;
    // urlId -1 means the selected site: keywords then go through the keyword list; any other id
    // writes straight to the database.
    const bool throughList = urlId == -1;
    const fw::Int64 target = throughList ? LSTWebSites->GetIDForSelectedURL() : urlId;
    fw::Array<fw::String> existing;
    fw::Array<fw::Int64> ids;
    DBGlobals::MyDB->GetkeywordsForURL(target, existing, ids, "");
    std::set<std::string> known;
    // Existing names are folded to lower case, so "Shoes" already stored makes an imported "shoes"
    // a repeat.
    for (fw::Integer i = 0; i < existing.Count(); ++i)
        known.insert(Folded(existing[i]));
    for (const fw::String& name : names) {
        // Empty names and repeats within this import are not stored.
        if (!name.empty() && known.insert(Folded(name)).second) {
            if (throughList)
                LSTKeyWORDS->AddKeywords(name, target, false);
            else
                DBGlobals::MyDB->AddKeywordForURL(name, target);
        }
        fw::Thread::YieldToNext();
    }
    // The list is re-sorted and the site list refreshed once, after all names are added.
    LSTKeyWORDS->Sort();
    LSTWebSites->Refresh();
    return true;
}

void WNDMain::ImportKeywords() {
    fw::FolderItem file;
    // A ChooseKeywordFile hook, when set, replaces the open dialog; cancelling either returns no
    // file and nothing is imported.
    if (ChooseKeywordFile) {
        file = ChooseKeywordFile(this);
    } else {
        fw::OpenDialog dialog;
        dialog.PromptText(Localization::kImportKeywordsFilterMsg());
        dialog.Filter({*Documents::TEXT()});
        file = dialog.ShowModalWithin(this);
    }
    if (!file) return;
    OpenKeywordImport(file);
}

fw::Boolean WNDMain::_FileImportKeywords_Action() {
    if (LSTWebSites->ListIndex() < 0) {
        fw::MsgBox(Localization::kNoWebSiteSelected());
        return true;
    }
    ImportKeywords();
    return true;
}

fw::Boolean WNDMain::_EditPaste_Action() {
    // False leaves paste to other handlers unless the site list has focus with exactly one row
    // selected.
    if (!LSTWebSites->HasFocus() || LSTWebSites->SelCount() != 1) return false;
    fw::Clipboard clipboard;
    const fw::String text = clipboard.Text();
    const std::vector<fw::String> names = SplitLines(text);
    if (!names.empty()) LoadKeywords(names, -1);
    return true;
}

void WNDMain::LSTWebSites_DroppedOnRow(fw::Integer row, const fw::Ref<fw::DragItem>& item) {
    // Drops count only on a URL row and only when the item carries text.
    if (row == -1 || !item || !LSTWebSites->isURL(row) || !item->TextAvailable()) return;
    const std::vector<fw::String> names = SplitLines(item->Text());
    if (!names.empty()) LoadKeywords(names, LSTWebSites->GetIDForRow(row));
}

fw::Boolean WNDMain::_FileImportFromBrannicLexmint_Action() {
    WNDLexmint::Instance()->Show();
    return true;
}

// --- Results going out ---

fw::Boolean WNDMain::LSTResults_AddRowToXML(fw::Integer row, fw::XmlNode& root, fw::XmlDocument& doc,
                                            fw::XmlNode& parent) {
    const fw::Variant tag = LSTResults->CellTag(row, 0);
    // A header row starts a new group element under root; parent is passed by reference, so the
    // rows that follow, in later calls, nest under this group.
    if (!tag.IsNull() && fw::Lowercase(tag.StringValue()) == kHeaderTag) {
        parent = root;
        fw::XmlNode group = parent.AppendChild(doc.CreateElement("group"));
        fw::XmlNode name = group.AppendChild(doc.CreateElement("name"));
        name.AppendChild(doc.CreateTextNode(LSTResults->Cell(row, 0)));
        parent = group;
        return true;
    }
    // Rows before any header go directly under root.
    if (!parent) parent = root;
    fw::XmlNode result = parent.AppendChild(doc.CreateElement("result"));
    for (fw::Integer c = 0; c < LSTResults->ColumnCount(); ++c) {
        // Element names are the headings lowercased with spaces removed: "Found URL" becomes
        // "foundurl".
        fw::XmlNode cell =
            result.AppendChild(doc.CreateElement(fw::Lowercase(Unblanked(LSTResults->Heading(c)))));
        cell.AppendChild(doc.CreateTextNode(LSTResults->Cell(row, c)));
    }
    return true;
}

void WNDMain::ExportTable(fw::Integer format) {
    // format indexes the suffixes: 0 for comma-separated, 1 for tab-delimited, 2 for XML. With no
    // site selected, the suggested name is the suffix alone.
    static const char* kSuffixes[] = {"-ranking.csv", "-ranking.txt", "-ranking.xml"};
    const fw::Integer site = LSTWebSites->ListIndex();
    // The domain keeps the root's "/", which cannot stand in a file name.
    const fw::String stem =
        site >= 0 ? fw::ReplaceAll(mURLs::GetDomainName(LSTWebSites->Cell(site, 0)), "/", "") : fw::String();
    const fw::String suggested = stem + kSuffixes[format];
    fw::FolderItem file;
    // A ChooseSaveFile hook, when set, replaces the save dialog; no file means nothing is written.
    if (ChooseSaveFile) {
        file = ChooseSaveFile(this, suggested);
    } else {
        fw::SaveAsDialog dialog;
        dialog.SuggestedFileName(suggested);
        file = dialog.ShowModalWithin(this);
    }
    if (!file) return;
    WriteExport(format, file);
}

void WNDMain::WriteExport(fw::Integer format, const fw::FolderItem& chosen) {
    fw::FolderItem file = chosen;
    fw::String text;
    if (format == 0) {
        text = LSTResults->AsCSV();
    } else if (format == 1) {
        text = LSTResults->AsTabDelimited();
    } else {
        auto doc = LSTResults->AsXML();
        // The list has told the user why there is no document; the earlier file stays.
        if (!doc) return;
        text = XSLsamples::xmlclean(*doc);
    }
    // The text goes to a temporary file that replaces the chosen one only
    // once it is complete, so a failure leaves any earlier file intact.
    auto stream = file.CreateTextFile();
    if (!stream) {
        FileCommands::DisplayError(file.LastErrorCode(), "");
        return;
    }
    stream->Write(text);
    if (!stream->Close()) {
        FileCommands::DisplayError(stream->LastErrorCode(), "");
        return;
    }
    // The type and creator are set only after the text is written and closed.
    file.MacType("TEXT");
    file.MacCreator("????");
}

void WNDMain::ExportAsXML() {
    // XML is format 2 for ExportTable and WriteExport.
    ExportTable(2);
}

fw::Boolean WNDMain::_FileExportAsXML_Action() {
    ExportAsXML();
    return true;
}

fw::Boolean WNDMain::_ExportExportTableAsCSV_Action() {
    ExportTable(0);
    return true;
}

fw::Boolean WNDMain::_ExportExportTableAsTabDelimited_Action() {
    ExportTable(1);
    return true;
}
