#pragma once

// IslandVoiceLevel: the dictation recorder's input level as the voice bars read it, a QML
// property that follows the recorder's published `level` (0...1 as the recorder gives it; the
// bars clamp it themselves). Made over an observable that outlives it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "core/observable.h"

namespace korvane {

class IslandVoiceLevel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made over the recorder's level")
    Q_PROPERTY(double level READ level NOTIFY levelChanged)

public:
    explicit IslandVoiceLevel(Observable<float>& level, QObject* parent = nullptr);

    double level() const { return level_.get(); }

signals:
    void levelChanged();

private:
    Observable<float>& level_;
    Subscription watch_;
};

}  // namespace korvane
