#include "island/views/meetings/session/notes/island_meeting_notes_tab_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <variant>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/island_copy_button_model.h"
#include "assistant/views/panel/state/assistant_panel_threads.h"
#include "core/files/atomic_file.h"
#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "core/time/iso8601.h"
#include "island/meetings/session/island_meeting_session_write_ups.h"
#include "island/views/meetings/session/notes/island_meeting_follow_up_bar_model.h"
#include "island/views/meetings/session/notes/island_meeting_output_chooser_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "platform/files/file_chooser.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

// The symbol and text of an answer's origin line; empty for a plain answer.
std::pair<QString, QString> originLine(const std::optional<AssistantAnswer::Origin>& origin) {
    if (!origin)
        return {};
    return std::visit(
        [](const auto& why) -> std::pair<QString, QString> {
            using Why = std::decay_t<decltype(why)>;
            if constexpr (std::is_same_v<Why, AssistantRefinement>)
                return {QStringLiteral("arrow.triangle.2.circlepath"), ui::qtString(title(why))};
            else if constexpr (std::is_same_v<Why, AssistantAnswer::FollowUp>)
                return {QStringLiteral("arrow.turn.down.right"), ui::qtString(why.text)};
            else
                return {QStringLiteral("clock.arrow.circlepath"), ui::qtString(why.text)};
        },
        *origin);
}

// A file name from a proposed one: "/" would name a folder and NUL ends the name, so each
// becomes "-".
std::string fileNameSafe(std::string name) {
    std::replace(name.begin(), name.end(), '/', '-');
    std::replace(name.begin(), name.end(), '\0', '-');
    return name;
}

}  // namespace

IslandMeetingNotesTabModel::IslandMeetingNotesTabModel(IslandMeetingNotesTabInputs inputs,
                                                       QObject* parent)
    : QObject(parent),
      inputs_(inputs),
      chooser_(new IslandMeetingOutputChooserModel(inputs.coordinator, inputs.settings,
                                                   inputs.navigation, this)),
      followUpBar_(new IslandMeetingFollowUpBarModel(inputs.coordinator, inputs.navigation, this)),
      copyButton_(new IslandCopyButtonModel(&inputs.pasteboard, inputs.copiedTimers, this)) {
    AssistantCoordinator& coordinator = inputs_.coordinator;
    threads_ = AssistantAnswer::threads(coordinator.answers.get());
    ++threadBuilds_;
    answerCount_ = coordinator.answers.get().size();
    shownAnswerID_ = shownAnswer() ? std::optional<Uuid>(shownAnswer()->id) : std::nullopt;
    followUpBar_->setAnswer(shownAnswer());

    const auto redraw = [this](const auto&) {
        followUpBar_->setAnswer(shownAnswer());
        endEditIfShownAnswerChanged();
        emit viewChanged();
    };
    watches_.push_back(coordinator.answers.subscribe([this](const auto&) { answersChanged(); }));
    watches_.push_back(coordinator.mode.subscribe(redraw));
    watches_.push_back(coordinator.answering.subscribe(redraw));
    watches_.push_back(coordinator.answeringThreads.subscribe(redraw));
    watches_.push_back(coordinator.answeringTokens.subscribe(redraw));
    watches_.push_back(coordinator.liveProgress.subscribe([this](const auto&) {
        emit viewChanged();
        emit scrollToProgressRequested();
    }));
    watches_.push_back(coordinator.activeSessionID.subscribe(redraw));
    watches_.push_back(inputs_.sessions.sessions.subscribe(redraw));
    watches_.push_back(inputs_.navigation.choosingOutput.subscribe(redraw));
    watches_.push_back(inputs_.navigation.browsedThread.subscribe(redraw));
    watches_.push_back(inputs_.navigation.editor.answerID.subscribe(redraw));
    watches_.push_back(inputs_.navigation.editor.text.subscribe(
        [this](const auto&) { emit editorTextChanged(); }));
    watches_.push_back(inputs_.settings.assistantAnswerTextSize.subscribe(redraw));
    watches_.push_back(inputs_.settings.assistantMeetingEngineID.subscribe(redraw));
    watches_.push_back(inputs_.settings.remoteModels.subscribe(redraw));
}

