#include "app/onboarding/films/player/onboarding_film_player.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/onboarding/films/frames/onboarding_films.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

namespace {

const Logger& filmLog() {
    static const Logger logger("app", "onboarding");
    return logger;
}

Duration filmSecondsOf(double seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

OnboardingFilmPlayer::OnboardingFilmPlayer(OnboardingFilmPlayerEnvironment environment,
                                           std::vector<OnboardingDemo> demos, QObject* parent)
    : QObject(parent),
      env_(std::move(environment)),
      demos_(std::move(demos)),
      selection_(demos_.empty() ? OnboardingDemo::dictate : demos_.front()) {}

OnboardingFilmPlayer::~OnboardingFilmPlayer() = default;

QString OnboardingFilmPlayer::demoId() const {
    return ui::qtString(rawValue(selection_));
}

int OnboardingFilmPlayer::beat() const {
    if (env_.still)
        return onboardingDemoStillBeat(selection_);
    // A beat left over from another demo is never shown.
    if (position_ && position_->demo == selection_)
        return position_->beat;
    return 0;
}

QString OnboardingFilmPlayer::outgoingDemoId() const {
    return outgoing_ ? ui::qtString(rawValue(outgoing_->demo)) : QString();
}

OnboardingFilmFrame OnboardingFilmPlayer::frame() const {
    return onboardingFilmFrame(selection_, beat(), env_.keys(selection_), env_.features());
}

QString OnboardingFilmPlayer::title() const {
    return ui::qtString(onboardingDemoTitle(selection_));
}

QList<OnboardingDemoCardData> OnboardingFilmPlayer::cards() const {
    QList<OnboardingDemoCardData> cards;
    for (OnboardingDemo demo : demos_) {
        OnboardingDemoCardData card;
        card.id = ui::qtString(rawValue(demo));
        card.title = ui::qtString(onboardingDemoTitle(demo));
        card.symbol = ui::qtString(onboardingDemoSymbol(demo));
        card.tint = onboardingDemoTint(demo);
        card.selected = demo == selection_;
        if (demo == OnboardingDemo::notes) {
            card.meetings = ui::qtString(localized("OnboardingDemoCard", "Meetings"));
        } else if (demo != OnboardingDemo::island) {
            card.hasKeys = true;
            card.keys =
                onboardingKeysData(env_.keys(demo).value_or(onboardingFilmDefaultShortcut(demo)));
        }
        cards.append(card);
    }
    return cards;
}

void OnboardingFilmPlayer::start() {
    position_.reset();
    pass_ = 0;
    running_ = true;
    restart();
}

void OnboardingFilmPlayer::stop() {
    running_ = false;
    pending_.reset();
}

void OnboardingFilmPlayer::select(const QString& id) {
    const auto demo = onboardingDemoFromRawValue(id.toStdString());
    if (!demo || *demo == selection_)
        return;
    moveTo(*demo);
}

void OnboardingFilmPlayer::moveTo(OnboardingDemo demo) {
    outgoing_ = Outgoing{selection_, frame()};
    selection_ = demo;
    Q_EMIT outgoingChanged();
    restart();
}

void OnboardingFilmPlayer::restart() {
    pending_.reset();
    if (!running_ || env_.still) {
        Q_EMIT changed();
        return;
    }
    show(0, onboardingDemoBeats(selection_, env_.features()));
}

void OnboardingFilmPlayer::show(int beat, const std::vector<double>& beats) {
    position_ = Position{selection_, beat};
    filmLog().debug("Film {} shows beat {}", rawValue(selection_), beat);
    Q_EMIT changed();
    const double held = beats.at(static_cast<std::size_t>(beat));
    pending_ = env_.mainQueue.after(filmSecondsOf(held), [this, beat, beats] {
        if (beat + 1 < static_cast<int>(beats.size()))
            show(beat + 1, beats);
        else
            filmEnded();
    });
}

void OnboardingFilmPlayer::filmEnded() {
    const auto found = std::find(demos_.begin(), demos_.end(), selection_);
    // A demo the list does not hold plays once and rests on its last beat.
    if (found == demos_.end()) {
        pending_.reset();
        return;
    }
    const auto next = std::next(found) == demos_.end() ? demos_.begin() : std::next(found);
    if (*next == selection_) {
        ++pass_;
        restart();
    } else {
        moveTo(*next);
    }
}

}  // namespace korvane::app
