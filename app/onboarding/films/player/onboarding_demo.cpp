#include "app/onboarding/films/player/onboarding_demo.h"

#include "app/onboarding/films/frames/onboarding_island_tour.h"
#include "core/localized.h"

namespace korvane::app {

namespace {

struct DemoEntry {
    std::string_view raw;
    const char* title;
    std::string_view symbol;
    OnboardingColourRole::Tint tint;
};

constexpr std::array<DemoEntry, 9> kDemos = {{
    {"dictate", localizable("OnboardingDemo", "Dictate"), "mic.fill", OnboardingColourRole::Blue},
    {"translate", localizable("OnboardingDemo", "Translate Dictation"), "globe",
     OnboardingColourRole::Purple},
    {"correct", localizable("OnboardingDemo", "Correct Selection"), "checkmark.circle.fill",
     OnboardingColourRole::Teal},
    {"edit", localizable("OnboardingDemo", "Edit Selection"), "pencil.line",
     OnboardingColourRole::Orange},
    {"translateSelection", localizable("OnboardingDemo", "Translate Selection"),
     "character.bubble.fill", OnboardingColourRole::Indigo},
    {"ask", localizable("OnboardingDemo", "Ask Korvane"), "text.bubble.fill",
     OnboardingColourRole::Mint},
    {"assist", localizable("OnboardingDemo", "Assist"), "wand.and.stars",
     OnboardingColourRole::Cyan},
    {"notes", localizable("OnboardingDemo", "Meeting Notes"), "list.clipboard",
     OnboardingColourRole::Indigo},
    {"island", localizable("OnboardingDemo", "Island"), "capsule.fill",
     OnboardingColourRole::Graphite},
}};

const DemoEntry& entryOf(OnboardingDemo demo) {
    return kDemos[static_cast<std::size_t>(demo)];
}

// The island film opens in three beats, holds one beat per stop of its tour and folds in one.
constexpr double kIslandStopBeat = 1.05;

}  // namespace

std::string_view rawValue(OnboardingDemo demo) {
    return entryOf(demo).raw;
}

std::optional<OnboardingDemo> onboardingDemoFromRawValue(std::string_view raw) {
    for (OnboardingDemo demo : kAllOnboardingDemos)
        if (rawValue(demo) == raw)
            return demo;
    return std::nullopt;
}

std::string onboardingDemoTitle(OnboardingDemo demo) {
    return localized("OnboardingDemo", entryOf(demo).title);
}

std::string_view onboardingDemoSymbol(OnboardingDemo demo) {
    return entryOf(demo).symbol;
}

OnboardingColourRole::Tint onboardingDemoTint(OnboardingDemo demo) {
    return entryOf(demo).tint;
}

std::vector<double> onboardingDemoBeats(OnboardingDemo demo, const IslandFeatures& features) {
    switch (demo) {
        case OnboardingDemo::dictate:
        case OnboardingDemo::translate:
            return {1.1, 2.4, 0.9, 2.8};
        case OnboardingDemo::correct:
            return {1.4, 1.1, 2.8};
        case OnboardingDemo::edit:
            return {1.3, 2.3, 1.0, 2.8};
        case OnboardingDemo::translateSelection:
            return {1.4, 1.0, 3.0};
        case OnboardingDemo::ask:
            return {0.9, 1.6, 1.0, 3.0};
        case OnboardingDemo::assist:
            return {1.3, 1.5, 3.2};
        case OnboardingDemo::notes:
            return {2.4, 3.4};
        case OnboardingDemo::island: {
            std::vector<double> beats = {0.9, 0.9, 1.3};
            beats.insert(beats.end(), onboardingIslandTour(features).size(), kIslandStopBeat);
            beats.push_back(0.9);
            return beats;
        }
    }
    return {};
}

int onboardingDemoStillBeat(OnboardingDemo demo) {
    switch (demo) {
        case OnboardingDemo::correct:
        case OnboardingDemo::translateSelection:
        case OnboardingDemo::assist:
            return 2;
        case OnboardingDemo::notes:
            return 1;
        case OnboardingDemo::island:
            return 2;
        default:
            return 3;
    }
}

}  // namespace korvane::app
