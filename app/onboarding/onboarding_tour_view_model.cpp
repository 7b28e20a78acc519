#include "app/onboarding/onboarding_tour_view_model.h"

#include <utility>

#include "app/about/about_pillar.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

namespace {

// The index of a tour step's player.
std::optional<std::size_t> playerIndex(OnboardingStep step) {
    if (!isTourStep(step))
        return std::nullopt;
    return static_cast<std::size_t>(rawValue(step) - rawValue(OnboardingStep::voice));
}

struct PillarTile {
    const char* symbol;
    OnboardingColourRole::Tint tint;
};

PillarTile pillarTile(AboutPillar pillar) {
    switch (pillar) {
        case AboutPillar::voice:
            return {"waveform", OnboardingColourRole::Blue};
        case AboutPillar::ai:
            return {"bubble.left.and.text.bubble.right.fill", OnboardingColourRole::Cyan};
        case AboutPillar::island:
            break;
    }
    return {"capsule.fill", OnboardingColourRole::Graphite};
}

}  // namespace

OnboardingTourViewModel::OnboardingTourViewModel(OnboardingTourEnvironment environment,
                                                 QObject* parent)
    : QObject(parent), env_(std::move(environment)) {
    const std::array<std::vector<OnboardingDemo>, 4> demos = {{
        {OnboardingDemo::dictate, OnboardingDemo::translate},
        {OnboardingDemo::correct, OnboardingDemo::edit, OnboardingDemo::translateSelection},
        {OnboardingDemo::ask, OnboardingDemo::assist, OnboardingDemo::notes},
        {OnboardingDemo::island},
    }};
    for (std::size_t index = 0; index < demos.size(); ++index) {
        players_[index] = new OnboardingFilmPlayer(
            OnboardingFilmPlayerEnvironment{
                .mainQueue = env_.mainQueue,
                .features = [this] { return env_.features(); },
                .keys = [this](OnboardingDemo demo) { return shortcutFor(demo); },
                .still = env_.reduceMotion,
            },
            demos[index], this);
    }
    if (env_.islandPresentation)
        islandWatch_ = env_.islandPresentation->subscribe([this](const IslandPresentation& shown) {
            if (step_ == OnboardingStep::island && isOpen(shown) && !islandOpened_) {
                islandOpened_ = true;
                Q_EMIT changed();
            }
        });
}

OnboardingTourViewModel::~OnboardingTourViewModel() = default;

QList<OnboardingPillarData> OnboardingTourViewModel::pillars() const {
    QList<OnboardingPillarData> pillars;
    for (AboutPillar pillar : kAllAboutPillars) {
        const PillarTile tile = pillarTile(pillar);
        OnboardingPillarData data{.id = ui::qtString(aboutPillarRawValue(pillar)),
                                  .title = ui::qtString(aboutPillarTitle(pillar)),
                                  .subtitle = ui::qtString(aboutPillarSubtitle(pillar)),
                                  .symbol = QString::fromLatin1(tile.symbol),
                                  .tint = tile.tint,
                                  .features = {}};
        for (const auto& feature : aboutPillarFeatures(pillar, env_.features()))
            data.features.append({.id = ui::qtString(feature.id()),
                                  .title = ui::qtString(feature.title),
                                  .symbol = ui::qtString(feature.symbol)});
        pillars.append(data);
    }
    return pillars;
}

QUrl OnboardingTourViewModel::iconSource() const {
    return QUrl(QStringLiteral("image://svg/app_icon.svg"));
}

OnboardingFilmPlayer* OnboardingTourViewModel::player() const {
    return playerOf(step_);
}

OnboardingFilmPlayer* OnboardingTourViewModel::playerOf(OnboardingStep step) const {
    const auto index = playerIndex(step);
    return index ? players_[*index] : nullptr;
}

QString OnboardingTourViewModel::islandHint() const {
    // The island hangs from the top edge of the screen: no display here has a camera housing to
    // point at.
    return ui::qtString(islandOpened_ ? localized("OnboardingIslandHint", "You opened the Island.")
                                      : localized("OnboardingIslandHint",
                                                  "Point at the top of the screen to open it."));
}

bool OnboardingTourViewModel::islandKeysShown() const {
    return !islandOpened_ && env_.accessibilityGranted && env_.accessibilityGranted();
}

OnboardingKeysData OnboardingTourViewModel::islandKeys() const {
    return onboardingKeysData(env_.settings.islandShortcut.get());
}

void OnboardingTourViewModel::showStep(OnboardingStep step) {
    if (step == step_)
        return;
    if (OnboardingFilmPlayer* left = playerOf(step_))
        left->stop();
    step_ = step;
    if (OnboardingFilmPlayer* shown = playerOf(step_))
        shown->start();
    Q_EMIT stepChanged();
    Q_EMIT changed();
}

void OnboardingTourViewModel::statusesChanged() {
    Q_EMIT changed();
}

std::optional<Shortcut> OnboardingTourViewModel::shortcutFor(OnboardingDemo demo) const {
    const AppSettings& settings = env_.settings;
    switch (demo) {
        case OnboardingDemo::dictate:
            return settings.shortcut.get();
        case OnboardingDemo::translate:
            return settings.translateShortcut.get();
        case OnboardingDemo::correct:
            return settings.correctSelectionShortcut.get();
        case OnboardingDemo::edit:
            return settings.editSelectionShortcut.get();
        case OnboardingDemo::translateSelection:
            return settings.translateSelectionShortcut.get();
        case OnboardingDemo::ask:
            return settings.askBarShortcut.get();
        case OnboardingDemo::assist:
            return settings.assistantShortcut.get();
        case OnboardingDemo::notes:
            break;
        case OnboardingDemo::island:
            return settings.islandShortcut.get();
    }
    return std::nullopt;
}

}  // namespace korvane::app
