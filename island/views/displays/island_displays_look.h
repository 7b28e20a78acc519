#pragma once

// IslandDisplaysLook (QML singleton): the Displays page's layout and its keep-off countdown. The
// page is a row of display cards and, 10 points after them, the side column of 214 points; the
// cards share the room left in up to three columns 10 points apart (more cards scroll, each as
// wide as a third), and a card of at least 320 points is wide. Pure functions, any thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace korvane {

class IslandDisplaysLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double sideColumnWidth READ sideColumnWidth CONSTANT)
    Q_PROPERTY(double spacing READ spacing CONSTANT)
    Q_PROPERTY(double pageHeight READ pageHeight CONSTANT)

public:
    static constexpr double kSideColumnWidth = 214;
    static constexpr double kSpacing = 10;
    static constexpr double kWideCard = 320;

    double sideColumnWidth() const { return kSideColumnWidth; }
    double spacing() const { return kSpacing; }
    double pageHeight() const { return 156; }

    // How many columns the cards share: the number of displays, 1 to 3.
    Q_INVOKABLE static int columns(int displays);
    // One card's width on a page `pageWidth` wide: (W − 224 − 10 × (n − 1)) / n, never below 0
    // (a page narrower than the side column leaves the cards no room rather than a negative one).
    Q_INVOKABLE static double cardWidth(double pageWidth, int displays);
    Q_INVOKABLE static bool isWide(double cardWidth);
    // The whole seconds left until `deadlineMs` at `nowMs` (both in milliseconds of the epoch),
    // rounded up, never below 0.
    Q_INVOKABLE static int secondsLeft(double deadlineMs, double nowMs);
    // The countdown of a display kept off, "Back on in 5 s", in the interface language.
    Q_INVOKABLE static QString backOnText(double deadlineMs, double nowMs);
};

}  // namespace korvane
