#include "app/previews/island/reminders/island_reminders_views.h"

#include <QObject>
#include <QRectF>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/previews/island/island_view_pictures.h"
#include "app/view_registry/preview_links.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/uuid.h"
#include "island/island_model.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/pages/island_reminders_workspace.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/reminders/island_reminders_list_model.h"
#include "island/views/reminders/island_reminders_workspace_model.h"
#include "island/views/shell/island_view_model.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/reminder_store_sim.h"
#include "settings/app_settings.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminder_quick_time.h"
#include "tools/reminders/reminders_service.h"
#include "tools/reminders/store/reminder_access.h"
#include "tools/reminders/store/reminder_alert_memory.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;
using ScopeKind = ReminderScope::Kind;

ReminderCalendar pictureCalendar() {
    return ReminderCalendar("Europe/Berlin", "en_US");
}

// Wednesday 10 June 2026, 10:00 in Berlin.
WallTime pictureNow() {
    const ReminderCalendar calendar = pictureCalendar();
    return calendar.atTime(calendar.date(2026, 6, 10).value_or(WallTime{}), 10, 0)
        .value_or(WallTime{});
}

// A due `days` after the picture's day, at `hour` (none: the day alone).
ReminderDue dueIn(int days, std::optional<int> hour, int minute = 0) {
    const ReminderCalendar calendar = pictureCalendar();
    const WallTime day =
        calendar.addingDays(calendar.startOfDay(pictureNow()), days).value_or(WallTime{});
    if (!hour)
        return {day, false};
    return {calendar.atTime(day, *hour, minute).value_or(WallTime{}), true};
}

// The reminders service of one picture over a store of its own with the lists "Home" and "Work",
// on a queue that stands still at the picture's moment; a child of the view model it serves.
class RemindersPicture : public QObject {
public:
    explicit RemindersPicture(const platform::PlatformPorts& ports,
                              platform::ReminderStoreAuthorization authorization =
                                  platform::ReminderStoreAuthorization::fullAccess)
        : queue(pictureNow()),
          settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          access(store, [this] { return queue.now(); }, pictureCalendar) {
        store.setAuthorization(authorization);
        store.answer = platform::ReminderStoreAuthorization::fullAccess;
        store.listEntries = {
            {"home", "Home", platform::ReminderStoreColor{0.3, 0.6, 1.0}, std::nullopt, true},
            {"work", "Work", platform::ReminderStoreColor{1.0, 0.62, 0.04}, std::nullopt, true}};
        settings.remindersHiddenListIDs.set({});
        service = std::make_unique<RemindersService>(
            RemindersServiceEnvironment{.mainQueue = queue,
                                        .store = access,
                                        .memory = memory,
                                        .settings = settings,
                                        .calendar = pictureCalendar});
    }

    void load() {
        service->load();
        queue.runPending();
    }
    std::string add(std::string title, std::optional<ReminderDue> due = std::nullopt,
                    std::string list = "home",
                    std::optional<ReminderRepeat> repeat = std::nullopt) {
        auto added = service->add(
            ReminderDraft{.title = std::move(title), .due = due, .repeats = repeat},
            std::move(list));
        return added ? added->id : std::string();
    }
    // A week of reminders in both lists: overdue, today, tomorrow, later and without a date.
    // They were in the lists before the picture's moment, so no change of the user's is left to
    // undo: the undo bar shows only in the pictures of a change.
    void fill() {
        add("Send the invoice to Lena", dueIn(-1, 17), "work");
        add("Call Ann", dueIn(0, 17));
        add("Water the plants", dueIn(0, std::nullopt), "home",
            ReminderRepeat::weekly);
        add("Book the dentist", dueIn(1, 9, 30));
        add("Review the quarterly report", dueIn(3, 14), "work");
        add("Renew the passport", dueIn(12, std::nullopt));
        add("Buy a birthday present for Max");
        add("Plan the team offsite", std::nullopt, "work");
        service->lastChange.set(std::nullopt);
    }
    const ReminderItem* open(const std::string& id) const {
        for (const ReminderItem& item : service->reminders.get())
            if (item.id == id)
                return &item;
        return nullptr;
    }

    // The page's ways out of it: asking for access is answered by the store; the rest announce
    // themselves.
    IslandRemindersActions actions() {
        return {.connect =
                    [this] {
                        service->connect();
                        queue.runPending();
                    },
                .openPrivacySettings = links->link(),
                .openRemindersApp = links->link(),
                .dictate = links->link(),
                .answer = links->link<const IslandReminderAnswer&>()};
    }

