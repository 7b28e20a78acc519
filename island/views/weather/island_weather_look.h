#pragma once

// IslandWeatherLook: the fixed look of the island's weather views, for QML: the font sizes,
// gaps, paddings and corner radii of the Weather page's cards, headline, columns and empty
// state and of the band's Weather button, and their colours (the weather's blue, the warning
// amber, the strip's fade and its page buttons' grey). One instance per engine; constants only.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandWeatherLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor precipitationBlue MEMBER precipitationBlue_ CONSTANT)
    Q_PROPERTY(QColor warningAmber MEMBER warningAmber_ CONSTANT)
    Q_PROPERTY(QColor dotRing MEMBER dotRing_ CONSTANT)
    Q_PROPERTY(QColor stripFade MEMBER stripFade_ CONSTANT)
    Q_PROPERTY(QColor stripFadeClear MEMBER stripFadeClear_ CONSTANT)
    Q_PROPERTY(QColor pageButtonFill MEMBER pageButtonFill_ CONSTANT)
    // Font sizes in points: the attribution and chances (10), captions (11), values (12),
    // hours' temperatures and condition (13), the empty state's title (15), the temperature (42).
    Q_PROPERTY(int smallFont MEMBER smallFont_ CONSTANT)
    Q_PROPERTY(int captionFont MEMBER captionFont_ CONSTANT)
    Q_PROPERTY(int valueFont MEMBER valueFont_ CONSTANT)
    Q_PROPERTY(int emphasisFont MEMBER emphasisFont_ CONSTANT)
    Q_PROPERTY(int titleFont MEMBER titleFont_ CONSTANT)
    Q_PROPERTY(int temperatureFont MEMBER temperatureFont_ CONSTANT)
    // Gaps and paddings in points.
    Q_PROPERTY(int gap1 MEMBER gap1_ CONSTANT)
    Q_PROPERTY(int gap2 MEMBER gap2_ CONSTANT)
    Q_PROPERTY(int gap5 MEMBER gap5_ CONSTANT)
    Q_PROPERTY(int gap6 MEMBER gap6_ CONSTANT)
    Q_PROPERTY(int gap8 MEMBER gap8_ CONSTANT)
    Q_PROPERTY(int gap9 MEMBER gap9_ CONSTANT)
    // The forecast card's row of days and the hairline over it, made to end inside the card:
    // the 84-point row and the hairline's 8 above and below of the design, over a 70-point strip,
    // a 20-point headline and 12 of padding, take 223 points of the island's 208-point page, and
    // the days' lows ran past the card. The row is 76 high under a hairline 4 clear of either
    // side; a day's symbol stands in 18, its lines 1 apart, and its name takes what is left.
    Q_PROPERTY(int dayRow MEMBER dayRow_ CONSTANT)
    Q_PROPERTY(int dayRuleGap MEMBER dayRuleGap_ CONSTANT)
    Q_PROPERTY(int daySymbol MEMBER daySymbol_ CONSTANT)
    Q_PROPERTY(int dayLineGap MEMBER dayLineGap_ CONSTANT)
    Q_PROPERTY(int dayNameLine MEMBER dayNameLine_ CONSTANT)
    // The now card's condition and high-and-low lines, 16 and 13 high.
    Q_PROPERTY(int conditionLine MEMBER conditionLine_ CONSTANT)
    Q_PROPERTY(int highLowLine MEMBER highLowLine_ CONSTANT)
    Q_PROPERTY(int gap10 MEMBER gap10_ CONSTANT)
    Q_PROPERTY(int gap11 MEMBER gap11_ CONSTANT)
    Q_PROPERTY(int gap12 MEMBER gap12_ CONSTANT)
    Q_PROPERTY(int gap14 MEMBER gap14_ CONSTANT)
    // Corner radii: the alert dot's, the chip's and the strip's page buttons'.
    Q_PROPERTY(double dotRadius MEMBER dotRadius_ CONSTANT)
    Q_PROPERTY(double chipRadius MEMBER chipRadius_ CONSTANT)
    Q_PROPERTY(double pageButtonRadius MEMBER pageButtonRadius_ CONSTANT)

public:
    explicit IslandWeatherLook(QObject* parent = nullptr) : QObject(parent) {}

private:
    QColor precipitationBlue_ = QColor::fromRgbF(100.0F / 255, 210.0F / 255, 1.0F);
    QColor warningAmber_ = QColor::fromRgbF(250.0F / 255, 178.0F / 255, 25.0F / 255);
    QColor dotRing_ = QColor(Qt::black);
    QColor stripFade_ = QColor::fromRgbF(0.06F, 0.06F, 0.06F);
    QColor stripFadeClear_ = QColor::fromRgbF(0.06F, 0.06F, 0.06F, 0);
    QColor pageButtonFill_ = QColor::fromRgbF(0.24F, 0.24F, 0.24F);
    int smallFont_ = 10;
    int captionFont_ = 11;
    int valueFont_ = 12;
    int emphasisFont_ = 13;
    int titleFont_ = 15;
    int temperatureFont_ = 42;
    int gap1_ = 1;
    int gap2_ = 2;
    int gap5_ = 5;
    int gap6_ = 6;
    int gap8_ = 8;
    int gap9_ = 9;
    int dayRow_ = 76;
    int dayRuleGap_ = 4;
    int daySymbol_ = 18;
    int dayLineGap_ = 1;
    int dayNameLine_ = dayRow_ - daySymbol_ - 11 - 16 - 15 - 4 * dayLineGap_;
    int conditionLine_ = 16;
    int highLowLine_ = 13;
    int gap10_ = 10;
    int gap11_ = 11;
    int gap12_ = 12;
    int gap14_ = 14;
    double dotRadius_ = 3.5;
    double chipRadius_ = 10;
    double pageButtonRadius_ = 11;
};

}  // namespace korvane
