#pragma once

// CameraMirrorOptionsViewModel: what the camera mirror's options (CameraMirrorOptionsView.qml)
// show and do: the header's entry to the mirror's settings, one row per camera of the service
// with the chosen one checked, the shape chips, the size chips (none on after free resizing), the
// mirroring and guides toggles and the note on screen sharing. Shape, mirroring and guides are
// written to the settings, a camera is picked through the service, a size and the settings go to
// the controller's actions. The service and the settings outlive it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

#include "core/observable.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "tools/camera_mirror/camera_mirror_options_panel.h"

namespace korvane {

class AppSettings;
class CameraMirrorService;

class CameraMirrorOptionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the camera mirror's options panel")

    // Rows of {id, name, symbol, selected}, in the service's order.
    Q_PROPERTY(QVariantList cameras READ cameras NOTIFY changed)
    // Rows of {key, title, symbol, isOn}: rectangle, square, circle.
    Q_PROPERTY(QVariantList shapes READ shapes NOTIFY changed)
    // Rows of {key, title, isOn}: small, medium, large.
    Q_PROPERTY(QVariantList sizes READ sizes NOTIFY changed)
    Q_PROPERTY(bool flips READ flips WRITE setFlips NOTIFY changed)
    Q_PROPERTY(bool guides READ guides WRITE setGuides NOTIFY changed)
    // The toggles' row: Mirror Image, then Framing Guides, each with its symbol for its state.
    Q_PROPERTY(QList<korvane::IslandToggleRow> toggles READ toggles NOTIFY changed)
    // The header's entry, "Camera Mirror Settings…", where the controller opens the settings.
    Q_PROPERTY(bool settingsShown READ settingsShown CONSTANT)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    // The mirror is kept out of screen sharing: asked for, and something the desktop can do.
    Q_PROPERTY(bool hiddenFromSharing READ hiddenFromSharing NOTIFY changed)

public:
    // `canHideFromSharing`: the desktop can keep the mirror's panels out of other programs'
    // captures (X11 cannot), so that the setting to hide them does what it says.
    CameraMirrorOptionsViewModel(CameraMirrorService& service, AppSettings& settings,
                                 CameraMirrorOptionsActions actions, bool canHideFromSharing,
                                 QObject* parent = nullptr);
    ~CameraMirrorOptionsViewModel() override;

    QVariantList cameras() const;
    QVariantList shapes() const;
    QVariantList sizes() const;
    bool flips() const;
    void setFlips(bool on);
    bool guides() const;
    void setGuides(bool on);
    QList<IslandToggleRow> toggles() const;
    bool settingsShown() const { return static_cast<bool>(actions_.openSettings); }
    QString settingsTitle() const;
    bool hiddenFromSharing() const;

    Q_INVOKABLE void selectCamera(const QString& id);
    // By the shape's stored name ("rectangle", "square", "circle"); any other does nothing.
    Q_INVOKABLE void chooseShape(const QString& key);
    // By the size's key ("small", "medium", "large"); any other does nothing.
    Q_INVOKABLE void chooseSize(const QString& key);
    // The toggle at `index` of toggles: flips its setting.
    Q_INVOKABLE void flipToggle(int index);
    // The header's entry: the options close and the settings open at the mirror's page.
    Q_INVOKABLE void openSettings();
    // The view's content height changed.
    Q_INVOKABLE void contentResized();

signals:
    void changed();

private:
    CameraMirrorService& service_;
    AppSettings& settings_;
    CameraMirrorOptionsActions actions_;
    bool canHideFromSharing_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane
