#include "AboutWindow.h"

#include "BundlePicture.h"
#include "ProductInfo.h"
#include "pluginkit/ApplicationMBS.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Application.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/ImplicitInstance.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/TextArea.h"

using fw::String;

AboutWindow* AboutWindow::Instance() {
    static fw::ImplicitInstance<AboutWindow> instance;
    return instance.Get();
}

AboutWindow::AboutWindow() {
    Frame(Document);
    Title("");
    CloseButton(true);
    MinimizeButton(false);
    MaximizeButton(false);
    Resizeable(false);
    LiveResize(false);
    MinWidth(64);
    MinHeight(64);
    MaxWidth(32000);
    MaxHeight(32000);
    Placement(PlacementMainScreen);
    MenuBarVisible(true);
    // Kept hidden so Show can run SetupWindow before the window first appears.
    Visible(false); // Show lays it out first
    Width(284);
    Height(379);

    AppIconCanvas = new fw::Canvas(this);
    AppIconCanvas->SetBounds(110, 8, 64, 64);
    AppIconCanvas->EraseBackground(true);
    AppIconCanvas->DoubleBuffer(false);
    AppIconCanvas->AcceptFocus(false);
    AppIconCanvas->Paint = [this](fw::Graphics& g) { AppIconCanvas_Paint(g); };

    // Makes one centred label 244 wide at x = 20; its text is only a placeholder until the label's
    // Open handler replaces it.
    auto label = [this](fw::Integer top, fw::Integer height, fw::Integer size, const char* designText) {
        auto* t = new fw::StaticText(this);
        t->SetBounds(20, top, 244, height);
        t->TextFont("System");
        t->TextSize(size);
        t->TextColor(fw::Color(0x000000));
        t->Alignment(fw::StaticText::AlignCenter);
        t->Text(designText);
        return t;
    };
    StatAppName = label(86, 16, 14, "kAppName");
    StatAppName->Bold(true);
    StatAppName->Open = [this] { StatAppName_Open(); };
    StatAppVersion = label(112, 12, 10, "kAppVersion");
    StatAppVersion->Open = [this] { StatAppVersion_Open(); };

    EditAppCredits = new fw::TextArea(this);
    EditAppCredits->SetBounds(0, 132, 284, 136);
    EditAppCredits->TextFont("System");
    EditAppCredits->TextSize(0);
    EditAppCredits->TextColor(fw::Color(0x000000));
    EditAppCredits->BackColor(fw::Color(0xFFFFFF));
    EditAppCredits->ScrollBarVertical(true);
    EditAppCredits->UseFocusRing(true);
    EditAppCredits->Visible(false);

    StatAppCopyright = label(280, 21, 10, "kAppCopyright");
    StatAppCopyright->Multiline(true);
    StatAppCopyright->Open = [this] { StatAppCopyright_Open(); };

    AddMenuHandlers();
}

void AboutWindow::Show(fw::Boolean useCredits) {
    UseCredits = useCredits;
    SetupWindow();
    fw::Window::Show();
}

void AboutWindow::SetupWindow() {
    if (UseCredits) {
        SetCreditsFieldText("", true);
        StatAppCopyright->Top(280);
        EditAppCredits->Visible(true);
        Height(326);
    } else {
        EditAppCredits->Visible(false);
        StatAppCopyright->Top(132);
        Height(220);
    }
}

void AboutWindow::AppIconCanvas_Paint(fw::Graphics& g) {
    fw::Ref<fw::Picture> icon = AppIcon();
    if (!icon) return; // a damaged bundle: no icon to draw
    // When a mask exists, it is drawn into the icon's own mask before the icon is drawn.
    if (fw::Ref<fw::Picture> mask = AppIconMask()) icon->Mask(true)->Graphics()->DrawPicture(mask, 0, 0);
    // Scales the whole icon, whatever its size, into the 64 by 64 canvas.
    g.DrawPicture(icon, 0, 0, 64, 64, 0, 0, icon->Width(), icon->Height());
}

void AboutWindow::StatAppName_Open() {
    StatAppName->Text(pluginkit::ApplicationNameMBS());
}

void AboutWindow::StatAppVersion_Open() {
    auto* app = fw::Application::Instance();
    String version = app ? app->LongVersion() : String();
    // Falls back to the built-in long version when there is no application object or it reports an
    // empty version.
    if (version.empty()) version = ProductInfo::kLongVersion;
    StatAppVersion->Text("Version " + version);
}

void AboutWindow::StatAppCopyright_Open() {
    String info = ProductInfo::PackageInfo();
    StatAppCopyright->Text(info.empty() ? String(ProductInfo::kCopyright) : info);
}

void AboutWindow::AddMenuHandlers() {
    AddMenuHandler("FileClose", [this] { return _FileClose_Action(); });
    AddMenuHandler("FileCloseWindow", [this] { return _FileCloseWindow_Action(); });
}

fw::Boolean AboutWindow::_FileClose_Action() {
    Close();
    return false;
}

fw::Boolean AboutWindow::_FileCloseWindow_Action() {
    Close();
    return false;
}

void AboutWindow::SetCreditsFieldText(const String& text, fw::Boolean styled) {
    EditAppCredits->Text(text);
    if (!styled) return;
    fw::Double savedSize = 0;
    // Each pass removes the first remaining tag and styles from its place to the end of the text.
    // For "a<b>x</b>y", the first pass deletes "<b>" and bolds from "x" onward; the second finds
    // "</b>" at position 3, deletes it and unbolds "y".
    for (;;) {
        String current = EditAppCredits->Text();
        // InStr counts from 1 and gives 0 when not found, which is why SelStart uses open - 1.
        fw::Integer open = fw::InStr(current, "<");
        if (open == 0) break;
        fw::Integer close = fw::InStr(open, current, ">");
        if (close == 0) break; // an unclosed "<": the rest stays as written
        String tag = fw::Mid(current, open + 1, close - open - 1);
        // The tag's name is its first space-separated word, so "font size=\"14\"" gives "font";
        // tags with any other name are only removed.
        String name = fw::NthField(tag, " ", 1);
        EditAppCredits->SelStart(open - 1);
        EditAppCredits->SelLength(close - open + 1);
        EditAppCredits->SelText("");
        EditAppCredits->SelStart(open - 1);
        EditAppCredits->SelLength(fw::Len(current) - open);
        if (name == "b") {
            EditAppCredits->SelBold(true);
        } else if (name == "/b") {
            EditAppCredits->SelBold(false);
        } else if (name == "i") {
            EditAppCredits->SelItalic(true);
        } else if (name == "/i") {
            EditAppCredits->SelItalic(false);
        } else if (name == "font") {
            // Only one size is remembered, so nested font tags restore the size from before the
            // innermost one.
            savedSize = EditAppCredits->SelTextSize();
            String size = fw::NthField(tag, "\"", 2);
            // Needs both quotes: for font size="14" the tag splits on quotes into three fields,
            // the second being "14"; with fewer than three fields the size is set to 0.
            EditAppCredits->SelTextSize(fw::CountFields(tag, "\"") >= 3 ? fw::Val(size) : 0);
        } else if (name == "/font") {
            EditAppCredits->SelTextSize(savedSize);
        }
    }
    // Shows the text from its top with no selection once styling is done.
    EditAppCredits->ScrollPosition(0);
    EditAppCredits->SelStart(0);
    EditAppCredits->SelLength(0);
}
