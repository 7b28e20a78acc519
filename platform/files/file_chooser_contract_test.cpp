// The file chooser's contract, over the sim and over the QML chooser window on a private X
// server, where the test acts on the window as the user would.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/file_chooser.h"
#include "platform/linux/files/file_chooser_qml.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/testing/file_chooser_user.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace file_chooser_contract {

using Paths = std::vector<std::filesystem::path>;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    FileChooser& port() { return *chooser; }
    // The user picks `entries` and confirms; false when the chooser did not take them.
    bool pick(const Paths& entries) {
        chooser->answer(entries);
        return true;
    }
    void cancel() { chooser->answer({}); }
    bool isOpen() const { return chooser && chooser->isOpen(); }
    void end() { chooser.reset(); }

    std::unique_ptr<FileChooserSim> chooser = std::make_unique<FileChooserSim>();
};

struct QmlBackend {
    static constexpr const char* kName = "Qml";
    QmlBackend() : problem_(testing::guiApplicationOnPrivateDisplay()) {
        if (problem_.empty())
            chooser_ = std::make_unique<FileChooserQml>(testing::fileChooserEngine);
    }
    std::string problem() const { return problem_; }
    FileChooser& port() { return *chooser_; }
    bool pick(const Paths& entries) {
        QQuickView* window = testing::shownFileChooser();
        return window && testing::pickInFileChooser(*window, entries);
    }
    void cancel() {
        if (QQuickView* window = testing::shownFileChooser())
            testing::cancelFileChooser(*window);
    }
    bool isOpen() const { return testing::shownFileChooser(0) != nullptr; }
    void end() { chooser_.reset(); }

private:
    std::string problem_;
    std::unique_ptr<FileChooserQml> chooser_;
};

template <class Backend>
class FileChooserContractTest : public testing::PortContractTest<Backend> {
protected:
    void SetUp() override {
        testing::PortContractTest<Backend>::SetUp();
        std::filesystem::create_directory(folder());
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(QString::fromStdString(entry("beach.png").string()), "PNG"));
        ASSERT_TRUE(picture.save(QString::fromStdString(entry("alps.png").string()), "PNG"));
        std::ofstream(entry("notes.txt")) << "not a picture\n";
    }

    std::filesystem::path entry(const char* name) const { return temp_.path() / name; }
    std::filesystem::path folder() const { return entry("trips"); }

    FileChooserRequest request(bool files, bool folders, bool multiple) const {
        FileChooserRequest made;
        made.chooseFiles = files;
        made.chooseFolders = folders;
        made.multipleSelection = multiple;
        made.startFolder = temp_.path();
        made.prompt = "Add";
        made.message = "Choose pictures";
        return made;
    }

    // Asks with `made`, answers through `answer`, and gives back every answer that came.
    template <class Answer>
    std::vector<Paths> ask(const FileChooserRequest& made, Answer answer) {
        std::vector<Paths> answers;
        this->port().choose(made, [&](Paths chosen) { answers.push_back(std::move(chosen)); });
        answer();
        testing::processEventsUntil([&] { return !answers.empty(); });
        EXPECT_FALSE(this->backend().isOpen());
        return answers;
    }

private:
    testing::TempFolder temp_;
};

using Backends = ::testing::Types<SimBackend, QmlBackend>;
TYPED_TEST_SUITE(FileChooserContractTest, Backends, testing::BackendNames);

TYPED_TEST(FileChooserContractTest, AnswersOnceWithTheConfirmedEntriesInTheOrderPicked) {
    struct Case {
        const char* name;
        bool files, folders, multiple;
        Paths picked;
    };
    const Case cases[] = {
        {"one file", true, false, false, {this->entry("beach.png")}},
        {"files", true, false, true, {this->entry("notes.txt"), this->entry("alps.png")}},
        {"a folder", false, true, false, {this->folder()}},
        {"folders and files", true, true, true, {this->folder(), this->entry("beach.png")}},
    };
    for (const Case& item : cases) {
        bool taken = false;
        const auto answers = this->ask(this->request(item.files, item.folders, item.multiple),
                                       [&] { taken = this->backend().pick(item.picked); });
        EXPECT_TRUE(taken) << item.name;
        EXPECT_EQ(answers, std::vector<Paths>{item.picked}) << item.name;
    }
}

TYPED_TEST(FileChooserContractTest, CancellingAnswersOnceWithNothing) {
    const auto answers = this->ask(this->request(true, true, true), [&] { this->backend().cancel(); });
    EXPECT_EQ(answers, std::vector<Paths>{Paths{}});
}

TYPED_TEST(FileChooserContractTest, ClosesUnansweredWhenTheChooserGoesFirst) {
    int answers = 0;
    this->port().choose(this->request(true, false, false), [&](const Paths&) { ++answers; });
    ASSERT_TRUE(this->backend().isOpen());
    this->backend().end();
    EXPECT_FALSE(this->backend().isOpen());
    EXPECT_EQ(answers, 0);
}

TYPED_TEST(FileChooserContractTest, TheAnswerMayEndTheChooser) {
    std::optional<Paths> answer;
    this->port().choose(this->request(true, false, false), [&](Paths chosen) {
        this->backend().end();
        answer = std::move(chosen);
    });
    EXPECT_TRUE(this->backend().pick({this->entry("alps.png")}));
    testing::processEventsUntil([&] { return answer.has_value(); });
    EXPECT_EQ(answer, Paths{this->entry("alps.png")});
}

}  // namespace file_chooser_contract
}  // namespace korvane::platform
