#include "dictation/vocabulary/vocabulary_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/testing/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

class VocabularyStoreTest : public ::testing::Test {
protected:
    fs::path folder() const { return temp.path() / "data" / "Korvane"; }
    fs::path file() const { return folder() / "vocabulary.json"; }
    void writeFile(std::string_view content) {
        ASSERT_TRUE(writeFileAtomically(file(), content).ok());
    }
    std::string fileContent() const { return readFile(file()).valueOr("<none>"); }
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> found;
        if (fs::exists(folder())) {
            for (const auto& entry : fs::directory_iterator(folder())) {
                if (entry.path().filename().string().starts_with("vocabulary.json.corrupt-"))
                    found.push_back(entry.path());
            }
        }
        return found;
    }

    platform::testing::TempFolder temp;
    platform::PathsSim paths{temp.path()};
    ManualScheduler mainQueue;
};

TEST_F(VocabularyStoreTest, EditsAreSavedOnceAfterTheUserPauses) {
    VocabularyStore store(paths, mainQueue);
    EXPECT_TRUE(store.rules.get().empty());
    EXPECT_EQ(store.fileURL(), file());

    store.add();
    const Uuid id = store.rules.get().front().id;
    mainQueue.advanceBy(std::chrono::milliseconds(300));
    store.setPhrase(id, "a");
    mainQueue.advanceBy(std::chrono::milliseconds(300));
    store.setPhrase(id, "ab");
    mainQueue.advanceBy(std::chrono::milliseconds(399));
    EXPECT_FALSE(fs::exists(file())) << "saved before the pause ended";
    mainQueue.advanceBy(std::chrono::milliseconds(1));
    EXPECT_EQ(fileContent(),
              R"([{"id":")" + id.toString() + R"(","phrase":"ab","replacement":""}])");
    EXPECT_FALSE(store.savePending());
}

TEST_F(VocabularyStoreTest, LoadingReadsTheFileAndNeverWrites) {
    const std::string stored =
        R"([{"replacement":"GitHub","phrase":" git hub","id":"6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8","x":1},)"
        R"({"id":"0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9","phrase":"a\/b","replacement":""}])";
    writeFile(stored);
    VocabularyStore store(paths, mainQueue);
    ASSERT_EQ(store.rules.get().size(), 2u);
    EXPECT_EQ(store.rules.get()[0].id.toString(), "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    EXPECT_EQ(store.rules.get()[0].phrase, " git hub");
    EXPECT_EQ(store.rules.get()[1].phrase, "a/b");
    EXPECT_EQ(store.apply("my git hub"), "my GitHub");
    mainQueue.advanceBy(std::chrono::seconds(5));
    EXPECT_EQ(fileContent(), stored);

    // Written back compactly, keys in order, slashes escaped.
    store.remove(store.rules.get()[0]);
    mainQueue.advanceBy(VocabularyStore::kSaveDelay);
    EXPECT_EQ(
        fileContent(),
        R"([{"id":"0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9","phrase":"a\/b","replacement":""}])");
}

// A file that cannot be decoded gives an empty list and is kept beside the new one.
TEST_F(VocabularyStoreTest, AnUndecodableFileIsSetAsideBeforeTheFirstSave) {
    const char* damaged[] = {
        R"([{"id":"0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9","phrase":"a"}])",
        R"({"rules":[]})",
        R"([{"id":"not-a-uuid","phrase":"a","replacement":"b"}])",
        R"([{"id":"0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9","phrase":1,"replacement":"b"}])",
        "not json",
    };
    for (const char* content : damaged) {
        fs::remove_all(folder());
        writeFile(content);
        VocabularyStore store(paths, mainQueue);
        EXPECT_TRUE(store.rules.get().empty()) << content;
        mainQueue.advanceBy(std::chrono::seconds(1));
        EXPECT_EQ(fileContent(), content) << "loading must not touch the file";
        EXPECT_TRUE(asideFiles().empty());

        store.add();
        mainQueue.advanceBy(VocabularyStore::kSaveDelay);
        const auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u) << content;
        EXPECT_EQ(readFile(aside.front()).valueOr(""), content);
        EXPECT_NE(fileContent().find(store.rules.get().front().id.toString()), std::string::npos);

        // Only once: the next save replaces the store's own file.
        store.add();
        mainQueue.advanceBy(VocabularyStore::kSaveDelay);
        EXPECT_EQ(asideFiles().size(), 1u);
    }
}

// A change made just before quitting is written by the quit sequence, not lost.
TEST_F(VocabularyStoreTest, AChangeWaitingForItsSaveIsWrittenWhenFlushed) {
    VocabularyStore store(paths, mainQueue);
    store.flushPendingSave();
    EXPECT_FALSE(fs::exists(file())) << "nothing waited, nothing written";

    store.add();
    store.setReplacement(store.rules.get().front().id, "last edit");
    EXPECT_TRUE(store.savePending());
    store.flushPendingSave();
    EXPECT_FALSE(store.savePending());
    EXPECT_NE(fileContent().find("last edit"), std::string::npos);

    // The cancelled delayed save does not write again.
    fs::remove(file());
    mainQueue.advanceBy(std::chrono::seconds(1));
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(VocabularyStoreTest, RemovingDropsEveryRuleWithThatIdAndKeepsTheOrder) {
    VocabularyStore store(paths, mainQueue);
    const VocabularyRule a{Uuid::random(), "a", "1"};
    const VocabularyRule b{Uuid::random(), "b", "2"};
    store.rules.set({a, b, a, {Uuid::random(), "c", "3"}});
    store.remove(a);
    ASSERT_EQ(store.rules.get().size(), 2u);
    EXPECT_EQ(store.rules.get()[0], b);
    EXPECT_EQ(store.rules.get()[1].phrase, "c");
    store.remove({Uuid::random(), "", ""});
    EXPECT_EQ(store.rules.get().size(), 2u);
    EXPECT_EQ(store.apply("a b c"), "a 2 3");
}

}  // namespace
}  // namespace korvane
