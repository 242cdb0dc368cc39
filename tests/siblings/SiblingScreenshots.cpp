// Test-only tool: saves pictures of the sibling-product windows into the
// folder given as argument (the domain window with data and without the
// product, the keyword import window, and the details strip's four views).
#include "SiblingTestSupport.h"

#include "siblings/CNVSiteloreDetails.h"
#include "siblings/WNDLexmint.h"
#include "siblings/WNDSitelore.h"
#include "siblings/cSiteloreLibraryList.h"

#include <QPixmap>
#include <QWidget>

using namespace siblingtest;

namespace {

class StripWindow : public fw::Window {
public:
    StripWindow() {
        Title("Strip");
        Width(801);
        Height(100);
        strip = new CNVSiteloreDetails(this);
        strip->SetBounds(0, 0, 801, CNVSiteloreDetails::kHeight);
    }
    CNVSiteloreDetails* strip;
};

} // namespace

int main(int argc, char** argv) {
    EnsureApp();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    testkit::SourceBundle().SetUp();
    auto save = [&](fw::Window* w, const char* name) {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        w->Widget()->grab().save(out + "/" + name + ".png");
    };
    fw::ScriptedDialogs::Scope dialogs;
    DataHome home;
    RankDatabase rank;
    rank.db->SQLExecute("INSERT INTO urls (id, url) VALUES (1, 'site-a.example'), (2, 'site-b.example')");
    rank.db->CommitDB();

    // Without the products first.
    auto* missing = WNDSitelore::Instance();
    missing->Show();
    save(missing, "sitelore-not-installed");
    missing->Close();
    auto* bare = fw::Window::New<StripWindow>();
    bare->Show();
    save(bare, "strip-not-installed");
    bare->Close();
    Flush();

    home.MakeSitelore(JpegBase64(640, 480));
    home.MakeLexmint();
    auto* sitelore = WNDSitelore::Instance();
    sitelore->Show();
    sitelore->LSTGroups->ListIndex(2);
    sitelore->LSTDomains->Selected(0, true);
    save(sitelore, "sitelore-groups");

    auto* lexmint = WNDLexmint::Instance();
    lexmint->LSTZederevi->Cell(0, 2, "site-a.example");
    lexmint->LSTZederevi_CellOptionChange(0, 2, "site-a.example", 1);
    lexmint->LSTZederevi->ListIndex(0);
    lexmint->Show();
    save(lexmint, "lexmint-import");

    auto* strip = fw::Window::New<StripWindow>();
    strip->Show();
    save(strip, "strip-waiting");
    strip->strip->GetInfo("http://www.example.com/");
    save(strip, "strip-details");
    strip->strip->GetInfo("http://nowhere.example/");
    save(strip, "strip-no-details");
    CloseAll();
    return 0;
}
