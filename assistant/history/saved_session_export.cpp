#include "assistant/history/saved_session_export.h"

#include <chrono>

#include "assistant/history/saved_session_row_texts.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/files/atomic_file.h"
#include "core/files/temporary_file_journal.h"
#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "settings/assistant/assistant_scenario.h"

namespace korvane {
namespace {

void addLine(std::string& block, std::string_view line) {
    if (!block.empty())
        block += '\n';
    block += line;
}

// The time of day of transcript lines, made once per minute: a locale's short time shows no
// seconds, and a long transcript has many lines in each minute, each of which would otherwise set
// up a date formatter of its own.
class LineTimes {
public:
    explicit LineTimes(const SessionTextPlace& place) : place_(place) {}

    const std::string& text(WallTime moment) {
        const auto minute = std::chrono::floor<std::chrono::minutes>(moment);
        if (minute != minute_ || text_.empty()) {
            minute_ = minute;
            text_ = shortTimeText(moment, place_.locale, place_.timeZone);
        }
        return text_;
    }

private:
    const SessionTextPlace& place_;
    std::chrono::time_point<std::chrono::system_clock, std::chrono::minutes> minute_{};
    std::string text_;
};

std::string transcriptLine(const AssistantSessionLine& line, LineTimes& times) {
    std::string text = times.text(line.date);
    switch (line.kind) {
        case AssistantSessionLine::Kind::you:
            return text + "  " + localized("AssistantSessionExport", "You") + ": " + line.text;
        case AssistantSessionLine::Kind::them:
            return text + "  " + localized("AssistantSessionExport", "Them") + ": " + line.text;
        case AssistantSessionLine::Kind::screenshot:
            return text + "  [" + localized("AssistantSessionExport", "Screenshot") + "]";
    }
    return text;
}

// The heading of a session's block: the template it was recorded with (an empty name too, which
// leaves the heading bare), else its scenario's title: "Northwind calls", else "Sales Call". The
// title a session was given is no part of the export; a reader finds the session by its date.
std::string exportHeading(const AssistantSessionRecord& record) {
    return record.templateName ? *record.templateName : assistantScenarioTitle(record.scenario);
}

}  // namespace

std::string savedSessionExportBlock(const AssistantSessionRecord& record,
                                    const SessionTextPlace& place) {
    std::string block = "[" +
                        abbreviatedDateTimeText(record.startedAt, place.locale, place.timeZone) +
                        "] " + exportHeading(record);
    if (record.labels && !record.labels->empty()) {
        std::string labels = localized("AssistantSessionExport", "Labels") + ": ";
        for (std::size_t i = 0; i < record.labels->size(); ++i)
            labels += (i ? ", " : "") + (*record.labels)[i];
        addLine(block, labels);
    }
    LineTimes times(place);
    for (const AssistantSessionLine& line : record.lines)
        addLine(block, transcriptLine(line, times));
    for (const AssistantSessionAnswer& answer : record.answers) {
        block += '\n';  // the empty line before each answer
        addLine(block, "[" + abbreviatedDateTimeText(answer.date, place.locale, place.timeZone) +
                           " \u00b7 " + answer.model + "]");
        if (answer.question && !answer.question->empty())
            addLine(block,
                    localized("AssistantSessionExport", "Question") + ": " + *answer.question);
        if (answer.origin && !answer.origin->empty())
            addLine(block, "\u21b3 " + *answer.origin);
        addLine(block, answer.text);
    }
    return block;
}

std::string savedSessionExportText(std::span<const AssistantSessionRecord> records,
                                   const SessionTextPlace& place) {
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i)
            text += kSavedSessionExportSeparator;
        text += savedSessionExportBlock(records[i], place);
    }
    return text;
}

Result<void> writeSavedSessionExport(const std::filesystem::path& destination,
                                     std::span<const AssistantSessionRecord> records,
                                     const SessionTextPlace& place, TemporaryFileJournal* journal) {
    AtomicWriteOptions options;
    options.createParents = false;  // the chooser names a folder that exists
    auto writer = AtomicFileWriter::open(destination, options);
    if (!writer)
        return fail(writer.error().code, writer.error().message);
    // Listed while it is written, so that the temporary file a killed program leaves in the
    // user's folder is known for the program's own when it starts again.
    if (journal)
        journal->add(writer->temporaryPath());
    const auto written = [&]() -> Result<void> {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i)
                if (auto appended = writer->append(kSavedSessionExportSeparator); !appended)
                    return appended;
            if (auto appended = writer->append(savedSessionExportBlock(records[i], place));
                !appended)
                return appended;
        }
        // A writer that is not committed removes its temporary file as it goes.
        return writer->commit();
    }();
    if (journal)
        journal->remove(writer->temporaryPath());
    return written;
}

}  // namespace korvane
