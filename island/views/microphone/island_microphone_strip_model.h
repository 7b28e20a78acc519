#pragma once

// IslandMicrophoneStripModel: the muted-microphone strip as QML sees it (IslandMicrophoneStrip):
// the crossed-out microphone and the icon of the first application that is trying to listen,
// sized to the strip's height (island_microphone_strip_look.h). While a strip shows (between its
// track(true) and track(false)) the service keeps its list of listening applications current. An
// application's icon is asked of `iconOf` once per program; one without an icon leaves the symbol
// alone. The peek's line under "Microphone Muted" says who hears silence: nobody named ("Every app
// hears silence"), one name, or up to three joined as the format locale writes a list. Main
// thread; the service outlives the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <string>

#include "core/observable.h"

namespace korvane {

class MicrophoneService;

class IslandMicrophoneStripModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")

    // The first listening application's icon; empty: none.
    Q_PROPERTY(QUrl appIcon READ appIcon NOTIFY appIconChanged)
    Q_PROPERTY(bool hasAppIcon READ hasAppIcon NOTIFY appIconChanged)
    Q_PROPERTY(QString peekSubtitle READ peekSubtitle NOTIFY appIconChanged)

public:
    // The icon file of the application a listening program (its `bundleID`) belongs to; empty:
    // none.
    using IconOf = std::function<std::string(const std::string& program)>;

    // `locale`: the format locale the peek's list of names follows (empty: the user's).
    IslandMicrophoneStripModel(MicrophoneService& microphone, IconOf iconOf,
                               QObject* parent = nullptr, std::string locale = {});
    ~IslandMicrophoneStripModel() override;

    QUrl appIcon() const { return appIcon_; }
    bool hasAppIcon() const { return !appIcon_.isEmpty(); }
    QString peekSubtitle() const;

    Q_INVOKABLE double symbolSize(double height) const;
    Q_INVOKABLE double iconSize(double height) const;
    // A strip came (true) or went (false): the listening applications are followed while any
    // strip shows.
    Q_INVOKABLE void track(bool shown);

signals:
    void appIconChanged();

private:
    void follow();

    MicrophoneService& microphone_;
    IconOf iconOf_;
    std::string locale_;
    std::map<std::string, std::string> icons_;
    QUrl appIcon_;
    int shown_ = 0;
    Subscription tracking_;
    Subscription apps_;
};

}  // namespace korvane
