#pragma once

// OnboardingTourViewModel: what the first-run window's welcome and tour steps show. The welcome
// page's three pillar cards (voice, AI, the island) with their feature strips; one film player per
// tour step (voice: dictate and translate; selection: correct, edit and translate a selection;
// assistant: ask, assist and notes; island: the island tour), each keeping its selected film while
// the user moves between steps and playing only while its step is shown; and the island step's
// hint, which turns into a confirmation once the island has opened during that step and shows the
// island's shortcut once accessibility is granted (without it the shortcut cannot work yet).
// Films and cards draw the user's own shortcuts. Main thread; everything the environment names
// outlives the view model.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <optional>

#include "app/about/about_view_model.h"
#include "app/onboarding/films/player/onboarding_film_player.h"
#include "app/onboarding/films/stage/onboarding_keys.h"
#include "app/onboarding/onboarding_step.h"
#include "core/observable.h"
#include "island/island_features.h"
#include "island/presentation/island_presentation.h"

namespace korvane {
class AppSettings;
class Scheduler;
}  // namespace korvane

namespace korvane::app {

// A pillar card of the welcome page: its tile's symbol and tint, title, line and feature strip.
struct OnboardingPillarData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int tint MEMBER tint)
    Q_PROPERTY(QList<korvane::app::AboutFeatureItem> features MEMBER features)

public:
    QString id;
    QString title;
    QString subtitle;
    QString symbol;
    // An OnboardingColourRole tint.
    int tint = 0;
    QList<AboutFeatureItem> features;

    bool operator==(const OnboardingPillarData&) const = default;
};

struct OnboardingTourEnvironment {
    Scheduler& mainQueue;
    AppSettings& settings;
    // The build's island features, read when a film or strip needs them.
    std::function<IslandFeatures()> features;
    // The island's presentation, to notice it opening on the island step; none where there is no
    // island (previews).
    Observable<IslandPresentation>* islandPresentation = nullptr;
    std::function<bool()> accessibilityGranted;
    // Films show their still frame.
    bool reduceMotion = false;
};

class OnboardingTourViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the onboarding view model")

    Q_PROPERTY(QList<korvane::app::OnboardingPillarData> pillars READ pillars CONSTANT)
    Q_PROPERTY(QUrl iconSource READ iconSource CONSTANT)
    Q_PROPERTY(korvane::app::OnboardingFilmPlayer* player READ player NOTIFY stepChanged)
    Q_PROPERTY(bool islandStep READ islandStep NOTIFY stepChanged)
    Q_PROPERTY(bool islandOpened READ islandOpened NOTIFY changed)
    Q_PROPERTY(QString islandHint READ islandHint NOTIFY changed)
    Q_PROPERTY(bool islandKeysShown READ islandKeysShown NOTIFY changed)
    Q_PROPERTY(korvane::app::OnboardingKeysData islandKeys READ islandKeys NOTIFY changed)

public:
    explicit OnboardingTourViewModel(OnboardingTourEnvironment environment,
                                     QObject* parent = nullptr);
    ~OnboardingTourViewModel() override;

    QList<OnboardingPillarData> pillars() const;
    QUrl iconSource() const;
    // The player of the tour step shown; null on the other steps.
    OnboardingFilmPlayer* player() const;
    OnboardingFilmPlayer* playerOf(OnboardingStep step) const;
    bool islandStep() const { return step_ == OnboardingStep::island; }
    bool islandOpened() const { return islandOpened_; }
    QString islandHint() const;
    bool islandKeysShown() const;
    OnboardingKeysData islandKeys() const;

    // The flow moved to `step`: the player of the step left stops, the one of the step shown
    // starts from its first beat.
    void showStep(OnboardingStep step);
    // The permission statuses were read again.
    void statusesChanged();

Q_SIGNALS:
    void stepChanged();
    void changed();

private:
    std::optional<Shortcut> shortcutFor(OnboardingDemo demo) const;

    OnboardingTourEnvironment env_;
    OnboardingStep step_ = OnboardingStep::welcome;
    // The voice, selection, assistant and island steps' players, children of this object.
    std::array<OnboardingFilmPlayer*, 4> players_{};
    bool islandOpened_ = false;
    Subscription islandWatch_;
};

}  // namespace korvane::app