IslandMeetingNotesTabModel::~IslandMeetingNotesTabModel() = default;

// ---- What is shown.

std::optional<int> IslandMeetingNotesTabModel::shownIndex() const {
    return shownThreadIndex(threads_.size(), inputs_.navigation.browsedThread.get());
}

const std::vector<AssistantAnswer>* IslandMeetingNotesTabModel::shownThread() const {
    const std::optional<int> index = shownIndex();
    return index ? &threads_[static_cast<std::size_t>(*index)] : nullptr;
}

std::optional<AssistantAnswer> IslandMeetingNotesTabModel::shownAnswer() const {
    const std::vector<AssistantAnswer>* thread = shownThread();
    if (!thread || thread->empty())
        return std::nullopt;
    return thread->back();
}

IslandMeetingNotesTabModel::Content IslandMeetingNotesTabModel::content() const {
    return choosing() ? Content::Chooser : notesContent();
}

bool IslandMeetingNotesTabModel::choosing() const {
    return inputs_.navigation.choosingOutput.get();
}

IslandMeetingNotesTabModel::Content IslandMeetingNotesTabModel::notesContent() const {
    if (inputs_.navigation.editor.isEditing())
        return Content::Editor;
    if (threads_.empty())
        return inputs_.coordinator.isAnsweringCurrentConversation() ? Content::Progress
                                                                    : Content::Empty;
    return Content::Thread;
}

QString IslandMeetingNotesTabModel::byline() const {
    const std::optional<AssistantAnswer> answer = shownAnswer();
    if (!answer)
        return {};
    if (answer->editedAt)
        return ui::qtString(
            fmt::format(fmt::runtime(localized("IslandMeetingNotesTab", "Edited {}")),
                        shortTimeText(*answer->editedAt, {})));
    if (answer->model == inputs_.coordinator.engineName(AssistantMode::meetingNotes))
        return {};
    return ui::qtString(fmt::format(
        fmt::runtime(localized("IslandMeetingNotesTab", "Written by {}")), answer->model));
}

QString IslandMeetingNotesTabModel::counterText() const {
    const std::optional<int> index = shownIndex();
    if (!index)
        return {};
    return QString::number(*index + 1) + QLatin1Char('/') + QString::number(threads_.size());
}

bool IslandMeetingNotesTabModel::canShowNext() const {
    const std::optional<int> index = shownIndex();
    return index && *index + 1 < static_cast<int>(threads_.size());
}

QString IslandMeetingNotesTabModel::copyHelp() const {
    const std::optional<AssistantAnswer> answer = shownAnswer();
    switch (answer ? answer->meetingOutput.value_or(AssistantMeetingOutput::notes)
                   : AssistantMeetingOutput::notes) {
        case AssistantMeetingOutput::notes:
            return ui::qtString(localized("IslandMeetingNotesTab", "Copy these notes"));
        case AssistantMeetingOutput::minutes:
            return ui::qtString(localized("IslandMeetingNotesTab", "Copy these minutes"));
        case AssistantMeetingOutput::transcript:
            return ui::qtString(localized("IslandMeetingNotesTab", "Copy this transcript"));
        case AssistantMeetingOutput::chapters:
            return ui::qtString(localized("IslandMeetingNotesTab", "Copy these chapters"));
    }
    return ui::qtString(localized("IslandMeetingNotesTab", "Copy these notes"));
}

