#pragma once

// The settings family of the program's composition root (app/root/program_root.h): the settings
// over the standard defaults, registered as AppSettings::shared(). Included only by the root's own
// files. Main thread.

#include "app/root/program_root.h"
#include "core/program_instance.h"
#include "settings/app_settings.h"

namespace korvane::app {

struct ProgramRoot::Settings {
    Settings(const platform::PlatformPorts& ports, ProgramRoot& root);

    AppSettings settings;
    ProgramInstance<AppSettings>::Registration accessor{settings, "AppSettings::shared()"};
};

}  // namespace korvane::app
