// The camera mirror's panel on a private X server: fading in it takes the pointer; fading out
// after a hide it is still drawn but takes no press, so that a click meant for what lies under it,
// or a drag, does not reach its bar or edges.

#include "app/windows/tools/camera_mirror_panel_qt.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <cstdlib>

#include "app/windows/program_qml_engines.h"
#include "platform/sim/media/camera_capture_sim.h"
#include "platform/testing/gui_application.h"
#include "settings/testing/settings_fixture.h"
#include "tools/camera_mirror/camera_mirror_service.h"

namespace korvane::app {
namespace {

TEST(CameraMirrorPanelQtTest, AMirrorFadingOutIsDrawnButTakesNoInput) {
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    ProgramQmlEngines engines;
    engines.useDisplayAccessibility({});
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::CameraCaptureSim camera;
    CameraMirrorService service{camera};
    CameraMirrorPanelQt panel(engines.windows(), service, settings, {100, 100, 300, 200}, {});
    QQuickItem* view = panel.viewForTest();
    ASSERT_NE(view, nullptr);

    panel.setOpacity(0);
    EXPECT_FALSE(view->isEnabled()) << "unseen, it takes nothing";
    panel.orderFront();
    panel.fadeTo(1, 0.18);
    EXPECT_TRUE(view->isEnabled()) << "coming in, it takes the pointer";
    panel.setOpacity(1);
    panel.fadeTo(0, 0.15);
    EXPECT_GT(view->opacity(), 0) << "still drawn as it starts to fade";
    EXPECT_FALSE(view->isEnabled()) << "fading out, it takes no input";
    panel.orderOut();
}

}  // namespace
}  // namespace korvane::app
