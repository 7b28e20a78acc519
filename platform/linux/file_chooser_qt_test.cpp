// Qt's file dialog as the chooser shows it on a private X server: what it lists and offers for a
// request, and the entries it does not take.

#include "platform/linux/file_chooser_qt.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QToolButton>
#include <fstream>
#include <set>

#include "platform/testing/file_dialog_user.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

using Paths = std::vector<std::filesystem::path>;

class FileChooserQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay<QApplication>();
        ASSERT_TRUE(problem.empty()) << problem;
        std::filesystem::create_directory(entry("trips"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(QString::fromStdString(entry("beach.png").string()), "PNG"));
        std::ofstream(entry("notes.txt")) << "not a picture\n";
        ASSERT_TRUE(picture.save(QString::fromStdString(entry("trips/lake.png").string()), "PNG"));
    }

    std::filesystem::path entry(const char* name) const { return temp_.path() / name; }

    FileChooserRequest request(bool files, bool folders, bool multiple,
                               std::vector<std::string> types = {}) const {
        FileChooserRequest made;
        made.chooseFiles = files;
        made.chooseFolders = folders;
        made.multipleSelection = multiple;
        made.fileTypes = std::move(types);
        made.startFolder = temp_.path();
        return made;
    }

    // Opens a dialog for `made`; its answers land in `answers`.
    QFileDialog* open(const FileChooserRequest& made) {
        chooser.choose(made, [this](Paths chosen) { answers.push_back(std::move(chosen)); });
        return testing::shownFileDialog();
    }

    // The names the dialog lists, once its listing has them all.
    std::set<std::string> listed(QFileDialog& dialog, const std::set<std::string>& expected) {
        auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        std::set<std::string> names;
        testing::processEventsUntil([&] {
            names.clear();
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row)
                names.insert(list->model()->index(row, 0, root).data().toString().toStdString());
            return names == expected;
        });
        return names;
    }

    FileChooserQt chooser;
    std::vector<Paths> answers;

private:
    testing::TempFolder temp_;
};

TEST_F(FileChooserQtTest, ListsOnlyWhatTheRequestCanTake) {
    struct Case {
        const char* name;
        FileChooserRequest request;
        std::set<std::string> listed;
    };
    const Case cases[] = {
        {"any file", request(true, false, false), {"beach.png", "notes.txt", "trips"}},
        {"pictures", request(true, true, true, {"image/*"}), {"beach.png", "trips"}},
        {"plain text", request(true, false, false, {"text/plain"}), {"notes.txt", "trips"}},
        {"a folder", request(false, true, false), {"trips"}},
    };
    for (const Case& item : cases) {
        QFileDialog* dialog = open(item.request);
        ASSERT_NE(dialog, nullptr) << item.name;
        EXPECT_EQ(listed(*dialog, item.listed), item.listed) << item.name;
        testing::cancelFileDialog(*dialog);
    }
}

TEST_F(FileChooserQtTest, ShowsThePromptMessageAndFolderAndOffersNewFoldersOnlyWhenAsked) {
    for (const bool canCreate : {false, true}) {
        FileChooserRequest made = request(true, true, true);
        made.canCreateFolders = canCreate;
        made.prompt = "Add to Ridud";
        made.message = "Choose pictures for your wallpaper, or folders of them.";
        QFileDialog* dialog = open(made);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->windowTitle().toStdString(), made.message);
        EXPECT_EQ(testing::fileDialogButton(*dialog, QDialogButtonBox::AcceptRole)->text().toStdString(),
                  made.prompt);
        EXPECT_EQ(std::filesystem::path(dialog->directory().absolutePath().toStdString()),
                  *made.startFolder);
        auto* newFolder = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
        ASSERT_NE(newFolder, nullptr);
        EXPECT_EQ(newFolder->isEnabled(), canCreate) << canCreate;
        testing::cancelFileDialog(*dialog);
    }
}

TEST_F(FileChooserQtTest, KeepsTheDialogOpenForEntriesTheRequestDoesNotTake) {
    struct Case {
        const char* name;
        FileChooserRequest request;
        Paths picked;
    };
    const Case cases[] = {
        {"a file of another type", request(true, true, true, {"image/*"}), {entry("notes.txt")}},
        {"a file where folders are chosen", request(false, true, true), {entry("beach.png")}},
        {"two where one is chosen", request(true, false, false), {entry("beach.png"), entry("notes.txt")}},
    };
    for (const Case& item : cases) {
        QFileDialog* dialog = open(item.request);
        ASSERT_NE(dialog, nullptr) << item.name;
        testing::pickInFileDialog(*dialog, item.picked);
        EXPECT_TRUE(dialog->isVisible()) << item.name;
        EXPECT_TRUE(answers.empty()) << item.name;
        testing::cancelFileDialog(*dialog);
        answers.clear();
    }
}

TEST_F(FileChooserQtTest, OpensAFolderWhereOnlyFilesAreChosen) {
    QFileDialog* dialog = open(request(true, false, false, {"image/*"}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(testing::pickInFileDialog(*dialog, {entry("trips")}));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(std::filesystem::path(dialog->directory().absolutePath().toStdString()),
              entry("trips"));
    EXPECT_TRUE(testing::pickInFileDialog(*dialog, {entry("trips/lake.png")}));
    EXPECT_EQ(answers, std::vector<Paths>{{entry("trips/lake.png")}});
}

}  // namespace
}  // namespace korvane::platform
