#pragma once

// IslandBatteryButtonModel: the band's battery button (IslandBatteryButton.qml): whether it
// stands at all (some battery is known), the computer's glyph and percentage (or the battery
// block of accessories alone), the widest reading it keeps room for, whether the Battery page is
// on show, its tooltip and the value assistive tools read; a click shows the Battery page in the
// island's spring. Follows the battery service and the model's page; the band tells it whether
// the reading shows. Main thread; the model and the service outlive it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class BatteryService;
class IslandModel;

class IslandBatteryButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's band")
    Q_PROPERTY(bool present READ present NOTIFY changed)
    Q_PROPERTY(bool hasComputer READ hasComputer NOTIFY changed)
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    // The percentage text of 100, whose room the reading keeps whatever the charge.
    Q_PROPERTY(QString widestText READ widestText NOTIFY changed)
    // The glyph's BatteryTint and badge symbol (empty: none).
    Q_PROPERTY(int tint READ tint NOTIFY changed)
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool showsReading READ showsReading NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed)

public:
    // `locale` gives the locale numbers are written in ("de_CH").
    IslandBatteryButtonModel(IslandModel& model, BatteryService& battery,
                             std::function<std::string()> locale, QObject* parent = nullptr);
    ~IslandBatteryButtonModel() override;

    bool present() const { return present_; }
    bool hasComputer() const { return hasComputer_; }
    int percent() const { return percent_; }
    QString percentText() const { return percentText_; }
    QString widestText() const { return widestText_; }
    int tint() const { return tint_; }
    QString badge() const { return badge_; }
    bool active() const { return active_; }
    bool showsReading() const { return showsReading_; }
    QString help() const { return help_; }
    QString accessibleValue() const { return accessibleValue_; }

    // The band shows the percentage beside the glyph, or the glyph alone where room is short.
    void setShowsReading(bool shows);

    // Shows the Battery page, as the band's tabs do.
    Q_INVOKABLE void show();

signals:
    void changed();

private:
    void refresh();

    IslandModel& model_;
    BatteryService& battery_;
    std::function<std::string()> locale_;
    std::vector<Subscription> watches_;
    bool present_ = false;
    bool hasComputer_ = false;
    int percent_ = 0;
    QString percentText_;
    QString widestText_;
    int tint_ = 0;
    QString badge_;
    bool active_ = false;
    bool showsReading_ = true;
    QString help_;
    QString accessibleValue_;
};

}  // namespace korvane
