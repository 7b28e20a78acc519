#pragma once

// IslandMonitorLook: the fixed look of the island's System page, for QML: its palette (the
// memory segments, the status colours and the track, drawn by role with colour()), the cards'
// and tiles' sizes, gaps and fonts. One instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandMonitorLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor appsBlue MEMBER appsBlue_ CONSTANT)
    Q_PROPERTY(QColor wiredOrange MEMBER wiredOrange_ CONSTANT)
    Q_PROPERTY(QColor compressedGreen MEMBER compressedGreen_ CONSTANT)
    Q_PROPERTY(QColor statusAmber MEMBER statusAmber_ CONSTANT)
    Q_PROPERTY(QColor track MEMBER track_ CONSTANT)
    Q_PROPERTY(QColor meterFill MEMBER meterFill_ CONSTANT)
    // White at the opacities the page's texts and marks use.
    Q_PROPERTY(QColor efficiencyFill MEMBER efficiencyFill_ CONSTANT)
    Q_PROPERTY(QColor performanceFill MEMBER performanceFill_ CONSTANT)
    Q_PROPERTY(QColor title MEMBER title_ CONSTANT)
    Q_PROPERTY(QColor faint MEMBER faint_ CONSTANT)
    Q_PROPERTY(QColor label MEMBER label_ CONSTANT)
    Q_PROPERTY(QColor value MEMBER value_ CONSTANT)
    Q_PROPERTY(QColor rowShare MEMBER rowShare_ CONSTANT)
    Q_PROPERTY(QColor pickerFill MEMBER pickerFill_ CONSTANT)
    Q_PROPERTY(QColor pickerSelected MEMBER pickerSelected_ CONSTANT)
    Q_PROPERTY(QColor iconSquare MEMBER iconSquare_ CONSTANT)
    // A status badge's title; the "of" after the memory figure; an application's name (the
    // System Processes row's dimmer); the fan mark and its speed while a fan spins and while none
    // does.
    Q_PROPERTY(QColor badgeTitle MEMBER badgeTitle_ CONSTANT)
    Q_PROPERTY(QColor ofText MEMBER ofText_ CONSTANT)
    Q_PROPERTY(QColor appName MEMBER appName_ CONSTANT)
    Q_PROPERTY(QColor systemName MEMBER systemName_ CONSTANT)
    Q_PROPERTY(QColor fanSpinning MEMBER fanSpinning_ CONSTANT)
    Q_PROPERTY(QColor fanSpeedSpinning MEMBER fanSpeedSpinning_ CONSTANT)
    Q_PROPERTY(QColor fanSpeedStill MEMBER fanSpeedStill_ CONSTANT)
    // Sizes, gaps and fonts, in points.
    Q_PROPERTY(qreal gap MEMBER gap_ CONSTANT)
    Q_PROPERTY(qreal cardPadding MEMBER cardPadding_ CONSTANT)
    Q_PROPERTY(qreal tilePaddingX MEMBER tilePaddingX_ CONSTANT)
    Q_PROPERTY(qreal tilePaddingY MEMBER tilePaddingY_ CONSTANT)
    Q_PROPERTY(qreal tileRadius MEMBER tileRadius_ CONSTANT)
    Q_PROPERTY(qreal smallGap MEMBER smallGap_ CONSTANT)
    Q_PROPERTY(qreal tinyGap MEMBER tinyGap_ CONSTANT)
    Q_PROPERTY(qreal legendGap MEMBER legendGap_ CONSTANT)
    Q_PROPERTY(qreal rowRadius MEMBER rowRadius_ CONSTANT)
    Q_PROPERTY(qreal pickerRadius MEMBER pickerRadius_ CONSTANT)
    Q_PROPERTY(qreal segmentRadius MEMBER segmentRadius_ CONSTANT)
    Q_PROPERTY(qreal segmentPadding MEMBER segmentPadding_ CONSTANT)
    Q_PROPERTY(qreal swatchRadius MEMBER swatchRadius_ CONSTANT)
    Q_PROPERTY(qreal iconRadius MEMBER iconRadius_ CONSTANT)
    // An application's icon in a row, square, and the row's height.
    Q_PROPERTY(qreal appIcon MEMBER appIcon_ CONSTANT)
    Q_PROPERTY(qreal appRow MEMBER appRow_ CONSTANT)
    // Between the picker's segments and the list's rows, and around the segments.
    Q_PROPERTY(qreal hairGap MEMBER hairGap_ CONSTANT)
    // A badge's mark and title (4); a legend line's swatch, title and value, and the memory figure
    // and its "of" (5); the disk tile's warning and free space, and the space under its meter (4);
    // an application's name and its count (4), and the least room before its figure (6).
    Q_PROPERTY(qreal badgeGap MEMBER badgeGap_ CONSTANT)
    Q_PROPERTY(qreal legendItemGap MEMBER legendItemGap_ CONSTANT)
    Q_PROPERTY(qreal figureGap MEMBER figureGap_ CONSTANT)
    Q_PROPERTY(qreal diskGap MEMBER diskGap_ CONSTANT)
    Q_PROPERTY(qreal countGap MEMBER countGap_ CONSTANT)
    Q_PROPERTY(qreal valueGap MEMBER valueGap_ CONSTANT)
    // The top applications' open button, 26 across.
    Q_PROPERTY(qreal openButton MEMBER openButton_ CONSTANT)
    Q_PROPERTY(int figureFont MEMBER figureFont_ CONSTANT)
    Q_PROPERTY(int titleFont MEMBER titleFont_ CONSTANT)
    Q_PROPERTY(int bodyFont MEMBER bodyFont_ CONSTANT)
    Q_PROPERTY(int smallFont MEMBER smallFont_ CONSTANT)
    Q_PROPERTY(int tinyFont MEMBER tinyFont_ CONSTANT)