QString IslandMeetingNotesTabModel::previousHelp() const {
    return ui::qtString(localized("IslandMeetingNotesTab", "Previous notes"));
}
QString IslandMeetingNotesTabModel::nextHelp() const {
    return ui::qtString(localized("IslandMeetingNotesTab", "Next notes"));
}
QString IslandMeetingNotesTabModel::editHelp() const {
    return ui::qtString(
        localized("IslandMeetingNotesTab",
                  "Edit this by hand — fix a name, drop a line, add what the model missed"));
}
QString IslandMeetingNotesTabModel::saveHelp() const {
    return ui::qtString(localized("IslandMeetingNotesTab", "Save as Markdown…"));
}

QString IslandMeetingNotesTabModel::threadViewID() const {
    const std::vector<AssistantAnswer>* thread = shownThread();
    return thread && !thread->empty() ? ui::qtString(thread->front().id.toString()) : QString();
}

QString IslandMeetingNotesTabModel::question() const {
    const std::vector<AssistantAnswer>* thread = shownThread();
    if (!thread || thread->empty() || !thread->front().question)
        return {};
    return ui::qtString(*thread->front().question);
}

QList<IslandNotesAnswerRow> IslandMeetingNotesTabModel::answers() const {
    QList<IslandNotesAnswerRow> shown;
    if (const std::vector<AssistantAnswer>* thread = shownThread()) {
        for (const AssistantAnswer& answer : *thread) {
            const auto [symbol, text] = originLine(answer.origin);
            shown.append(IslandNotesAnswerRow{
                .id = ui::qtString(answer.id.toString()),
                .text = ui::qtString(answer.text),
                .originSymbol = symbol,
                .originText = text,
            });
        }
    }
    return shown;
}

bool IslandMeetingNotesTabModel::showsProgress() const {
    const AssistantCoordinator& coordinator = inputs_.coordinator;
    if (!coordinator.answering.get().contains(coordinator.mode.get()))
        return false;
    const std::vector<AssistantAnswer>* thread = shownThread();
    const std::optional<Uuid> writing = coordinator.currentAnsweringThread();
    return thread && !thread->empty() && writing && *writing == thread->front().thread();
}

QString IslandMeetingNotesTabModel::progressLine() const {
    return ui::qtString(answerProgressLine(inputs_.coordinator.currentLiveProgress()));
}

QString IslandMeetingNotesTabModel::progressText() const {
    const auto progress = inputs_.coordinator.currentLiveProgress();
    return progress ? ui::qtString(progress->text) : QString();
}

QString IslandMeetingNotesTabModel::summary() const {
    const std::optional<Uuid> active = inputs_.coordinator.activeSessionID.get();
    if (!active)
        return {};
    const std::optional<AssistantSessionRecord> record = inputs_.sessions.session(*active);
    return record && record->summary ? ui::qtString(*record->summary) : QString();
}

QString IslandMeetingNotesTabModel::emptyCaption() const {
    return ui::qtString(localized(
        "IslandMeetingNotesTab",
        "The write-up appears here — made when you stop recording, or anytime with the button "
        "above."));
}

bool IslandMeetingNotesTabModel::answeringElsewhere() const {
    return inputs_.coordinator.isAnsweringElsewhere();
}

QString IslandMeetingNotesTabModel::elsewhereText() const {
    return ui::qtString(
        localized("IslandMeetingNotesTab", "Finishing an answer in another session…"));
}

QString IslandMeetingNotesTabModel::editorText() const {
    return ui::qtString(inputs_.navigation.editor.text.get());
}

void IslandMeetingNotesTabModel::setEditorText(const QString& text) {
    inputs_.navigation.editor.setText(text.toStdString());
}

QString IslandMeetingNotesTabModel::editorCaption() const {
    return ui::qtString(
        localized("IslandMeetingNotesTab", "Markdown — exactly what Copy and Save produce"));
}

bool IslandMeetingNotesTabModel::showsRevert() const {
    const std::optional<AssistantAnswer> answer = shownAnswer();
    return answer && answer->isEdited();
}

