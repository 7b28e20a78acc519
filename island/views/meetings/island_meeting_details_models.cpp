#include "island/views/meetings/island_meeting_details_models.h"

#include <utility>

#include "island/actions/island_page_actions.h"
#include "island/views/controls/choices/island_chip_rows.h"

namespace korvane {
namespace {

void sendMeetingAction(const IslandMeetingsActions& actions, IslandMeetingAction action) {
    if (actions.meeting)
        actions.meeting(action);
}

// The process's locale, as the list column's times use it, so a meeting's time reads the same in
// both columns.
std::string detailsLocale() {
    return {};
}

}  // namespace

IslandMeetingComingDetailModel::IslandMeetingComingDetailModel(IslandMeetingRow row, WallTime now,
                                                               IslandMeetingAgenda::Plan plan,
                                                               bool canRecord,
                                                               IslandMeetingsActions actions,
                                                               QObject* parent)
    : QObject(parent),
      row_(std::move(row)),
      content_(islandMeetingComingDetail(row_, now, plan, canRecord, detailsLocale())),
      actions_(std::move(actions)) {}

void IslandMeetingComingDetailModel::join() {
    const CalendarEvent* event = row_.event();
    if (!content_.showsJoin || !event || !event->conferenceURL)
        return;
    sendMeetingAction(actions_,
                      {.kind = IslandMeetingAction::Kind::join, .url = *event->conferenceURL});
}

void IslandMeetingComingDetailModel::record() {
    const CalendarEvent* event = row_.event();
    if (!content_.showsRecord || !event)
        return;
    sendMeetingAction(actions_, {.kind = IslandMeetingAction::Kind::record, .event = *event});
}

IslandMeetingMissedDetailModel::IslandMeetingMissedDetailModel(
    IslandMeetingRow row, const std::vector<Uuid>& attachable,
    const IslandMeetingSessionLookup& record, IslandMeetingsActions actions, QObject* parent)
    : QObject(parent),
      row_(std::move(row)),
      content_(islandMeetingMissedDetail(row_, attachable, record, detailsLocale())),
      actions_(std::move(actions)) {}

QList<IslandAttachableRow> IslandMeetingMissedDetailModel::recordings() const {
    QList<IslandAttachableRow> list;
    for (const IslandMeetingAttachable& recording : content_.recordings)
        list.push_back(IslandAttachableRow{.title = QString::fromStdString(recording.title),
                                           .detail = QString::fromStdString(recording.detail)});
    return list;
}

void IslandMeetingMissedDetailModel::attach(int index) {
    const CalendarEvent* event = row_.event();
    if (!event || index < 0 || index >= static_cast<int>(content_.recordings.size()))
        return;
    sendMeetingAction(actions_,
                      {.kind = IslandMeetingAction::Kind::attach,
                       .event = *event,
                       .session = content_.recordings[static_cast<std::size_t>(index)].session});
}

IslandMeetingsEmptyDetailModel::IslandMeetingsEmptyDetailModel(bool canRecord,
                                                               IslandMeetingsActions actions,
                                                               QObject* parent)
    : QObject(parent), canRecord_(canRecord), actions_(std::move(actions)) {}

void IslandMeetingsEmptyDetailModel::recordMeeting() {
    if (canRecord_)
        sendMeetingAction(actions_, {.kind = IslandMeetingAction::Kind::recordUnscheduled});
}

}  // namespace korvane

#include "moc_island_meeting_details_models.cpp"