    PreviewLinks* links = new PreviewLinks(this);
    ManualScheduler queue;
    platform::DefaultsStoreSim defaults;
    AppSettings settings;
    platform::ReminderStoreSim store;
    ReminderAccess access;
    DefaultsReminderAlertMemory memory{defaults.standard()};
    IslandRemindersNavigation navigation;
    std::unique_ptr<RemindersService> service;
};

// --- The page ----------------------------------------------------------------------------------

enum class PageState {
    notDetermined,
    denied,
    loading,
    full,
    empty,
    renaming,
    quickTimes,
    completing,
    phrase,
    refused,
    undo,
};

struct PageShown {
    const char* name;
    PageState state;
    ReminderScope scope = ReminderScope::of(ScopeKind::all);
    ReminderUndo::Kind undo = ReminderUndo::Kind::added;
    // The page's width; a narrow one wraps the quick-time chips of an open row.
    int width = 804;
};

std::unique_ptr<QObject> remindersPage(const platform::PlatformPorts& ports,
                                       const PageShown& shown) {
    using Authorization = platform::ReminderStoreAuthorization;
    const Authorization authorization = shown.state == PageState::notDetermined
                                            ? Authorization::notDetermined
                                        : shown.state == PageState::denied ? Authorization::denied
                                                                           : Authorization::fullAccess;
    auto picture = std::make_unique<RemindersPicture>(ports, authorization);
    if (shown.state == PageState::loading) {
        picture->store.holdFetches = true;
        picture->service->load();
        picture->queue.runPending();
    } else {
        picture->load();
    }
    if (authorization == Authorization::fullAccess && shown.state != PageState::empty &&
        shown.state != PageState::loading)
        picture->fill();
    picture->navigation.scope.set(shown.scope);
    if (shown.scope.kind == ScopeKind::completed && shown.state == PageState::full) {
        for (const ReminderItem& item : std::vector(picture->service->reminders.get()))
            if (item.title == "Call Ann" || item.title == "Book the dentist")
                picture->service->apply(ReminderChange::complete(), item.id,
                                        ReminderUndo::Kind::completed);
        // Done before the picture's moment too.
        picture->service->lastChange.set(std::nullopt);
    }
    const IslandRemindersWorkspace workspace{*picture->service, picture->navigation,
                                             picture->settings, picture->actions()};
    auto model = std::make_unique<IslandRemindersWorkspaceModel>(workspace, picture->queue);
    picture->queue.runPending();
    IslandRemindersListModel* list = model->list();
    const std::string callAnn = [&] {
        for (const ReminderItem& item : picture->service->reminders.get())
            if (item.title == "Call Ann")
                return item.id;
        return std::string();
    }();
    // The row a picture of one row's state shows: the first of the list, in view without scrolling.
    const std::string first = [&] {
        for (const ReminderItem& item : picture->service->reminders.get())
            if (item.title == "Send the invoice to Lena")
                return item.id;
        return std::string();
    }();
    if (list) {
        const QString id = QString::fromStdString(first);
        switch (shown.state) {
            case PageState::renaming:
                list->beginRename(id);
                list->setRenameText(QStringLiteral("Send the invoice to Lena and Max"));
                break;
            case PageState::quickTimes:
                list->toggleQuickTimes(id);
                break;
            case PageState::completing:
                // The circle is clicked; the change goes to the service only later.
                list->toggleCompletion(id);
                break;
            case PageState::phrase:
                list->setDraft(QStringLiteral("pay rent every month on the 1st at 9"));
                break;
            case PageState::refused:
                picture->store.writeFailure = "The reminders folder is read-only.";
                list->setDraft(QStringLiteral("call Ann tomorrow at 5"));
                list->submit();
                break;
            case PageState::undo:
                switch (shown.undo) {
                    case ReminderUndo::Kind::added:
                        picture->add("Pick up the dry cleaning", dueIn(0, 18));
                        break;
                    case ReminderUndo::Kind::completed:
                        picture->service->apply(ReminderChange::complete(), callAnn,
                                                ReminderUndo::Kind::completed);
                        break;
                    case ReminderUndo::Kind::moved:
                        picture->service->reschedule(
                            callAnn, ReminderQuickTime::of(ReminderQuickTime::Kind::nextWeek));
                        break;
                    case ReminderUndo::Kind::renamed:
                        picture->service->rename(callAnn, "Call Ann about the weekend");
                        break;
                    case ReminderUndo::Kind::deleted:
                        picture->service->remove(callAnn);
                        break;
                    case ReminderUndo::Kind::reopened:
                        picture->service->apply(ReminderChange::complete(), callAnn,
                                                ReminderUndo::Kind::completed);
                        // A reminder is reopened from among the completed ones, which the
                        // service holds while they are shown.
                        picture->service->setShowsCompleted(true);
                        picture->service->reopen(callAnn);
                        picture->service->setShowsCompleted(false);
                        break;
                }
                break;
            default:
                break;
        }
    }
    picture.release()->setParent(model.get());
    return model;
}

