// A test-only window with every drawn control, saved as a picture for a look
// by eye: controls_demo <output.png>
#include "controls/ActionBar.h"
#include "controls/AddRemoveButtons.h"
#include "controls/AddRemoveExtension.h"
#include "controls/AquaButton.h"
#include "controls/GradientCanvas.h"
#include "controls/LinkText.h"
#include "controls/PBGradientButton.h"
#include "controls/SelectColorBevel.h"
#include "controls/Splitter.h"
#include "controls/TigerButton.h"
#include "controls/cAppIcon.h"
#include "controls/cScroller.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/Window.h"
#include "macos/CoreFoundation.h"
#include "support/BundlePicture.h"
#include "support/Resources.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace {

// The window builds one of each drawn control at fixed bounds on a 640×360 window. Contents that
// need an opened control are set in its Open handler.
class DemoWindow : public fw::Window {
public:
    DemoWindow() {
        Width(640);
        Height(360);
        Title("Drawn controls");

        auto* bar = new GradientCanvas(this);
        bar->SetBounds(0, 0, 640, 20);
        bar->TextFont = "SmallSystem";
        bar->Open = [bar] {
            bar->TextSize = 11;
            // setup runs on the button before AddButton, so its flags are in place when the bar
            // takes it.
            auto add = [bar](const char* caption, const char* tag, auto setup) {
                auto b = std::make_shared<GradientButton>(caption);
                b->Tag = tag;
                setup(*b);
                bar->AddButton(b);
            };
            // This is a text label, then sticky buttons (state 2 on Ranking), a flex space, then
            // two aqua-style buttons, one sticky and one with a popup.
            add("Show: ", "", [](GradientButton& b) { b.isText = true; });
            add("Ranking", "Ranking", [](GradientButton& b) {
                b.Sticky = true;
                b.State = 2;
            });
            add("Search Results", "Search", [](GradientButton& b) { b.Sticky = true; });
            add("", "", [](GradientButton& b) { b.IsFlexSpace = true; });
            add("Table", "table", [](GradientButton& b) {
                b.IsAquaButton = true;
                b.Sticky = true;
                b.State = 2;
            });
            add("Graph", "graph", [](GradientButton& b) {
                b.IsAquaButton = true;
                b.Popup = true;
            });
        };

        auto* engines = new TigerButton(this);
        engines->SetBounds(20, 40, 180, 25);
        engines->AlignCaption = 2;
        // The menu rows are added in Open, and ListIndex(0) selects the first one.
        engines->Open = [engines] {
            engines->HasMenu = true;
            for (const char* e : {"Google (United States)", "Bing", "Yahoo!"})
                engines->AddRow(e);
            engines->ListIndex(0);
        };
        auto* edit = new TigerButton(this);
        edit->SetBounds(210, 40, 100, 25);
        edit->AlignCaption = 2;
        edit->caption("Edit Filter");
        auto* dot = new TigerButton(this);
        dot->SetBounds(320, 40, 90, 25);
        dot->AlignCaption = 2;
        dot->hasDot = true;
        dot->dotColor = fw::RGB(32, 64, 128);
        dot->caption("Color");
        auto* pressed = new TigerButton(this);
        pressed->SetBounds(420, 40, 90, 25);
        pressed->AlignCaption = 2;
        pressed->caption("Bold");
        // Value(true) shows the pressed look.
        pressed->Open = [pressed] { pressed->Value(true); };

        auto* aqua = new AquaButton(this);
        aqua->SetBounds(20, 80, 119, 20);
        aqua->TextFont = "smallSystem";
        aqua->Caption("Edit Description...");
        auto* aquaOff = new AquaButton(this);
        aquaOff->SetBounds(150, 80, 100, 20);
        aquaOff->TextFont = "smallSystem";
        aquaOff->Caption("Edit Filter...");
        aquaOff->isEnabled(false);

        auto* export_ = new PBGradientButton(this);
        export_->SetBounds(270, 75, 100, 31);
        // Text size 0 is left to the button to interpret.
        export_->TextSize = 0;
        export_->Caption("Export...");

        auto* colour = new SelectColorBevel(this);
        colour->SetBounds(390, 80, 60, 22);
        colour->Open = [colour] { colour->SetColor(fw::Color(0x3A7BD5)); };

        auto* icon = new cAppIcon(this);
        icon->SetBounds(550, 40, 64, 64);

        auto* list = new fw::Listbox(this);
        list->SetBounds(20, 120, 250, 180);
        // Forty rows give the list more than it can show, so the scroller has room to move. It is
        // bound in Open and then scrolled by a wheel step of 30.
        for (int i = 0; i < 40; ++i)
            list->AddRow(fw::String("www.example-site-" + std::to_string(i) + ".test"));
        auto* scroller = new cScroller(this);
        scroller->SetBounds(270, 120, 21, 180);
        scroller->Open = [scroller, list] {
            scroller->BindListbox(list);
            scroller->DoMouseWheel(30);
        };

        auto* actions = new ActionBar(this);
        actions->SetBounds(20, 300, 271, 23);
        actions->Open = [actions] {
            // These pictures come from the bundle resources that main points at the source tree;
            // the third button is aligned right.
            actions->SetResizerPic(Resources::GetPicture("SplitterHandle.tiff"));
            auto b = std::make_shared<ActionButton>();
            b->Identifier = "Add Web Site";
            b->SetPicture(Resources::GetPicture("AddNew.tiff"), Resources::GetPicture("AddNewPressed.tiff"),
                          nullptr);
            actions->AddButton(b);
            auto d = std::make_shared<ActionButton>();
            d->Identifier = "Delete Web Site";
            d->SetPicture(Resources::GetPicture("Delete.tiff"), Resources::GetPicture("Delete_Pressed.tiff"),
                          nullptr);
            actions->AddButton(d);
            auto a = std::make_shared<ActionButton>();
            a->Identifier = "Action";
            a->Align = 1;
            a->SetPicture(Resources::GetPicture("Action.tiff"), Resources::GetPicture("ActionPressed.tiff"),
                          nullptr);
            actions->AddButton(a);
        };

        auto* splitter = new Splitter(this);
        splitter->SetBounds(300, 120, 11, 200);

        auto* pair = new AddRemoveButtons(this);
        pair->SetBounds(330, 130, 48, 21);
        pair->Open = [pair] { pair->RemoveEnabled(false); };
        auto* ext = new AddRemoveExtension(this);
        ext->SetBounds(380, 130, 23, 21);
        ext->ImageEnabled = actionmenu();
        ext->ImageDisabled = actionmenudisabled();
        ext->ImagePressed = actionmenupressed();

        auto* link = new LinkText(this);
        link->SetBounds(330, 170, 250, 18);
        link->Text("Troubleshooting and support");
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* source = std::getenv("RANKVANE_SOURCE_DIR");
    // The resources folder is set before the window is built, because the Open handlers load
    // bundle pictures.
    macos::SetMainBundleResourcesFolder(std::string(source ? source : ".") + "/resources");
    auto* w = fw::Window::New<DemoWindow>();
    w->Show();
    // This is the output path, with controls-demo.png when none is given.
    const QString out = argc > 1 ? argv[1] : "controls-demo.png";
    // After 500 ms the window's widget is grabbed, saved and the application quits. The lambda
    // refers to w, out and app by reference, and all three live until exec returns.
    QTimer::singleShot(500, [&] {
        w->Widget()->grab().save(out);
        app.quit();
    });
    return app.exec();
}
