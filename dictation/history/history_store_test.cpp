#include "dictation/history/history_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/atomic_file.h"
#include "core/time/iso8601.h"
#include "core/json/json.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/testing/temp_folder.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class HistoryStoreTest : public ::testing::Test {
protected:
    HistoryStoreTest() { settings.historyRetention.set(HistoryRetention::forever); }

    fs::path folder() const { return temp.path() / "data" / "Korvane"; }
    fs::path file() const { return folder() / "history.json"; }
    std::string fileContent() const { return korvane::readFile(file()).valueOr("<none>"); }
    void writeFile(std::string_view content) {
        ASSERT_TRUE(writeFileAtomically(file(), content).ok());
    }
    std::unique_ptr<HistoryStore> open() {
        return std::make_unique<HistoryStore>(paths, settings.historyRetention,
                                              harness.mainQueue.clock());
    }
    TranscriptionRecord record(std::string text, Duration age = 0s, bool pinned = false) {
        return TranscriptionRecord{
            Uuid::random(),
            std::move(text),
            std::nullopt,
            harness.mainQueue.now() - std::chrono::duration_cast<WallTime::duration>(age),
            1.5,
            "Parakeet",
            pinned ? std::optional<bool>(true) : std::nullopt};
    }
    // Adds a dictation the way the coordinator does.
    void add(HistoryStore& store, TranscriptionRecord added) {
        auto list = store.records.get();
        list.insert(list.begin(), std::move(added));
        store.records.set(std::move(list));
        store.applyRetention();
        store.save();
    }

    platform::testing::TempFolder temp;
    platform::PathsSim paths{temp.path()};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
};

TEST_F(HistoryStoreTest, RecordsRoundTripThroughTheFile) {
    const std::string stored =
        R"([{"id":"6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8","text":"Hello, world.","rawText":"hello comma world",)"
        R"("date":"2025-12-31T09:15:00Z","duration":2.5,"modelName":"Parakeet","pinned":true,"extra":1},)"
        R"({"id":"0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9","text":"Plain","date":"2025-12-30T10:00:00Z",)"
        R"("duration":1,"modelName":"SenseVoice"}])";
    writeFile(stored);
    auto store = open();
    const auto& records = store->records.get();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].rawText, "hello comma world");
    EXPECT_TRUE(records[0].isPinned());
    EXPECT_EQ(records[0].date, parseIso8601("2025-12-31T09:15:00Z"));
    EXPECT_EQ(records[0].duration, 2.5);
    EXPECT_FALSE(records[1].rawText);
    EXPECT_FALSE(records[1].pinned);
    EXPECT_EQ(fileContent(), stored) << "loading without a change writes nothing";

    // Unpinning removes the key; the optional keys of the other record stay absent.
    store->togglePin(records[0].id);
    const auto written = parseJson(fileContent());
    ASSERT_TRUE(written.ok());
    EXPECT_EQ((*written)[0].size(), 6u);  // all but "pinned"
    EXPECT_EQ((*written)[0]["id"], "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    EXPECT_EQ((*written)[0]["date"], "2025-12-31T09:15:00Z");
    EXPECT_EQ((*written)[1], (nlohmann::json{{"id", "0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9"},
                                             {"text", "Plain"},
                                             {"date", "2025-12-30T10:00:00Z"},
                                             {"duration", 1.0},
                                             {"modelName", "SenseVoice"}}));
    store->togglePin(records[0].id);
    EXPECT_NE(fileContent().find(R"("pinned":true)"), std::string::npos);

    // An unknown id writes nothing.
    fs::remove(file());
    store->togglePin(Uuid::random());
    EXPECT_FALSE(fs::exists(file()));
}

// A file that cannot be decoded gives an empty history and is kept beside the new one.
TEST_F(HistoryStoreTest, AnUndecodableFileIsSetAsideBeforeTheFirstWrite) {
    const std::string damaged =
        R"([{"id":"0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9","text":"x","date":"2025-12-30T10:00:00Z","duration":1}])";
    writeFile(damaged);
    auto store = open();
    EXPECT_TRUE(store->records.get().empty());
    EXPECT_EQ(fileContent(), damaged);

    add(*store, record("new"));
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder())) {
        if (entry.path().filename().string().starts_with("history.json.corrupt-"))
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(korvane::readFile(aside.front()).valueOr(""), damaged);
    EXPECT_NE(fileContent().find(R"("text":"new")"), std::string::npos);
}

TEST_F(HistoryStoreTest, RetentionRemovesOldUnpinnedRecordsAndFollowsTheSetting) {
    auto store = open();
    const auto keptAtCutOff = record("at the cut-off", 24h);
    store->records.set({record("fresh"), record("old", 24h + 1s),
                        record("old pinned", 24h + 1s, true), keptAtCutOff});
    store->applyRetention(HistoryRetention::day);
    std::vector<std::string> texts;
    for (const auto& kept : store->records.get())
        texts.push_back(kept.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"fresh", "old pinned", "at the cut-off"}));
    EXPECT_TRUE(fs::exists(file()));

    // The setting's changes apply at once; forever removes nothing by age.
    store->records.set({record("a year old", 24h * 365)});
    settings.historyRetention.set(HistoryRetention::forever);
    EXPECT_EQ(store->records.get().size(), 1u);
    settings.historyRetention.set(HistoryRetention::month);
    EXPECT_TRUE(store->records.get().empty());
}

TEST_F(HistoryStoreTest, TheCapDropsTheOldestUnpinnedRecordsButNeverAPinnedOne) {
    auto store = open();
    std::vector<TranscriptionRecord> full;
    for (int i = 0; i < 500; ++i)
        full.push_back(record("r" + std::to_string(i), std::chrono::seconds(i)));
    store->records.set(full);
    add(*store, record("newest"));
    ASSERT_EQ(store->records.get().size(), 500u);
    EXPECT_EQ(store->records.get().front().text, "newest");
    EXPECT_EQ(store->records.get().back().text, "r498");

    std::vector<TranscriptionRecord> pinned;
    for (int i = 0; i < 501; ++i)
        pinned.push_back(record("p", 0s, true));
    store->records.set(pinned);
    add(*store, record("unpinned"));
    EXPECT_EQ(store->records.get(), pinned);
}

TEST_F(HistoryStoreTest, SearchFindsTheTrimmedQueryInTheTextWithoutRegardToCase) {
    auto store = open();
    auto withRaw = record("Meeting at noon");
    withRaw.rawText = "meeting at new";
    store->records.set({record("Send the REPORT"), withRaw, record("report draft")});
    const auto texts = [&](std::string_view query) {
        std::vector<std::string> found;
        for (const auto& match : store->recordsMatching(query))
            found.push_back(match.text);
        return found;
    };
    EXPECT_EQ(texts("  report\t"), (std::vector<std::string>{"Send the REPORT", "report draft"}));
    EXPECT_EQ(texts("   ").size(), 3u);
    EXPECT_TRUE(texts("new").empty()) << "the raw text is not searched";

    store->remove(store->records.get()[1].id);
    EXPECT_EQ(store->records.get().size(), 2u);
    EXPECT_EQ(fileContent().find("Meeting"), std::string::npos);
}

}  // namespace
}  // namespace korvane
