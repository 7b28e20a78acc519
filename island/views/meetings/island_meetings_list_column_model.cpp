#include "island/views/meetings/island_meetings_list_column_model.h"

#include <chrono>
#include <unordered_map>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/sidebar/assistant_session_sidebar_model.h"
#include "island/actions/island_page_actions.h"
#include "meetings/page/island_meeting_agenda.h"
#include "meetings/page/island_meetings_navigation.h"
#include "ui/text/font_text_measurer.h"

namespace korvane {
namespace {

IslandMeetingsListColumnModel::Tone listColumnTone(IslandMeetingListRowLook::Tone tone) {
    switch (tone) {
        case IslandMeetingListRowLook::Tone::quiet:
            return IslandMeetingsListColumnModel::Quiet;
        case IslandMeetingListRowLook::Tone::live:
            return IslandMeetingsListColumnModel::Live;
        case IslandMeetingListRowLook::Tone::ready:
            return IslandMeetingsListColumnModel::Ready;
        case IslandMeetingListRowLook::Tone::missed:
            return IslandMeetingsListColumnModel::Missed;
    }
    return IslandMeetingsListColumnModel::Quiet;
}

IslandMeetingsListColumnModel::Mark listColumnMark(IslandMeetingListRowLook::Mark mark) {
    switch (mark) {
        case IslandMeetingListRowLook::Mark::none:
            return IslandMeetingsListColumnModel::NoMark;
        case IslandMeetingListRowLook::Mark::recordingDot:
            return IslandMeetingsListColumnModel::RecordingDot;
        case IslandMeetingListRowLook::Mark::liveDot:
            return IslandMeetingsListColumnModel::LiveDot;
        case IslandMeetingListRowLook::Mark::checkmark:
            return IslandMeetingsListColumnModel::Checkmark;
    }
    return IslandMeetingsListColumnModel::NoMark;
}

}  // namespace

IslandMeetingsListColumnModel::IslandMeetingsListColumnModel(Inputs inputs, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {
    IslandMeetingsNavigation& navigation = inputs_.navigation;
    const auto header = [this](const auto&) { emit headerChanged(); };
    watches_.push_back(navigation.day.subscribe(header));
    watches_.push_back(navigation.showsHistory.subscribe(header));
    watches_.push_back(navigation.labelPickerTarget.subscribe(header));

    // The sidebar reads and writes the navigation's filter and selection directly; the history
    // offers no context menu on its rows.
    sidebar_ = new AssistantSessionSidebarModel(
        inputs_.coordinator, inputs_.settings, inputs_.sessions,
        AssistantSessionSidebarHost{
            .labelFilter = navigation.labelFilter,
            .selection = navigation.sessionSelection,
            .onEditLabels =
                [this](Uuid id) {
                    inputs_.navigation.labelPickerTarget.set(AssistantLabelTarget::session(id));
                },
            .onEditLabelsForSelection =
                [this](std::vector<Uuid> ids) {
                    inputs_.navigation.labelPickerTarget.set(
                        AssistantLabelTarget::sessions(std::move(ids)));
                },
            .acceptsShortcuts = [this] { return sidebarAcceptsShortcuts(); },
            .showsContextMenu = false,
            // A deleted session leaves every coordinator that may hold it (the panel's, the
            // chat's and the meetings'), so none writes it back.
            .sessionDeleted = [](Uuid id) { AssistantCoordinator::sessionDeleted(id); },
        },
        inputs_.now, this);
    sidebar_->setWidth(262);
}

IslandMeetingsListColumnModel::~IslandMeetingsListColumnModel() {
    watches_.clear();
    delete sidebar_;
    sidebar_ = nullptr;
}

void IslandMeetingsListColumnModel::setContent(std::vector<IslandMeetingRow> rows,
                                               std::optional<std::string> selected, WallTime now,
                                               IslandMeetingsFacts facts, std::string connectNote) {
    const bool headerMoves = facts.isRecording != facts_.isRecording || now != now_;
    const bool choiceMoves = facts.isCalendarConnected != facts_.isCalendarConnected ||
                             connectNote != connectNote_ || selected != selected_;
    connectNote_ = std::move(connectNote);
    rows_ = std::move(rows);
    selected_ = std::move(selected);
    now_ = now;
    facts_ = facts;
    // Each rows change rebuilds the list's delegates and may scroll it, so a redraw whose rows
    // read as before (the minute's refresh of a quiet day) tells nobody.
    QList<IslandMeetingsListRow> shown = listRows();
    if (choiceMoves || shown != listRows_) {
        listRows_ = std::move(shown);
        emit rowsChanged();
    }
    if (headerMoves)
        emit headerChanged();
}

QList<IslandMeetingsListRow> IslandMeetingsListColumnModel::listRows() const {
    // One lookup per row, over the store's sessions indexed once.
    std::unordered_map<Uuid, const AssistantSessionRecord*> byID;
    for (const AssistantSessionRecord& record : inputs_.sessions.sessions.get())
        byID.emplace(record.id, &record);
    const IslandMeetingSessionLookup lookup = [&byID](Uuid id) -> const AssistantSessionRecord* {
        const auto found = byID.find(id);
        return found == byID.end() ? nullptr : found->second;
    };
    QList<IslandMeetingsListRow> shown;
    for (const IslandMeetingRow& row : rows_) {
        const IslandMeetingListRowLook look =
            islandMeetingListRowLook(row, facts_, now_, lookup, inputs_.navigation.calendar);
        const qint64 since = look.recordingSince
                                 ? std::chrono::duration_cast<std::chrono::milliseconds>(
                                       look.recordingSince->time_since_epoch())
                                       .count()
                                 : 0;
        shown.push_back(IslandMeetingsListRow{
            .id = QString::fromStdString(row.id),
            .time = QString::fromStdString(look.time),
            .timeOpacity = look.timeOpacity,
            .title = QString::fromStdString(look.title),
            .titleOpacity = look.titleOpacity,
            .statusText = QString::fromStdString(look.statusText),
            .tone = listColumnTone(look.tone),
            .recording = look.recordingSince.has_value(),
            .recordingSince = since,
            .mark = listColumnMark(look.mark),
            .selected = selected_ == row.id,
        });
    }
    return shown;
}

bool IslandMeetingsListColumnModel::showsHistory() const {
    return inputs_.navigation.showsHistory.get();
}

QString IslandMeetingsListColumnModel::dayTitle() const {
    return QString::fromStdString(IslandMeetingAgenda::dayTitle(inputs_.navigation.day.get(), now_,
                                                                inputs_.navigation.calendar));
}

bool IslandMeetingsListColumnModel::sidebarAcceptsShortcuts() const {
    return !inputs_.navigation.labelPickerTarget.get().has_value();
}

QString IslandMeetingsListColumnModel::selectedRowID() const {
    return selected_ ? QString::fromStdString(*selected_) : QString();
}

double IslandMeetingsListColumnModel::timeWidth() {
    static const double width = islandMeetingListTimeWidth(
        FontTextMeasurer::systemFont(11, 600), systemClock().now(), MeetingDayCalendar());
    return width;
}

void IslandMeetingsListColumnModel::showToday() {
    inputs_.navigation.showToday(now_);
}

void IslandMeetingsListColumnModel::moveDay(int days) {
    inputs_.navigation.moveDay(days);
}

void IslandMeetingsListColumnModel::recordMeeting() {
    if (inputs_.actions.meeting)
        inputs_.actions.meeting(
            IslandMeetingAction{.kind = IslandMeetingAction::Kind::recordUnscheduled});
}

void IslandMeetingsListColumnModel::connectCalendar() {
    if (inputs_.actions.meeting)
        inputs_.actions.meeting(
            IslandMeetingAction{.kind = IslandMeetingAction::Kind::connectCalendar});
}

void IslandMeetingsListColumnModel::selectRow(const QString& id) {
    inputs_.navigation.select(id.toStdString());
}

void IslandMeetingsListColumnModel::toggleHistory() {
    IslandMeetingsNavigation& navigation = inputs_.navigation;
    navigation.sessionSelection.set(AssistantSessionSelection{});
    navigation.showsHistory.set(!navigation.showsHistory.get());
}

}  // namespace korvane

#include "moc_island_meetings_list_column_model.cpp"
