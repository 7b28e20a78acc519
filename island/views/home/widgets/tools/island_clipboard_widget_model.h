#pragma once

// IslandClipboardWidgetModel: the Clipboard widget on Home over the clipboard history: the newest
// clip as a card (small) or the three newest as rows with their ages (medium), the badge and the
// message of island/home/widgets/tools/island_clipboard_widget_face.h. It redraws on each change of the
// history, the access or a thumbnail, and at the start of every minute while rows show ages; it
// reads the thumbnails of the picture clips it shows (each once, through the service's cache). A
// click on a clip pastes or copies it through the island's actions, as the click setting says.
// Main thread; the service, settings, actions and scheduler outlive it.

#include <QVariantList>
#include <vector>

#include "core/observable.h"
#include "island/home/widgets/tools/island_clipboard_widget_face.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class AppSettings;
class ClipboardHistoryService;
class IslandActionsObject;
class Scheduler;

class IslandClipboardWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // The size the tile shows; set by the view.
    Q_PROPERTY(bool medium READ medium WRITE setMedium NOTIFY clipsChanged)
    Q_PROPERTY(QString badge READ badge NOTIFY clipsChanged)
    Q_PROPERTY(QString message READ message NOTIFY clipsChanged)
    // One map per clip shown: id, kind, symbol, line, age, help, accessibleLabel, hasSwatch,
    // swatchColor, thumbnail (a picture's image source, "" while it is not read).
    Q_PROPERTY(QVariantList clips READ clips NOTIFY clipsChanged)

public:
    IslandClipboardWidgetModel(ClipboardHistoryService& clipboard, AppSettings& settings,
                               IslandActionsObject& actions, Scheduler& timers,
                               QObject* parent = nullptr);
    ~IslandClipboardWidgetModel() override;

    bool medium() const { return medium_; }
    void setMedium(bool medium);
    QString badge() const;
    QString message() const;
    QVariantList clips() const;
    const IslandClipboardWidgetFace& shown() const { return shown_; }

    // A click on the clip of `id`.
    Q_INVOKABLE void use(const QString& id);

signals:
    void clipsChanged();

private:
    void redraw();

    ClipboardHistoryService& clipboard_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    Scheduler& timers_;
    bool medium_ = false;
    IslandClipboardWidgetFace shown_;
    int thumbnails_ = 0;
    Subscription minuteTick_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
