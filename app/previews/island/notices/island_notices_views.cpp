#include "app/previews/island/notices/island_notices_views.h"

#include <QUrl>
#include <memory>
#include <utility>

#include "app/previews/island/island_view_pictures.h"
#include "core/time/iso8601.h"
#include "island/views/notices/island_inline_notice_view_model.h"

namespace korvane::app {
namespace {

// The moment, locale and time zone of the inline notices' pictures, so that dates stay put.
IslandNoticeTextContext pictureTextContext() {
    return {parseIso8601("2026-06-10T08:00:00Z").value_or(WallTime{}), "en_US", "UTC"};
}

IslandReminderReceipt pictureReceipt() {
    ReminderItem item{.id = "r1", .title = "Call Ana about the offsite"};
    if (const auto due = parseIso8601("2026-06-11T09:30:00Z"))
        item.due = ReminderDue{*due, true};
    return {IslandReminderReceipt::Kind::added, std::move(item)};
}

}  // namespace

void registerIslandNoticesViews(ViewRegistry& registry) {
    addIslandView(registry, {"IslandToast", islandViewSource("IslandToastPreview.qml"), {}, {}});
    struct Inline {
        const char* name;
        IslandNotice::Content content;
    };
    const Inline notices[] = {
        {"IslandInlineNotice-level",
         IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.53, false}},
        {"IslandInlineNotice-level-muted",
         IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.5, true}},
        {"IslandInlineNotice-level-brightness",
         IslandLevel{IslandLevel::Kind::brightness(), 0.97, false}},
        {"IslandInlineNotice-capsLock", IslandNotice::CapsLock{true}},
        {"IslandInlineNotice-microphone", IslandNotice::Microphone{true}},
        {"IslandInlineNotice-power", IslandPowerEvent{IslandPowerEvent::PluggedIn{62, true, 48}}},
        {"IslandInlineNotice-accessory",
         VadoveZuvezeoryAlert{"Ana's Headphones", IslandOutput::headphones}},
        {"IslandInlineNotice-drive",
         IslandDriveAlert{"BACKUP", "file:///media/BACKUP", {}, IslandDriveAlert::State::mounted}},
        {"IslandInlineNotice-drive-ejected",
         IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", {}, IslandDriveAlert::State::ejected}},
        {"IslandInlineNotice-drive-ejectFailed",
         IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", {}, IslandDriveAlert::State::ejectFailed}},
        {"IslandInlineNotice-download",
         IslandDownloadAlert{"file:///home/ana/Downloads/quarterly-report.pdf"}},
        {"IslandInlineNotice-message",
         IslandNotice::Message{"Couldn't reach the server", IslandNoticeTint::failure}},
        {"IslandInlineNotice-meeting",
         IslandMeetingAlert{
             IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::notes}, "Design review", {}}},
        {"IslandInlineNotice-translation",
         IslandTranslation{"Guten Morgen", "Good morning", {"en"}, 0, 0, false}},
        {"IslandInlineNotice-appNotification",
         IslandAppNotification{"1", "Mail", "Lunch on Friday?", "", "", std::nullopt, 1}},
        {"IslandInlineNotice-display",
         IslandDisplayAlert{2, "Dell U2720Q", DisplayKind::external, {}}},
        {"IslandInlineNotice-reminders", IslandNotice::Reminders{3}},
        {"IslandInlineNotice-reminderReceipt", pictureReceipt()},
    };
    for (const Inline& item : notices) {
        addIslandView(
            registry,
            {item.name,
             islandViewSource("IslandInlineNoticePreview.qml"),
             [content = item.content](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandInlineNoticeViewModel>(
                     IslandNotice{Uuid::random(), content}, pictureTextContext);
             },
             {}});
    }
}

}  // namespace korvane::app
