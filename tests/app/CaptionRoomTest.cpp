// Every window of the application, opened offscreen over a small rank
// database: each caption (static text, check box, radio button, push button,
// bevel, glossy and slice buttons, list headings) must fit the room its
// control gives it in the pinned interface font, and each row of every
// pop-up's open list must be drawn whole, inside the list, in its control's
// face and size. A caption whose laid-out room is too small by design is
// listed below as a known case; any other cut caption fails, and so does a
// known case that fits again.
#include "UrlCatcher.h"
#include "common/DrawnTextRecorder.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "siblings/SiblingTestSupport.h"

#include "chart/control/NodeTip.h"
#include "checking/WNDCheckRank.h"
#include "controls/AquaButton.h"
#include "controls/TigerButton.h"
#include "controls/lists/cListHeaders.h"
#include "filters/WNDFilterWindow.h"
#include "framework/gui/BevelButton.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/Font.h"
#include "framework/gui/ListColumn.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/StaticText.h"
#include "graphs/WNDAdvancedCompare.h"
#include "graphs/WNDAskWindow.h"
#include "graphs/WNDCompareGraph.h"
#include "graphs/WNDLegend.h"
#include "mainwindow/DRWHistory.h"
#include "mainwindow/WNDImportKeywords.h"
#include "mainwindow/WNDOptimizeDatabase.h"
#include "mainwindow/WNDTips.h"
#include "preferences/WNDPreferences.h"
#include "publishing/ErrorWin.h"
#include "publishing/ProgressWin.h"
#include "publishing/SessionWin.h"
#include "publishing/WNDFTPUpload.h"
#include "reports/dialogs/WNDAddressBook.h"
#include "reports/dialogs/WNDColumnWidths.h"
#include "reports/dialogs/WNDReportEditor.h"
#include "reports/dialogs/WNDReportOptions.h"
#include "reports/dialogs/WNDVariables.h"
#include "reports/templates/WNDAskReportName.h"
#include "reports/window/WNDReports.h"
#include "siblings/WNDLexmint.h"
#include "siblings/WNDSitelore.h"
#include "support/AboutWindow.h"
#include "support/WNDReportIssue.h"
#include "updates/WNDCheckNew.h"
#include "updates/WNDDownloadUpdate.h"
#include "updates/WNDSearchEngineUpdateConfirm.h"
#include "updates/WNDUpdateSearchEngines.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Cut {
    std::string window;
    std::string caption;
    int needed = 0;
    int room = 0;
    std::string how; // what is wrong besides the width, if anything
};

// Whole pixels the text takes in `font`, as the framework measures it.
int Needed(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(fw::Font::StringWidth(font, fw::String(text.toStdString())) - 0.01));
}

int Needed(const QFont& font, const fw::String& text) {
    return Needed(font, QString::fromStdString(text.str()));
}

class CaptionWalk {
public:
    explicit CaptionWalk(std::string window) : m_window(std::move(window)) {}

    void Walk(fw::Window* w) {
        for (fw::Integer i = 0; i < w->ControlCount(); ++i)
            if (auto* c = dynamic_cast<fw::RectControl*>(w->Control(i))) Visit(c);
    }
    const std::vector<Cut>& Cuts() const { return m_cuts; }

private:
    void Report(const QString& caption, int needed, int room) {
        if (!caption.trimmed().isEmpty() && needed > room)
            m_cuts.push_back({m_window, caption.toStdString(), needed, room, ""});
    }

