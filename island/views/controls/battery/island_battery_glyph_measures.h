#pragma once

// IslandBatteryGlyphMeasures: what IslandBatteryGlyph.qml draws, worked out in C++ from its body
// width, charge and tint (batteryGlyphMeasures): the body's height, stroke and corner radii, the
// fill bar's size and colour, the nub and the badge's size. A charge outside 0 to 100 or not a
// number is clamped, so the bar never leaves the body. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

#include "island/tools/battery/battery_glyph.h"

namespace korvane {

class IslandBatteryGlyphMeasures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Inputs: the body's width in points, the charge in per cent and the tint, a BatteryTint
    // (0 normal, 1 charging, 2 low, 3 low power).
    Q_PROPERTY(double bodyWidth READ bodyWidth WRITE setBodyWidth NOTIFY changed)
    Q_PROPERTY(double percent READ percent WRITE setPercent NOTIFY changed)
    Q_PROPERTY(int tint READ tint WRITE setTint NOTIFY changed)
    Q_PROPERTY(double bodyHeight READ bodyHeight NOTIFY changed)
    Q_PROPERTY(double stroke READ stroke NOTIFY changed)
    Q_PROPERTY(double inset READ inset NOTIFY changed)
    Q_PROPERTY(double outlineRadius READ outlineRadius NOTIFY changed)
    Q_PROPERTY(double fillWidth READ fillWidth NOTIFY changed)
    Q_PROPERTY(double fillHeight READ fillHeight NOTIFY changed)
    Q_PROPERTY(double fillRadius READ fillRadius NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor NOTIFY changed)
    Q_PROPERTY(double nubWidth READ nubWidth NOTIFY changed)
    Q_PROPERTY(double nubHeight READ nubHeight NOTIFY changed)
    Q_PROPERTY(double badgeSize READ badgeSize NOTIFY changed)
    Q_PROPERTY(double wholeWidth READ wholeWidth NOTIFY changed)

public:
    explicit IslandBatteryGlyphMeasures(QObject* parent = nullptr);

    double bodyWidth() const { return bodyWidth_; }
    void setBodyWidth(double width);
    double percent() const { return percent_; }
    void setPercent(double percent);
    int tint() const { return static_cast<int>(tint_); }
    void setTint(int tint);

    double bodyHeight() const { return m_.height; }
    double stroke() const { return m_.stroke; }
    double inset() const { return m_.inset; }
    double outlineRadius() const { return m_.outlineRadius; }
    double fillWidth() const { return m_.fillWidth; }
    double fillHeight() const { return m_.fillHeight; }
    double fillRadius() const { return m_.fillRadius; }
    QColor fillColor() const;
    double nubWidth() const { return m_.nubWidth; }
    double nubHeight() const { return m_.nubHeight; }
    double badgeSize() const { return m_.badgeSize; }
    double wholeWidth() const { return m_.wholeWidth; }

signals:
    void changed();

private:
    void measure();

    double bodyWidth_ = 23;
    double percent_ = 0;
    BatteryTint tint_ = BatteryTint::normal;
    BatteryGlyphMeasures m_;
};

}  // namespace korvane
