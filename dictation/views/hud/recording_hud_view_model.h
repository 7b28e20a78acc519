#pragma once

// RecordingHUDViewModel: what the recording HUD view draws, over the HUD controller's mode and
// style and the recorder's level: the header, the main indicator (level bars, pulsing dots or a
// message), the quoted instruction of a voice edit and the tint. Every 0.05 seconds it advances
// the bars and dots (RecordingHUDAnimation); the animation's state lasts as long as the view
// model, so it carries over from one dictation to the next. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "dictation/hud/recording_hud_animation.h"
#include "dictation/hud/recording_hud_content.h"
#include "dictation/hud/recording_hud_mode.h"
#include "dictation/indicator/hud_style.h"

namespace korvane {

class RecordingHUDViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recording HUD panel")

    Q_PROPERTY(korvane::RecordingHUDViewModel::Mode mode READ mode NOTIFY contentChanged)
    Q_PROPERTY(QString message READ message NOTIFY contentChanged)
    // The message in the lines its capsule shows, joined by line feeds: wrapped between words,
    // shortened with "…" when it needs more lines than the HUD has room for.
    Q_PROPERTY(QString messageLines READ messageLines NOTIFY contentChanged)
    Q_PROPERTY(korvane::RecordingHUDViewModel::Header header READ header NOTIFY contentChanged)
    // The glyph's symbol, or the one leading the chip ("" for none).
    Q_PROPERTY(QString symbol READ symbol NOTIFY contentChanged)
    // The chip's source-language name before its arrow ("" for none) and its text.
    Q_PROPERTY(QString chipSource READ chipSource NOTIFY contentChanged)
    Q_PROPERTY(QString chipText READ chipText NOTIFY contentChanged)
    Q_PROPERTY(QString instruction READ instruction NOTIFY contentChanged)
    Q_PROPERTY(int indicatorWidth READ indicatorWidth NOTIFY contentChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY contentChanged)
    // Each bar's height in pixels.
    Q_PROPERTY(QList<qreal> barHeights READ barHeights NOTIFY barsChanged)
    // Each dot's scale and opacity.
    Q_PROPERTY(QList<qreal> dotScales READ dotScales NOTIFY dotsChanged)
    Q_PROPERTY(QList<qreal> dotOpacities READ dotOpacities NOTIFY dotsChanged)

public:
    // The main indicator: level bars, pulsing dots or a message.
    enum class Mode { Recording, Processing, Message };
    Q_ENUM(Mode)
    // Above the indicator: nothing, a glyph or a chip.
    enum class Header { None, Glyph, Chip };
    Q_ENUM(Header)

    static constexpr Duration kTick = std::chrono::milliseconds(50);

    // `mode`, `style`, `level` and `mainQueue` outlive the view model; `uniform` draws the bars'
    // randomness (uniform in 0 ... 1).
    RecordingHUDViewModel(Observable<RecordingHUDMode>& mode, Observable<HUDStyle>& style,
                          Observable<float>& level, Scheduler& mainQueue,
                          RecordingHUDAnimation::Uniform uniform, QObject* parent = nullptr);

    Mode mode() const;
    QString message() const { return QString::fromStdString(mode_.text); }
    QString messageLines() const { return messageLines_; }
    Header header() const;
    QString symbol() const { return QString::fromStdString(content_.symbol); }
    QString chipSource() const;
    QString chipText() const { return QString::fromStdString(content_.chipText); }
    QString instruction() const { return QString::fromStdString(content_.instruction); }
    int indicatorWidth() const { return content_.indicatorWidth; }
    QColor tint() const;
    QList<qreal> barHeights() const;
    QList<qreal> dotScales() const;
    QList<qreal> dotOpacities() const;

    // One tick of the bars and dots at the recorder's current level.
    void advance();

signals:
    void contentChanged();
    void barsChanged();
    void dotsChanged();

private:
    void update();

    Observable<RecordingHUDMode>& modeSource_;
    Observable<HUDStyle>& styleSource_;
    Observable<float>& level_;
    RecordingHUDAnimation::Uniform uniform_;
    RecordingHUDMode mode_;
    RecordingHUDContent content_;
    QString messageLines_;
    RecordingHUDAnimation animation_;
    Subscription modeChanges_;
    Subscription styleChanges_;
    Subscription tick_;
};

}  // namespace korvane