QString IslandMeetingNotesTabModel::revertTitle() const {
    return ui::qtString(localized("IslandMeetingNotesTab", "Revert"));
}
QString IslandMeetingNotesTabModel::revertHelp() const {
    return ui::qtString(localized("IslandMeetingNotesTab",
                                  "Put the model's own version back, discarding your changes"));
}
QString IslandMeetingNotesTabModel::doneTitle() const {
    return ui::qtString(localized("IslandMeetingNotesTab", "Done"));
}

qreal IslandMeetingNotesTabModel::textSize() const {
    return inputs_.settings.assistantAnswerTextSize.get();
}

qreal IslandMeetingNotesTabModel::editorFontSize() const {
    return std::max(textSize() - 1, 11.0);
}

IslandMeetingOutputChooserModel* IslandMeetingNotesTabModel::chooser() const {
    return chooser_;
}
IslandMeetingFollowUpBarModel* IslandMeetingNotesTabModel::followUpBar() const {
    return followUpBar_;
}

// ---- Reactions.

void IslandMeetingNotesTabModel::answersChanged() {
    const std::vector<AssistantAnswer>& all = inputs_.coordinator.answers.get();
    const std::vector<AssistantAnswer>* before = shownThread();
    const std::size_t shownCountBefore = before ? before->size() : 0;
    const QString shownViewBefore = threadViewID();
    threads_ = AssistantAnswer::threads(all);
    ++threadBuilds_;
    const bool countChanged = all.size() != answerCount_;
    answerCount_ = all.size();
    followUpBar_->setAnswer(shownAnswer());
    endEditIfShownAnswerChanged();
    emit viewChanged();
    if (countChanged)
        followNewestAnswer();
    // A new answer in the thread on show: its top comes into view.
    const std::vector<AssistantAnswer>* after = shownThread();
    if (after && !after->empty() && threadViewID() == shownViewBefore &&
        after->size() != shownCountBefore)
        emit scrollToAnswerRequested(ui::qtString(after->back().id.toString()));
}

void IslandMeetingNotesTabModel::followNewestAnswer() {
    std::optional<int> target;
    const std::vector<AssistantAnswer>& all = inputs_.coordinator.answers.get();
    if (!all.empty()) {
        const Uuid newest = all.back().thread();
        const auto found = std::find_if(threads_.begin(), threads_.end(), [&](const auto& thread) {
            return !thread.empty() && thread.front().thread() == newest;
        });
        const auto index = static_cast<int>(found - threads_.begin());
        if (found != threads_.end() && index < static_cast<int>(threads_.size()) - 1)
            target = index;
    }
    std::weak_ptr<IslandMeetingNotesTabModel*> weak = self_;
    inputs_.mainQueue.post([weak, target] {
        if (const auto self = weak.lock())
            (*self)->inputs_.navigation.browsedThread.set(target);
    });
}

void IslandMeetingNotesTabModel::endEditIfShownAnswerChanged() {
    const std::optional<AssistantAnswer> answer = shownAnswer();
    const std::optional<Uuid> shown = answer ? std::optional<Uuid>(answer->id) : std::nullopt;
    if (shown == shownAnswerID_)
        return;
    shownAnswerID_ = shown;
    if (!inputs_.navigation.editor.isEditing())
        return;
    std::weak_ptr<IslandMeetingNotesTabModel*> weak = self_;
    inputs_.mainQueue.post([weak] {
        if (const auto self = weak.lock())
            (*self)->inputs_.navigation.editor.finish();
    });
}

// ---- Actions.

void IslandMeetingNotesTabModel::showPrevious() {
    const std::optional<int> index = shownIndex();
    if (!index || *index == 0)
        return;
    inputs_.navigation.browsedThread.set(*index - 1);
}

void IslandMeetingNotesTabModel::showNext() {
    const std::optional<int> index = shownIndex();
    const int count = static_cast<int>(threads_.size());
    if (!index || *index >= count - 1)
        return;
    // The last thread is shown by following the newest again.
    if (*index + 1 < count - 1)
        inputs_.navigation.browsedThread.set(*index + 1);
    else
        inputs_.navigation.browsedThread.set(std::nullopt);
}

