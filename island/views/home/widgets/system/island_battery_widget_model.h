#pragma once

// IslandBatteryWidgetModel: the Battery widget on Home over the battery service. Small: the
// computer's charge (coloured by its state, with a battery symbol of its level and the time left
// or the state under the title), else the first accessory's level with its name and symbol; the
// kit's "No Devices" face when neither reads. Medium: the computer's block (charge, glyph, state,
// time left) beside the first three accessories' rows. It only observes the service, which keeps
// its own readings fresh. Main thread; the service outlives it.

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class BatteryService;

class IslandBatteryWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

    // The small face has a reading to show; false: the kit's "No Devices" face.
    Q_PROPERTY(bool hasSmall READ hasSmall NOTIFY batteryChanged)
    // The small face's icon (its symbol and colour), value, caption, what is heard and the
    // accessory's plain symbol ("" none).
    Q_PROPERTY(QString smallSymbol READ smallSymbol NOTIFY batteryChanged)
    Q_PROPERTY(QColor smallIconColor READ smallIconColor NOTIFY batteryChanged)
    Q_PROPERTY(QString smallValue READ smallValue NOTIFY batteryChanged)
    Q_PROPERTY(QColor smallValueColor READ smallValueColor NOTIFY batteryChanged)
    Q_PROPERTY(QString smallCaption READ smallCaption NOTIFY batteryChanged)
    Q_PROPERTY(QString smallHeard READ smallHeard NOTIFY batteryChanged)
    Q_PROPERTY(QString smallAccessory READ smallAccessory NOTIFY batteryChanged)
    // The medium face has a battery to show; false: "No Devices".
    Q_PROPERTY(bool hasMedium READ hasMedium NOTIFY batteryChanged)
    // The medium face's computer block: {value, color, percent, tint, badge, state, remaining,
    // heard}; empty without the computer's battery.
    Q_PROPERTY(QVariantMap computer READ computer NOTIFY batteryChanged)
    // Each {id, symbol, name, level, levelColor, charging, heard}; at most three.
    Q_PROPERTY(QVariantList accessories READ accessories NOTIFY batteryChanged)

public:
    // `locale` gives the locale numbers are written in ("de_CH").
    IslandBatteryWidgetModel(BatteryService& battery, std::function<std::string()> locale,
                             QObject* parent = nullptr);
    ~IslandBatteryWidgetModel() override;

    bool hasSmall() const { return hasSmall_; }
    QString smallSymbol() const { return smallSymbol_; }
    QColor smallIconColor() const { return smallIconColor_; }
    QString smallValue() const { return smallValue_; }
    QColor smallValueColor() const { return smallValueColor_; }
    QString smallCaption() const { return smallCaption_; }
    QString smallHeard() const { return smallHeard_; }
    QString smallAccessory() const { return smallAccessory_; }
    bool hasMedium() const { return hasMedium_; }
    QVariantMap computer() const { return computer_; }
    QVariantList accessories() const { return accessories_; }

signals:
    void batteryChanged();

private:
    void redraw();

    BatteryService& battery_;
    std::function<std::string()> locale_;
    std::vector<Subscription> watches_;
    bool hasSmall_ = false;
    QString smallSymbol_;
    QColor smallIconColor_;
    QString smallValue_;
    QColor smallValueColor_;
    QString smallCaption_;
    QString smallHeard_;
    QString smallAccessory_;
    bool hasMedium_ = false;
    QVariantMap computer_;
    QVariantList accessories_;
};

}  // namespace korvane
