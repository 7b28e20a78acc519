// Every store of the program against the table of hostile files (core/testing/hostile_files.h):
// each reads what it finds in place of its file as empty, at once, and keeps it aside before its
// next save. A new store joins by adding its entry to kStores.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/hostile_files.h"
#include "dictation/history/history_store.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "platform/files/paths.h"
#include "platform/linux/files/defaults/defaults_store_json.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/testing/temp_folder.h"
#include "settings/statistics/stats_store.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One store over a folder of the test's own, seen through what it holds: texts.
class StoreUnderTest {
public:
    virtual ~StoreUnderTest() = default;
    virtual fs::path file() const = 0;
    virtual std::size_t sizeLimit() const = 0;
    // A whole, valid file of the store holding `text`.
    virtual std::string contentWith(std::string_view text) const = 0;
    // Opens the store anew, reading its file.
    virtual void open() = 0;
    virtual std::vector<std::string> texts() const = 0;
    // Adds `text` to the open store and saves at once.
    virtual void addAndSave(std::string_view text) = 0;
};

class SettingsStore final : public StoreUnderTest {
public:
    explicit SettingsStore(const fs::path& root) { options_.folder = root / "Korvane"; }
    fs::path file() const override { return options_.folder / "app.korvane.Korvane.json"; }
    std::size_t sizeLimit() const override { return platform::kDefaultsFileSizeLimit; }
    std::string contentWith(std::string_view text) const override {
        return R"({"note": ")" + std::string(text) + R"("})";
    }
    void open() override {
        store_.reset();
        store_ = std::make_unique<platform::DefaultsStoreJson>(scheduler_, options_, &writer_);
    }
    std::vector<std::string> texts() const override {
        std::vector<std::string> found;
        for (const auto& key : store_->standard().keys())
            found.push_back(store_->standard().textFor(key).value_or("<not a text>"));
        return found;
    }
    void addAndSave(std::string_view text) override {
        store_->standard().set("note", text);
        ASSERT_TRUE(store_->flushNow().ok());
    }

private:
    platform::DefaultsStoreJsonOptions options_;
    ManualScheduler scheduler_;
    ManualExecutor writer_;
    std::unique_ptr<platform::DefaultsStoreJson> store_;
};

class HistoryStoreUnderTest final : public StoreUnderTest {
public:
    explicit HistoryStoreUnderTest(const fs::path& root) : paths_(root) {
        settings_.historyRetention.set(HistoryRetention::forever);
    }
    fs::path file() const override { return platform::appSupportDirectory(paths_) / "history.json"; }
    std::size_t sizeLimit() const override { return HistoryStore::kFileSizeLimit; }
    std::string contentWith(std::string_view text) const override {
        return R"([{"id":"0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9","text":")" + std::string(text) +
               R"(","date":"2025-12-30T10:00:00Z","duration":1,"modelName":"Parakeet"}])";
    }
    void open() override {
        store_.reset();
        store_ = std::make_unique<HistoryStore>(paths_, settings_.historyRetention,
                                                harness_.mainQueue.clock());
    }
    std::vector<std::string> texts() const override {
        std::vector<std::string> found;
        for (const auto& record : store_->records.get())
            found.push_back(record.text);
        return found;
    }
    void addAndSave(std::string_view text) override {
        auto list = store_->records.get();
        list.insert(list.begin(), TranscriptionRecord{Uuid::random(), std::string(text),
                                                      std::nullopt, harness_.mainQueue.now(), 1,
                                                      "Parakeet", std::nullopt});
        store_->records.set(std::move(list));
        store_->save();
    }

private:
    platform::PathsSim paths_;
    testing::SettingsHarness harness_;
    AppSettings& settings_ = harness_.load();
    std::unique_ptr<HistoryStore> store_;
};

