/*
 * Shows details about the domain of a URL, read from a locally installed database, on a
 * double-buffered canvas. OnOpen opens the database and GetInfo runs a query only when the domain
 * changes, then asks for a repaint. OnPaint draws either the record's thumbnail and figures, or a
 * greyed sample with a message. The message panel is the only place that fills Buttons, which the
 * mouse handlers hit-test to either send the domain to a companion application through an Apple
 * event or open a download page. The contextual menu reuses the menu bar's own domain-details
 * command.
 */
#include "CNVSiteloreDetails.h"

#include "Processes.h"
#include "SiblingFiles.h"
#include "SiblingHost.h"
#include "app/MenuItemAccessors.h"
#include "controls/mGraphics.h"
#include "framework/core/Base64.h"
#include "framework/core/Date.h"
#include "framework/core/MessageDialog.h"
#include "framework/core/Numbers.h"
#include "framework/gui/MenuDispatcher.h"
#include "framework/gui/MouseCursor.h"
#include "framework/threads/Thread.h"
#include "macos/AppleEvent.h"
#include "platform/imaging/ImagePlayEffectsLibrary.h"
#include "pluginkit/LaunchServicesMBS.h"
#include "pluginkit/ThumbnailMBS.h"
#include "support/FileCommands.h"
#include "support/mURLs.h"

using fw::Integer;
using fw::String;

namespace {

// Two line ends leave a blank line between the paragraphs of a message.
const String kBlankLine = fw::EndOfLine + fw::EndOfLine;
constexpr const char* kSiteloreBundleID = "com.brannicware.sitelore";
constexpr const char* kSiteloreCreator = "BSTL";
// This must equal the name that the menu bar item carries, because the contextual copy is matched
// by that name.
constexpr const char* kMenuItemName = "ViewShowDomainDetails";

// Adds thousands separators. For example, 1234567 becomes "1,234,567".
String Count(fw::Int64 n) {
    return fw::Format(static_cast<fw::Double>(n), "###,###,###,###");
}

// One text at x on a baseline, wrapped at width (0: not wrapped).
struct Line {
    String text;
    Integer x;
    Integer baseline;
    Integer wrap;
};

// lift moves every baseline up. The details are drawn once in black and then in white one pixel
// higher, for an embossed look.
void DrawLines(fw::Graphics& g, const std::vector<Line>& lines, Integer lift) {
    for (const Line& l : lines)
        g.DrawString(l.text, l.x, l.baseline - lift, l.wrap);
}

} // namespace

CNVSiteloreDetails::CNVSiteloreDetails(fw::ControlParent parent) : DoubleBufferedCanvas(parent) {}

CNVSiteloreDetails::~CNVSiteloreDetails() = default;

void CNVSiteloreDetails::OnOpen() {
    // A file that does not open has shown the database's error; the reader
    // stays and every domain then shows "No Details Available".
    DBSitelore = SiteloreDB::OpenInstalled([this] { ShowNotInstalledMessage(); });
    DoubleBufferedCanvas::OnOpen();
}

void CNVSiteloreDetails::GetInfo(const String& url) {
    const String domain = mURLs::GetDomainNoSubDomain(url);
    // fw::String compares without regard to case.
    if (domain == MyDomain) return;
    MyDomain = domain;
    if (!DBSitelore) return;
    rs = DBSitelore->GetDetailsForDomain(MyDomain);
    Redraw();
}

void CNVSiteloreDetails::ShowNotInstalledMessage() {
    NotInstalled = true;
}

// Emptying the domain makes the panel ask for a selection again.
void CNVSiteloreDetails::Clear() {
    rs = nullptr;
    MyDomain = "";
    Redraw();
}

// The button's edges count as inside.
std::shared_ptr<CanvasItem> CNVSiteloreDetails::OverButton(Integer x, Integer y) {
    for (const auto& b : Buttons) {
        if (b->x <= x && x <= b->x + b->Width && b->y <= y && y <= b->y + b->Height) return b;
    }
    return nullptr;
}

String CNVSiteloreDetails::FitDescription(fw::Graphics& g, String text, Integer width, Integer height) {
    // "..." alone is as short as it gets; stopping there keeps a strip too
    // small for any text from looping for ever.
    while (g.StringHeight(text, width) > height && fw::Len(text) > 3) {
        // Each pass keeps all but the last four characters and adds "...", which makes the text
        // one character shorter, or more if trimming removes spaces. For example, "abcdefgh"
        // becomes "abcd...".
        text = fw::Trim(fw::Left(text, fw::Len(text) - 4)) + "...";
        fw::Thread::YieldToNext();
    }
    return text;
}