// --- The island's band, cards and notices -------------------------------------------------------

enum class IslandShown { tab, dueCard, alertCard, receipt };

struct IslandPicture {
    IslandShown shown;
    IslandEdge edge = IslandEdge::top;
    // Reminders due today (the tab), or alerting (the cards).
    int count = 0;
    IslandReminderReceipt::Kind receipt = IslandReminderReceipt::Kind::added;
};

std::unique_ptr<QObject> remindersIsland(const platform::PlatformPorts& ports,
                                         const IslandPicture& shown) {
    auto picture = std::make_unique<RemindersPicture>(ports);
    picture->load();
    const char* titles[] = {"Call Ann",          "Water the plants", "Send the invoice",
                            "Book the dentist",  "Stretch",          "Pay the rent",
                            "Take out the bins", "Buy milk"};
    std::vector<std::string> ids;
    for (int i = 0; i < shown.count; ++i)
        ids.push_back(picture->add(i < 8 ? titles[i] : "Reminder " + std::to_string(i + 1),
                                   i % 3 == 1 ? dueIn(0, std::nullopt) : dueIn(0, 9, i % 60),
                                   i % 2 == 0 ? "home" : "work"));
    auto model = std::make_unique<IslandModel>(pictureIslandMetrics(shown.edge), picture->queue);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model,
        IslandViewParts{.settings = &picture->settings, .reminders = picture->service.get()});
    switch (shown.shown) {
        case IslandShown::tab:
            model->show(IslandTab::home);
            model->presentation.set(IslandPresentation::expanded);
            break;
        case IslandShown::alertCard:
        case IslandShown::dueCard: {
            std::vector<ReminderItem> alerting;
            for (const std::string& id : ids)
                if (const ReminderItem* item = picture->open(id))
                    alerting.push_back(*item);
            picture->service->alerting.set(alerting);
            if (shown.shown == IslandShown::dueCard) {
                model->notice.set(IslandNotice(
                    Uuid::random(), IslandNotice::Reminders{static_cast<int>(alerting.size())}));
                model->presentation.set(IslandPresentation::notice);
            } else {
                model->show(IslandTab::home);
                model->presentation.set(IslandPresentation::expanded);
            }
            break;
        }
        case IslandShown::receipt: {
            const std::string id =
                shown.receipt == IslandReminderReceipt::Kind::added
                    ? picture->add("Call Ann")
                    : picture->add("Water the plants", dueIn(0, 18), "home",
                                   ReminderRepeat::daily);
            if (shown.receipt == IslandReminderReceipt::Kind::snoozed)
                picture->service->reschedule(id, ReminderQuickTime::inHours(1));
            const ReminderItem item = *picture->open(id);
            if (shown.receipt == IslandReminderReceipt::Kind::completed)
                picture->service->apply(ReminderChange::complete(), id,
                                        ReminderUndo::Kind::completed);
            model->notice.set(
                IslandNotice(Uuid::random(), IslandReminderReceipt{.kind = shown.receipt,
                                                                   .item = item}));
            model->presentation.set(IslandPresentation::notice);
            break;
        }
    }
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

// --- The Home widget ----------------------------------------------------------------------------

enum class WidgetShown { notConnected, empty, full };

// The Reminders widget alone on Home at one size, over a service of its own.
class RemindersWidgetPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* home READ home CONSTANT)

