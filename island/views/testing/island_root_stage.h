#pragma once

// IslandRootStage: the island's root view model over settings of the test's own, on the stand-in
// display in the ridud shape, its timers on a manual scheduler, as the page tests hold the open
// island. Test code only; main thread.

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/island_widget_context.h"
#include "island/presentation/island_metrics.h"
#include "island/testing/island_test_displays.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/shell/island_view_parts.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane::testing {

struct IslandRootStage {
    const bool started = (ui::testing::testApplication(), true);
    ManualScheduler scheduler;
    IslandModel model{
        IslandMetrics::make(standInIslandDisplay(), IslandShapeStyle::ridud, 0, 0, true),
        scheduler};
    SettingsHarness harness;
    AppSettings& settings = harness.load();
    IslandViewModel root{
        model,
        IslandViewParts{.settings = &settings, .home = IslandWidgetContext{.settings = &settings}}};
};

}  // namespace korvane::testing