    void Visit(fw::RectControl* c) {
        QWidget* widget = c->Widget();
        if (!widget) return;
        if (dynamic_cast<fw::StaticText*>(c)) return Label(static_cast<QLabel*>(widget));
        if (auto* box = dynamic_cast<QCheckBox*>(widget)) return Indicator(box, QStyle::SE_CheckBoxContents);
        if (auto* radio = dynamic_cast<QRadioButton*>(widget))
            return Indicator(radio, QStyle::SE_RadioButtonContents);
        if (auto* push = dynamic_cast<QPushButton*>(widget)) return Push(push);
        if (auto* box = dynamic_cast<QComboBox*>(widget)) return PopupRows(box);
        if (auto* tool = dynamic_cast<QToolButton*>(widget)) return Tool(tool);
        if (auto* aqua = dynamic_cast<AquaButton*>(c)) {
            // Centred between the one-pixel borders.
            const QFont f = fw::Font::Resolve(aqua->TextFont.empty() ? fw::String("System") : aqua->TextFont,
                                              aqua->TextSize);
            return Report(QString::fromStdString(aqua->Caption().str()), Needed(f, aqua->Caption()),
                          aqua->Width() - 2);
        }
        if (auto* tiger = dynamic_cast<TigerButton*>(c)) {
            // The slices leave Width - 22; a caption that reaches it is shortened.
            const QFont f = fw::Font::Resolve("SmallSystem", 0);
            const double width = fw::Font::StringWidth(f, tiger->text);
            return Report(QString::fromStdString(tiger->text.str()), static_cast<int>(std::floor(width)) + 1,
                          tiger->Width() - 22);
        }
        if (auto* strip = dynamic_cast<cListHeaders*>(c)) return Strip(strip);
        if (auto* list = dynamic_cast<fw::Listbox*>(c)) return Headings(list);
    }

    // A pop-up's open list: every row drawn whole, inside the list, in the
    // face and size of its control (the field the user picked it from).
    void PopupRows(QComboBox* box) {
        if (box->count() == 0) return;
        box->showPopup();
        liststest::Flush();
        QAbstractItemView* view = box->view();
        QWidget* rows = view->viewport();
        const QFontInfo field(box->font());
        std::vector<bool> drawn(static_cast<size_t>(box->count()), false);
        for (int row = 0; row < box->count(); ++row) {
            if (drawn[static_cast<size_t>(row)]) continue;
            view->scrollTo(box->model()->index(row, box->modelColumn(), box->rootModelIndex()));
            liststest::Flush();
            DrawnTextRecorder recorder(rows);
            for (const DrawnText& t : recorder.Texts()) {
                const QPoint start(std::max(0, static_cast<int>(t.baselineStart.x())),
                                   static_cast<int>(t.baselineStart.y()) - 2);
                const QModelIndex at = view->indexAt(start);
                if (!at.isValid() || drawn[static_cast<size_t>(at.row())]) continue;
                drawn[static_cast<size_t>(at.row())] = true;
                const QString item = at.data(Qt::DisplayRole).toString();
                const QFontInfo face(t.font);
                const int needed = static_cast<int>(std::ceil(
                    t.baselineStart.x() + QFontMetricsF(t.font, rows).horizontalAdvance(item) - 0.01));
                std::string how;
                if (t.text != item) how = "drawn as \"" + t.text.toStdString() + "\"";
                if (face.family() != field.family() || face.pixelSize() != field.pixelSize())
                    how += (how.empty() ? "" : ", ") + std::string("drawn in ") +
                           face.family().toStdString() + " " + std::to_string(face.pixelSize()) +
                           " px, the field's " + field.family().toStdString() + " " +
                           std::to_string(field.pixelSize()) + " px";
                if (!how.empty() || needed > rows->width())
                    m_cuts.push_back({m_window, item.toStdString(), needed, rows->width(), how});
            }
        }
        for (int row = 0; row < box->count(); ++row)
            if (!drawn[static_cast<size_t>(row)] && !box->itemText(row).trimmed().isEmpty())
                m_cuts.push_back({m_window, box->itemText(row).toStdString(), 0, 0, "never drawn"});
        box->hidePopup();
        liststest::Flush();
    }

