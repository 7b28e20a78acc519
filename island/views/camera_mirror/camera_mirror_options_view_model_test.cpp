#include "island/views/camera_mirror/camera_mirror_options_view_model.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "platform/sim/media/camera_capture_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/camera_mirror/camera_mirror_service.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class CameraMirrorOptionsViewModelTest : public ::testing::Test {
protected:
    CameraMirrorOptionsViewModelTest() {
        ui::testing::testApplication();
        camera.list = {
            {"usb-cam", "USB Camera", platform::CameraDevice::Kind::external},
            {"built-in", "Integrated Camera", platform::CameraDevice::Kind::laptop},
        };
        service.refreshDevices();
    }

    // Clicks the item named `name` of the scene with the real pointer.
    static QQuickItem* named(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = named(child, name))
                return found;
        }
        return nullptr;
    }
    void click(testing::QmlScene& scene, const char* name) {
        QQuickItem* item = named(scene.root.get(), QString::fromUtf8(name));
        ASSERT_NE(item, nullptr) << name;
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, centre.toPoint());
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::CameraCaptureSim camera;
    CameraMirrorService service{camera};
    std::vector<CameraMirrorSize> sizes;
    CameraMirrorOptionsActions actions{
        .setSize = [this](CameraMirrorSize size) { sizes.push_back(size); }};
};

TEST_F(CameraMirrorOptionsViewModelTest, RowsFollowTheCamerasAndTheChosenOneIsChecked) {
    CameraMirrorOptionsViewModel options(service, settings, actions, false);
    const auto selected = [&] {
        std::vector<std::pair<QString, bool>> rows;
        for (const QVariant& row : options.cameras())
            rows.emplace_back(row.toMap()["symbol"].toString(), row.toMap()["selected"].toBool());
        return rows;
    };
    service.selectedDeviceID.set(std::nullopt);
    EXPECT_EQ(selected(), (std::vector<std::pair<QString, bool>>{{"web.camera", false},
                                                                 {"laptopcomputer", false}}));
    options.selectCamera("built-in");
    EXPECT_EQ(service.selectedDeviceID.get(), "built-in");
    EXPECT_EQ(selected()[1].second, true);
    EXPECT_EQ(selected()[0].second, false);

    camera.list.clear();
    service.refreshDevices();
    EXPECT_TRUE(options.cameras().isEmpty());
}

TEST_F(CameraMirrorOptionsViewModelTest, ChipsShowAndWriteTheChoices) {
    CameraMirrorOptionsViewModel options(service, settings, actions, false);
    const auto onKeys = [](const QVariantList& rows) {
        QStringList keys;
        for (const QVariant& row : rows)
            if (row.toMap()["isOn"].toBool())
                keys << row.toMap()["key"].toString();
        return keys;
    };
    // A height no preset has (after free resizing) turns every size chip off.
    settings.cameraMirrorHeight.set(250);
    EXPECT_TRUE(onKeys(options.sizes()).isEmpty());
    settings.cameraMirrorHeight.set(220);
    EXPECT_EQ(onKeys(options.sizes()), QStringList{"medium"});

    options.chooseShape("circle");
    EXPECT_EQ(settings.cameraMirrorShape.get(), CameraMirrorShape::circle);
    EXPECT_EQ(onKeys(options.shapes()), QStringList{"circle"});
    options.chooseShape("hexagon");
    options.chooseSize("huge");
    EXPECT_EQ(settings.cameraMirrorShape.get(), CameraMirrorShape::circle);
    EXPECT_TRUE(sizes.empty());

    options.setFlips(false);
    options.setGuides(true);
    EXPECT_FALSE(settings.cameraMirrorFlips.get());
    EXPECT_TRUE(settings.cameraMirrorGuides.get());
}

TEST_F(CameraMirrorOptionsViewModelTest, TheNoteSaysHiddenOnlyWhereTheDesktopCanHideTheMirror) {
    const struct {
        bool desktopCanHide;
        bool asked;
        bool hidden;
    } cases[] = {
        {.desktopCanHide = false, .asked = true, .hidden = false},  // X11
        {.desktopCanHide = false, .asked = false, .hidden = false},
        {.desktopCanHide = true, .asked = true, .hidden = true},
        {.desktopCanHide = true, .asked = false, .hidden = false},
    };
    for (const auto& c : cases) {
        settings.hideFromScreenSharing.set(c.asked);
        CameraMirrorOptionsViewModel options(service, settings, actions, c.desktopCanHide);
        EXPECT_EQ(options.hiddenFromSharing(), c.hidden)
            << "desktop can hide: " << c.desktopCanHide << ", asked: " << c.asked;
    }
}

TEST_F(CameraMirrorOptionsViewModelTest, TheCardActsOnClicks) {
    auto options = std::make_unique<CameraMirrorOptionsViewModel>(service, settings, actions, false);
    testing::QmlScene scene;
    const std::string problem =
        scene.loadFile("qrc:/qt/qml/Korvane/Island/CameraMirrorOptionsView.qml", {280, 400},
                       {{"viewModel", QVariant::fromValue(options.get())}});
    ASSERT_TRUE(problem.empty()) << problem;
    scene.root->setSize({280, scene.root->implicitHeight()});
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));

    click(scene, "cameraMirrorShape-square");
    EXPECT_EQ(settings.cameraMirrorShape.get(), CameraMirrorShape::square);
    click(scene, "cameraMirrorSize-large");
    EXPECT_EQ(sizes, std::vector<CameraMirrorSize>{CameraMirrorSize::large});
    const bool flips = settings.cameraMirrorFlips.get();
    click(scene, "cameraMirrorFlips");
    EXPECT_EQ(settings.cameraMirrorFlips.get(), !flips);

    // No camera: the rows give way to one line, and the card says it is shorter.
    int resized = 0;
    auto counting = std::make_unique<CameraMirrorOptionsViewModel>(
        service, settings, CameraMirrorOptionsActions{.contentResized = [&] { ++resized; }},
        false);
    scene.root->setProperty("viewModel", QVariant::fromValue(counting.get()));
    options = std::move(counting);
    const double withCameras = scene.root->implicitHeight();
    camera.list.clear();
    service.refreshDevices();
    EXPECT_TRUE(QTest::qWaitFor([&] { return scene.root->implicitHeight() < withCameras; },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_GT(resized, 0);
}

}  // namespace
}  // namespace korvane
