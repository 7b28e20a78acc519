#include "assistant/history/saved_session_export.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "assistant/history/saved_session_row_texts.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/files/atomic_file.h"
#include "core/files/temporary_file_journal.h"
#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

using namespace std::chrono;

const SessionTextPlace kExportPlace{"en_US", "America/New_York"};
// 22:03 on 15 December 2026 in New York.
const WallTime kExportStart = sys_days(2026y / 12 / 16) + hours(3) + minutes(3);

AssistantSessionRecord salesCall() {
    AssistantSessionRecord record;
    record.id = Uuid::random();
    record.scenario = AssistantScenario::salesCall;
    record.startedAt = kExportStart;
    record.endedAt = kExportStart + minutes(5);
    record.labels = std::vector<std::string>{"Renewals"};
    record.lines = {
        {AssistantSessionLine::Kind::you, "Can you hear me?", kExportStart, std::nullopt},
        {AssistantSessionLine::Kind::them, "Yes, go ahead.", kExportStart + minutes(1),
         std::nullopt},
    };
    record.answers = {{.text = "They asked whether the annual plan includes support.",
                       .model = "Local model",
                       .date = kExportStart + minutes(2),
                       .question = "What did they ask about pricing?"}};
    return record;
}

TEST(SavedSessionExport, ABlockIsWrittenLineByLineAsTheWorkedExampleShows) {
    EXPECT_EQ(savedSessionExportBlock(salesCall(), kExportPlace),
              "[Dec 15, 2026, 10:03\u202FPM] Sales Call\n"
              "Labels: Renewals\n"
              "10:03\u202FPM  You: Can you hear me?\n"
              "10:04\u202FPM  Them: Yes, go ahead.\n"
              "\n"
              "[Dec 15, 2026, 10:05\u202FPM \u00b7 Local model]\n"
              "Question: What did they ask about pricing?\n"
              "They asked whether the annual plan includes support.");
}

// A block is headed by the session's template, else its scenario: a title the session was given
// or written for it, its calendar meeting's or its one label is no heading.
TEST(SavedSessionExport, ABlockIsHeadedByItsTemplateElseItsScenario) {
    struct Case {
        const char* what;
        void (*name)(AssistantSessionRecord&);
        const char* heading;
    };
    const Case cases[] = {
        {"template", [](AssistantSessionRecord& r) { r.templateName = "Northwind calls"; },
         "Northwind calls"},
        {"template and titles",
         [](AssistantSessionRecord& r) {
             r.templateName = "Northwind calls";
             r.title = "Quarterly planning sync";
             r.generatedTitle = "Planning";
         },
         "Northwind calls"},
        {"given title", [](AssistantSessionRecord& r) { r.title = "Quarterly planning sync"; },
         "Sales Call"},
        {"generated title", [](AssistantSessionRecord& r) { r.generatedTitle = "Renewal terms"; },
         "Sales Call"},
        {"calendar meeting",
         [](AssistantSessionRecord& r) {
             r.calendarEvent = CalendarEventSnapshot{};
             r.calendarEvent->title = "Acme renewal";
         },
         "Sales Call"},
        {"one label only", [](AssistantSessionRecord&) {}, "Sales Call"},
        {"meeting notes without a template",
         [](AssistantSessionRecord& r) {
             r.labels.reset();
             r.mode = AssistantMode::meetingNotes;
             r.scenario = AssistantScenario::general;
         },
         "General Help"},
    };
    for (const Case& c : cases) {
        AssistantSessionRecord record = salesCall();
        c.name(record);
        const std::string block = savedSessionExportBlock(record, kExportPlace);
        EXPECT_EQ(block.substr(0, block.find('\n')),
                  std::string("[Dec 15, 2026, 10:03\u202FPM] ") + c.heading)
            << c.what;
    }
}

