// The open, save and folder dialogs: where the prompt shows, what the accept
// button says, and which folder a dialog starts in.
#include "GuiTestSupport.h"
#include "common/FileDialogs.h"

#include "framework/gui/OpenDialog.h"
#include "framework/gui/SaveAsDialog.h"
#include "framework/gui/SelectFolderDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace guitest;
using ::testing::Contains;

namespace {

struct Shown {
    std::string title, accept, folder;
    std::vector<std::string> texts; // of the labels shown
};

// Answers the next file dialog once it is up: notes what it shows, then
// chooses `path`, or cancels when `path` is empty.
void AnswerNextFileDialog(Shown& seen, const QString& path) {
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [poll, &seen, path] {
        QFileDialog* d = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) d = f;
        if (!d) return;
        poll->stop();
        poll->deleteLater();
        seen.title = d->windowTitle().toStdString();
        for (QLabel* label : d->findChildren<QLabel*>())
            if (label->isVisible()) seen.texts.push_back(label->text().toStdString());
        if (auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    seen.accept = b->text().remove('&').toStdString();
        seen.folder = QDir(d->directory()).absolutePath().toStdString();
        if (path.isEmpty())
            d->reject();
        else
            testkit::ChooseInFileDialog(d, path);
    });
    poll->start(10);
}

struct Kind {
    const char* accept;
    std::function<std::unique_ptr<fw::FileDialog>()> make;
    // What the user chooses in `folder`: a new file for a save, an existing
    // one to open, a folder in it for the folder chooser.
    std::function<QString(const QString& folder)> choice;
};

QString Touch(const QString& path) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

TEST(FileDialogTest, PromptIsTheTextAndEachKindStartsWhereItsLastChoiceWas) {
    EnsureApp();
    QTemporaryDir work, chosen;
    ASSERT_TRUE(work.isValid() && chosen.isValid());
    // The working folder is never where a dialog starts.
    const QString before = QDir::currentPath();
    QDir::setCurrent(work.path());
    const std::string home = QDir(QDir::homePath()).absolutePath().toStdString();
    ASSERT_NE(home, QDir(work.path()).absolutePath().toStdString());

    Kind kinds[] = {
        {"Open", [] { return std::make_unique<fw::OpenDialog>(); },
         [](const QString& folder) { return Touch(folder + "/keywords.txt"); }},
        {"Save", [] { return std::make_unique<fw::SaveAsDialog>(); },
         [](const QString& folder) { return folder + "/report.pdf"; }},
        {"Choose", [] { return std::make_unique<fw::SelectFolderDialog>(); },
         [](const QString& folder) {
             QDir(folder).mkpath("sites");
             return folder + "/sites";
         }},
    };
    const std::string prompt = "Select a list of keywords to import...";
    for (size_t k = 0; k < std::size(kinds); ++k) {
        const Kind& kind = kinds[k];
        // Each kind remembers its own folder.
        const QString folder = chosen.path() + "/" + kind.accept;
        QDir().mkpath(folder);

        Shown first;
        auto d = kind.make();
        d->PromptText(fw::String(prompt));
        AnswerNextFileDialog(first, kind.choice(folder));
        const fw::FolderItem item = d->ShowModal();
        EXPECT_THAT(first.texts, Contains(prompt)) << kind.accept << ": the prompt is text in the dialog";
        EXPECT_EQ(first.accept, kind.accept) << "the prompt is no button caption";
        EXPECT_EQ(first.folder, home) << kind.accept << ": nothing chosen yet in this kind";
        EXPECT_EQ(item.AbsolutePath().str(), kind.choice(folder).toStdString()) << kind.accept;

        Shown again, cancelled;
        AnswerNextFileDialog(again, "");
        EXPECT_FALSE(kind.make()->ShowModal()) << "cancelled";
        EXPECT_EQ(again.folder, QDir(folder).absolutePath().toStdString()) << kind.accept;
        AnswerNextFileDialog(cancelled, "");
        kind.make()->ShowModal();
        EXPECT_EQ(cancelled.folder, again.folder) << "a cancelled dialog changes nothing";

        // A given folder wins over the remembered one.
        Shown given;
        auto third = kind.make();
        third->InitialDirectory(fw::FolderItem(fw::String(work.path().toStdString())));
        AnswerNextFileDialog(given, "");
        third->ShowModal();
        EXPECT_EQ(given.folder, QDir(work.path()).absolutePath().toStdString()) << kind.accept;
    }
    // A title and a prompt both show.
    Shown titled;
    fw::OpenDialog d;
    d.Title("Import");
    d.PromptText("Pick a file");
    AnswerNextFileDialog(titled, "");
    d.ShowModal();
    EXPECT_EQ(titled.title, "Import");
    EXPECT_THAT(titled.texts, Contains("Pick a file"));
    EXPECT_EQ(titled.accept, "Open");
    QDir::setCurrent(before);
}

} // namespace