void IslandMeetingNotesTabModel::beginEditing() {
    if (const std::optional<AssistantAnswer> answer = shownAnswer())
        inputs_.navigation.editor.begin(answer->id, answer->text);
}

void IslandMeetingNotesTabModel::finishEditing() {
    inputs_.navigation.editor.finish();
}

void IslandMeetingNotesTabModel::revertEditing() {
    inputs_.navigation.editor.revert();
}

std::string IslandMeetingNotesTabModel::copyText(const AssistantAnswer& answer) const {
    inputs_.navigation.editor.commit();
    for (const AssistantAnswer& held : inputs_.coordinator.answers.get())
        if (held.id == answer.id)
            return held.text;
    return answer.text;
}

void IslandMeetingNotesTabModel::copyShownAnswer() {
    const QString text = shownAnswerTextToCopy();
    if (!text.isEmpty())
        inputs_.pasteboard.writeText(text.toStdString());
}

QString IslandMeetingNotesTabModel::shownAnswerTextToCopy() {
    const std::optional<AssistantAnswer> answer = shownAnswer();
    return answer ? ui::qtString(copyText(*answer)) : QString();
}

std::string IslandMeetingNotesTabModel::proposedFileName(const AssistantAnswer& answer) const {
    const std::vector<AssistantUtterance>& lines = inputs_.coordinator.utterances.get();
    const WallTime dated = lines.empty() ? answer.date : lines.front().date;
    // The day in UTC, as "2026-03-05".
    const std::string day = formatIso8601(dated).substr(0, 10);
    return fileNameSafe(
        day + " " + title(answer.meetingOutput.value_or(AssistantMeetingOutput::notes)) + ".md");
}

void IslandMeetingNotesTabModel::saveShownAnswer() {
    if (const std::optional<AssistantAnswer> answer = shownAnswer())
        saveMarkdown(*answer);
}

void IslandMeetingNotesTabModel::saveMarkdown(const AssistantAnswer& given) {
    inputs_.navigation.editor.commit();
    AssistantAnswer answer = given;
    for (const AssistantAnswer& held : inputs_.coordinator.answers.get()) {
        if (held.id == given.id) {
            answer = held;
            break;
        }
    }
    // Built before the chooser opens: this is what will be written.
    const std::string document = inputs_.coordinator.markdownDocument(answer);
    platform::FileChooserRequest request;
    request.saving = true;
    request.suggestedName = proposedFileName(answer);
    request.saveExtension = "md";
    request.prompt = localized("IslandMeetingNotesTab", "Save");
    request.message = localized("IslandMeetingNotesTab", "Save as Markdown…");
    // The tab may be gone by the time the chooser answers (the island folds while the chooser
    // is open, and the Meetings page with it), so the answer writes on its own and reports a
    // failure to the coordinator, which lives as long as the program.
    AssistantCoordinator* coordinator = &inputs_.coordinator;
    inputs_.fileChooser.choose(request,
                               [coordinator, document](std::vector<std::filesystem::path> chosen) {
                                   if (!chosen.empty())
                                       writeDocument(*coordinator, chosen.front(), document);
                               });
}

void IslandMeetingNotesTabModel::writeDocument(AssistantCoordinator& coordinator,
                                               const std::filesystem::path& path,
                                               const std::string& document) {
    AtomicWriteOptions options;
    options.createParents = false;
    const Result<void> written = writeFileAtomically(path, document, options);
    if (written)
        return;
    coordinator.statusMessage.set(
        fmt::format(fmt::runtime(localized("IslandMeetingNotesTab", "Couldn't save “{}”: {}")),
                    path.filename().string(), written.error().message));
}

}  // namespace korvane

#include "moc_island_meeting_notes_tab_model.cpp"