public:
    RemindersWidgetPreview(const platform::PlatformPorts& ports, WidgetShown shown, bool medium)
        : picture_(ports, shown == WidgetShown::notConnected
                              ? platform::ReminderStoreAuthorization::notDetermined
                              : platform::ReminderStoreAuthorization::fullAccess),
          model_(pictureIslandMetrics(IslandEdge::top), picture_.queue) {
        picture_.load();
        if (shown == WidgetShown::full)
            picture_.fill();
        IslandHomeWidgets widgets = IslandHomeWidgets::standard();
        for (auto& item : widgets.items)
            item.isVisible = false;
        widgets.add(IslandWidget::reminders);
        if (medium)
            widgets.setSize(IslandWidgetSize::medium, IslandWidget::reminders);
        picture_.settings.islandHomeWidgets.set(widgets);
        page_ = std::make_unique<IslandHomePageModel>(
            model_,
            IslandWidgetContext{.settings = &picture_.settings,
                                .reminders = picture_.service.get()},
            actions_);
        page_->setWidth(kWidth);
    }

    QObject* home() const { return page_.get(); }

    static constexpr double kWidth = 764;

private:
    RemindersPicture picture_;
    IslandModel model_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandHomePageModel> page_;
};

// --- The Reminders window ---------------------------------------------------------------------

// The Reminders window over the island expanded on its Reminders page: the island's view, the
// window's page over the same reminders, the page area in the island window's coordinates (y
// down) and the window's opacity.
class RemindersWindowPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* island READ island CONSTANT)
    Q_PROPERTY(QObject* workspace READ workspace CONSTANT)
    Q_PROPERTY(QRectF page READ page CONSTANT)
    Q_PROPERTY(double windowOpacity READ windowOpacity CONSTANT)

public:
    RemindersWindowPreview(const platform::PlatformPorts& ports, double opacity)
        // A child, so that the answers of the page's actions count as the view's.
        : picture_(*new RemindersPicture(ports)), opacity_(opacity) {
        picture_.setParent(this);
        picture_.load();
        picture_.fill();
        auto model =
            std::make_unique<IslandModel>(pictureIslandMetrics(IslandEdge::top), picture_.queue);
        model->show(IslandTab::reminders);
        model->presentation.set(IslandPresentation::expanded);
        const IslandMetrics& metrics = model->metrics.get();
        const Rect window = metrics.windowFrame;
        const Rect area = metrics.pageFrame(IslandTab::reminders);
        page_ = QRectF(area.x - window.x, window.maxY() - area.maxY(), area.width, area.height);
        island_ = std::make_unique<IslandViewModel>(
            *model,
            IslandViewParts{.settings = &picture_.settings, .reminders = picture_.service.get()});
        island_->keepModel(std::move(model));
        workspace_ = std::make_unique<IslandRemindersWorkspaceModel>(
            IslandRemindersWorkspace{*picture_.service, picture_.navigation, picture_.settings,
                                     picture_.actions()},
            picture_.queue);
        picture_.queue.runPending();
    }

    QObject* island() const { return island_.get(); }
    QObject* workspace() const { return workspace_.get(); }
    QRectF page() const { return page_; }
    double windowOpacity() const { return opacity_; }

private:
    // Outlives the two models, which go before the children do.
    RemindersPicture& picture_;
    double opacity_;
    QRectF page_;
    std::unique_ptr<IslandViewModel> island_;
    std::unique_ptr<IslandRemindersWorkspaceModel> workspace_;
};