TEST(SavedSessionExport, OptionalLinesAreLeftOutAndTextsAreWrittenAsStored) {
    AssistantSessionRecord record;
    record.startedAt = kExportStart;
    record.templateName = "";  // an empty template name heads the block as it is
    record.lines = {
        {AssistantSessionLine::Kind::screenshot, "ocr text", kExportStart, Uuid::random()}};
    record.answers = {
        {.text = "  # Notes\n- <b>%1</b> {}\n", .model = "m", .date = kExportStart},
        {.text = "Shorter.",
         .model = "m",
         .date = kExportStart,
         .question = "",
         .origin = "Shorten"},
    };
    EXPECT_EQ(savedSessionExportBlock(record, kExportPlace),
              "[Dec 15, 2026, 10:03\u202FPM] \n"
              "10:03\u202FPM  [Screenshot]\n"
              "\n"
              "[Dec 15, 2026, 10:03\u202FPM \u00b7 m]\n"
              "  # Notes\n- <b>%1</b> {}\n"  // its own line feed, then the line's
              "\n"
              "\n"
              "[Dec 15, 2026, 10:03\u202FPM \u00b7 m]\n"
              "\u21b3 Shorten\n"
              "Shorter.");
}

TEST(SavedSessionExport, BlocksAreSeparatedByEmDashesAndOneBlockHasNoSeparator) {
    const AssistantSessionRecord one = salesCall();
    const std::string block = savedSessionExportBlock(one, kExportPlace);
    EXPECT_EQ(kSavedSessionExportSeparator.size(), 28u);
    EXPECT_EQ(savedSessionExportText(std::vector{one}, kExportPlace), block);
    EXPECT_EQ(savedSessionExportText(std::vector{one, one}, kExportPlace),
              block + std::string(kSavedSessionExportSeparator) + block);
    EXPECT_EQ(savedSessionExportText(std::vector<AssistantSessionRecord>{}, kExportPlace), "");
}

TEST(SavedSessionExport, TheFileHoldsTheTextInUtf8WithoutAByteOrderMark) {
    const testing::TempFolder temp;
    const auto path = temp.path() / "Korvane Assistant Sessions.txt";
    const std::vector records{salesCall(), salesCall()};
    ASSERT_TRUE(writeSavedSessionExport(path, records, kExportPlace));
    const auto bytes = readFile(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, savedSessionExportText(records, kExportPlace));
    EXPECT_NE(bytes->substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes->back(), '\n');
}

// The journal as a program killed just before the export's rename leaves it.
std::filesystem::path exportJournalAtTheKill;
std::filesystem::path exportFolderAtTheKill;

bool keepTheJournalAsAKillWould(const std::filesystem::path& temporary) {
    if (temporary.parent_path() != exportFolderAtTheKill)
        return true;  // the journal's own writes go on
    std::filesystem::copy_file(exportJournalAtTheKill,
                               exportJournalAtTheKill.string() + ".at-the-kill");
    return false;  // the export goes no further, as a kill would leave it
}

TEST(SavedSessionExport, TheTemporaryFileOfAnExportKilledMidWriteIsSweptFromTheJournal) {
    const testing::TempFolder temp;
    const auto chosen = temp.path() / "Documents";
    std::filesystem::create_directories(chosen);
    TemporaryFileJournal journal(temp.path() / "Korvane" / "export-temporaries");
    exportJournalAtTheKill = journal.file();
    exportFolderAtTheKill = chosen;
    internal::setBeforeRenameHookForTest(&keepTheJournalAsAKillWould);
    const std::vector records{salesCall(), salesCall()};
    EXPECT_FALSE(writeSavedSessionExport(chosen / "Sessions.txt", records, kExportPlace, &journal));
    internal::setBeforeRenameHookForTest(nullptr);
    std::filesystem::rename(journal.file().string() + ".at-the-kill", journal.file());
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(chosen), {}), 1)
        << "the killed write's temporary file";

    EXPECT_EQ(journal.sweep(), 1u) << "as the session store does when it launches";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(chosen), {}), 0);
}

TEST(SavedSessionExport, AFailedWriteReportsWhyAndLeavesNoPartialFile) {
    const testing::TempFolder temp;
    const std::vector records{salesCall()};

    const auto intoMissingFolder =
        writeSavedSessionExport(temp.path() / "gone" / "out.txt", records, kExportPlace);
    ASSERT_FALSE(intoMissingFolder);
    EXPECT_FALSE(intoMissingFolder.error().message.empty());

    // A folder in the way: the rename fails after the content was written aside.
    const auto blocked = temp.path() / "taken.txt";
    std::filesystem::create_directories(blocked / "inside");
    const auto overFolder = writeSavedSessionExport(blocked, records, kExportPlace);
    ASSERT_FALSE(overFolder);
    EXPECT_FALSE(overFolder.error().message.empty());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"taken.txt"}) << "no temporary file is left";
}

}  // namespace
}  // namespace korvane