class VocabularyStoreUnderTest final : public StoreUnderTest {
public:
    explicit VocabularyStoreUnderTest(const fs::path& root) : paths_(root) {}
    fs::path file() const override { return platform::appSupportDirectory(paths_) / "vocabulary.json"; }
    std::size_t sizeLimit() const override { return VocabularyStore::kFileSizeLimit; }
    std::string contentWith(std::string_view text) const override {
        return R"([{"id":"0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9","phrase":")" + std::string(text) +
               R"(","replacement":"x"}])";
    }
    void open() override {
        store_.reset();
        store_ = std::make_unique<VocabularyStore>(paths_, mainQueue_);
    }
    std::vector<std::string> texts() const override {
        std::vector<std::string> found;
        for (const auto& rule : store_->rules.get())
            found.push_back(rule.phrase);
        return found;
    }
    void addAndSave(std::string_view text) override {
        auto list = store_->rules.get();
        list.push_back({Uuid::random(), std::string(text), "x"});
        store_->rules.set(std::move(list));
        store_->flushPendingSave();
    }

private:
    platform::PathsSim paths_;
    ManualScheduler mainQueue_;
    std::unique_ptr<VocabularyStore> store_;
};

// The usage statistics hold counts, not texts: a text is recorded as a dictation of as many
// words as it has characters, and read back as the text recorded with that count. The file's
// text goes under a key the store does not read.
class StatsStoreUnderTest final : public StoreUnderTest {
public:
    explicit StatsStoreUnderTest(const fs::path& root) : paths_(root) {}
    fs::path file() const override { return platform::appSupportDirectory(paths_) / "stats.json"; }
    std::size_t sizeLimit() const override { return StatsStore::kFileSizeLimit; }
    std::string contentWith(std::string_view text) const override {
        return R"([{"day":"2025-12-29T23:00:00Z","words":3,"sessions":1,"seconds":1.5,"note":")" +
               std::string(text) + R"("}])";
    }
    void open() override {
        store_.reset();
        store_ = std::make_unique<StatsStore>(paths_, mainQueue_);
    }
    std::vector<std::string> texts() const override {
        std::vector<std::string> found;
        for (const auto& day : store_->days.get()) {
            const auto text = recorded_.find(day.words);
            found.push_back(text != recorded_.end() ? text->second
                                                    : std::to_string(day.words) + " words");
        }
        return found;
    }
    void addAndSave(std::string_view text) override {
        const auto words = static_cast<std::int64_t>(text.size());
        recorded_[words] = std::string(text);
        store_->recordSession(words, 1.0);
    }

private:
    platform::PathsSim paths_;
    ManualScheduler mainQueue_;
    std::map<std::int64_t, std::string> recorded_;
    std::unique_ptr<StatsStore> store_;
};

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<StoreUnderTest>(const fs::path& root)> make;
};

template <class Store>
StoreKind kind(const char* name) {
    return {name, [](const fs::path& root) { return std::make_unique<Store>(root); }};
}

const StoreKind kStores[] = {
    kind<SettingsStore>("Settings"),
    kind<HistoryStoreUnderTest>("History"),
    kind<VocabularyStoreUnderTest>("Vocabulary"),
    kind<StatsStoreUnderTest>("Statistics"),
};

class StoreHostileFilesTest : public ::testing::TestWithParam<StoreKind> {};

TEST_P(StoreHostileFilesTest, EachHostileFileReadsAsEmptyAtOnceAndIsKeptAsideBeforeTheNextSave) {
    platform::testing::TempFolder probe;
    const auto sample = GetParam().make(probe.path());
    const auto hostileFiles = testing::hostileFiles(
        [&](std::string_view text) { return sample->contentWith(text); }, sample->sizeLimit());
    for (const auto& hostile : hostileFiles) {
        SCOPED_TRACE(hostile.name);
        platform::testing::TempFolder temp;
        const auto store = GetParam().make(temp.path());
        fs::create_directories(store->file().parent_path());
        hostile.make(store->file());

        // An open that blocked on the file or never ended ends the test at the event deadline.
        testing::callWithin([&] { store->open(); });
        EXPECT_TRUE(store->texts().empty());

        store->addAndSave("fresh");
        testing::expectKeptAside(store->file(), hostile);
        store->open();
        EXPECT_EQ(store->texts(), std::vector<std::string>{"fresh"});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStore, StoreHostileFilesTest, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane
