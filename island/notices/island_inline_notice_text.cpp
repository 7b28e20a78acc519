#include "island/notices/island_inline_notice_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/format/percent_text.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/overloaded.h"
#include "tools/island_level.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminder_texts.h"

namespace korvane {
namespace {

constexpr std::string_view kSeparator = " \u00B7 ";

std::string joined(std::string_view first, std::string_view second) {
    return fmt::format("{}{}{}", first, kSeparator, second);
}

std::string powerText(const IslandPowerEvent& event, const std::string& locale) {
    return std::visit(
        Overloaded{
            [&](const IslandPowerEvent::PluggedIn& plugged) {
                return joined((plugged.charging ? localized("IslandInlineNotice", "Charging")
                                                : localized("IslandInlineNotice", "Not Charging")),
                              formatPercent(plugged.percent, locale));
            },
            [&](const IslandPowerEvent::Unplugged& unplugged) {
                return joined(localized("IslandInlineNotice", "On Battery"),
                              formatPercent(unplugged.percent, locale));
            },
            [&](const IslandPowerEvent::FullyCharged& full) {
                return joined(localized("IslandInlineNotice", "Fully Charged"),
                              formatPercent(full.percent, locale));
            },
            [&](const IslandPowerEvent::Low& low) {
                return joined(localized("IslandInlineNotice", "Low Battery"),
                              formatPercent(low.percent, locale));
            },
        },
        event.value);
}

std::string driveText(const IslandDriveAlert& drive) {
    switch (drive.state) {
        case IslandDriveAlert::State::mounted:
            return joined(drive.name, localized("IslandInlineNotice", "Connected"));
        case IslandDriveAlert::State::ejected:
            return localized("IslandInlineNotice", "Safe to Disconnect");
        case IslandDriveAlert::State::ejectFailed:
            return localized("IslandInlineNotice", "Couldn't Eject");
    }
    return {};
}

// The last path component of a URL or path, trailing slashes ignored.
std::string fileNameOf(std::string_view url) {
    while (url.size() > 1 && url.back() == '/')
        url.remove_suffix(1);
    const auto slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string appNotificationText(const IslandAppNotification& notification) {
    const std::string& headline =
        notification.title.empty() ? notification.body : notification.title;
    if (notification.appName.empty())
        return headline;
    if (headline.empty())
        return notification.appName;
    return joined(notification.appName, headline);
}

std::string meetingSymbol(const IslandMeetingAlert::Kind& kind) {
    if (const auto* written = std::get_if<IslandMeetingAlert::WrittenUp>(&kind)) {
        switch (written->output) {
            case AssistantMeetingOutput::notes:
                return "list.clipboard";
            case AssistantMeetingOutput::minutes:
                return "doc.text";
            case AssistantMeetingOutput::transcript:
                return "text.quote";
            case AssistantMeetingOutput::chapters:
                return "list.bullet.indent";
        }
    }
    return "stop.fill";
}

std::string receiptSymbol(IslandReminderReceipt::Kind kind) {
    switch (kind) {
        case IslandReminderReceipt::Kind::added:
            return "checklist";
        case IslandReminderReceipt::Kind::completed:
            return "checkmark.circle.fill";
        case IslandReminderReceipt::Kind::snoozed:
            return "clock.arrow.circlepath";
    }
    return "checklist";
}

}  // namespace

std::string islandMeetingAlertMessage(const IslandMeetingAlert::Kind& kind) {
    if (const auto* written = std::get_if<IslandMeetingAlert::WrittenUp>(&kind)) {
        switch (written->output) {
            case AssistantMeetingOutput::notes:
                return localized("IslandInlineNotice", "Your notes are ready");
            case AssistantMeetingOutput::minutes:
                return localized("IslandInlineNotice", "The minutes are ready");
            case AssistantMeetingOutput::transcript:
                return localized("IslandInlineNotice", "The transcript is ready");
            case AssistantMeetingOutput::chapters:
                return localized("IslandInlineNotice", "The chapters are ready");
        }
        return {};
    }
    if (std::get<IslandMeetingAlert::StoppedUnwatched>(kind).reason == "meetingEnded")
        return localized("IslandInlineNotice", "Stopped when the meeting ended");
    return localized("IslandInlineNotice", "Stopped after a long recording");
}

int islandLevelLitSegments(double value) {
    if (!std::isfinite(value))
        return 0;
    // Clamped before rounding, so that a huge level cannot overflow the whole number.
    const double lit = std::round(std::clamp(value, 0.0, 1.0) * kIslandLevelSegments);
    return std::clamp(static_cast<int>(lit), 0, kIslandLevelSegments);
}

std::string islandInlineNoticeSymbol(const IslandNotice& notice) {
    return std::visit(
        Overloaded{
            [](const IslandLevel& level) {
                return levelSymbol(level.kind, level.isMuted, level.value);
            },
            [](const IslandNotice::CapsLock& caps) {
                return std::string(caps.on ? "capslock.fill" : "capslock");
            },
            [](const IslandNotice::Microphone& mic) {
                return std::string(mic.muted ? "mic.slash.fill" : "mic.fill");
            },
            [](const IslandPowerEvent& event) {
                return std::string(std::holds_alternative<IslandPowerEvent::Low>(event.value)
                                       ? "battery.25percent"
                                       : "bolt.fill");
            },
            [](const VadoveZuvezeoryAlert& accessory) { return outputSymbol(accessory.output); },
            [](const IslandDriveAlert&) { return std::string("externaldrive.fill"); },
            [](const IslandDownloadAlert&) { return std::string("arrow.down.circle.fill"); },
            [](const IslandNotice::Message&) { return std::string("info.circle.fill"); },
            [](const IslandMeetingAlert& alert) { return meetingSymbol(alert.kind); },
            [](const IslandTranslation&) { return std::string("globe"); },
            [](const IslandAppNotification&) { return std::string("app.badge.fill"); },
            [](const IslandDisplayAlert& display) {
                return std::string(display.kind == DisplayKind::builtIn ? "laptopcomputer"
                                                                        : "display");
            },
            [](const IslandNotice::Reminders&) { return std::string("bell.fill"); },
            [](const IslandReminderReceipt& receipt) { return receiptSymbol(receipt.kind); },
        },
        notice.content);
}

std::string islandInlineNoticeText(const IslandNotice& notice,
                                   const IslandNoticeTextContext& context) {
    return std::visit(
        Overloaded{
            [](const IslandLevel&) { return std::string(); },
            [](const IslandNotice::CapsLock& caps) {
                return (caps.on ? localized("IslandInlineNotice", "Caps Lock On")
                                : localized("IslandInlineNotice", "Caps Lock Off"));
            },
            [](const IslandNotice::Microphone& mic) {
                return (mic.muted ? localized("IslandInlineNotice", "Microphone Muted")
                                  : localized("IslandInlineNotice", "Microphone On"));
            },
            [&](const IslandPowerEvent& event) { return powerText(event, context.locale); },
            [](const VadoveZuvezeoryAlert& accessory) {
                return joined(accessory.name, localized("IslandInlineNotice", "Connected"));
            },
            [](const IslandDriveAlert& drive) { return driveText(drive); },
            [](const IslandDownloadAlert& download) {
                return joined(localized("IslandInlineNotice", "Downloaded"),
                              fileNameOf(download.url));
            },
            [](const IslandNotice::Message& message) { return message.text; },
            [](const IslandMeetingAlert& alert) {
                return joined(alert.title, islandMeetingAlertMessage(alert.kind));
            },
            [](const IslandTranslation& translation) { return translation.translation; },
            [](const IslandAppNotification& notification) {
                return appNotificationText(notification);
            },
            [](const IslandDisplayAlert& display) {
                return joined(display.name, localized("IslandInlineNotice", "Off"));
            },
            [](const IslandNotice::Reminders& reminders) {
                if (reminders.count == 1)
                    return localized("IslandInlineNotice", "Reminder");
                return pluralText(
                    localized("IslandInlineNotice",
                              "{count, plural, one {# Reminder} other {# Reminders}}"),
                    static_cast<std::int64_t>(reminders.count));
            },
            [&](const IslandReminderReceipt& receipt) {
                const ReminderItem& item = receipt.item;
                if (!item.due)
                    return item.title;
                return joined(item.title,
                              reminderDueText(*item.due, context.now,
                                              ReminderCalendar(context.timeZone, context.locale),
                                              context.locale));
            },
        },
        notice.content);
}

}  // namespace korvane
