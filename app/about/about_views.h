#pragma once

// The About window's views in the view registry, and the environment they are built over from the
// platform ports (the program wires the other subsystems' services into it as they exist).

#include "app/about/about_environment.h"
#include "app/view_registry/view_registry.h"

namespace korvane::app {

AboutEnvironment aboutEnvironment(const platform::PlatformPorts& ports);
// Adds "AboutWindow", "AcknowledgementsSheet" and "PrivacyDetailsSheet".
void registerAboutViews(ViewRegistry& registry);

}  // namespace korvane::app