public:
    explicit IslandMonitorLook(QObject* parent = nullptr);

    // The colour of a role of MonitorColour (system_monitor_cards.h); transparent for -1.
    Q_INVOKABLE QColor colour(int role) const;

private:
    QColor appsBlue_{57, 135, 229};
    QColor wiredOrange_{217, 89, 38};
    QColor compressedGreen_{25, 158, 112};
    QColor statusAmber_{250, 178, 25};
    QColor track_{255, 255, 255, 26};
    QColor meterFill_{255, 255, 255, 217};
    QColor efficiencyFill_{255, 255, 255, 153};
    QColor performanceFill_{255, 255, 255, 242};
    QColor title_{255, 255, 255, 128};
    QColor faint_{255, 255, 255, 102};
    QColor label_{255, 255, 255, 140};
    QColor value_{255, 255, 255, 230};
    QColor rowShare_{255, 255, 255, 18};
    QColor pickerFill_{255, 255, 255, 15};
    QColor pickerSelected_{255, 255, 255, 46};
    QColor iconSquare_{255, 255, 255, 26};
    QColor badgeTitle_{255, 255, 255, 191};
    QColor ofText_{255, 255, 255, 115};
    QColor appName_{255, 255, 255, 235};
    QColor systemName_{255, 255, 255, 179};
    QColor fanSpinning_{255, 255, 255, 204};
    QColor fanSpeedSpinning_{255, 255, 255, 217};
    QColor fanSpeedStill_{255, 255, 255, 115};
    qreal gap_ = 10;
    qreal cardPadding_ = 12;
    qreal tilePaddingX_ = 12;
    qreal tilePaddingY_ = 10;
    qreal tileRadius_ = 14;
    qreal smallGap_ = 6;
    qreal tinyGap_ = 3;
    qreal legendGap_ = 8;
    qreal rowRadius_ = 6;
    qreal pickerRadius_ = 9;
    qreal segmentRadius_ = 7;
    qreal segmentPadding_ = 9;
    qreal swatchRadius_ = 2;
    qreal iconRadius_ = 4;
    qreal appIcon_ = 16;
    qreal appRow_ = 22;
    qreal hairGap_ = 2;
    qreal badgeGap_ = 4;
    qreal legendItemGap_ = 5;
    qreal figureGap_ = 5;
    qreal diskGap_ = 4;
    qreal countGap_ = 4;
    qreal valueGap_ = 6;
    qreal openButton_ = 26;
    int figureFont_ = 22;
    int titleFont_ = 11;
    int bodyFont_ = 12;
    int smallFont_ = 10;
    int tinyFont_ = 9;
};

}  // namespace korvane
