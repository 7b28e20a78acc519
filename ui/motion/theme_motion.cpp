#include "ui/motion/theme_motion.h"

namespace korvane {
namespace {

SpringObject* springOf(QObject* owner, double response, double dampingFraction = 1) {
    auto* spring = new SpringObject(owner);
    spring->setResponse(response);
    spring->setDampingFraction(dampingFraction);
    return spring;
}

}  // namespace

ThemeMotion::ThemeMotion(QObject* parent)
    : QObject(parent),
      islandSpring_(springOf(this, 0.38, 0.82)),
      spring012_(springOf(this, 0.12)),
      spring015_(springOf(this, 0.15)),
      spring018_(springOf(this, 0.18)),
      spring020_(springOf(this, 0.2)),
      spring022_(springOf(this, 0.22)),
      spring025_(springOf(this, 0.25)),
      spring030_(springOf(this, 0.3)),
      spring035_(springOf(this, 0.35)),
      onboardingPageSpring_(springOf(this, 0.45, 0.88)),
      onboardingProgressSpring_(springOf(this, 0.4, 0.8)),
      onboardingRowSpring_(springOf(this, 0.4, 0.7)),
      onboardingOptionalSpring_(springOf(this, 0.35, 0.85)),
      filmBeatSpring_(springOf(this, 0.5, 0.8)),
      filmIslandSpring_(springOf(this, 0.42, 0.76)),
      welcomeEntranceSpring_(springOf(this, 0.7, 0.7)),
      welcomeCardSpring_(springOf(this, 0.6, 0.75)) {}

}  // namespace korvane