    // A label clips what does not fit its frame: one line per line end, or
    // word-wrapped lines when multi-line.
    void Label(QLabel* label) {
        const QString text = label->text();
        if (text.trimmed().isEmpty()) return;
        const QFontMetrics fm(label->font(), fw::Font::MeasuringDevice());
        const int w = label->width(), h = label->height();
        if (label->wordWrap()) {
            for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                Report(text, Needed(label->font(), word), w);
            const int lines = fm.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, text).height();
            if (lines > h) Report(text, lines, h);
            return;
        }
        const QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
        for (const QString& line : lines)
            Report(text, Needed(label->font(), line), w);
        const int tall = static_cast<int>(lines.size()) * fm.lineSpacing() - fm.leading();
        if (tall > h) Report(text, tall, h);
    }

    // Check boxes and radio buttons: the frame less the indicator and its gap.
    void Indicator(QAbstractButton* b, QStyle::SubElement contents) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect room = b->style()->subElementRect(contents, &opt, b);
        Report(b->text(), Needed(b->font(), b->text()), room.width());
    }

    // Push buttons: the frame less the style's margins either side.
    void Push(QPushButton* b) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        constexpr int kWide = 1000;
        const int margins =
            b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(kWide, 10), b).width() - kWide;
        Report(b->text(), Needed(b->font(), b->text()), b->width() - margins);
    }

    void Tool(QToolButton* b) {
        if (b->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
        QStyleOptionToolButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        constexpr int kWide = 1000;
        const int margins =
            b->style()->sizeFromContents(QStyle::CT_ToolButton, &opt, QSize(kWide, 10), b).width() - kWide;
        int room = b->width() - margins;
        if (b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) room -= b->iconSize().width() + 4;
        Report(b->text(), Needed(b->font(), b->text()), room);
    }

    // The list's own header: 4 pixels either side, and the sort mark's 14
    // where the user can sort by the column.
    void Headings(fw::Listbox* list) {
        if (!list->HasHeading() || list->HeaderHeight() <= 0) return;
        const QFont f = fw::Font::Resolve(list->TextFont(), list->TextSize(), list->Bold());
        for (fw::Integer i = 0; i < list->ColumnCount(); ++i) {
            const fw::Integer w = list->Column(i)->WidthActual();
            if (w <= 0) continue;
            const bool sortable = list->HeaderClicksEnabled() || i == list->HeadingIndex();
            Report(QString::fromStdString(list->Heading(i).str()), Needed(f, list->Heading(i)),
                   w - 8 - (sortable ? 14 : 0));
        }
    }

    // The drawn strip: bold small captions from 4 pixels into each column.
    void Strip(cListHeaders* strip) {
        fw::Listbox* list = strip->BoundList();
        if (!list) return;
        const QFont f = fw::Font::Resolve("SmallSystem", 0, true);
        for (fw::Integer i = 0; i < list->ColumnCount(); ++i) {
            const fw::Integer w = list->Column(i)->WidthActual();
            if (w > 0)
                Report(QString::fromStdString(list->Heading(i).str()), Needed(f, list->Heading(i)), w - 8);
        }
    }

    std::string m_window;
    std::vector<Cut> m_cuts;
};

} // namespace

namespace {

class CaptionRoomTest : public mwtest::WindowTest {
protected:
    // The sibling products' files, so that their windows open.
    void SetUp() override {
        mwtest::WindowTest::SetUp();
        const std::string data = home.path().toStdString() + "/data";
        QDir().mkpath(QString::fromStdString(data + "/Sitelore"));
        QDir().mkpath(QString::fromStdString(data + "/Zederevi"));
        siblingtest::MakeDatabase(data + "/Sitelore/Sitelore Database",
                                  siblingtest::SiteloreSchema() +
                                      siblingtest::SiteloreRows(siblingtest::JpegBase64(64, 48)));
        siblingtest::MakeDatabase(data + "/Zederevi/Zederevi", siblingtest::LexmintSchemaAndRows());
    }