// The background is painted before the record is checked, so both layouts share it. A 6-pixel
// strip is drawn over the top.
void CNVSiteloreDetails::OnPaint(fw::Graphics& g) {
    const Integer W = g.Width(), H = g.Height();
    mGraphics::gradient(g, 0, H / 2, fw::RGB(93, 102, 120), fw::RGB(104, 115, 133));
    mGraphics::gradient(g, H / 2, H, fw::RGB(104, 115, 133), fw::RGB(121, 133, 151));
    mGraphics::gradient(g, 0, 6, fw::RGB(58, 65, 77), fw::RGB(87, 97, 112));
    if (!rs || rs->EOF_()) {
        ShowNoInformation(&g);
        return;
    }
    // The details layout has no buttons, so the list is emptied and clicks left from an earlier
    // message panel no longer hit anything.
    Buttons.clear();
    DrawDetails(g, W, H);
}

void CNVSiteloreDetails::DrawDetails(fw::Graphics& g, Integer W, Integer H) {
    // Thumbnail: an empty or undecodable one draws no picture.
    const String bytes = fw::DecodeBase64(SiblingFiles::Text(rs, "thumbnail"));
    // Decoded straight at the size the reduction below gives (it then has
    // nothing left to do): a whole large picture per paint costs far more.
    auto picture = pluginkit::StringtoThumbnailMBS(bytes.str(), 150, H - 20);
    // The picture fits a 150-pixel-wide column that is 20 pixels shorter than the canvas. The text
    // starts at x 160, just to its right.
    picture = mGraphics::ScaleAspectRatio(picture, 150, H - 20);
    picture = ImagePlayEffectsLibrary::Shadow(picture, 2, 1.0, 2.0, 0, 0, fw::RGB(0, 0, 0));
    if (picture) g.DrawPicture(picture, 5, 2);

    String description = SiblingFiles::Text(rs, "pageDescription");
    if (description.empty())
        description = "No Description";
    else
        description = FitDescription(g, description, W - 350, H - 41);

    // "Unknown" stays when the field is missing or holds no date.
    String created = "Unknown";
    if (fw::DatabaseField f = rs->Field("Created")) {
        if (auto date = f.DateValue()) created = date->AbbreviatedDate();
    }

    const std::vector<Line> lines{
        {"Created: " + created, 160, 21, 0},
        {"Description: " + description, 160, 41, W - 350},
        {"PageRank: " + SiblingFiles::Text(rs, "currentPageRank"), W - 185, 21, W - 25},
        {"Alexa Rank: " + Count(SiblingFiles::Int64(rs, "currentAlexaRank")), W - 185, 41, W - 25},
        {"Total Links: " + Count(SiblingFiles::Int64(rs, "totalLinks")), W - 185, 61, W - 25},
        {"Delicious Tags: " + Count(SiblingFiles::Int64(rs, "totalTags")), W - 185, 81, W - 25},
    };
    g.ForeColor(fw::RGB(0, 0, 0));
    DrawLines(g, lines, 0);
    g.ForeColor(fw::RGB(255, 255, 255));
    DrawLines(g, lines, 1);
}

