#include "island/views/reminders/island_reminders_workspace_model.h"

#include <utility>

#include "core/localized.h"
#include "island/reminders/island_reminder_tints.h"
#include "island/views/floating/island_floating_layer_object.h"
#include "island/views/reminders/island_reminder_colors.h"
#include "island/views/reminders/island_reminders_list_model.h"
#include "island/views/reminders/island_reminders_sidebar_model.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

IslandRemindersWorkspaceModel::IslandRemindersWorkspaceModel(IslandRemindersWorkspace workspace,
                                                             Scheduler& mainQueue,
                                                             IslandFloatingLayer* floating,
                                                             QObject* parent)
    : QObject(parent), workspace_(std::move(workspace)), mainQueue_(mainQueue) {
    if (floating)
        floatingLayer_ = std::make_unique<IslandFloatingLayerObject>(*floating);
    watches_.push_back(workspace_.service.standing.subscribe([this](auto) { follow(); }));
    watches_.push_back(workspace_.service.hasLoaded.subscribe([this](bool) { follow(); }));
    follow();
}

IslandRemindersWorkspaceModel::~IslandRemindersWorkspaceModel() {
    watches_.clear();
    // The list first: it switches the loading of completed reminders off as it goes.
    list_.reset();
    sidebar_.reset();
}

void IslandRemindersWorkspaceModel::follow() {
    const ReminderAccessStanding standing = workspace_.service.standing.get();
    Content content = AccessCard;
    if (standing == ReminderAccessStanding::granted)
        content = workspace_.service.hasLoaded.get() ? Page : Loading;
    const bool denied = standing == ReminderAccessStanding::denied ||
                        standing == ReminderAccessStanding::restricted;
    if (content == content_ && denied == denied_ && (content != Page || list_))
        return;
    content_ = content;
    denied_ = denied;
    // Leaving the working page, the views let go of its columns before they go.
    std::unique_ptr<IslandRemindersListModel> oldList;
    std::unique_ptr<IslandRemindersSidebarModel> oldSidebar;
    if (content_ != Page) {
        oldList = std::move(list_);
        oldSidebar = std::move(sidebar_);
    } else if (!list_) {
        sidebar_ = std::make_unique<IslandRemindersSidebarModel>(
            workspace_.service, workspace_.navigation, workspace_.settings, mainQueue_,
            workspace_.actions.openRemindersApp);
        list_ = std::make_unique<IslandRemindersListModel>(
            workspace_.service, workspace_.navigation, workspace_.settings, mainQueue_,
            workspace_.actions.dictate);
    }
    emit contentChanged();
}

QString IslandRemindersWorkspaceModel::accessTitle() const {
    return QString::fromStdString(
        denied_ ? localized("IslandRemindersAccessCard", "Korvane can't see your reminders")
                : localized("IslandRemindersAccessCard", "Your reminders, in the Island"));
}

QString IslandRemindersWorkspaceModel::accessMessage() const {
    return QString::fromStdString(
        denied_ ? localized("IslandRemindersAccessCard",
                            "Korvane can't read your reminders folder. Make sure the folder can "
                            "be read, and your reminders show here again.")
                : localized("IslandRemindersAccessCard",
                            "See what's due, check it off, and add a reminder by typing it or "
                            "saying it. Everything stays in your reminders folder as calendar "
                            "files, so your other calendar apps see it too."));
}

QString IslandRemindersWorkspaceModel::accessButtonTitle() const {
    return QString::fromStdString(
        denied_ ? localized("IslandRemindersAccessCard", "Show Reminders Folder\u2026")
                : localized("IslandRemindersAccessCard", "Connect to Reminders"));
}

QString IslandRemindersWorkspaceModel::accessButtonSymbol() const {
    return denied_ ? QString() : QStringLiteral("checklist");
}

QColor IslandRemindersWorkspaceModel::accent() const {
    return reminderQColor(kReminderAccent);
}

void IslandRemindersWorkspaceModel::pressAccessButton() const {
    const auto& action =
        denied_ ? workspace_.actions.openPrivacySettings : workspace_.actions.connect;
    if (action)
        action();
}

}  // namespace korvane

#include "moc_island_reminders_workspace_model.cpp"
