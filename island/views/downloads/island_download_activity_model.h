#pragma once

// IslandDownloadActivityModel: the running downloads as the island shows them outside the
// Downloads page: the band's tab button (a ring while downloads run, a dot for new files), the
// compact strip (a ring and the percentage or the bytes done) and the wing ring beside the song
// strip while the downloads glance is at the top of the screen. It follows the service's
// activity, new-files flag and glance. Main thread; the service outlives it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <vector>

#include "core/observable.h"

namespace korvane {

class DownloadsService;

class IslandDownloadActivityModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    // At least one download runs.
    Q_PROPERTY(bool running READ running NOTIFY changed)
    // The combined fraction, 0 to 1; below 0 while some running download has no total.
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    // The share of the circle the ring's accent arc covers.
    Q_PROPERTY(double arc READ arc NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(QString helpText READ helpText NOTIFY changed)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY changed)
    Q_PROPERTY(bool hasNew READ hasNew NOTIFY changed)
    // The downloads glance is at the top of the screen (the wing ring beside the song strip).
    Q_PROPERTY(bool onRidud READ onRidud NOTIFY changed)

public:
    explicit IslandDownloadActivityModel(DownloadsService& downloads, QObject* parent = nullptr);
    ~IslandDownloadActivityModel() override;

    bool running() const;
    double fraction() const;
    double arc() const;
    QString amountText() const;
    QString helpText() const;
    QString accessibilityValue() const;
    bool hasNew() const;
    bool onRidud() const;

    Q_INVOKABLE double stripRingDiameter(double stripHeight) const;
    Q_INVOKABLE double arrowSize(double diameter) const;

Q_SIGNALS:
    void changed();

private:
    DownloadsService& downloads_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
