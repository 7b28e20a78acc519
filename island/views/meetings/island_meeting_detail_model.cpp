#include "island/views/meetings/island_meeting_detail_model.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "assistant/sessions/assistant_session_store.h"
#include "island/views/meetings/island_meeting_details_models.h"
#include "island/views/meetings/session/island_meeting_session_panel_factory.h"
#include "island/views/meetings/session/island_meeting_session_panel_model.h"
#include "meetings/page/island_meetings_navigation.h"

namespace korvane {
namespace {

bool sameRecordingsControl(const std::optional<IslandMeetingRecordings>& a,
                           const std::optional<IslandMeetingRecordings>& b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->index == b->index && a->count == b->count);
}

}  // namespace

IslandMeetingDetailModel::IslandMeetingDetailModel(
    const IslandMeetingsWorkspace& workspace, std::optional<IslandMeetingSessionPanelSource> source,
    Scheduler& mainQueue, QObject* parent)
    : QObject(parent), workspace_(workspace), source_(std::move(source)), mainQueue_(mainQueue) {}

IslandMeetingDetailModel::~IslandMeetingDetailModel() = default;

IslandMeetingDetailModel::DetailKind IslandMeetingDetailModel::kind() const {
    using Kind = IslandMeetingDetailChoice::Kind;
    switch (shown_ ? shown_->kind : Kind::empty) {
        case Kind::session:
            return Session;
        case Kind::coming:
            return Coming;
        case Kind::missed:
            return Missed;
        case Kind::empty:
            break;
    }
    return Empty;
}

bool IslandMeetingDetailModel::showsSamePanel(const IslandMeetingDetailChoice& choice) const {
    using Kind = IslandMeetingDetailChoice::Kind;
    return shown_ && shown_->kind == Kind::session && choice.kind == Kind::session &&
           shown_->target == choice.target && shown_->startedByItself == choice.startedByItself &&
           sameRecordingsControl(shown_->recordings, choice.recordings);
}

void IslandMeetingDetailModel::show(const IslandMeetingDetailChoice& choice, WallTime now) {
    if (showsSamePanel(choice))
        return;
    // The old content goes after the view has been told of the new one.
    std::unique_ptr<QObject> old = std::exchange(content_, makeContent(choice, now));
    shown_ = choice;
    emit contentChanged();
    if (old)
        old.release()->deleteLater();
}

std::unique_ptr<QObject> IslandMeetingDetailModel::makeContent(
    const IslandMeetingDetailChoice& choice, WallTime now) const {
    using Kind = IslandMeetingDetailChoice::Kind;
    switch (choice.kind) {
        case Kind::session: {
            if (!source_)
                return nullptr;
            return makeIslandMeetingSessionPanel(
                workspace_, source_->inputs,
                IslandMeetingSessionPartsInputs{
                    .mainQueue = mainQueue_,
                    .fileChooser = source_->fileChooser,
                    .labelPickerTarget = workspace_.navigation.labelPickerTarget,
                    .loadLanguages = source_->loadLanguages,
                    .recordings = choice.recordings},
                choice.target, choice.startedByItself);
        }
        case Kind::coming:
            return std::make_unique<IslandMeetingComingDetailModel>(
                *choice.row, now, choice.plan, choice.canRecord, workspace_.actions);
        case Kind::missed: {
            const auto& missed = std::get<IslandMeetingRow::Missed>(choice.row->status);
            const std::vector<AssistantSessionRecord>& saved = workspace_.sessions.sessions.get();
            return std::make_unique<IslandMeetingMissedDetailModel>(
                *choice.row, missed.attachable,
                [&saved](const Uuid& id) -> const AssistantSessionRecord* {
                    const auto found =
                        std::find_if(saved.begin(), saved.end(),
                                     [&id](const AssistantSessionRecord& s) { return s.id == id; });
                    return found == saved.end() ? nullptr : &*found;
                },
                workspace_.actions);
        }
        case Kind::empty:
            break;
    }
    return std::make_unique<IslandMeetingsEmptyDetailModel>(choice.canRecord, workspace_.actions);
}

}  // namespace korvane

#include "moc_island_meeting_detail_model.cpp"
