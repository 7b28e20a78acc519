#include "app/settings_window/history/dictation_history_page_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/settings_window/history/dictation_history_texts.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "dictation/history/history_store.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/testing/temp_folder.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

class DictationHistoryPageModelTest : public ::testing::Test {
protected:
    DictationHistoryPageModelTest() {
        settings.historyRetention.set(HistoryRetention::forever);
        store = std::make_unique<HistoryStore>(paths, settings.historyRetention,
                                               harness.mainQueue.clock());
    }

    DictationHistoryPageModel& page() {
        if (!page_)
            page_ =
                std::make_unique<DictationHistoryPageModel>(DictationHistoryPageModel::Environment{
                    .settings = settings,
                    .history = *store,
                    .fileChooser = chooser,
                    .pasteboard = pasteboard,
                    .mainQueue = harness.mainQueue,
                    .insertIntoPreviousApp = [this](std::string text) { inserted.push_back(text); },
                });
        return *page_;
    }

    TranscriptionRecord record(std::string text, bool pinned = false) {
        return TranscriptionRecord{Uuid::random(),
                                   std::move(text),
                                   std::nullopt,
                                   harness.mainQueue.now() - 1h,
                                   2.0,
                                   "Parakeet",
                                   pinned ? std::optional<bool>(true) : std::nullopt};
    }
    // `unpinned` records "Note 1" (newest) on, then `pinned` pinned ones.
    void fill(int unpinned, int pinned = 0) {
        std::vector<TranscriptionRecord> records;
        for (int i = 1; i <= unpinned; ++i)
            records.push_back(record("Note " + std::to_string(i)));
        for (int i = 1; i <= pinned; ++i)
            records.push_back(record("Kept " + std::to_string(i), true));
        store->records.set(std::move(records));
    }
    std::vector<std::string> texts(const QList<DictationHistoryRow>& rows) const {
        std::vector<std::string> result;
        for (const DictationHistoryRow& row : rows)
            result.push_back(row.text.toStdString());
        return result;
    }
    QString idOf(const std::string& text) const {
        for (const TranscriptionRecord& record : store->records.get())
            if (record.text == text)
                return QString::fromStdString(record.id.toString());
        ADD_FAILURE() << "no record " << text;
        return {};
    }

    platform::testing::TempFolder temp;
    platform::PathsSim paths{temp.path()};
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::FileChooserSim chooser;
    platform::PasteboardSim pasteboard;
    std::unique_ptr<HistoryStore> store;
    std::vector<std::string> inserted;
    std::unique_ptr<DictationHistoryPageModel> page_;
};

TEST_F(DictationHistoryPageModelTest, AnEmptyHistoryShowsOnlyItsPlaceholder) {
    EXPECT_FALSE(page().hasRecords()) << "no search field, no Export… or Clear All";
    EXPECT_EQ(page().emptyState(), DictationHistoryPageModel::EmptyState::NoRecords);
    EXPECT_TRUE(page().pinnedRows().isEmpty());
    EXPECT_FALSE(page().showsPager());
    page().askClear();
    EXPECT_FALSE(page().confirmingClear()) << "nothing to clear";
}

