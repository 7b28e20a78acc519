#include "island/views/home/widgets/tools/island_apps_widget_model.h"

#include <QUrl>
#include <QVariantMap>
#include <algorithm>

#include "core/localized.h"
#include "island/island_model.h"
#include "tools/apps/pinned_app_launcher_service.h"

namespace korvane {

IslandAppsWidgetModel::IslandAppsWidgetModel(PinnedAppLauncherService& launcher, IslandModel& model,
                                             QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::apps, parent), launcher_(launcher), model_(model) {
    auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(launcher_.apps.subscribe(follow));
    watches_.push_back(launcher_.resolved.subscribe(follow));
    watches_.push_back(launcher_.running.subscribe(follow));
    redraw();
}

IslandAppsWidgetModel::~IslandAppsWidgetModel() = default;

bool IslandAppsWidgetModel::hasApps() const {
    return !launcher_.apps.get().empty();
}

QVariantList IslandAppsWidgetModel::apps() const {
    QVariantList list;
    const auto& apps = launcher_.apps.get();
    const auto& running = launcher_.running.get();
    const auto shown = std::min<std::size_t>(apps.size(), kMediumCount);
    for (std::size_t i = 0; i < shown; ++i) {
        const LauncherApp& app = apps[i];
        const std::string key = app.key();
        const auto where = launcher_.url(app);
        const bool isRunning = running.contains(key);
        const std::string icon = where ? launcher_.icon(*where) : std::string();
        QString heard;
        if (!where)
            heard = QString::fromStdString(localized("IslandAppsWidget", "Not on this computer"));
        else if (isRunning)
            heard = QString::fromStdString(localized("IslandAppsWidget", "Open Now"));
        list.append(QVariantMap{
            {"key", QString::fromStdString(key)},
            {"name", QString::fromStdString(launcher_.name(app))},
            {"icon", icon.empty() ? QString()
                                  : QUrl::fromLocalFile(QString::fromStdString(icon)).toString()},
            {"running", isRunning},
            {"accessibleValue", heard},
        });
    }
    return list;
}

void IslandAppsWidgetModel::setShown(bool shown) {
    if (!shown) {
        running_.reset();
        return;
    }
    launcher_.resolveApps();
    launcher_.refreshRunning();
    launcher_.refreshDockSuggestions();
    running_ = launcher_.watchRunning();
}

void IslandAppsWidgetModel::open(const QString& key, bool command, bool shift) {
    launcher_.open(key.toStdString(), appLaunchIntentOf(command, shift));
}

void IslandAppsWidgetModel::pressButton() {
    model_.show(IslandTab::apps);
    launcher_.openPicker();
}

void IslandAppsWidgetModel::redraw() {
    IslandWidgetFace face;
    if (launcher_.apps.get().empty()) {
        face.caption = localized("IslandAppsWidget", "Your apps, a click away");
        face.buttonSymbol = "plus";
        face.buttonLabel = localized("IslandAppsWidget", "Add Apps");
    }
    show(std::move(face));
    emit appsChanged();
}

}  // namespace korvane

#include "moc_island_apps_widget_model.cpp"
