// The QML file chooser window as it shows on a private X server: what it lists and offers for a
// request, the selection and folder walking, and the entries it does not take.

#include "platform/linux/files/file_chooser_qml.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QVariantMap>
#include <algorithm>
#include <fstream>

#include "platform/linux/views/file_chooser_view_model.h"
#include "platform/testing/file_chooser_user.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

using PathList = std::vector<std::filesystem::path>;
using Names = std::vector<std::string>;

class FileChooserQmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        chooser = std::make_unique<FileChooserQml>(testing::fileChooserEngine);
        std::filesystem::create_directory(entry("trips"));
        std::filesystem::create_directory(entry("Work"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (const char* name : {"beach.png", "alps.png", "trips/lake.png", ".hidden.png"})
            ASSERT_TRUE(picture.save(QString::fromStdString(entry(name).string()), "PNG"));
        std::ofstream(entry("notes.txt")) << "not a picture\n";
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

    // Opens a window for `made`; its answers land in `answers`.
    QQuickView* open(const FileChooserRequest& made) {
        chooser->choose(made, [this](PathList chosen) { answers.push_back(std::move(chosen)); });
        return testing::shownFileChooser();
    }

    static Names listed(QQuickView& window) {
        FileChooserViewModel& model = *testing::fileChooserViewModel(window);
        Names names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.push_back(
                model.index(row).data(FileChooserViewModel::NameRole).toString().toStdString());
        return names;
    }

    static int rowOf(QQuickView& window, const char* name) {
        const Names names = listed(window);
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    std::unique_ptr<FileChooserQml> chooser;
    std::vector<PathList> answers;

private:
    testing::TempFolder temp_;
};

TEST_F(FileChooserQmlTest, ListsFoldersFirstThenTheFilesTheRequestCanTake) {
    struct Case {
        const char* name;
        FileChooserRequest request;
        Names listed;
    };
    const Case cases[] = {
        {"any file",
         request(true, false, false),
         {"trips", "Work", "alps.png", "beach.png", "notes.txt"}},
        {"pictures",
         request(true, true, true, {"image/*"}),
         {"trips", "Work", "alps.png", "beach.png"}},
        {"plain text", request(true, false, false, {"text/plain"}), {"trips", "Work", "notes.txt"}},
        {"a folder", request(false, true, false), {"trips", "Work"}},
    };
    for (const Case& item : cases) {
        QQuickView* window = open(item.request);
        ASSERT_NE(window, nullptr) << item.name;
        EXPECT_EQ(listed(*window), item.listed) << item.name;
        testing::cancelFileChooser(*window);
    }
    EXPECT_EQ(answers, std::vector<PathList>(std::size(cases)));
}

TEST_F(FileChooserQmlTest, ShowsThePromptMessageAndFolderAndOffersNewFoldersOnlyWhenAsked) {
    for (const bool canCreate : {false, true}) {
        FileChooserRequest made = request(true, true, true);
        made.canCreateFolders = canCreate;
        made.prompt = "Add to Island";
        made.message = "Choose pictures for your wallpaper, or folders of them.";
        QQuickView* window = open(made);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->modality(), Qt::NonModal);
        EXPECT_EQ(window->title().toStdString(), made.message);
        EXPECT_EQ(
            testing::fileChooserItem(*window, "message")->property("text").toString().toStdString(),
            made.message);
        EXPECT_EQ(testing::fileChooserItem(*window, "confirmButton")
                      ->property("text")
                      .toString()
                      .toStdString(),
                  made.prompt);
        EXPECT_EQ(testing::fileChooserViewModel(*window)->folder().toStdString(),
                  made.startFolder->string());
        EXPECT_EQ(testing::clickInFileChooser(*window, "newFolderButton"), canCreate) << canCreate;
        testing::cancelFileChooser(*window);
    }
}

TEST_F(FileChooserQmlTest, MakesANewFolderAndSelectsIt) {
    FileChooserRequest made = request(false, true, false);
    made.canCreateFolders = true;
    QQuickView* window = open(made);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(testing::clickInFileChooser(*window, "newFolderButton"));
    QQuickItem* name = testing::fileChooserItem(*window, "folderNameField");
    ASSERT_TRUE(name->isVisible());
    for (const char* taken : {"trips", ".."}) {
        name->setProperty("text", QString::fromUtf8(taken));
        ASSERT_TRUE(testing::clickInFileChooser(*window, "createFolderButton"));
        EXPECT_TRUE(name->isVisible()) << taken;
    }
    name->setProperty("text", QStringLiteral("Summer 2026"));
    ASSERT_TRUE(testing::clickInFileChooser(*window, "createFolderButton"));
    EXPECT_FALSE(name->isVisible());
    EXPECT_TRUE(std::filesystem::is_directory(entry("Summer 2026")));
    EXPECT_EQ(listed(*window), (Names{"Summer 2026", "trips", "Work"}));
    ASSERT_TRUE(testing::clickInFileChooser(*window, "confirmButton"));
    EXPECT_EQ(answers, std::vector<PathList>{{entry("Summer 2026")}});
}

TEST_F(FileChooserQmlTest, KeepsTheWindowOpenForEntriesTheRequestDoesNotTake) {
    struct Case {
        const char* name;
        FileChooserRequest request;
        PathList picked;
    };
    const Case cases[] = {
        {"a file of another type", request(true, true, true, {"image/*"}), {entry("notes.txt")}},
        {"a file where folders are chosen", request(false, true, true), {entry("beach.png")}},
        {"two where one is chosen",
         request(true, false, false),
         {entry("beach.png"), entry("notes.txt")}},
        {"a name that names nothing", request(true, true, true), {entry("gone.png")}},
    };
    for (const Case& item : cases) {
        QQuickView* window = open(item.request);
        ASSERT_NE(window, nullptr) << item.name;
        EXPECT_FALSE(testing::pickInFileChooser(*window, item.picked)) << item.name;
        EXPECT_TRUE(window->isVisible()) << item.name;
        EXPECT_TRUE(answers.empty()) << item.name;
        testing::cancelFileChooser(*window);
        answers.clear();
    }
}

TEST_F(FileChooserQmlTest, OpensAFolderWhereOnlyFilesAreChosenAndGoesBackUp) {
    QQuickView* window = open(request(true, false, false, {"image/*"}));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(testing::pickInFileChooser(*window, {entry("trips")}));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(testing::fileChooserViewModel(*window)->folder().toStdString(),
              entry("trips").string());
    EXPECT_EQ(listed(*window), Names{"lake.png"});
    ASSERT_TRUE(testing::clickInFileChooser(*window, "upButton"));
    EXPECT_EQ(rowOf(*window, "trips"), 0);
    // A double click opens a folder and chooses a file.
    ASSERT_TRUE(testing::clickFileChooserEntry(*window, rowOf(*window, "trips"), {}, true));
    ASSERT_TRUE(testing::clickFileChooserEntry(*window, rowOf(*window, "lake.png"), {}, true));
    EXPECT_EQ(answers, std::vector<PathList>{{entry("trips/lake.png")}});
}

TEST_F(FileChooserQmlTest, CtrlClicksAddToTheSelectionInTheOrderClickedWhereSeveralAreChosen) {
    struct Case {
        const char* name;
        bool multiple;
        PathList chosen;
    };
    const Case cases[] = {
        {"several", true, {entry("notes.txt"), entry("alps.png")}},
        // Where one is chosen, every click selects its entry alone.
        {"one", false, {entry("beach.png")}},
    };
    for (const Case& item : cases) {
        QQuickView* window = open(request(true, true, item.multiple));
        ASSERT_NE(window, nullptr) << item.name;
        const auto click = [&](const char* name, Qt::KeyboardModifiers modifiers) {
            ASSERT_TRUE(testing::clickFileChooserEntry(*window, rowOf(*window, name), modifiers));
        };
        click("notes.txt", Qt::NoModifier);
        click("beach.png", Qt::ControlModifier);
        click("alps.png", Qt::ControlModifier);
        // A second Ctrl-click takes an entry out again.
        click("beach.png", Qt::ControlModifier);
        ASSERT_TRUE(testing::clickInFileChooser(*window, "confirmButton")) << item.name;
        EXPECT_EQ(answers, std::vector<PathList>{item.chosen}) << item.name;
        answers.clear();
    }
}

TEST_F(FileChooserQmlTest, EscapeAndClosingTheWindowAnswerWithNothing) {
    const std::function<void(QQuickView&)> dismissals[] = {
        [](QQuickView& window) { QTest::keyClick(&window, Qt::Key_Escape); },
        [](QQuickView& window) { window.close(); },
    };
    for (const auto& dismiss : dismissals) {
        QQuickView* window = open(request(true, true, true));
        ASSERT_NE(window, nullptr);
        dismiss(*window);
        testing::processEventsUntil([&] { return testing::shownFileChooser(0) == nullptr; });
        EXPECT_EQ(testing::shownFileChooser(0), nullptr);
        EXPECT_EQ(answers, std::vector<PathList>{PathList{}});
        answers.clear();
    }
}

TEST_F(FileChooserQmlTest, StartsInTheHomeFolderWhenTheStartFolderIsGone) {
    FileChooserRequest made = request(true, false, false);
    made.startFolder = entry("gone");
    QQuickView* window = open(made);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(testing::fileChooserViewModel(*window)->folder(), QDir::homePath());
    testing::cancelFileChooser(*window);
}

// Saving: the suggested name, the files of the saved type, walking folders with the name kept,
// and a taken name asked about before the window answers with it.
TEST_F(FileChooserQmlTest, SavingProposesTheNameListsItsTypeAndAsksBeforeReplacing) {
    std::ofstream(entry("old minutes.md")) << "# Old\n";
    FileChooserRequest made;
    made.saving = true;
    made.suggestedName = "2026-03-05 Full Minutes.md";
    made.saveExtension = "md";
    made.startFolder = entry(".");
    QQuickView* window = open(made);
    ASSERT_NE(window, nullptr);
    FileChooserViewModel& model = *testing::fileChooserViewModel(*window);
    EXPECT_EQ(listed(*window), (Names{"trips", "Work", "old minutes.md"}))
        << "folders, then the Markdown files only";
    EXPECT_EQ(model.location(), QStringLiteral("2026-03-05 Full Minutes.md"));
    EXPECT_FALSE(model.typeName().isEmpty());
    EXPECT_EQ(model.confirmTitle(), QStringLiteral("Save"));

    // Into a folder and back up: the name stays.
    ASSERT_TRUE(testing::clickFileChooserEntry(*window, rowOf(*window, "trips"), {}, true));
    EXPECT_EQ(model.location(), QStringLiteral("2026-03-05 Full Minutes.md"));
    ASSERT_TRUE(testing::clickInFileChooser(*window, "upButton"));

    // A taken name: the question, Cancel keeps the window, Replace answers.
    ASSERT_TRUE(testing::clickFileChooserEntry(*window, rowOf(*window, "old minutes.md")));
    EXPECT_EQ(model.location(), QStringLiteral("old minutes.md"));
    ASSERT_TRUE(testing::clickInFileChooser(*window, "confirmButton"));
    EXPECT_TRUE(model.replacing());
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(testing::clickInFileChooser(*window, "keepButton"));
    EXPECT_FALSE(model.replacing());
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(testing::clickInFileChooser(*window, "confirmButton"));
    ASSERT_TRUE(testing::clickInFileChooser(*window, "replaceButton"));
    EXPECT_EQ(answers, std::vector<PathList>{{entry("old minutes.md")}});
    EXPECT_EQ(std::filesystem::file_size(entry("old minutes.md")), 6u) << "the caller writes";
}

TEST_F(FileChooserQmlTest, SavingANewNameAnswersAtOnceAndAnUnknownTypeListsPlainText) {
    FileChooserRequest made;
    made.saving = true;
    made.suggestedName = "Transcript.zzqx";
    made.saveExtension = "zzqx";
    made.startFolder = entry(".");
    QQuickView* window = open(made);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(listed(*window), (Names{"trips", "Work", "notes.txt"}));
    testing::fileChooserViewModel(*window)->setLocation(QStringLiteral("missing/Transcript.zzqx"));
    EXPECT_FALSE(testing::clickInFileChooser(*window, "confirmButton"))
        << "a folder that is not there cannot take the file";
    testing::fileChooserViewModel(*window)->setLocation(QStringLiteral("Work/Transcript.zzqx"));
    ASSERT_TRUE(testing::clickInFileChooser(*window, "confirmButton"));
    EXPECT_EQ(answers, std::vector<PathList>{{entry("Work") / "Transcript.zzqx"}});
}

// Around the entries the chooser shows what the desktop's choosers do: the shown folder from
// "~", the user's folders in a side bar, and the icon theme's pictures, where it showed a raw
// path and coloured squares.
// From the keyboard alone: the name field has the keyboard as the window opens, so Return saves
// under the proposed name, and a name typed over it is saved as typed.
TEST_F(FileChooserQmlTest, ReturnSavesUnderTheNameInTheField) {
    for (const bool typed : {false, true}) {
        FileChooserRequest made;
        made.saving = true;
        made.suggestedName = "Sessions.txt";
        made.saveExtension = "txt";
        made.startFolder = entry("Work");
        QQuickView* window = open(made);
        ASSERT_NE(window, nullptr);
        testing::processEventsUntil([&] { return window->activeFocusItem() != nullptr; });
        ASSERT_NE(window->activeFocusItem(), nullptr) << "nothing in the window has the keyboard";
        EXPECT_EQ(window->activeFocusItem()->objectName(), QStringLiteral("locationField"));
        if (typed) {
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            for (const char typedKey : std::string_view("Call.txt"))
                QTest::keyClick(window, typedKey);
        }
        QTest::keyClick(window, Qt::Key_Return);
        testing::processEventsUntil([&] { return !answers.empty(); });
        EXPECT_EQ(answers,
                  std::vector<PathList>{{entry("Work") / (typed ? "Call.txt" : "Sessions.txt")}});
        answers.clear();
        testing::processEventsUntil([&] { return testing::shownFileChooser(0) == nullptr; });
    }
}

TEST_F(FileChooserQmlTest, ShowsTheUsersFoldersThePathFromHomeAndTheThemesIcons) {
    std::vector<QString> asked;
    FileChooserSurroundings around;
    around.home = QString::fromStdString(entry(".").lexically_normal().parent_path().string());
    around.places = {{around.home, "user-home"},
                     {QString::fromStdString(entry("trips").string()), "folder-pictures"}};
    around.icon = [&asked](const QString& name) {
        asked.push_back(name);
        return name == "image-png" || name.startsWith("folder") || name == "user-home"
                   ? "data:image/png;base64," + name
                   : QString();
    };
    FileChooserViewModel model(
        request(true, true, true), [](PathList) {}, around);
    EXPECT_EQ(model.shownFolder(), "~");
    model.openFolder(QString::fromStdString(entry("trips").string()));
    EXPECT_EQ(model.shownFolder(), "~/trips");
    EXPECT_EQ(shownFolderPath("/srv/shared", around.home), "/srv/shared");
    EXPECT_EQ(shownFolderPath(around.home + "-other/x", around.home), around.home + "-other/x");

    const QVariantList places = model.places();
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0].toMap()["name"], "Home");
    EXPECT_EQ(places[0].toMap()["icon"], "data:image/png;base64,user-home");
    EXPECT_FALSE(places[0].toMap()["current"].toBool());
    EXPECT_EQ(places[1].toMap()["name"], "trips");
    EXPECT_TRUE(places[1].toMap()["current"].toBool());

    model.goUp();
    const auto iconAt = [&](const char* name) {
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row).data(FileChooserViewModel::NameRole).toString() == name)
                return model.index(row).data(FileChooserViewModel::IconRole).toString();
        return QStringLiteral("no such row");
    };
    EXPECT_EQ(iconAt("trips"), "data:image/png;base64,folder-pictures") << "a user folder's own";
    EXPECT_EQ(iconAt("Work"), "data:image/png;base64,folder");
    EXPECT_EQ(iconAt("beach.png"), "data:image/png;base64,image-png");
    EXPECT_EQ(iconAt("alps.png"), "data:image/png;base64,image-png");
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "image-png"), 1) << "each type drawn once";

    FileChooserViewModel bare(
        request(true, true, true), [](PathList) {}, FileChooserSurroundings{around.home, {}, {}});
    EXPECT_EQ(bare.index(0).data(FileChooserViewModel::IconRole).toString(), "")
        << "without a theme: the plain marks";
}

}  // namespace
}  // namespace korvane::platform