    // Product pages a window offers stay unopened.
    UrlCatcher urls;
};

// Window and caption of each cut that the window's laid-out room causes
// whatever the face: the room, not the font, is too small.
const std::set<std::pair<std::string, std::string>> kKnownCuts = {
    // Results table, 10% column: once sorted by it, the sort mark leaves too little.
    {"main", "Change"},
    // About box: the copyright line is 21 pixels high, the text takes two lines.
    {"about", "Copyright \xC2\xA9 2007-2009 Brannic Software. All rights reserved."},
};

TEST_F(CaptionRoomTest, EveryCaptionFitsItsControl) {
    struct Opener {
        const char* name;
        std::function<fw::Window*()> open;
    };
    const std::vector<Opener> windows = {
        {"main",
         [this] {
             w->Show();
             SelectSite(0);
             return static_cast<fw::Window*>(w);
         }},
        {"history", [] { return DRWHistory::Instance(); }},
        {"import keywords", [] { return WNDImportKeywords::Instance(); }},
        {"optimize database", [] { return WNDOptimizeDatabase::Instance(); }},
        {"tips", [] { return WNDTips::Instance(); }},
        {"check", [] { return WNDCheckRank::Instance(); }},
        {"filter", [] { return fw::Window::New<WNDFilterWindow>(); }},
        {"competitors", [] { return WNDCompareGraph::Instance(); }},
        {"legend", [] { return WNDLegend::Instance(); }},
        {"save analysis", [] { return fw::Window::New<WNDAskWindow>(); }},
        {"advanced", [] { return fw::Window::New<WNDAdvancedCompare>(); }},
        {"node tip", [] { return fw::Window::New<chart::NodeTip>(); }},
        {"preferences", [] { return WNDPreferences::Instance(); }},
        {"upload error", [] { return fw::Window::New<ErrorWin>(); }},
        {"upload progress", [] { return fw::Window::New<ProgressWin>(); }},
        {"upload session", [] { return fw::Window::New<SessionWin>(); }},
        {"upload", [] { return WNDFTPUpload::Instance(); }},
        {"address book", [] { return WNDAddressBook::Instance(); }},
        {"column widths", [] { return WNDColumnWidths::Instance(); }},
        {"report editor", [] { return WNDReportEditor::Instance(); }},
        {"report appearance", [] { return WNDReportOptions::Instance(); }},
        {"variables", [] { return WNDVariables::Instance(); }},
        {"report name", [] { return WNDAskReportName::Instance(); }},
        {"reports", [] { return WNDReports::Instance(); }},
        {"lexmint", [] { return WNDLexmint::Instance(); }},
        {"sitelore", [] { return WNDSitelore::Instance(); }},
        {"about", [] { return AboutWindow::Instance(); }},
        {"report issue", [] { return fw::Window::New<WNDReportIssue>(); }},
        {"new version", [] { return WNDCheckNew::Instance(); }},
        {"download update", [] { return WNDDownloadUpdate::Instance(); }},
        {"engine update result", [] { return WNDSearchEngineUpdateConfirm::Instance(); }},
        {"engine update", [] { return WNDUpdateSearchEngines::Instance(); }},
    };
    std::vector<Cut> cuts;
    for (const Opener& o : windows) {
        SCOPED_TRACE(o.name);
        fw::Window* win = o.open();
        ASSERT_NE(win, nullptr);
        win->Show();
        liststest::Flush();
        bool open = false;
        for (fw::Integer i = 0; i < fw::Window::WindowCount(); ++i)
            open = open || fw::Window::WindowAt(i) == win;
        ASSERT_TRUE(open) << "the window closed itself";
        CaptionWalk walk(o.name);
        walk.Walk(win);
        cuts.insert(cuts.end(), walk.Cuts().begin(), walk.Cuts().end());
    }
    std::ostringstream unexpected;
    std::set<std::pair<std::string, std::string>> known;
    for (const Cut& c : cuts) {
        if (kKnownCuts.count({c.window, c.caption})) {
            known.insert({c.window, c.caption});
            continue;
        }
        unexpected << c.window << ": \"" << c.caption << "\" needs " << c.needed << " px, has " << c.room;
        if (!c.how.empty()) unexpected << " (" << c.how << ")";
        unexpected << "\n";
    }
    EXPECT_TRUE(unexpected.str().empty()) << unexpected.str();
    // A known case that fits now leaves the list.
    for (const auto& k : kKnownCuts)
        EXPECT_TRUE(known.count(k)) << k.first << ": \"" << k.second << "\" fits now";
}

} // namespace
