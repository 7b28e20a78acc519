#pragma once

// IslandLyricsModel: the lyrics area of the Music page (IslandLyrics): what the lyrics look-up of
// the now-playing service stands at (the consent prompt, a loading line, the synced lines, an
// instrumental song, none to be had, a failure with "Try Again"), whether the user agreed to
// look-ups (the reload button shows only then), and, for synced lyrics, the line lit at the song's
// position 0.3 s ahead, looked at five times a second while the area shows. It asks the service
// for the lyrics when it shows and when the song changes. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class NowPlayingService;
class Scheduler;

class IslandLyricsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Music page's model")
    Q_PROPERTY(State state READ state NOTIFY lyricsChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY lyricsChanged)
    Q_PROPERTY(QStringList lines READ lines NOTIFY lyricsChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(QString consentNotice READ consentNotice CONSTANT)

public:
    enum class State { Consent, Idle, Loading, Synced, Instrumental, Unavailable, Failed };
    Q_ENUM(State)

    // Rows are this tall; the lit line sits one row below the top.
    static constexpr double kRowHeight = 30;
    // Lines light up this long before their time.
    static constexpr double kLead = 0.3;

    IslandLyricsModel(NowPlayingService* service, Scheduler* timers, QObject* parent = nullptr);
    ~IslandLyricsModel() override;

    State state() const;
    bool enabled() const;
    // The synced lines' texts, an empty one as an eighth note.
    QStringList lines() const { return lines_; }
    // The lit line; -1 before the first or without synced lines.
    int current() const { return current_; }
    QString consentNotice() const;

    // The column's offset from the top of the area: 30 - 30 x the lit line, 60 before the first.
    Q_INVOKABLE static double columnOffset(int current);
    // The opacity of a line whose middle stands `centre` points below the top of the area,
    // `height` high: the top 16 % and the bottom 18 % fade the lines out towards the ends, over
    // whatever stands behind the page.
    Q_INVOKABLE static double edgeFade(double centre, double height);
    // "Show Lyrics": the user agrees to look-ups.
    Q_INVOKABLE void showLyrics();
    // The reload button and "Try Again": a fresh look-up past what is remembered.
    Q_INVOKABLE void reload();
    void setShown(bool shown);

signals:
    void lyricsChanged();
    void currentChanged();

private:
    void follow();
    void songChanged();
    void tick();

    NowPlayingService* service_;
    Scheduler* timers_;
    bool shown_ = false;
    std::optional<std::string> songKey_;
    QStringList lines_;
    int current_ = -1;
    std::vector<Subscription> watches_;
    Subscription ticking_;
};

}  // namespace korvane
