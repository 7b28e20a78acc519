// Preparing a classifier package: used in place without links; copied with every link resolved
// into a UUID folder of the private temporary folder otherwise, real symbolic links included
// (to files, to folders twice, outside the package, in a loop, dangling).

#include "speech/asr/quorrel/quorrel_package.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/uuid.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/quorrel/quorrel_error.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

std::string quorrelPackageText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class QuorrelPackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::writeModelPackage(package_, "unused");
        platform::testing::writeBytes(package_ / "Data" / "notes.txt", "inside");
    }

    // The entries of the private temporary folder.
    std::vector<fs::path> temporaryEntries() const {
        std::vector<fs::path> entries;
        const fs::path base = *environment_.paths().temporaryContentFolder();
        for (const auto& entry : fs::directory_iterator(base))
            entries.push_back(entry.path());
        return entries;
    }

    testing::SimSpeechEnvironment environment_;
    platform::testing::TempFolder folder_;
    fs::path package_ = folder_.path() / "Model.mlpackage";
};

TEST_F(QuorrelPackageTest, PackageWithoutLinksIsUsedInPlace) {
    const fs::path written = folder_.path() / "via-link";
    fs::create_directory_symlink(folder_.path(), written);
    auto package = QuorrelPackage::make(written / "Model.mlpackage");
    ASSERT_TRUE(package) << package.error().message;
    // The path's own links are resolved, but nothing is copied.
    EXPECT_EQ(package->url, fs::canonical(package_));
    EXPECT_FALSE(package->temporaryDirectory);
    EXPECT_TRUE(temporaryEntries().empty());
    EXPECT_TRUE(package->cleanup());
    EXPECT_TRUE(fs::exists(package_ / "Manifest.json"));
}

TEST_F(QuorrelPackageTest, LinksAreReplacedByWhatTheyNameInAPrivateCopy) {
    const fs::path outside = folder_.path() / "outside.txt";
    platform::testing::writeBytes(outside, "from outside");
    fs::create_symlink(package_ / "Data" / "notes.txt", package_ / "Data" / "notes-link.txt");
    fs::create_symlink(outside, package_ / "outside-link.txt");
    // One folder reached through two links is copied twice; that is no loop.
    fs::create_directory(folder_.path() / "shared");
    platform::testing::writeBytes(folder_.path() / "shared" / "a.bin", "shared");
    fs::create_directory_symlink(folder_.path() / "shared", package_ / "first");
    fs::create_directory_symlink(folder_.path() / "shared", package_ / "second");

    auto package = QuorrelPackage::make(package_);
    ASSERT_TRUE(package) << package.error().message;
    ASSERT_TRUE(package->temporaryDirectory);
    const fs::path base = *environment_.paths().temporaryContentFolder();
    EXPECT_EQ(package->temporaryDirectory->parent_path(), base);
    EXPECT_TRUE(Uuid::parse(package->temporaryDirectory->filename().string()));
    EXPECT_EQ(package->url, *package->temporaryDirectory / "Model.mlpackage");

    struct Copied {
        const char* path;
        const char* content;
    };
    const Copied copies[] = {
        {"Data/notes.txt", "inside"},         {"Data/notes-link.txt", "inside"},
        {"outside-link.txt", "from outside"}, {"first/a.bin", "shared"},
        {"second/a.bin", "shared"},
    };
    for (const Copied& copy : copies) {
        SCOPED_TRACE(copy.path);
        const fs::path copied = package->url / copy.path;
        EXPECT_FALSE(fs::is_symlink(copied));
        EXPECT_TRUE(fs::is_regular_file(copied));
        EXPECT_EQ(quorrelPackageText(copied), copy.content);
    }
    EXPECT_FALSE(fs::is_symlink(package->url / "first"));
    EXPECT_EQ(quorrelPackageText(package->url / "Manifest.json"),
              quorrelPackageText(package_ / "Manifest.json"));

    ASSERT_TRUE(package->cleanup());
    EXPECT_FALSE(fs::exists(*package->temporaryDirectory));
    EXPECT_TRUE(fs::is_symlink(package_ / "Data" / "notes-link.txt"));
}

TEST_F(QuorrelPackageTest, FailedCopiesLeaveNoFolderBehind) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        std::optional<Error> expected;
    };
    const Case cases[] = {
        {"a folder linking to its own parent",
         [](const fs::path& package) {
             fs::create_directory_symlink(package, package / "Data" / "loop");
         },
         QuorrelError::invalidModel("Package contains a symbolic-link cycle").toError()},
        {"a folder linking to itself",
         [](const fs::path& package) {
             fs::create_directory_symlink(package / "Data", package / "Data" / "self");
         },
         QuorrelError::invalidModel("Package contains a symbolic-link cycle").toError()},
        {"a dangling link",
         [](const fs::path& package) {
             fs::create_symlink(package / "gone.bin", package / "Data" / "dangling.bin");
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path package = folder_.path() / c.name / "Model.mlpackage";
        platform::testing::writeModelPackage(package, "unused");
        c.damage(package);
        auto made = QuorrelPackage::make(package);
        ASSERT_FALSE(made);
        if (c.expected)
            EXPECT_EQ(made.error(), *c.expected);
        else
            EXPECT_EQ(made.error().code, "io");
        EXPECT_TRUE(temporaryEntries().empty());
    }
}

TEST_F(QuorrelPackageTest, CopyingIntoAMissingParentFails) {
    auto copied = QuorrelPackage::copyResolvingLinks(package_, folder_.path() / "no" / "such", {});
    ASSERT_FALSE(copied);
    EXPECT_EQ(copied.error().code, "io");
    // A folder already on the path is a loop at once.
    auto looped = QuorrelPackage::copyResolvingLinks(package_, folder_.path() / "copy",
                                                     {fs::canonical(package_).string()});
    ASSERT_FALSE(looped);
    EXPECT_EQ(looped.error(),
              QuorrelError::invalidModel("Package contains a symbolic-link cycle").toError());
}

}  // namespace
}  // namespace korvane::speech
