#pragma once

// OnboardingFilmPlayer: plays the films of one tour step. It shows the film of the selected demo
// at the beat its timetable has reached, holding each beat for its time on the main queue, and
// when a film ends moves on to the next demo of its list (wrapping round; a list of one demo
// plays it again). A selection made from outside (a click on a demo's card) starts that film at
// beat 0 and cancels the pending beat at once. When motion is reduced, or the host asks for a
// still, it shows the selected demo's still beat and schedules nothing. It also gives the step's
// demo cards and the film's accessible title. When the selection moves to another demo it keeps
// the demo it left and the frame that one showed, so that the view can fade the old film out as
// the new one fades in; a replay of the same demo keeps nothing.
//
// The player runs while its page is shown (start() and stop()); the selection outlives a stop, so
// a step shows the same film when the user comes back, from its first beat. Each beat change is
// logged at the debug level. Main thread; the environment's queue outlives the player.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "app/onboarding/films/frames/onboarding_film_frame.h"
#include "app/onboarding/films/player/onboarding_demo.h"
#include "app/onboarding/films/stage/onboarding_keys.h"
#include "core/observable.h"
#include "island/island_features.h"
#include "settings/shortcuts/shortcut.h"

namespace korvane {
class Scheduler;
}

namespace korvane::app {

// One card under a film: a demo the step offers, with the user's keys for it.
struct OnboardingDemoCardData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int tint MEMBER tint)
    Q_PROPERTY(bool hasKeys MEMBER hasKeys)
    Q_PROPERTY(korvane::app::OnboardingKeysData keys MEMBER keys)
    Q_PROPERTY(QString meetings MEMBER meetings)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString id;
    QString title;
    QString symbol;
    int tint = 0;
    bool hasKeys = false;
    OnboardingKeysData keys;
    // Shown instead of keys by a demo that has none (the meeting notes: "Meetings").
    QString meetings;
    bool selected = false;

    bool operator==(const OnboardingDemoCardData&) const = default;
};

struct OnboardingFilmPlayerEnvironment {
    Scheduler& mainQueue;
    // The island features the timetables and films are drawn for, read when needed.
    std::function<IslandFeatures()> features;
    // The user's shortcut for a demo's feature; none draws the feature's built-in one.
    std::function<std::optional<Shortcut>(OnboardingDemo)> keys;
    // Reduced motion, or a host that asks for a still frame.
    bool still = false;
};

class OnboardingFilmPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the onboarding view model")

    Q_PROPERTY(QString demo READ demoId NOTIFY changed)
    Q_PROPERTY(int beat READ beat NOTIFY changed)
    Q_PROPERTY(int pass READ pass NOTIFY changed)
    Q_PROPERTY(korvane::app::OnboardingFilmFrame frame READ frame NOTIFY changed)
    Q_PROPERTY(QString outgoingDemo READ outgoingDemoId NOTIFY outgoingChanged)
    Q_PROPERTY(
        korvane::app::OnboardingFilmFrame outgoingFrame READ outgoingFrame NOTIFY outgoingChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QList<korvane::app::OnboardingDemoCardData> cards READ cards NOTIFY changed)
    Q_PROPERTY(bool still READ still CONSTANT)

public:
    // `demos` is not empty; the first is selected.
    OnboardingFilmPlayer(OnboardingFilmPlayerEnvironment environment,
                         std::vector<OnboardingDemo> demos, QObject* parent = nullptr);
    ~OnboardingFilmPlayer() override;

    OnboardingDemo selection() const { return selection_; }
    QString demoId() const;
    // The beat shown: the still beat while still; the timeline's beat while it plays this demo;
    // else 0.
    int beat() const;
    int pass() const { return pass_; }
    bool playing() const { return running_; }
    bool still() const { return env_.still; }
    OnboardingFilmFrame frame() const;
    // The demo the selection last left and the frame it showed then; empty before any change.
    QString outgoingDemoId() const;
    OnboardingFilmFrame outgoingFrame() const {
        return outgoing_ ? outgoing_->frame : OnboardingFilmFrame{};
    }
    QString title() const;
    QList<OnboardingDemoCardData> cards() const;

    // The page appeared: the timeline starts at beat 0 of the selected demo (or, still, never).
    Q_INVOKABLE void start();
    // The page went: the pending beat is cancelled.
    Q_INVOKABLE void stop();
    // Shows the demo of `id` from its first beat; an id of no demo, or the one shown, does nothing.
    Q_INVOKABLE void select(const QString& id);

Q_SIGNALS:
    void changed();
    // Emitted before `changed` when the selection moves to another demo.
    void outgoingChanged();

private:
    struct Position {
        OnboardingDemo demo;
        int beat;
    };
    struct Outgoing {
        OnboardingDemo demo;
        OnboardingFilmFrame frame;
    };

    // The timeline's key changed (demo or pass): cancels the pending beat and plays afresh.
    void restart();
    // Selects `demo`, another than the selected one, keeping the film it replaces.
    void moveTo(OnboardingDemo demo);
    void show(int beat, const std::vector<double>& beats);
    void filmEnded();

    OnboardingFilmPlayerEnvironment env_;
    std::vector<OnboardingDemo> demos_;
    OnboardingDemo selection_;
    std::optional<Position> position_;
    std::optional<Outgoing> outgoing_;
    int pass_ = 0;
    bool running_ = false;
    Subscription pending_;
};

}  // namespace korvane::app