// A greyed sample of the details layout sits behind the message. With nothing to show, the text is
// centred at 36 points, and a known domain adds an "Add" button. When the database is missing, the
// message is left-aligned at normal size with a "Download" button. The text size is restored
// afterwards.
void CNVSiteloreDetails::ShowNoInformation(fw::Graphics* gp) {
    if (!gp) return;
    fw::Graphics& g = *gp;
    const Integer W = g.Width(), H = g.Height();

    const std::vector<Line> sample{
        {"Created: " + fw::Date().AbbreviatedDate(), 160, 21, 0},
        {"Description: " + FitDescription(g, kSampleDescription, W - 350, H - 41), 160, 41, W - 350},
        {"PageRank: 5", W - 185, 21, W - 25},
        {"Alexa Rank: 2,234", W - 185, 41, W - 25},
        {"Total Links: 2,353", W - 185, 61, W - 25},
        {"Delicious Tags: 433", W - 185, 81, W - 25},
    };
    g.ForeColor(fw::RGB(106, 116, 134));
    DrawLines(g, sample, 0);

    String message, caption, tag;
    const fw::Double size = g.TextSize();
    if (NotInstalled) {
        message = kNotInstalledMessage;
        caption = "Download Sitelore";
        tag = "Download";
    } else if (!MyDomain.empty()) {
        message = kNoDetailsMessage;
        caption = "Add to Sitelore";
        tag = "Add";
        g.TextSize(36);
    } else {
        message = kSelectMessage;
        g.TextSize(36);
    }
    const Integer x = NotInstalled ? 5 : static_cast<Integer>((W - g.StringWidth(message)) / 2);
    const Integer D = static_cast<Integer>(g.StringHeight(message, W - 10));
    // When a button follows, the message moves up 15 pixels to make room. For example, with H 100,
    // a message 40 high and an ascent of 30, the baseline is 30 + 30 - 15 = 45.
    const Integer lift = caption.empty() ? 0 : 15;
    const Integer baseline = (H - D) / 2 + g.TextAscent() - lift;
    g.ForeColor(fw::RGB(75, 85, 100));
    g.DrawString(message, x, baseline, W - 10);
    g.ForeColor(fw::RGB(238, 238, 238));
    g.DrawString(message, x, baseline + 1, W - 10);
    g.TextSize(size);

    Buttons.clear();
    if (!caption.empty()) {
        auto item = std::make_shared<CanvasItem>();
        item->Caption = caption;
        item->Tag = tag;
        item->Width = 150;
        item->Height = 20;
        item->x = (W - 150) / 2;
        // The button sits 25 pixels below a distance equal to the message's height.
        item->y = D + 25;
        Buttons.push_back(item);
    }
    for (const auto& b : Buttons) {
        b->Paint(g);
        fw::Thread::YieldToNext();
    }
}

// The standard pointer is restored only when the finger is showing, so a cursor set elsewhere is
// left alone.
void CNVSiteloreDetails::Event_MouseMove(Integer x, Integer y) {
    if (OverButton(x, y)) {
        MouseCursor(fw::MouseCursor::FingerPointer());
    } else if (MouseCursor() == fw::MouseCursor::FingerPointer().shared()) {
        MouseCursor(fw::MouseCursor::StandardPointer());
    }
    DoubleBufferedCanvas::Event_MouseMove(x, y);
}

// A click outside every button returns false. A click on a button returns true, whether or not its
// tag is known.
fw::Boolean CNVSiteloreDetails::Event_MouseDown(Integer x, Integer y) {
    auto button = OverButton(x, y);
    if (!button) return false;
    if (button->Tag == "Add") {
        AddToSitelore();
    } else if (button->Tag == "Download") {
        SiblingHost::ShowInWeb(
            SiblingHost::SitelorePage(),
            "Download Brannic Sitelore and add your domains. Then restart Brannic Rankvane "
            "to see website details.");
    }
    return true;
}

// If the companion application cannot be found, nothing happens. Otherwise it is brought to the
// front or launched, and then sent the current domain. A send that fails shows a message.
void CNVSiteloreDetails::AddToSitelore() {
    const fw::FolderItem application =
        pluginkit::LaunchServicesFindApplicationForInfoMBS("", kSiteloreBundleID, "");
    if (!FileCommands::FileIsOK(application)) return;
    // Not running: start it and go on at once; the message may then find
    // nobody to take it yet.
    if (!Processes::BringProcessToFront(kSiteloreCreator)) pluginkit::LaunchApplicationMBS(application);
    auto event = macos::NewAppleEvent("SLRQ", "ADD-", kSiteloreCreator);
    event->StringParam("name", MyDomain);
    if (!event->Send()) {
        fw::MsgBox("Your domain could not be added to Brannic Sitelore." + kBlankLine +
                   "You must have version 1.6 of Brannic Sitelore or later to add your domain automatically. "
                   "You can add your domain manually.");
    }
}

// The copy carries the original's text and name, and that name is what ContextualMenuAction
// matches on.
fw::Boolean CNVSiteloreDetails::Event_ConstructContextualMenu(const fw::MenuItem::Ptr& base, Integer,
                                                              Integer) {
    // The menu bar's own item stays in its menu; the contextual menu shows a
    // copy that runs the same command.
    if (auto item = ViewShowDomainDetails()) {
        auto copy = std::make_shared<fw::MenuItem>(item->Text());
        copy->Name(item->Name());
        base->Append(copy);
    }
    return true;
}

// Only the copied item runs the menu bar's command. Any other choice goes to the canvas's default
// handling.
fw::Boolean CNVSiteloreDetails::Event_ContextualMenuAction(const fw::MenuItem::Ptr& hitItem) {
    if (hitItem && hitItem->Name() == kMenuItemName) {
        if (auto item = ViewShowDomainDetails()) return fw::MenuDispatcher::Choose(*item);
    }
    return DoubleBufferedCanvas::Event_ContextualMenuAction(hitItem);
}
