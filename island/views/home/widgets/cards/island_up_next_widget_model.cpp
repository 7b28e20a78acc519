#include "island/views/home/widgets/cards/island_up_next_widget_model.h"

#include <utility>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/actions/island_page_actions.h"
#include "island/meetings/island_meeting_requests.h"
#include "island/views/island_actions_object.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/up_next/up_next_service.h"
#include "platform/files/calendar_source.h"

namespace korvane {

IslandUpNextWidgetModel::IslandUpNextWidgetModel(UpNextService& upNext, CalendarStore& calendar,
                                                 Scheduler& scheduler, IslandActionsObject& actions,
                                                 Desktop desktop, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::upNext, parent),
      upNext_(upNext),
      calendar_(calendar),
      scheduler_(scheduler),
      actions_(actions),
      desktop_(std::move(desktop)) {
    auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(upNext_.item.subscribe(follow));
    watches_.push_back(upNext_.remainingToday.subscribe(follow));
    watches_.push_back(calendar_.authorization.subscribe(follow));
    watches_.push_back(calendar_.generation.subscribe(follow));
    redraw();
}

IslandUpNextWidgetModel::~IslandUpNextWidgetModel() = default;

QString IslandUpNextWidgetModel::cardState() const {
    switch (look_.state) {
        case IslandUpNextCardLook::State::connect:
            return QStringLiteral("connect");
        case IslandUpNextCardLook::State::empty:
            return QStringLiteral("empty");
        case IslandUpNextCardLook::State::item:
            return QStringLiteral("item");
    }
    return {};
}

QString IslandUpNextWidgetModel::connectNote() const {
    if (look_.state != IslandUpNextCardLook::State::connect)
        return {};
    return QString::fromStdString(islandUpNextConnectNote(
        calendar_.authorization.get(), calendar_.access().source().shownCalendarFolder()));
}

void IslandUpNextWidgetModel::setCompact(bool compact) {
    if (compact == compact_)
        return;
    compact_ = compact;
    redraw();
}

void IslandUpNextWidgetModel::setShown(bool shown) {
    if (shown && !running_.active())
        running_ = upNext_.start();
    else if (!shown)
        running_.reset();
}

void IslandUpNextWidgetModel::redraw() {
    look_ = islandUpNextCardLook(upNext_.item.get(), upNext_.remainingToday.get(),
                                 calendar_.isConnected(), compact_, scheduler_.clock().now(),
                                 userFormatLocale());
    emit cardChanged();
}

void IslandUpNextWidgetModel::join() {
    if (!look_.joinURL || !islandLinkMayOpen(*look_.joinURL))
        return;
    const IslandActions& record = actions_.record();
    desktop_([record, url = *look_.joinURL] {
        if (IslandMeetingRequests* meetings = record.meetings())
            meetings->meeting({.kind = IslandMeetingAction::Kind::join, .url = url});
    });
}

void IslandUpNextWidgetModel::connectCalendar() {
    desktop_([&calendar = calendar_, &upNext = upNext_] {
        calendar.requestAccess([&upNext](bool) { upNext.refresh(); });
    });
}

}  // namespace korvane

#include "moc_island_up_next_widget_model.cpp"
