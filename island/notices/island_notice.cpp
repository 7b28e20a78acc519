#include "island/notices/island_notice.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <type_traits>
#include <utility>

#include "core/overloaded.h"

namespace korvane {
namespace {

constexpr double kUntilDismissed = std::numeric_limits<double>::infinity();

double translationCardHeight(const IslandTranslation& translation) {
    double height = 44 + translation.translationHeight;
    if (translation.originalHeight > 0)
        height += translation.originalHeight + 8;
    return height + 14;
}

double notificationHeight(const IslandAppNotification& notification) {
    return std::max(notification.contentHeight, 34.0) + 6 + 14;
}

double receiptHeight(const IslandReminderReceipt& receipt) {
    return receipt.kind == IslandReminderReceipt::Kind::added ? 114 : 80;
}

}  // namespace

static_assert(std::is_nothrow_move_constructible_v<IslandNotice::Content>);
static_assert(std::is_nothrow_move_assignable_v<IslandNotice::Content>);

IslandNotice::IslandNotice() = default;
IslandNotice::IslandNotice(Uuid id, Content content) : id(id), content(std::move(content)) {}
IslandNotice::IslandNotice(const IslandNotice& other) = default;
IslandNotice::IslandNotice(IslandNotice&& other) noexcept = default;
IslandNotice& IslandNotice::operator=(const IslandNotice& other) = default;
IslandNotice& IslandNotice::operator=(IslandNotice&& other) noexcept = default;
IslandNotice::~IslandNotice() = default;

bool IslandNotice::operator==(const IslandNotice& other) const = default;

IslandNoticeSize IslandNotice::layout() const {
    using Kind = IslandNoticeSize::Kind;
    return std::visit(
        Overloaded{
            [](const IslandLevel&) { return IslandNoticeSize{Kind::row}; },
            [](const CapsLock&) { return IslandNoticeSize{Kind::row}; },
            [](const Microphone&) { return IslandNoticeSize{Kind::row}; },
            [](const Message&) { return IslandNoticeSize{Kind::message}; },
            [](const IslandTranslation& translation) {
                return IslandNoticeSize{Kind::card, translationCardHeight(translation)};
            },
            [](const IslandAppNotification& notification) {
                return IslandNoticeSize{Kind::notification, notificationHeight(notification)};
            },
            [](const Reminders& reminders) {
                return IslandNoticeSize{Kind::reminder, remindersCardHeight(reminders.count)};
            },
            [](const IslandReminderReceipt& receipt) {
                return IslandNoticeSize{Kind::reminder, receiptHeight(receipt)};
            },
            // Power, accessory, drive, download, meeting and display notices.
            [](const auto&) { return IslandNoticeSize{Kind::banner}; },
        },
        content);
}

double IslandNotice::duration(WallTime now) const {
    return std::visit(
        Overloaded{
            [](const IslandLevel&) { return 1.5; },
            [](const CapsLock&) { return 1.3; },
            [](const Microphone&) { return 1.3; },
            [](const IslandPowerEvent&) { return 3.5; },
            [](const VadoveZuvezeoryAlert&) { return 4.0; },
            [](const IslandDriveAlert& drive) {
                return drive.state == IslandDriveAlert::State::mounted ? 6.0 : 3.0;
            },
            [](const IslandDownloadAlert&) { return 6.0; },
            [](const Message&) { return 3.2; },
            [](const IslandMeetingAlert&) { return 7.0; },
            [](const IslandTranslation&) { return kUntilDismissed; },
            [](const IslandAppNotification&) { return 6.0; },
            [now](const IslandDisplayAlert& display) {
                return std::max(std::chrono::duration<double>(display.deadline - now).count(), 1.0);
            },
            [](const Reminders&) { return kUntilDismissed; },
            [](const IslandReminderReceipt& receipt) {
                return receipt.kind == IslandReminderReceipt::Kind::added ? 8.0 : 4.0;
            },
        },
        content);
}

bool IslandNotice::isSameKind(const IslandNotice& other) const {
    if (content.index() != other.content.index())
        return false;
    return std::visit(
        Overloaded{
            [&](const IslandLevel& level) {
                return level.kind.isBrightness() ==
                       std::get<IslandLevel>(other.content).kind.isBrightness();
            },
            [&](const IslandDisplayAlert& display) {
                return display.displayID == std::get<IslandDisplayAlert>(other.content).displayID;
            },
            [](const CapsLock&) { return true; },
            [](const Microphone&) { return true; },
            [](const IslandTranslation&) { return true; },
            [](const IslandAppNotification&) { return true; },
            [](const Reminders&) { return true; },
            [](const IslandReminderReceipt&) { return true; },
            // Power, accessory, drive, download, message and meeting notices each stand alone.
            [](const auto&) { return false; },
        },
        content);
}

}  // namespace korvane