TEST_F(DictationHistoryPageModelTest, SearchLooksAtTheFinalTextWithoutRegardToCaseButWithAccents) {
    std::vector<TranscriptionRecord> records{record("Meeting at the café"),
                                             record("Buy milk, pinned", true)};
    records[0].rawText = "meeting at the cafe um";
    store->records.set(records);
    struct Case {
        const char* query;
        std::vector<std::string> unpinned;
        std::vector<std::string> pinned;
    };
    const Case cases[] = {
        {.query = "   ", .unpinned = {"Meeting at the café"}, .pinned = {"Buy milk, pinned"}},
        {.query = "MEETING", .unpinned = {"Meeting at the café"}, .pinned = {}},
        {.query = " café\t", .unpinned = {"Meeting at the café"}, .pinned = {}},
        {.query = "cafe", .unpinned = {}, .pinned = {}},
        {.query = "um", .unpinned = {}, .pinned = {}},
        {.query = "milk", .unpinned = {}, .pinned = {"Buy milk, pinned"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        page().setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(texts(page().pageRows()), c.unpinned);
        EXPECT_EQ(texts(page().pinnedRows()), c.pinned);
    }
    page().setQuery("cafe");
    EXPECT_EQ(page().emptyState(), DictationHistoryPageModel::EmptyState::NoResults);
    EXPECT_EQ(page().noResultsDetail().toStdString(), "No transcriptions match \u201ccafe\u201d.");
    EXPECT_TRUE(page().hasRecords()) << "Export… and Clear All stay";
}

TEST_F(DictationHistoryPageModelTest, PagesHoldTwentyFiveAndTheShownPageIsClampedNotForgotten) {
    fill(25);
    EXPECT_EQ(page().pageCount(), 1U);
    EXPECT_FALSE(page().showsPager());

    fill(26, 3);
    EXPECT_EQ(page().pageCount(), 2U) << "pinned records are not paged";
    EXPECT_EQ(page().pinnedRows().size(), 3);
    EXPECT_EQ(page().pagerText().toStdString(), "1\u201325 of 26");
    EXPECT_FALSE(page().canGoBack());
    page().nextPage();
    EXPECT_EQ(texts(page().pageRows()), std::vector<std::string>{"Note 26"});
    EXPECT_EQ(page().pagerText().toStdString(), "26\u201326 of 26");
    EXPECT_FALSE(page().canGoForward());

    // Deleting the only record of the last page shows the page before; it comes back with them.
    page().deleteRecord(idOf("Note 26"));
    EXPECT_EQ(page().currentPage(), 0U);
    EXPECT_EQ(page().requestedPage(), 1U);
    EXPECT_FALSE(page().showsPager());
    fill(30);
    EXPECT_EQ(page().currentPage(), 1U);

    // Typing goes back to the first page.
    page().setQuery("Note");
    EXPECT_EQ(page().currentPage(), 0U);
}

TEST_F(DictationHistoryPageModelTest, WhenEveryMatchIsPinnedTheListHasNoRowsAndNoPager) {
    fill(0, 3);
    page().setQuery("Kept");
    EXPECT_EQ(page().pinnedRows().size(), 3);
    EXPECT_TRUE(page().pageRows().isEmpty());
    EXPECT_EQ(page().emptyState(), DictationHistoryPageModel::EmptyState::None);
    EXPECT_FALSE(page().showsPager());
}

TEST_F(DictationHistoryPageModelTest, PinningMovesARecordToThePinnedSection) {
    std::vector<TranscriptionRecord> records{record("Unpinned by absence"), record("Stored false")};
    records[1].pinned = false;
    store->records.set(records);
    EXPECT_EQ(page().pageRows().size(), 2) << "a stored false counts as unpinned";
    page().togglePin(idOf("Stored false"));
    EXPECT_EQ(texts(page().pinnedRows()), std::vector<std::string>{"Stored false"});
    EXPECT_TRUE(page().pinnedRows()[0].pinned);
    page().togglePin(idOf("Stored false"));
    EXPECT_TRUE(page().pinnedRows().isEmpty());
}

TEST_F(DictationHistoryPageModelTest, ClearAllAsksWithTheWholeCountAndRemovesPinnedOnesToo) {
    fill(10, 3);
    page().setQuery("Note 1");
    page().askClear();
    EXPECT_TRUE(page().confirmingClear());
    EXPECT_EQ(page().clearMessage().toStdString(),
              "This permanently deletes 13 transcriptions from this computer.")
        << "the search does not narrow it";
    page().clearAll();
    EXPECT_FALSE(page().confirmingClear());
    EXPECT_TRUE(store->records.get().empty());
    EXPECT_EQ(readFile(store->fileURL()).valueOr("<none>"), "[]");
    EXPECT_EQ(page().query(), "Note 1") << "the query stays";
}

TEST_F(DictationHistoryPageModelTest, ExportWritesEveryRecordNewestFirstInOneFile) {
    std::vector<TranscriptionRecord> records{record("Second\nline two", true), record("First")};
    records[1].modelName = "Whisper";
    records[1].date -= 24h;
    store->records.set(records);
    page().setQuery("nothing matches");
    page().exportHistory();
    ASSERT_EQ(chooser.requests.size(), 1U);
    EXPECT_TRUE(chooser.requests[0].saving);
    EXPECT_EQ(chooser.requests[0].suggestedName, "Korvane History.txt");
    const fs::path target = temp.path() / "export.txt";
    chooser.answer({target});
    EXPECT_EQ(readFile(target).valueOr("<none>"), historyExportText(store->records.get(), "", ""));
    const std::string expected = historyExportText(records, "en_US", "UTC");
    EXPECT_THAT(expected, HasSubstr("] Parakeet\nSecond\nline two\n\n["));
    EXPECT_THAT(expected, HasSubstr("] Whisper\nFirst"));
    EXPECT_EQ(expected.back(), 't') << "no line break after the last entry";
    EXPECT_TRUE(page().exportError().isEmpty());

    // A cancelled chooser writes nothing.
    const fs::path untouched = temp.path() / "untouched.txt";
    page().exportHistory();
    chooser.answer({});
    EXPECT_FALSE(fs::exists(untouched));
}

TEST_F(DictationHistoryPageModelTest, AFailedExportSaysSoAndLeavesNoPartialFile) {
    fill(3);
    const fs::path folderTarget = temp.path() / "a folder";
    fs::create_directories(folderTarget / "inside");
    // A place no file can go, whoever runs the test: under a plain file.
    const fs::path plainFile = temp.path() / "notes.txt";
    ASSERT_TRUE(writeFileAtomically(plainFile, "kept").ok());
    for (const fs::path& target : {folderTarget, plainFile / "History.txt"}) {
        SCOPED_TRACE(target.string());
        page().exportHistory();
        chooser.answer({target});
        EXPECT_THAT(page().exportError().toStdString(), HasSubstr("could not be written"));
        EXPECT_THAT(page().exportError().toStdString(), HasSubstr(target.filename().string()));
        page().dismissExportError();
        EXPECT_TRUE(page().exportError().isEmpty());
    }
    EXPECT_TRUE(fs::is_directory(folderTarget / "inside")) << "the folder is left as it was";
    std::vector<std::string> leftovers;
    for (const auto& entry : fs::directory_iterator(temp.path()))
        leftovers.push_back(entry.path().filename().string());
    EXPECT_THAT(leftovers, Not(::testing::Contains(HasSubstr(".tmp-"))));
    EXPECT_EQ(readFile(plainFile).valueOr("<none>"), "kept");
}

TEST_F(DictationHistoryPageModelTest, CopyPutsTheFinalTextOnTheClipboardAndTicksForItsOwnTime) {
    std::vector<TranscriptionRecord> records{record("Cleaned text")};
    records[0].rawText = "cleaned text uh";
    store->records.set(records);
    const QString id = idOf("Cleaned text");
    page().copyText(id);
    EXPECT_EQ(pasteboard.text(), "Cleaned text");
    EXPECT_TRUE(page().pageRows()[0].copied);
    harness.mainQueue.advanceBy(1s);
    page().copyText(id);
    harness.mainQueue.advanceBy(500ms);
    EXPECT_FALSE(page().pageRows()[0].copied) << "1.5 s after the first press";
}

TEST_F(DictationHistoryPageModelTest, TheOriginalOpensOnlyWhereOneIsKeptAndIsForgottenWithTheRow) {
    std::vector<TranscriptionRecord> records{record("Final"), record("Plain")};
    records[0].rawText = "final um";
    store->records.set(records);
    EXPECT_TRUE(page().pageRows()[0].hasOriginal);
    EXPECT_FALSE(page().pageRows()[1].hasOriginal);
    page().toggleOriginal(idOf("Plain"));
    EXPECT_FALSE(page().pageRows()[1].showingOriginal);
    page().toggleOriginal(idOf("Final"));
    EXPECT_TRUE(page().pageRows()[0].showingOriginal);
    EXPECT_EQ(page().pageRows()[0].original, "final um");
    page().setQuery("Plain");
    page().setQuery("");
    EXPECT_FALSE(page().pageRows()[0].showingOriginal) << "a row that comes back starts closed";
}

TEST_F(DictationHistoryPageModelTest, InsertHandsTheFinalTextOn) {
    std::vector<TranscriptionRecord> records{record("Final words")};
    records[0].rawText = "final words um";
    store->records.set(records);
    page().insertIntoPreviousApp(idOf("Final words"));
    EXPECT_EQ(inserted, std::vector<std::string>{"Final words"});
}

TEST_F(DictationHistoryPageModelTest, TurningStoringOffGreysTheRetentionAndKeepsTheRecords) {
    fill(2);
    page().setHistoryEnabled(false);
    EXPECT_FALSE(settings.historyEnabled.get());
    EXPECT_EQ(page().pageRows().size(), 2);
    EXPECT_EQ(page().retentionLabels(), (QStringList{"24 Hours", "7 Days", "30 Days", "Forever"}));
    page().setRetentionIndex(0);
    EXPECT_EQ(settings.historyRetention.get(), HistoryRetention::day);
    EXPECT_EQ(page().retentionIndex(), 0);
    page().setRetentionIndex(9);
    EXPECT_EQ(settings.historyRetention.get(), HistoryRetention::day);
}

TEST(DictationHistoryTextsTest, TheMetaLineNamesAgeWordsLengthModelAndClean) {
    const WallTime now = WallTime{} + std::chrono::hours(24 * 365 * 56);
    struct Case {
        const char* text;
        double duration;
        std::optional<std::string> raw;
        std::string words;
        bool showsLength;
    };
    const Case cases[] = {
        {.text = "Hello",
         .duration = 0.6,
         .raw = std::nullopt,
         .words = "1 word",
         .showsLength = false},
        {.text = "one  two\nthree",
         .duration = 1.0,
         .raw = "one two three um",
         .words = "3 words",
         .showsLength = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TranscriptionRecord record{Uuid::random(), c.text, c.raw,       now - 2h,
                                         c.duration,     "",     std::nullopt};
        const std::string line = historyMetaLine(record, now);
        EXPECT_THAT(line, HasSubstr(" \u00b7 " + c.words));
        EXPECT_EQ(line.find("0:01") != std::string::npos, c.showsLength);
        EXPECT_EQ(line.find("Cleaned") != std::string::npos, c.raw.has_value());
    }
    EXPECT_EQ(historyWordCount("  \t\n"), 0U);
}

}  // namespace
}  // namespace korvane
