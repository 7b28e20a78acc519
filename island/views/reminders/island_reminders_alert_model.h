#pragma once

// IslandRemindersAlertModel: the alert card over the open island, as IslandRemindersAlertCard.qml
// draws it: while reminders are alerting and the Reminders band button has published its bounds,
// the due card, 430 wide in a pop-out card whose pointer points at the button (under it at the
// top edge, over it at the bottom edge, kept inside the island's area), beyond the tools row
// beside the band, which it leaves whole (its pointer then hidden). The band button publishes
// its bounds whenever they are asked for. Main thread; the card and the model outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/views/island_pop_out_place.h"

namespace korvane {

class IslandModel;
class IslandReminderDueCardModel;

class IslandRemindersAlertModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool hasAnchor READ hasAnchor NOTIFY changed)
    Q_PROPERTY(int anchorRevision READ anchorRevision NOTIFY changed)
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY changed)
    Q_PROPERTY(korvane::IslandReminderDueCardModel* card READ card CONSTANT)

public:
    static constexpr double kCardWidth = 430;

    IslandRemindersAlertModel(IslandModel& model, IslandReminderDueCardModel& card,
                              QObject* parent = nullptr);

    bool shown() const;
    bool hasAnchor() const { return anchor_.has_value(); }
    int anchorRevision() const { return anchorRevision_; }
    double cardWidth() const { return kCardWidth; }
    double cardHeight() const;
    IslandReminderDueCardModel* card() const { return &card_; }

    // The Reminders band button's bounds in the window.
    Q_INVOKABLE void setAnchor(double x, double y, double width, double height);
    // Asks the band button to publish its bounds again.
    Q_INVOKABLE void requestAnchor() { emit anchorRequested(); }
    // Where the card stands in an area `width` x `height` whose top-left corner is (originX,
    // originY) in the window.
    Q_INVOKABLE korvane::IslandPopOutPlace placeCard(double originX, double originY, double width,
                                                     double height) const;

signals:
    void changed();
    void anchorRequested();

private:
    IslandModel& model_;
    IslandReminderDueCardModel& card_;
    std::optional<QRectF> anchor_;
    int anchorRevision_ = 0;
};

}  // namespace korvane
