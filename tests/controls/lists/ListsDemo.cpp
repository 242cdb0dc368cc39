// A test-only window that shows the list controls as a user sees them: a
// header strip over a list with alternate rows, a selected row, cell badges,
// an option column and a cut-off text. Saves a picture of the window to the
// path given (default lists-demo.png) and quits; with --stay it stays open.
#include "controls/lists/MegaListbox.h"
#include "controls/lists/cListHeaders.h"
#include "framework/core/Numbers.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Window.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

using namespace fw;

namespace {

class DemoWindow : public Window {
public:
    DemoWindow() {
        Title("List controls");
        Width(460);
        Height(300);
        strip = new cListHeaders(this);
        strip->SetBounds(10, 10, 440, 20);
        list = new MegaListbox(this);
        list->SetBounds(10, 30, 440, 260);
        list->ApplyWindowColours();
        list->UseGradient(true);
        list->UseAlternateRows(true);
        list->DefaultRowHeight(22);
        list->ColumnCount(3);
        list->ColumnWidths("220,120,100");
        list->Heading(0, "Websites");
        list->Heading(1, "Engine");
        list->Heading(2, "Rank");
        list->ColumnsResizable(true);
        const char* sites[] = {"www.example.com", "shop.example.org", "blog.example.net",
                               "a-very-long-subdomain.example.com/with/a/path", "Ünïcödé.example"};
        for (int i = 0; i < 5; ++i)
            list->AddRow(sites[i], i % 2 ? "Search UK" : "Search US", {std::to_string(3 + i * 7)});
        auto badge = std::make_shared<cListButton>();
        list->AddButton(badge);
        list->GetButtonCaption = [](Integer row) { return row == 2 ? String("*nobutton*") : Str(row * 4 + 2); };
        list->ColumnOptions(1, std::make_shared<MegaListOptions>(Array<String>{"Search US", "Search UK"}));
        list->ListIndex(1);
        strip->Open = [this] { strip->SetList(list); };
    }
    cListHeaders* strip;
    MegaListbox* list;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool stay = args.contains("--stay");
    QString out = "lists-demo.png";
    for (const QString& a : args.mid(1))
        if (!a.startsWith("--")) out = a;
    auto* w = Window::New<DemoWindow>();
    w->list->RaiseOpen();
    w->strip->RaiseOpen();
    w->Show();
    w->list->SetFocus();
    QTimer::singleShot(300, [&] {
        w->strip->Refresh();
        w->Widget()->grab().save(out);
        if (!stay) app.quit();
    });
    return app.exec();
}