void add(ViewRegistry& registry, ViewEntry entry) {
    if (const Result<void> added = registry.add(std::move(entry)); !added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerIslandRemindersViews(ViewRegistry& registry) {
    using Kind = ReminderUndo::Kind;
    const PageShown pages[] = {
        {"notDetermined", PageState::notDetermined},
        {"denied", PageState::denied},
        {"loading", PageState::loading},
        {"all", PageState::full},
        {"all-empty", PageState::empty},
        {"today", PageState::full, ReminderScope::of(ScopeKind::today)},
        {"today-empty", PageState::empty, ReminderScope::of(ScopeKind::today)},
        {"scheduled", PageState::full, ReminderScope::of(ScopeKind::scheduled)},
        {"scheduled-empty", PageState::empty, ReminderScope::of(ScopeKind::scheduled)},
        {"completed", PageState::full, ReminderScope::of(ScopeKind::completed)},
        {"completed-empty", PageState::empty, ReminderScope::of(ScopeKind::completed)},
        {"list", PageState::full, ReminderScope::list("work")},
        {"list-empty", PageState::empty, ReminderScope::list("work")},
        {"renaming", PageState::renaming},
        {"quickTimes", PageState::quickTimes},
        {"quickTimes-narrow", PageState::quickTimes, ReminderScope::of(ScopeKind::all),
         ReminderUndo::Kind::added, 560},
        {"completing", PageState::completing},
        {"whenChip", PageState::phrase},
        {"refused", PageState::refused},
        {"undo-added", PageState::undo, ReminderScope::of(ScopeKind::all), Kind::added},
        {"undo-completed", PageState::undo, ReminderScope::of(ScopeKind::all), Kind::completed},
        {"undo-moved", PageState::undo, ReminderScope::of(ScopeKind::all), Kind::moved},
        {"undo-renamed", PageState::undo, ReminderScope::of(ScopeKind::all), Kind::renamed},
        {"undo-deleted", PageState::undo, ReminderScope::of(ScopeKind::all), Kind::deleted},
        {"undo-reopened", PageState::undo, ReminderScope::of(ScopeKind::all), Kind::reopened},
    };
    for (const PageShown& page : pages)
        add(registry,
            {std::string("IslandRemindersPage-") + page.name,
             islandViewSource("IslandRemindersWorkspacePreview.qml"),
             [page](const platform::PlatformPorts& ports) { return remindersPage(ports, page); },
             QSize(page.width, 268),
             400ms});

    // The window over the open island's page: part way into its fade-in, and whole. The band's
    // Reminders tab on its page is the same sight: on the island the page area holds two empty
    // cards, and the window over them shows the page.
    for (const auto& [name, opacity] : {std::pair{"IslandRemindersWindow-fading", 0.45},
                                        std::pair{"IslandRemindersWindow-shown", 1.0},
                                        std::pair{"IslandRemindersTab-onPage", 1.0}})
        add(registry, {name, islandViewSource("IslandRemindersWindowPreview.qml"),
                       [opacity = opacity](const platform::PlatformPorts& ports) {
                           return std::make_unique<RemindersWindowPreview>(ports, opacity);
                       },
                       {},
                       700ms});

    using Receipt = IslandReminderReceipt::Kind;
    const std::pair<const char*, IslandPicture> islands[] = {
        {"IslandRemindersTab-none", {IslandShown::tab}},
        {"IslandRemindersTab-3", {IslandShown::tab, IslandEdge::top, 3}},
        {"IslandRemindersTab-120", {IslandShown::tab, IslandEdge::top, 120}},
        {"IslandReminderDueCard-1", {IslandShown::dueCard, IslandEdge::top, 1}},
        {"IslandReminderDueCard-2", {IslandShown::dueCard, IslandEdge::top, 2}},
        {"IslandReminderDueCard-3", {IslandShown::dueCard, IslandEdge::top, 3}},
        {"IslandReminderDueCard-5", {IslandShown::dueCard, IslandEdge::top, 5}},
        {"IslandRemindersAlertCard-top", {IslandShown::alertCard, IslandEdge::top, 2}},
        {"IslandRemindersAlertCard-bottom", {IslandShown::alertCard, IslandEdge::bottom, 2}},
        {"IslandReminderReceiptCard-added",
         {IslandShown::receipt, IslandEdge::top, 0, Receipt::added}},
        {"IslandReminderReceiptCard-completed",
         {IslandShown::receipt, IslandEdge::top, 0, Receipt::completed}},
        {"IslandReminderReceiptCard-snoozed",
         {IslandShown::receipt, IslandEdge::top, 0, Receipt::snoozed}},
    };
    for (const auto& [name, shown] : islands)
        add(registry, {name, islandViewSource("IslandView.qml"),
                       [shown = shown](const platform::PlatformPorts& ports) {
                           return remindersIsland(ports, shown);
                       },
                       {},
                       700ms});

    const std::tuple<const char*, WidgetShown, bool> widgets[] = {
        {"notConnected-small", WidgetShown::notConnected, false},
        {"notConnected-medium", WidgetShown::notConnected, true},
        {"empty-small", WidgetShown::empty, false},
        {"empty-medium", WidgetShown::empty, true},
        {"connected-small", WidgetShown::full, false},
        {"connected-medium", WidgetShown::full, true},
    };
    for (const auto& [name, shown, medium] : widgets)
        add(registry,
            {std::string("IslandRemindersWidget-") + name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandHomePagePreview.qml")),
             [shown = shown, medium = medium](
                 const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<RemindersWidgetPreview>(ports, shown, medium);
             },
             QSize(784, 170)});
}

}  // namespace korvane::app

#include "island_reminders_views.moc"
