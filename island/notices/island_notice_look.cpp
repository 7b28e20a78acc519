#include "island/notices/island_notice_look.h"

#include <fmt/core.h>

#include "core/format/byte_count_format.h"
#include "core/format/percent_text.h"
#include "core/localized.h"
#include "core/overloaded.h"
#include "core/text/text_search.h"
#include "island/notices/island_inline_notice_text.h"
#include "island/presentation/island_metrics.h"
#include "island/tools/texts/duration_text.h"
#include "tools/island_level.h"

namespace korvane {
namespace {

IslandNoticeLook bannerLook(std::string symbol, IslandGlyphCircle circle, std::string title,
                            std::optional<std::string> detail) {
    IslandNoticeLook look;
    look.form = IslandNoticeForm::banner;
    look.symbol = std::move(symbol);
    look.circle = circle;
    look.title = std::move(title);
    look.detail = std::move(detail);
    return look;
}

IslandNoticeLook powerLook(const IslandPowerEvent& event, std::string_view locale) {
    IslandNoticeLook look = std::visit(
        Overloaded{
            [&](const IslandPowerEvent::PluggedIn& plugged) {
                IslandNoticeLook made =
                    plugged.charging
                        ? bannerLook("bolt.fill", IslandGlyphCircle::green,
                                     localized("IslandNoticeView", "Charging"),
                                     islandPowerRemainingText(plugged.minutesToFull, true, locale))
                        : bannerLook("powerplug.portrait.fill", IslandGlyphCircle::green,
                                     localized("IslandNoticeView", "Not Charging"),
                                     localized("IslandNoticeView", "Connected to power"));
                made.percentText = formatPercent(plugged.percent, locale);
                return made;
            },
            [&](const IslandPowerEvent::Unplugged& unplugged) {
                IslandNoticeLook made =
                    bannerLook("battery.75percent", IslandGlyphCircle::white,
                               localized("IslandNoticeView", "On Battery"),
                               islandPowerRemainingText(unplugged.minutesLeft, false, locale));
                made.percentText = formatPercent(unplugged.percent, locale);
                return made;
            },
            [&](const IslandPowerEvent::FullyCharged& full) {
                IslandNoticeLook made =
                    bannerLook("battery.100percent.bolt", IslandGlyphCircle::green,
                               localized("IslandNoticeView", "Fully Charged"),
                               localized("IslandNoticeView", "You can unplug the adapter"));
                made.percentText = formatPercent(full.percent, locale);
                return made;
            },
            [&](const IslandPowerEvent::Low& low) {
                IslandNoticeLook made =
                    bannerLook("battery.25percent", IslandGlyphCircle::warningRed,
                               localized("IslandNoticeView", "Low Battery"),
                               islandPowerRemainingText(low.minutesLeft, false, locale));
                made.percentText = formatPercent(low.percent, locale);
                made.percentWarning = true;
                return made;
            },
        },
        event.value);
    return look;
}

IslandNoticeLook driveLook(const IslandDriveAlert& drive) {
    switch (drive.state) {
        case IslandDriveAlert::State::mounted: {
            IslandNoticeLook look =
                bannerLook("externaldrive.fill", IslandGlyphCircle::white, drive.name,
                           islandDriveMountedDetail(drive.capacity));
            look.buttonTitle = localized("IslandNoticeView", "Eject");
            look.buttonSymbol = "eject.fill";
            look.buttonAction = IslandNoticeAction{IslandNoticeAction::Eject{drive.url}};
            return look;
        }
        case IslandDriveAlert::State::ejected:
            return bannerLook("checkmark", IslandGlyphCircle::green,
                              localized("IslandNoticeView", "Safe to Disconnect"), drive.name);
        case IslandDriveAlert::State::ejectFailed:
            return bannerLook(
                "exclamationmark", IslandGlyphCircle::warningRed,
                localized("IslandNoticeView", "Couldn't Eject"),
                fmt::format(fmt::runtime(localized("IslandNoticeView", "{} is still in use")),
                            drive.name));
    }
    return {};
}

IslandNoticeLook meetingLook(const IslandMeetingAlert& meeting) {
    const bool written = std::holds_alternative<IslandMeetingAlert::WrittenUp>(meeting.kind);
    IslandNoticeLook look =
        bannerLook(islandInlineNoticeSymbol(IslandNotice{Uuid{}, meeting}),
                   written ? IslandGlyphCircle::meetingGreen : IslandGlyphCircle::white,
                   meeting.title, islandMeetingAlertMessage(meeting.kind));
    look.buttonTitle = localized("IslandNoticeView", "Open");
    look.buttonAction = IslandNoticeAction{IslandNoticeAction::OpenMeeting{meeting.focus}};
    return look;
}

// The last path component of a file URL or path, trailing slashes ignored.
std::string downloadedFileName(std::string_view url) {
    while (url.size() > 1 && url.back() == '/')
        url.remove_suffix(1);
    const auto slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

IslandNoticeLook downloadLook(const IslandDownloadAlert& download) {
    IslandNoticeLook look =
        bannerLook("doc.fill", IslandGlyphCircle::white,
                   localized("IslandNoticeView", "Downloaded"), downloadedFileName(download.url));
    look.buttonTitle = localized("IslandNoticeView", "Show");
    look.buttonSymbol = "magnifyingglass";
    look.buttonAction = IslandNoticeAction{IslandNoticeAction::Reveal{download.url}};
    return look;
}

IslandNoticeSymbolColour messageColour(IslandNoticeTint tint) {
    switch (tint) {
        case IslandNoticeTint::plain:
            return IslandNoticeSymbolColour::plain;
        case IslandNoticeTint::translation:
            return IslandNoticeSymbolColour::translation;
        case IslandNoticeTint::cleanup:
            return IslandNoticeSymbolColour::cleanup;
        case IslandNoticeTint::edit:
            return IslandNoticeSymbolColour::edit;
        case IslandNoticeTint::reminder:
            return IslandNoticeSymbolColour::reminder;
        case IslandNoticeTint::failure:
            return IslandNoticeSymbolColour::failure;
    }
    return IslandNoticeSymbolColour::plain;
}

IslandNoticeLook rowLook(std::string symbol, std::string line, IslandNoticeSymbolColour colour) {
    IslandNoticeLook look;
    look.form = IslandNoticeForm::row;
    look.symbol = std::move(symbol);
    look.title = std::move(line);
    look.symbolColour = colour;
    return look;
}

IslandNoticeLook lookWithForm(IslandNoticeForm form, double padding, bool allRound = false) {
    IslandNoticeLook look;
    look.form = form;
    look.sidePadding = padding;
    look.paddedAllRound = allRound;
    return look;
}

}  // namespace

IslandNoticeLook islandNoticeLook(const IslandNotice& notice, std::string_view locale) {
    return std::visit(
        Overloaded{
            [&](const IslandLevel& level) {
                IslandNoticeLook look = lookWithForm(IslandNoticeForm::levelRow, 14);
                look.symbol = levelSymbol(level.kind, level.isMuted, level.value);
                return look;
            },
            [&](const IslandNotice::CapsLock& caps) {
                return caps.on
                           ? rowLook("capslock.fill", localized("IslandNoticeView", "Caps Lock On"),
                                     IslandNoticeSymbolColour::white)
                           : rowLook("capslock", localized("IslandNoticeView", "Caps Lock Off"),
                                     IslandNoticeSymbolColour::white);
            },
            [&](const IslandNotice::Microphone& microphone) {
                return microphone.muted
                           ? rowLook("mic.slash.fill",
                                     localized("IslandNoticeView", "Microphone Muted"),
                                     IslandNoticeSymbolColour::microphoneRed)
                           : rowLook("mic.fill", localized("IslandNoticeView", "Microphone On"),
                                     IslandNoticeSymbolColour::white);
            },
            [&](const IslandPowerEvent& event) { return powerLook(event, locale); },
            [&](const VadoveZuvezeoryAlert& accessory) {
                // No accessory reading on this computer names the device: the output's symbol.
                return bannerLook(outputSymbol(accessory.output), IslandGlyphCircle::white,
                                  accessory.name, localized("IslandNoticeView", "Connected"));
            },
            [&](const IslandDriveAlert& drive) { return driveLook(drive); },
            [&](const IslandDownloadAlert& download) { return downloadLook(download); },
            [&](const IslandNotice::Message& message) {
                IslandNoticeLook look = lookWithForm(IslandNoticeForm::message, 18);
                look.symbol = message.tint == IslandNoticeTint::failure
                                  ? "exclamationmark.circle.fill"
                                  : "info.circle.fill";
                look.symbolColour = messageColour(message.tint);
                look.title = message.text;
                return look;
            },
            [&](const IslandMeetingAlert& meeting) { return meetingLook(meeting); },
            [&](const IslandTranslation&) {
                return lookWithForm(IslandNoticeForm::translation, 0);
            },
            [&](const IslandAppNotification&) {
                return lookWithForm(IslandNoticeForm::appNotification, 0);
            },
            [&](const IslandDisplayAlert& display) {
                // Whether the display just turned off stays off: it comes back by itself at the
                // deadline the second line counts down to, unless kept off.
                IslandNoticeLook look =
                    bannerLook(display.kind == DisplayKind::builtIn ? "laptopcomputer" : "display",
                               IslandGlyphCircle::white, display.name, std::nullopt);
                look.countdownUntil = display.deadline;
                look.roundButtonSymbol = "power";
                look.roundButtonHelp = localized("IslandNoticeView", "Turn On");
                look.roundButtonAction =
                    IslandNoticeAction{IslandNoticeAction::TurnDisplayOn{display.displayID}};
                look.buttonTitle = localized("IslandNoticeView", "Keep Off");
                look.buttonAction =
                    IslandNoticeAction{IslandNoticeAction::KeepDisplayOff{display.displayID}};
                return look;
            },
            [&](const IslandNotice::Reminders&) {
                IslandNoticeLook look = lookWithForm(IslandNoticeForm::reminder, 14, true);
                look.symbol = islandInlineNoticeSymbol(notice);
                look.title = islandInlineNoticeText(notice, {});
                return look;
            },
            [&](const IslandReminderReceipt&) {
                IslandNoticeLook look = lookWithForm(IslandNoticeForm::reminder, 14, true);
                look.symbol = islandInlineNoticeSymbol(notice);
                look.title = islandInlineNoticeText(notice, {});
                return look;
            },
        },
        notice.content);
}

double islandNoticeEdgeInset(const IslandMetrics& metrics, IslandNoticeSize::Kind layout) {
    if (metrics.isRidudAtTop())
        return metrics.compactSize.height;
    return layout == IslandNoticeSize::Kind::row ? 0 : 6;
}

std::string islandPowerRemainingText(std::optional<int> minutes, bool charging,
                                     std::string_view locale) {
    if (!minutes)
        return localized("IslandNoticeView", "Calculating\u2026");
    const std::string duration = shortDurationText(double(*minutes) * 60, locale);
    return charging
               ? fmt::format(fmt::runtime(localized("IslandNoticeView", "{} until full")), duration)
               : fmt::format(fmt::runtime(localized("IslandNoticeView", "{} left")), duration);
}

std::string islandDriveMountedDetail(std::optional<std::int64_t> capacity) {
    if (!capacity)
        return localized("IslandNoticeView", "Connected");
    return fmt::format(fmt::runtime(localized("IslandNoticeView", "{} \u00B7 Connected")),
                       formatFileSize(*capacity));
}

std::optional<std::size_t> islandMatchingAccessory(std::string_view name,
                                                   const std::vector<std::string>& accessories) {
    if (name.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < accessories.size(); ++i) {
        if (accessories[i] == name)
            return i;
    }
    const SearchOptions caseless{.caseInsensitive = true};
    for (std::size_t i = 0; i < accessories.size(); ++i) {
        if (accessories[i].empty())
            continue;
        if (containsText(accessories[i], name, caseless) ||
            containsText(name, accessories[i], caseless))
            return i;
    }
    return std::nullopt;
}

}  // namespace korvane
