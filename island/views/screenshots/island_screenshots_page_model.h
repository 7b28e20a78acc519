#pragma once

// IslandScreenshotsPageModel: the island's Screenshots page as QML sees it, over the screenshot
// service's shelf and the settings. The capture column: the modes and timer rows (the screenshot
// tools' view model) and the two setting capsules, each flipped by a click (copy every
// screenshot to the clipboard; save every one into the screenshot folder, named as the file
// manager names it). The shelf column: the kept screenshots newest first, each with its capture
// time; their count; the message card of an empty shelf (none kept yet, or keeping switched off
// with the button that switches it on); and the two-click Clear, whose confirmation falls back
// by itself after 4 seconds. The shelf's cards paste or copy on a click (as the clipboard's click
// setting says), drag out, and open one detail at a time with the screenshot's result card; any
// change of the shelf's order, a click on a card, a drag, a page step or the strip moving by
// more than a point closes the detail. A new first screenshot sends the strip back to its
// leading edge. Requests go through the island's screenshot actions. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "core/uuid.h"
#include "island/layout/cards/island_screenshot_shelf.h"

namespace korvane {

class AppSettings;
class IslandActionsObject;
class IslandScreenshotCardViewModel;
class IslandScreenshotViewModel;
class IslandModel;
class KeyedListModel;
class ScreenshotService;

class IslandScreenshotsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content")
    Q_MOC_INCLUDE("island/views/screenshots/island_screenshot_view_model.h")
    Q_MOC_INCLUDE("island/views/screenshots/island_screenshot_card_view_model.h")
    // The modes and timer rows.
    Q_PROPERTY(korvane::IslandScreenshotViewModel* tools READ tools CONSTANT)
    // The shelf's pictures and the open detail's result card.
    Q_PROPERTY(korvane::IslandScreenshotCardViewModel* detailCard READ detailCard CONSTANT)
    // The setting capsules, each a map: symbol, title, help, on.
    Q_PROPERTY(QVariantList capsules READ capsules NOTIFY settingsChanged)
    // The kept screenshots, newest first, each a map: id, time (the capture time in the locale's
    // short style), sizeText.
    Q_PROPERTY(QVariantList records READ records NOTIFY shelfChanged)
    // The same records by their id, a card keeping its delegate while the shelf changes, so that
    // the cards slide to their new places.
    Q_PROPERTY(korvane::KeyedListModel* recordModel READ recordModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY shelfChanged)
    Q_PROPERTY(QString messageTitle READ messageTitle NOTIFY settingsChanged)
    Q_PROPERTY(QString messageBody READ messageBody NOTIFY settingsChanged)
    Q_PROPERTY(bool offersKeeping READ offersKeeping NOTIFY settingsChanged)
    Q_PROPERTY(QString cardHelp READ cardHelp NOTIFY settingsChanged)
    Q_PROPERTY(bool confirmingClear READ confirmingClear NOTIFY confirmingClearChanged)
    // The record whose detail is open; empty: none.
    Q_PROPERTY(QString detailShot READ detailShot NOTIFY detailChanged)
    // The strip's leading (newer) and trailing (older) edges fade and offer their page buttons.
    Q_PROPERTY(bool newerEdgeShown READ newerEdgeShown NOTIFY metricsChanged)
    Q_PROPERTY(bool olderEdgeShown READ olderEdgeShown NOTIFY metricsChanged)
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(double cardHeight READ cardHeight CONSTANT)
    Q_PROPERTY(double detailWidth READ detailWidth CONSTANT)
    Q_PROPERTY(double detailHeight READ detailHeight CONSTANT)

public:
    // Every argument outlives the page model; without a service the shelf stays empty and the
    // page asks for nothing.
    IslandScreenshotsPageModel(IslandModel& model, ScreenshotService* screenshots,
                               AppSettings& settings, IslandActionsObject& actions,
                               IslandScreenshotViewModel& tools, QObject* parent = nullptr);
    ~IslandScreenshotsPageModel() override;

    IslandScreenshotViewModel* tools() const { return &tools_; }
    IslandScreenshotCardViewModel* detailCard() const { return detailCard_.get(); }
    QVariantList capsules() const;
    QVariantList records() const;
    KeyedListModel* recordModel() const { return recordModel_; }
    int count() const;
    QString messageTitle() const;
    QString messageBody() const;
    bool offersKeeping() const;
    QString cardHelp() const;
    bool confirmingClear() const { return confirmingClear_; }
    QString detailShot() const;
    bool newerEdgeShown() const;
    bool olderEdgeShown() const;
    double cardWidth() const { return kIslandShelfCardSize.width; }
    double cardHeight() const { return kIslandShelfCardSize.height; }
    double detailWidth() const { return kIslandShelfDetailSize.width; }
    double detailHeight() const { return kIslandShelfDetailSize.height; }

    // The capsule at `index` of capsules: its setting flipped.
    Q_INVOKABLE void toggleCapsule(int index);
    // "Keep Recent Screenshots".
    Q_INVOKABLE void keepRecents();
    // "Clear": asks for the confirmation; "Clear Recent Screenshots": empties the shelf.
    Q_INVOKABLE void askClear();
    Q_INVOKABLE void clear();
    // A click on the card of `id`: closes an open detail, else pastes or copies the screenshot.
    Q_INVOKABLE void clickCard(const QString& id);
    // A screen reader's press: closes any detail and pastes or copies.
    Q_INVOKABLE void pressCard(const QString& id);
    // "More" on the card of `id`: opens its detail, or closes it when it is open.
    Q_INVOKABLE void toggleDetail(const QString& id);
    Q_INVOKABLE void closeDetail();
    Q_INVOKABLE void cardDragBegan();
    Q_INVOKABLE void cardDragEnded(bool accepted);
    // Where the detail of a card with these bounds stands in a page area that large.
    Q_INVOKABLE QPointF detailOrigin(double cardX, double cardY, double cardWidth,
                                     double cardHeight, double areaWidth, double areaHeight) const;
    // The strip's scroll geometry, reported on every change.
    Q_INVOKABLE void stripMoved(double offset, double overflow, double width);
    // The offset one page towards that edge scrolls to; closes the detail.
    Q_INVOKABLE double pageTarget(bool older);
    // The offset a wheel event over the strip scrolls to; undefined: the event is left to the
    // strip (mostly sideways, or without a vertical part).
    Q_INVOKABLE QVariant wheelTarget(double pixelX, double pixelY, double angleX, double angleY,
                                     bool inverted) const;

signals:
    void settingsChanged();
    void shelfChanged();
    void confirmingClearChanged();
    void detailChanged();
    void metricsChanged();
    // A new screenshot came first (or the first one left): the strip goes back to its start.
    void newestChanged();

private:
    void followShelf();
    void setConfirmingClear(bool confirming);
    void showDetail(std::optional<Uuid> id);
    void use(const QString& id);

    IslandModel& model_;
    ScreenshotService* screenshots_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    IslandScreenshotViewModel& tools_;
    std::unique_ptr<IslandScreenshotCardViewModel> detailCard_;
    KeyedListModel* recordModel_;
    std::vector<Uuid> shelfIds_;
    std::optional<Uuid> detail_;
    bool confirmingClear_ = false;
    Subscription confirmationEnds_;
    IslandShelfStripMetrics metrics_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
