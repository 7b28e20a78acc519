#pragma once

// IslandBatteryPageModel: what the island's Battery page (IslandBatteryPage) shows of the battery
// service: the computer's card (its charge and glyph, state and time left, the tag in its header
// and its three figures; absent without a battery) and the devices card's rows, one per
// accessory in the service's order (its ring, name and each part's level). While a page holds
// the model (`hold()` as it appears, `release()` as it goes) the service reads the batteries at
// once and every 10 seconds; otherwise the page reads nothing. Main thread; the service
// outlives the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class BatteryService;

class IslandBatteryPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model and the pictures of the views")
    Q_PROPERTY(bool hasComputer READ hasComputer NOTIFY changed)
    // {percent, percentText, state, remaining, tint, badge, heard, tagShown, tagText, tagSymbol,
    // tagColor, stats: [{value, total, label, heard}]}; empty without the computer's battery.
    Q_PROPERTY(QVariantMap computer READ computer NOTIFY changed)
    // Each {id, name, symbol, ringShown, ringFraction, ringColor, heard,
    // levels: [{part, symbol, text, color, charging}]}.
    Q_PROPERTY(QVariantList devices READ devices NOTIFY changed)

public:
    // `locale` gives the locale numbers are written in ("de_CH").
    IslandBatteryPageModel(BatteryService& battery, std::function<std::string()> locale,
                           QObject* parent = nullptr);
    ~IslandBatteryPageModel() override;

    bool hasComputer() const { return !computer_.isEmpty(); }
    QVariantMap computer() const { return computer_; }
    QVariantList devices() const { return devices_; }

    // The page reads the batteries every 10 seconds while it shows.
    Q_INVOKABLE void hold();
    Q_INVOKABLE void release();

signals:
    void changed();

private:
    void refresh();

    BatteryService& battery_;
    std::function<std::string()> locale_;
    QVariantMap computer_;
    QVariantList devices_;
    std::vector<Subscription> watches_;
    int holders_ = 0;
    Subscription poll_;
};

}  // namespace korvane
