#include "assistant/services/notes_writing.h"

#include <memory>

#include <fmt/core.h>

#include "assistant/prompts/meeting_write_up_prompts.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/session_jobs_environment.h"
#include "core/localized.h"
#include "core/text/text_characters.h"
#include "dictation/polish/polish_engine_error.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

constexpr int kMergeRounds = 2;
constexpr std::string_view kBlankLine = "\n\n";

std::string joined(const std::vector<std::string>& texts) {
    std::string result;
    for (const std::string& text : texts) {
        if (!result.empty())
            result += kBlankLine;
        result += text;
    }
    return result;
}

// The last `count` user-perceived characters of `text`: the end of a session matters most.
std::string lastCharacters(const std::string& text, std::int64_t count) {
    const std::vector<std::size_t> boundaries = characterBoundaries(text);
    const auto length = static_cast<std::int64_t>(boundaries.size()) - 1;
    if (length <= count)
        return text;
    return text.substr(boundaries[static_cast<std::size_t>(length - count)]);
}

// One notes job: its passes run one after another, each started by the answer of the one before.
class NotesJob : public std::enable_shared_from_this<NotesJob> {
public:
    NotesJob(const SessionJobsEnvironment& environment, NotesRequest request,
             std::function<void(Result<std::string>)> done)
        : environment_(environment), request_(std::move(request)), done_(std::move(done)) {}

    void start() {
        engine_ = environment_.makeEngine(environment_.settings.assistantMeetingEngineID.get(),
                                          SessionJobsEnvironment::kEngineTimeout);
        // A model removed since it was chosen leaves no engine to ask.
        if (!engine_)
            return done_(fail(polishEngineError(PolishEngineError::notConfigured)));
        if (partCount() < 2) {
            std::string input = request_.parts.empty() ? std::string() : request_.parts.front();
            return run("notes", notesPrompt(request_.format, request_.language, request_.setup,
                                            request_.date, hasScreenshot()),
                       std::move(input), request_.images,
                       [this](std::string reply) { done_(std::move(reply)); });
        }
        writePart(1);
    }

private:
    int partCount() const { return static_cast<int>(request_.parts.size()); }
    bool hasScreenshot() const { return !request_.images.empty(); }

    void report(int pass) {
        if (request_.progress)
            request_.progress(pass, partCount() + 1);
    }

    // Working notes of part `part` (counted from 1), under their "## Part k of N" heading.
    void writePart(int part) {
        if (part > partCount()) {
            report(partCount());
            return mergeRound(1);
        }
        if (cancelled())
            return;
        report(part - 1);
        const int count = partCount();
        run(fmt::format("part {}", part),
            notesPartPrompt(part, count, request_.format, request_.language, request_.setup,
                            request_.date),
            request_.parts[static_cast<std::size_t>(part - 1)], {},
            [this, part, count](std::string reply) {
                notes_.push_back(fmt::format("## Part {} of {}\n{}", part, count, reply));
                writePart(part + 1);
            });
    }

    void mergeRound(int round) {
        if (round > kMergeRounds)
            return finalMerge();
        batches_ = packNotes(notes_, request_.budget);
        if (batches_.size() < 2)
            return finalMerge();
        merged_.clear();
        mergeBatch(round, 0);
    }

    void mergeBatch(int round, std::size_t batch) {
        if (batch == batches_.size()) {
            notes_ = std::move(merged_);
            return mergeRound(round + 1);
        }
        if (cancelled())
            return;
        run("merge",
            notesMergePrompt(request_.format, request_.language, request_.setup, request_.date,
                             false),
            batches_[batch], {}, [this, round, batch](std::string reply) {
                merged_.push_back(std::move(reply));
                mergeBatch(round, batch + 1);
            });
    }

    // The last merge sees the pictures; notes still longer than the budget keep their end.
    void finalMerge() {
        run("merge",
            notesMergePrompt(request_.format, request_.language, request_.setup, request_.date,
                             hasScreenshot()),
            lastCharacters(joined(notes_), request_.budget), request_.images,
            [this](std::string reply) { done_(std::move(reply)); });
    }

    bool cancelled() {
        if (!request_.cancellation.cancelled())
            return false;
        done_(fail(Error{std::string(kNotesCancelledCode),
                         localized("AssistantService", "Writing the notes was canceled.")}));
        return true;
    }

    // Runs one pass; its reply goes to `next`, its error ends the job.
    void run(std::string label, std::string systemPrompt, std::string input,
             std::vector<EngineImage> images, std::function<void(std::string)> next) {
        environment_.service.run(std::move(label), engine_, std::move(systemPrompt),
                                 std::move(input), std::move(images), {},
                                 [self = shared_from_this(), next = std::move(next)](
                                     Result<std::string> reply) {
                                     if (!reply)
                                         return self->done_(fail(reply.error()));
                                     next(std::move(*reply));
                                 });
    }

    const SessionJobsEnvironment& environment_;
    NotesRequest request_;
    std::function<void(Result<std::string>)> done_;
    std::shared_ptr<TextPolishEngine> engine_;
    std::vector<std::string> notes_;    // the current notes: part notes, then merge replies
    std::vector<std::string> batches_;  // the batches of the merge round under way
    std::vector<std::string> merged_;   // their replies so far
};

}  // namespace

void writeNotes(const SessionJobsEnvironment& environment, NotesRequest request,
                std::function<void(Result<std::string>)> done) {
    std::make_shared<NotesJob>(environment, std::move(request), std::move(done))->start();
}

std::vector<std::string> packNotes(const std::vector<std::string>& texts, std::int64_t budget) {
    std::vector<std::string> batches;
    std::string batch;
    std::int64_t batchLength = 0;
    for (const std::string& text : texts) {
        const auto length = static_cast<std::int64_t>(characterCount(text));
        if (!batch.empty() && batchLength + length + 2 > budget) {
            batches.push_back(std::move(batch));
            batch.clear();
            batchLength = 0;
        }
        if (!batch.empty()) {
            batch += kBlankLine;
            batchLength += 2;
        }
        batch += text;
        batchLength += length;
    }
    if (!batch.empty())
        batches.push_back(std::move(batch));
    return batches;
}

}  // namespace korvane
