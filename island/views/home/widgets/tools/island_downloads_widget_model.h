#pragma once

// IslandDownloadsWidgetModel: the Downloads widget on Home over the downloads service: the face of
// island_downloads_widget_face.h with each file's picture (the thumbnail the Downloads page reads
// too, through the service's cache), the ring of the running downloads, and the view style the
// medium size follows (rows or icon tiles). It redraws on each change of the list, the activity,
// a picture or the two settings, and at the start of every minute for the files' ages. A click
// opens a finished file (Shift keeping the island open) and shows anything else, or anything with
// Ctrl, in the file manager; a finished file drags out into any application. Main thread; the
// service, settings, actions and scheduler outlive it.

#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/views/drag/island_drag_offer.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "island/views/home/widgets/tools/island_downloads_widget_face.h"

namespace korvane {

class AppSettings;
class DownloadsService;
class IslandActionsObject;
class IslandDownloadActivityModel;
class IslandDownloadPictures;
class Scheduler;

class IslandDownloadsWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // The size the tile shows; set by the view.
    Q_PROPERTY(bool medium READ medium WRITE setMedium NOTIFY filesChanged)
    // The files show (the tool is on and has some); else the small layout's caption.
    Q_PROPERTY(bool showsFiles READ showsFiles NOTIFY filesChanged)
    // The medium size shows rows rather than icon tiles.
    Q_PROPERTY(bool showsRows READ showsRows NOTIFY filesChanged)
    Q_PROPERTY(QString age READ age NOTIFY filesChanged)
    Q_PROPERTY(bool running READ running NOTIFY filesChanged)
    Q_PROPERTY(QString percent READ percent NOTIFY filesChanged)
    // The ring of the running downloads.
    Q_PROPERTY(korvane::IslandDownloadActivityModel* activity READ activity CONSTANT)
    // One map per file: id, name, symbol, finished, held, timeLeft (texts, longest first),
    // detail, detailInAccent, hasBar, barFraction (below 0 without a total), barMoving, help,
    // accessibleValue, hasPicture, picture, pictureAspect.
    Q_PROPERTY(QVariantList files READ files NOTIFY filesChanged)

public:
    IslandDownloadsWidgetModel(DownloadsService& downloads, AppSettings& settings,
                               IslandActionsObject& actions, Scheduler& timers,
                               QObject* parent = nullptr);
    ~IslandDownloadsWidgetModel() override;

    bool medium() const { return medium_; }
    void setMedium(bool medium);
    bool showsFiles() const { return shown_.caption.empty(); }
    bool showsRows() const;
    QString age() const;
    bool running() const { return shown_.running; }
    QString percent() const;
    IslandDownloadActivityModel* activity() const { return activity_.get(); }
    QVariantList files() const { return files_; }
    const IslandDownloadsWidgetFace& shown() const { return shown_; }

    // A click on the file of `id`, with the modifiers held now.
    Q_INVOKABLE void click(const QString& id);
    void clickWith(const QString& id, bool shift, bool ctrl);
    Q_INVOKABLE void reveal(const QString& id);
    Q_INVOKABLE korvane::IslandDragOffer dragOffer(const QString& id, double x, double y) const;
    Q_INVOKABLE void dragBegan();
    Q_INVOKABLE void dragEnded(bool dropped);
    Q_INVOKABLE void dragRefused();
    // A finished file's name on one line, or two when it does not fit `width`, in the widgets'
    // name font (`small`: the icon tiles' smaller one).
    Q_INVOKABLE QStringList nameLines(const QString& name, double width, bool small) const;

signals:
    void filesChanged();

private:
    void redraw();
    const DownloadItem* find(const QString& id) const;

    DownloadsService& downloads_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    Scheduler& timers_;
    bool medium_ = false;
    IslandDownloadsWidgetFace shown_;
    QVariantList files_;
    std::unique_ptr<IslandDownloadPictures> pictures_;
    std::unique_ptr<IslandDownloadActivityModel> activity_;
    Subscription minuteTick_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
