#include "app/previews/island/notifications/island_notifications_views.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <chrono>
#include <memory>
#include <vector>

#include "app/previews/preview_app_icon.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/views/band/island_chrome_button_model.h"
#include "island/views/notifications/island_notifications_page_model.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "tools/app_notification_service.h"
#include "tools/unavailable_notification_banner_watcher.h"

namespace korvane::app {
namespace {

enum class NotificationsPreviewState { all, oneApp, confirm, rightToLeft, empty, mirrorOff };

// A notification of a sender that has no entry here, with the icon it named for itself.
IslandAppNotification previewSent(const char* banner, const char* app, const char* title,
                                  const char* subtitle, const char* body) {
    IslandAppNotification sent{banner, app, title, subtitle, body, std::nullopt};
    sent.icon = previewSenderIcon(app);
    return sent;
}

// A fixed afternoon, so that the pictures' times stay put: Wednesday 10 June 2026, 15:00 UTC.
WallTime previewNow() {
    return WallTime{} + std::chrono::seconds(1781103600);
}

// What the page reads of the island content's view model: the page model over a mirror with a
// few notifications of three programs.
class IslandNotificationsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* notifications READ notifications CONSTANT)

public:
    explicit IslandNotificationsPreview(NotificationsPreviewState state) {
        const WallTime now = previewNow();
        AppNotificationHistory history;
        if (state == NotificationsPreviewState::rightToLeft) {
            history.insert(
                previewSent("1", "Chat", "\u05E9\u05DC\u05D5\u05DD \u05DC\u05DB\u05D5\u05DC\u05DD",
                            "", "See you tomorrow at the station"),
                now - std::chrono::minutes(5));
            history.insert(previewSent("2", "Chat", "Lunch", "",
                                       "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643"),
                           now - std::chrono::minutes(2));
        } else if (state != NotificationsPreviewState::empty &&
                   state != NotificationsPreviewState::mirrorOff) {
            history.insert(previewSent("1", "Calendar", "Design review", "In 15 minutes", "Room 4"),
                           now - std::chrono::hours(24 * 9));
            history.insert(previewSent("2", "Mail", "Invoice for March", "Ana Lima",
                                       "Attached is the invoice for March."),
                           now - std::chrono::hours(26));
            history.insert(previewSent("3", "Chat", "Ben", "", "On my way, ten minutes"),
                           now - std::chrono::hours(3));
            history.insert(previewSent("4", "Mail", "Lunch on Friday?", "Ana Lima",
                                       "Shall we try the new place by the river?"),
                           now - std::chrono::minutes(12));
            history.markRead("2");
        }
        service_.history.set(history);
        page_ = std::make_unique<IslandNotificationsPageModel>(
            service_, banners_, main_, IslandNotificationsPageModel::IconOf{},
            IslandNotificationsPageModel::TextPlace{"en_US", "UTC"});
        page_->offerMirrorSwitch(mirrorEnabled_, mirrorKeepsList_);
        if (state == NotificationsPreviewState::mirrorOff)
            mirrorEnabled_.set(false);
        if (state == NotificationsPreviewState::oneApp)
            page_->selectApp(1);
        if (state == NotificationsPreviewState::confirm)
            page_->clear();
    }

    QObject* notifications() const { return page_.get(); }

private:
    ManualScheduler main_{previewNow()};
    platform::WorkspaceSim workspace_;
    AppNotificationService service_{main_, workspace_};
    UnavailableNotificationBannerWatcher banners_;
    platform::DefaultsDomainSim defaults_{"preview"};
    Setting<bool> mirrorEnabled_{defaults_, "islandAppNotificationsEnabled", true};
    Setting<bool> mirrorKeepsList_{defaults_, "islandAppNotificationsKeepList", true};
    std::unique_ptr<IslandNotificationsPageModel> page_;
};

// The band's bell in each state, each over a model and a history of its own.
class IslandNotificationsTabPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)

public:
    IslandNotificationsTabPreview() {
        const struct {
            int unread;
            bool selected;
        } states[] = {{0, false}, {3, false}, {120, false}, {1, true}};
        for (const auto& state : states) {
            auto shown = std::make_unique<Shown>(main_);
            for (int i = 0; i < state.unread; ++i)
                shown->history.update([&](AppNotificationHistory& list) {
                    list.insert(previewSent("", "Mail", "Hello", "", ""), {});
                    list.records.front().notification.id = std::to_string(i);
                });
            if (state.selected)
                shown->model.show(IslandTab::notifications);
            shown->button =
                IslandChromeButtonModel::notificationsTab(shown->model, shown->history, [] {});
            tabs_.push_back(QVariant::fromValue<QObject*>(shown->button.get()));
            shown_.push_back(std::move(shown));
        }
    }

    QVariantList tabs() const { return tabs_; }

private:
    // The open island of a plain display, whose band gives the bell its height.
    static IslandMetrics bandMetrics() {
        IslandDisplay display;
        display.frame = {0, 0, 1440, 900};
        display.menuBarHeight = 24;
        return IslandMetrics::make(display, IslandShapeStyle::pill, 720, 0, true);
    }
    struct Shown {
        explicit Shown(ManualScheduler& main) : model(bandMetrics(), main) {}
        IslandModel model;
        Observable<AppNotificationHistory> history;
        std::unique_ptr<IslandChromeButtonModel> button;
    };
    ManualScheduler main_;
    std::vector<std::unique_ptr<Shown>> shown_;
    QVariantList tabs_;
};

}  // namespace

void registerIslandNotificationsViews(ViewRegistry& registry) {
    const struct {
        const char* name;
        NotificationsPreviewState state;
    } entries[] = {
        {"all", NotificationsPreviewState::all},
        {"one-app", NotificationsPreviewState::oneApp},
        {"confirm", NotificationsPreviewState::confirm},
        {"rtl", NotificationsPreviewState::rightToLeft},
        {"empty", NotificationsPreviewState::empty},
        {"mirror-off", NotificationsPreviewState::mirrorOff},
    };
    for (const auto& entry : entries) {
        auto added = registry.add(
            {std::string("IslandNotificationsPage-") + entry.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandNotificationsPagePreview.qml")),
             [state = entry.state](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandNotificationsPreview>(state);
             },
             QSize(804, 320)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
    // The bells' clicks lead nowhere in a picture of their looks.
    auto added = registry.add(
        {.name = "IslandNotificationsTab",
         .source =
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandNotificationsTabPreview.qml")),
         .makeViewModel = [](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandNotificationsTabPreview>();
         },
         .looksOnly = true});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace korvane::app

#include "island_notifications_views.moc"
