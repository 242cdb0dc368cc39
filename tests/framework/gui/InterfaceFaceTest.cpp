// The face of what Qt draws on its own (message boxes, menus). Its own
// program: the canvas below must be the first to draw the interface face,
// as in the running application, where 72-dpi canvases draw before any menu
// opens.
#include "GuiTestSupport.h"
#include "common/DrawnTextRecorder.h"
#include "framework/core/MessageDialog.h"
#include "framework/gui/Application.h"
#include "framework/gui/Font.h"
#include "framework/gui/MenuItem.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace fw;

namespace {

// Runs `inspect` on the widget `find` gives once it shows, then closes it.
void InspectWhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> inspect) {
    QTimer::singleShot(10, [find, inspect] {
        QWidget* shown = find();
        if (!shown) return InspectWhenShown(find, inspect);
        inspect(shown);
        shown->close();
    });
}

} // namespace

// What Qt draws on its own shows the controls' face, not Qt's default one,
// and at the system size even after a 72-dpi canvas drew that face first
// (Qt's font cache then reports 13 pt for 13 px, and the style draws menu
// rows in the point size it reports).
TEST(InterfaceFace, MessageBoxesAndMenusShowItAtTheSystemSize) {
    guitest::EnsureApp();
    Application app;
    QImage canvas(200, 40, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(kDotsPerMeter72);
    canvas.setDotsPerMeterY(kDotsPerMeter72);
    {
        QPainter p(&canvas);
        for (const String& face : {String("System"), String("Arial")}) {
            p.setFont(Font::Resolve(face, 0));
            p.drawText(2, 20, "Add Filter");
            p.setFont(QApplication::font());
            p.drawText(2, 20, "Add Filter");
        }
    }
    const QString pinned = QString::fromLatin1(Font::kPinnedFamily);
    QString labelFace;
    int labelPixels = 0;
    InspectWhenShown([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                     [&](QWidget* box) {
                         auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                         ASSERT_NE(label, nullptr);
                         labelFace = QFontInfo(label->font()).family();
                         labelPixels = QFontInfo(label->font()).pixelSize();
                     });
    MsgBox("Do you want to save changes to this report template before closing?");
    EXPECT_EQ(labelFace, pinned);
    EXPECT_EQ(labelPixels, Font::kSystemSize);

    const std::vector<QString> rows = {"No Filter", "Only Show US Search Engine Results", "Add Filter\u2026"};
    auto menu = std::make_shared<MenuItem>();
    for (const QString& row : rows)
        menu->Append(std::make_shared<MenuItem>(String(row.toStdString())));
    std::vector<DrawnText> drawn;
    InspectWhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                     [&](QWidget* shown) { drawn = DrawnTextRecorder(shown).Texts(); });
    EXPECT_EQ(menu->PopUp(10, 10), nullptr);
    ASSERT_EQ(drawn.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(drawn[i].text, rows[i]) << "elided";
        EXPECT_EQ(QFontInfo(drawn[i].font).family(), pinned);
        EXPECT_EQ(QFontInfo(drawn[i].font).pixelSize(), Font::kSystemSize) << rows[i].toStdString();
    }
}
