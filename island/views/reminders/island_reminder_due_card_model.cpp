#include "island/views/reminders/island_reminder_due_card_model.h"

#include <fmt/core.h>

#include <QVariantMap>
#include <algorithm>
#include <utility>

#include "core/format/plural_text.h"
#include "core/localized.h"
#include "island/reminders/island_reminder_symbols.h"
#include "island/reminders/island_reminder_texts.h"
#include "island/reminders/island_reminder_tints.h"
#include "island/views/reminders/island_reminder_colors.h"
#include "island/views/reminders/island_reminder_numbers.h"
#include "tools/reminders/island_reminder_receipt.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {
namespace {

// The most reminders the several layout lists.
constexpr int kListedReminders = 3;

QVariantMap chipOf(const ReminderQuickTime& time) {
    return {{"title", QString::fromStdString(reminderQuickTimeTitle(time))},
            {"symbol", QString::fromStdString(reminderQuickTimeSymbol(time))}};
}

}  // namespace

IslandReminderDueCardModel::IslandReminderDueCardModel(RemindersService& service,
                                                       Scheduler& mainQueue, Answer answer,
                                                       QObject* parent)
    : QObject(parent),
      service_(service),
      answer_(std::move(answer)),
      minutes_(mainQueue, [this] { rebuild(); }) {
    watches_.push_back(service_.alerting.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(service_.lists.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(service_.reminders.subscribe([this](const auto&) { rebuild(); }));
    rebuild();
}

IslandReminderDueCardModel::~IslandReminderDueCardModel() = default;

std::vector<ReminderQuickTime> IslandReminderDueCardModel::singleTimes() {
    return {ReminderQuickTime::inMinutes(10), ReminderQuickTime::inHours(1),
            ReminderQuickTime::of(ReminderQuickTime::Kind::tomorrowMorning)};
}

double IslandReminderDueCardModel::height() const {
    return remindersCardHeight(count_);
}

void IslandReminderDueCardModel::rebuild() {
    const std::vector<ReminderItem>& alerting = service_.alerting.get();
    const WallTime now = service_.now();
    const ReminderCalendar calendar = service_.calendar();
    const std::vector<ReminderList>& lists = service_.lists.get();
    const std::vector<ReminderList> visibleLists = service_.visibleLists();
    count_ = static_cast<int>(alerting.size());
    layout_ = count_ == 0 ? None : count_ == 1 ? Single : Several;
    rows_.clear();
    for (int i = 0; i < std::min(count_, kListedReminders); ++i) {
        const ReminderItem& item = alerting[static_cast<std::size_t>(i)];
        const std::optional<ReminderList> list = service_.list(item.listID);
        rows_.push_back(QVariantMap{
            {"id", QString::fromStdString(item.id)},
            {"title", QString::fromStdString(item.title)},
            {"detail", QString::fromStdString(
                           reminderDueCardDetail(item, now, visibleLists, lists, calendar))},
            {"tint", list ? reminderQColor(list->color) : reminderQColor(kReminderAccent)},
        });
    }
    headerText_ = QString::fromStdString(pluralText(
        localized("IslandReminderDueCard", "{count, plural, one {# Reminder} other {# Reminders}}"),
        count_));
    moreText_ = QString::fromStdString(
        pluralText(localized("IslandReminderDueCard",
                             "{count, plural, one {and # more\u2026} other {and # more\u2026}}"),
                   std::max(count_ - kListedReminders, 0)));
    chips_.clear();
    for (const ReminderQuickTime& time : singleTimes())
        chips_.push_back(chipOf(time));
    rowChip_ = chipOf(ReminderQuickTime::inMinutes(10));
    allChip_ = chipOf(ReminderQuickTime::inHours(1));
    emit changed();
}

void IslandReminderDueCardModel::send(IslandReminderAnswer answer) const {
    if (answer_)
        answer_(answer);
}

void IslandReminderDueCardModel::done(const QString& id) const {
    send({IslandReminderAnswer::Done{id.toStdString()}});
}

void IslandReminderDueCardModel::snooze(const QString& id, int index) const {
    const std::vector<ReminderQuickTime> times = singleTimes();
    if (index < 0 || index >= static_cast<int>(times.size()))
        return;
    send({IslandReminderAnswer::Snooze{id.toStdString(), times[static_cast<std::size_t>(index)]}});
}

void IslandReminderDueCardModel::snoozeRow(const QString& id) const {
    send({IslandReminderAnswer::Snooze{id.toStdString(), ReminderQuickTime::inMinutes(10)}});
}

void IslandReminderDueCardModel::doneAll() const {
    send({IslandReminderAnswer::DoneAll{}});
}

void IslandReminderDueCardModel::snoozeAll() const {
    send({IslandReminderAnswer::SnoozeAll{ReminderQuickTime::inHours(1)}});
}

void IslandReminderDueCardModel::openPage() const {
    send({IslandReminderAnswer::Open{}});
}

void IslandReminderDueCardModel::dismiss() const {
    send({IslandReminderAnswer::Dismiss{}});
}

}  // namespace korvane

#include "moc_island_reminder_due_card_model.cpp"
