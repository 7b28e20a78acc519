#include "island/views/reminders/island_reminder_receipt_card_model.h"

#include <QVariantMap>
#include <algorithm>
#include <utility>
#include <variant>

#include "core/localized.h"
#include "island/reminders/island_reminder_symbols.h"
#include "island/reminders/island_reminder_texts.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

IslandReminderReceiptCardModel::IslandReminderReceiptCardModel(
    RemindersService& service, Observable<std::optional<IslandNotice>>& notice,
    Scheduler& mainQueue, IslandReminderDueCardModel::Answer answer, QObject* parent)
    : QObject(parent),
      service_(service),
      notice_(notice),
      answer_(std::move(answer)),
      minutes_(mainQueue, [this] { rebuild(); }) {
    watches_.push_back(notice_.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(service_.reminders.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(service_.lists.subscribe([this](const auto&) { rebuild(); }));
    rebuild();
}

IslandReminderReceiptCardModel::~IslandReminderReceiptCardModel() = default;

ReminderItem IslandReminderReceiptCardModel::current() const {
    const std::vector<ReminderItem>& open = service_.reminders.get();
    const auto found = std::find_if(open.begin(), open.end(), [&](const ReminderItem& item) {
        return item.id == receipt_->item.id;
    });
    return found == open.end() ? receipt_->item : *found;
}

void IslandReminderReceiptCardModel::rebuild() {
    receipt_.reset();
    if (const auto& notice = notice_.get())
        if (const auto* receipt = std::get_if<IslandReminderReceipt>(&notice->content))
            receipt_ = *receipt;
    times_.clear();
    chips_.clear();
    if (!receipt_) {
        reminderID_.clear();
        emit changed();
        return;
    }
    using Kind = IslandReminderReceipt::Kind;
    const bool added = receipt_->kind == Kind::added;
    const ReminderItem item = current();
    const WallTime now = service_.now();
    const ReminderCalendar calendar = service_.calendar();
    reminderID_ = QString::fromStdString(receipt_->item.id);
    symbol_ = QString::fromStdString(reminderReceiptSymbol(receipt_->kind));
    heading_ = QString::fromStdString(
        receipt_->kind == Kind::added       ? localized("IslandReminderReceipt", "Reminder Set")
        : receipt_->kind == Kind::completed ? localized("IslandReminderReceipt", "Completed")
                                            : localized("IslandReminderReceipt", "Snoozed"));
    title_ = QString::fromStdString(item.title);
    detail_ = QString::fromStdString(
        reminderReceiptDetail(item, added, now, service_.lists.get(), calendar));
    if (added) {
        times_ = ReminderQuickTime::receiptChoices(now, calendar);
        for (const ReminderQuickTime& time : times_)
            chips_.push_back(QVariantMap{
                {"title", QString::fromStdString(reminderQuickTimeTitle(time))},
                {"symbol", QString::fromStdString(reminderQuickTimeSymbol(time))}});
    }
    emit changed();
}

void IslandReminderReceiptCardModel::undo() const {
    if (answer_)
        answer_({IslandReminderAnswer::Undo{}});
}

void IslandReminderReceiptCardModel::pick(int index) const {
    if (!receipt_ || !answer_ || index < 0 || index >= static_cast<int>(times_.size()))
        return;
    answer_({IslandReminderAnswer::Snooze{current().id, times_[static_cast<std::size_t>(index)]}});
}

}  // namespace korvane

#include "moc_island_reminder_receipt_card_model.cpp"
