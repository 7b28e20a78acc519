#pragma once

// IslandAppsWidgetModel: the Apps widget on Home over the app launcher: the first pinned apps
// (4 small, 8 medium) with their icons and a dot under each running one; a click opens the app
// (Shift keeps the island open, Ctrl shows it in the file manager). With nothing pinned it shows
// the kit's face, whose Add Apps button turns the island to the Apps page with its picker open.
// While the widget shows, the launcher locates the apps again and follows the running ones.
// Main thread; the launcher and the island model outlive it.

#include <QVariantList>
#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class IslandModel;
class PinnedAppLauncherService;

class IslandAppsWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    Q_PROPERTY(bool hasApps READ hasApps NOTIFY appsChanged)
    // One map per pinned app shown at the medium size at most (key, name, icon, running,
    // accessibleValue), in the user's order; a small widget shows the first four.
    Q_PROPERTY(QVariantList apps READ apps NOTIFY appsChanged)

public:
    static constexpr int kSmallCount = 4;
    static constexpr int kMediumCount = 8;

    IslandAppsWidgetModel(PinnedAppLauncherService& launcher, IslandModel& model,
                          QObject* parent = nullptr);
    ~IslandAppsWidgetModel() override;

    bool hasApps() const;
    QVariantList apps() const;

    // The widget shows or goes: it locates the apps and follows the running ones meanwhile.
    Q_INVOKABLE void setShown(bool shown);
    // A click on the app of `key` with Ctrl (`command`) or Shift held.
    Q_INVOKABLE void open(const QString& key, bool command, bool shift);
    // Add Apps.
    void pressButton() override;

signals:
    void appsChanged();

private:
    void redraw();

    PinnedAppLauncherService& launcher_;
    IslandModel& model_;
    Subscription running_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
