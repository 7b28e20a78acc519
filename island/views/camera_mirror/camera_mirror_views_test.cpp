// The camera mirror and its options as their panels show them, over the camera service on a sim
// camera: the status's message and buttons in each layout at their sizes, the bar's buttons, the
// outline brightening over the hover's 0.15 s as the pointer comes, the drag that starts once a
// press has travelled 2 points in a straight line, and the options' header entry to the mirror's
// settings and its two toggles, read from the shown views.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/testing/event_deadline.h"
#include "island/views/camera_mirror/camera_mirror_options_view_model.h"
#include "island/views/camera_mirror/camera_mirror_view_model.h"
#include "platform/sim/media/camera_capture_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/camera_mirror/camera_mirror_service.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane::camera_mirror_views_test {
namespace {

using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;

double alphaOf(const QVariant& colour) {
    return std::round(colour.value<QColor>().alphaF() * 100) / 100;
}

// The circle a round button of the mirror draws, and the symbol on it.
QQuickItem* faceOf(QQuickItem* button) {
    return button ? button->property("contentItem").value<QQuickItem*>() : nullptr;
}
QQuickItem* symbolOf(QQuickItem* button) {
    const auto found = faceOf(button)
                           ? korvane::testing::itemsShownOrNot(faceOf(button), "IslandSymbol", {})
                           : std::vector<QQuickItem*>{};
    return found.empty() ? nullptr : found.front();
}

class CameraMirrorViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    CameraMirrorViewsTest() {
        camera.list = {{"usb-cam", "USB Camera", platform::CameraDevice::Kind::external}};
        actions.origin = [] { return Point{100, 500}; };
        actions.moveTo = [this](Point to) { moves.push_back(to); };
        actions.retry = [] {};
    }

    // The mirror at `width` x `height`, its camera failed to start.
    void showFailed(CameraMirrorViewModel& view, int width, int height) {
        service.wanted = true;
        service.refreshDevices();
        service.apply();
        camera.finishStart(std::nullopt);
        show(view, "CameraMirrorView.qml", width, height);
    }
    // Made over its view model, then sized, as its panel makes and sizes it: a size given as the
    // view is made comes before its view model, which the view tells of its size.
    void show(QObject& model, const char* file, int width, int height) {
        scene.root.reset();
        ASSERT_EQ(scene.loadFile((std::string("qrc:/qt/qml/Korvane/Island/") + file).c_str(),
                                 {width, height}, {{"viewModel", QVariant::fromValue(&model)}}),
                  "");
        scene.root->setSize(QSizeF(width, height));
        scene.window.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }

    // A view model for the test, kept until the views that read it have gone.
    template <class Model, class... Arguments>
    Model& made(Arguments&&... arguments) {
        auto model = std::make_unique<Model>(std::forward<Arguments>(arguments)...);
        Model& kept = *model;
        models.push_back(std::move(model));
        return kept;
    }

    // The views go before the view models the test made.
    void TearDown() override { scene.root.reset(); }

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::CameraCaptureSim camera;
    CameraMirrorService service{camera};
    CameraMirrorActions actions;
    std::vector<Point> moves;
    std::vector<std::unique_ptr<QObject>> models;
    korvane::testing::QmlScene scene;
};

TEST_F(CameraMirrorViewsTest, TheStatusDrawsItsMessageAndButtonsAtTheirSizes) {
    CameraMirrorViewModel& view = made<CameraMirrorViewModel>(service, settings, actions);
    showFailed(view, 300, 200);
    ASSERT_EQ(view.statusLayout(), "full");
    QQuickItem* root = scene.root.get();
    QQuickItem* message = shownItem(root, "QQuickText", [](QQuickItem* item) {
        return item->property("text").toString() == "The camera didn't start";
    });
    QQuickItem* textButton = namedItem(root, "Try Again", "IslandButton");
    QQuickItem* title = faceOf(textButton) ? shownItem(faceOf(textButton), "QQuickText") : nullptr;
    ASSERT_NE(message, nullptr);
    ASSERT_NE(title, nullptr);
    korvane::testing::expectItemValues({
        {"the message is drawn at 11.5, the views' 12",
         [&] { return message->property("font").value<QFont>().pixelSize(); }, 12},
        {"in white at 85 %", [&] { return alphaOf(message->property("color")); }, 0.85},
        {"the text button's title is 11, semibold",
         [&] {
             const QFont font = title->property("font").value<QFont>();
             return QVariantList{font.pixelSize(), font.weight()};
         },
         QVariantList{11, int(QFont::DemiBold)}},
        {"on up to two lines", [&] { return title->property("maximumLineCount"); }, 2},
        {"padded 10 aside and 5 above and below",
         [&] { return faceOf(textButton)->size() - title->size(); }, QSizeF(20, 10)},
        {"on white at 16 %", [&] { return alphaOf(faceOf(textButton)->property("color")); }, 0.16},
    });

    // A refused camera in a mirror so small that its button's title takes two lines and the text
    // button no longer fits: the round button of 28.
    CameraMirrorViewModel& refused = made<CameraMirrorViewModel>(service, settings, actions);
    camera.access = platform::CameraAuthorization::denied;
    service.apply();
    ASSERT_EQ(refused.statusButtonTitle(), "Open Camera Settings\u2026");
    QSize small;
    for (int width = 120; width <= 220 && small.isEmpty(); width += 2)
        for (int height = 120; height <= 220 && small.isEmpty(); ++height) {
            refused.setSize(width, height);
            if (refused.statusLayout() == "iconButton")
                small = {width, height};
        }
    ASSERT_FALSE(small.isEmpty());
    show(refused, "CameraMirrorView.qml", small.width(), small.height());
    // (A round button of the mirror is a component of its view's own.)
    QQuickItem* icon = namedItem(scene.root.get(), "Open Camera Settings\u2026");
    ASSERT_NE(symbolOf(icon), nullptr);
    korvane::testing::expectItemValues({
        {"the icon button is 28 across on white at 16 %",
         [&] {
             return QVariantList{faceOf(icon)->width(), alphaOf(faceOf(icon)->property("color"))};
         },
         QVariantList{28, 0.16}},
        {"its symbol 11, bold",
         [&] {
             return QVariantList{symbolOf(icon)->property("size"),
                                 symbolOf(icon)->property("weight")};
         },
         QVariantList{11, int(QFont::Bold)}},
    });
    refused.setSize(120, 120);
    ASSERT_EQ(refused.statusLayout(), "symbolOnly");
    show(refused, "CameraMirrorView.qml", 120, 120);
    QQuickItem* symbolButton = namedItem(scene.root.get(), "Open Camera Settings\u2026");
    ASSERT_NE(symbolOf(symbolButton), nullptr);
    korvane::testing::expectItemValues({
        {"the symbol alone is a button 36 across on white at 16 %",
         [&] {
             return QVariantList{faceOf(symbolButton)->width(),
                                 alphaOf(faceOf(symbolButton)->property("color"))};
         },
         QVariantList{36, 0.16}},
        {"drawn as the symbol is: 20, medium, white at 55 %",
         [&] {
             QQuickItem* symbol = symbolOf(symbolButton);
             return QVariantList{symbol->property("size"), symbol->property("weight"),
                                 alphaOf(symbol->property("color"))};
         },
         QVariantList{20, int(QFont::Medium), 0.55}},
    });
}

TEST_F(CameraMirrorViewsTest, TheBarAndTheOutlineFollowThePointerAndADragStartsAtTwoPoints) {
    CameraMirrorViewModel& view = made<CameraMirrorViewModel>(service, settings, actions);
    service.wanted = true;
    service.refreshDevices();
    service.apply();
    camera.finishStart(4.0 / 3.0);
    ASSERT_TRUE(view.live());
    show(view, "CameraMirrorView.qml", 300, 200);
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* root = scene.root.get();
    QQuickItem* preview = shownItem(root, "korvane::CameraPreviewItem");
    QQuickItem* close = korvane::testing::namedItemShownOrNot(root, "Close");
    QQuickItem* options = korvane::testing::namedItemShownOrNot(root, "Options");
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(symbolOf(close), nullptr) << (close ? close->metaObject()->className() : "none");
    ASSERT_NE(symbolOf(options), nullptr);
    const QVariant hover = korvane::testing::easedMotion(150, QEasingCurve::OutQuad);
    korvane::testing::expectItemValues({
        {"the pointer coming, the outline brightens over 0.15 s, easing out",
         [&] {
             return korvane::testing::observedMotion(
                 clock, preview, "outlineOpacity",
                 [&] { QTest::mouseMove(&scene.window, QPoint(150, 60)); }, hover);
         },
         hover},
        {"to white at 30 %", [&] { return preview->property("outlineOpacity"); }, 0.3},
        {"the bar's Close is 26 across, on no circle",
         [&] {
             return QVariantList{faceOf(close)->width(), alphaOf(faceOf(close)->property("color"))};
         },
         QVariantList{26, 0}},
        {"its symbol 11, bold, white",
         [&] {
             return QVariantList{symbolOf(close)->property("size"),
                                 symbolOf(close)->property("weight"),
                                 alphaOf(symbolOf(close)->property("color"))};
         },
         QVariantList{11, int(QFont::Bold), 1}},
        {"with the options open, Options is a black symbol on white",
         [&] {
             view.setOptionsOpen(true);
             return QVariantList{faceOf(options)->property("color").value<QColor>().name(),
                                 symbolOf(options)->property("color").value<QColor>().name()};
         },
         QVariantList{QString("#ffffff"), QString("#000000")}},
    });

    struct Travel {
        double dx;
        double dy;
        bool drags;
    };
    for (const Travel& travel : {Travel{1.5, 1.5, true}, Travel{1.9, 0, false}, Travel{0, -2, true},
                                 Travel{1.4, 1.4, false}})
        EXPECT_EQ(view.passesDragDistance(travel.dx, travel.dy), travel.drags)
            << travel.dx << " across and " << travel.dy << " down";
}

TEST_F(CameraMirrorViewsTest, TheOptionsHeaderOpensTheMirrorsSettingsAndTheTogglesFlip) {
    int settingsOpened = 0;
    CameraMirrorOptionsViewModel& options = made<CameraMirrorOptionsViewModel>(
        service, settings, CameraMirrorOptionsActions{.openSettings = [&] { ++settingsOpened; }},
        false);
    service.refreshDevices();
    show(options, "CameraMirrorOptionsView.qml", 280, 320);
    QQuickItem* card = scene.root.get();
    QQuickItem* entry = namedItem(card, "Camera Mirror Settings\u2026", "IslandMenuSettingsButton");
    ASSERT_NE(entry, nullptr);
    QQuickItem* title = shownItem(card, "IslandPanelTitle");
    QQuickItem* mirrorImage = namedItem(card, "Mirror Image", "IslandRecordingToggle");
    QQuickItem* guides = namedItem(card, "Framing Guides", "IslandRecordingToggle");
    korvane::testing::expectItemValues({
        {"the header offers the mirror's settings at its end, 4 into the card's padding",
         [&] { return card->width() - placeIn(entry, card).right(); }, 8},
        {"level with the title",
         [&] { return placeIn(entry, card).center().y() - placeIn(title, card).center().y(); }, 0},
        {"clicking it asks for the settings",
         [&] {
             korvane::testing::clickCentre(scene.window, entry);
             return settingsOpened;
         },
         1},
        {"the toggles share their row, 6 apart",
         [&] {
             return QVariantList{mirrorImage->width() == guides->width(),
                                 placeIn(guides, card).left() - placeIn(mirrorImage, card).right()};
         },
         QVariantList{true, 6}},
        {"clicking Mirror Image flips the mirroring",
         [&] {
             const bool before = settings.cameraMirrorFlips.get();
             korvane::testing::clickCentre(scene.window, mirrorImage);
             return settings.cameraMirrorFlips.get() != before;
         },
         true},
        {"and its symbol follows",
         [&] {
             QQuickItem* toggle = namedItem(card, "Mirror Image", "IslandRecordingToggle");
             QQuickItem* symbol = toggle ? shownItem(toggle, "SymbolIcon") : nullptr;
             return symbol && symbol->property("symbol").toString() ==
                                  (settings.cameraMirrorFlips.get() ? "flip.horizontal.fill"
                                                                    : "flip.horizontal");
         },
         true},
    });
}

// The framing guides fade with the picture as the camera pauses: half way through the picture's
// 0.2 s fade they are drawn at about half their 40 % white; they had stood whole until the picture
// had gone.
TEST_F(CameraMirrorViewsTest, TheGuidesFadeWithThePicture) {
    settings.cameraMirrorGuides.set(true);
    CameraMirrorViewModel view(service, settings, actions);
    service.wanted = true;
    service.refreshDevices();
    service.apply();
    camera.finishStart(4.0 / 3.0);
    ASSERT_TRUE(view.live());
    // A black picture, so that the guides show as grey on it.
    auto pixels = std::make_shared<std::vector<std::uint32_t>>(120 * 90, 0xff000000u);
    camera.feed.publish(std::make_shared<platform::CameraFrame>(
        platform::CameraFrame{.width = 120,
                              .height = 90,
                              .bytesPerLine = 120 * 4,
                              .data = reinterpret_cast<const std::uint8_t*>(pixels->data()),
                              .owner = pixels}));
    show(view, "CameraMirrorView.qml", 300, 200);
    korvane::testing::SteppedAnimationClock clock;
    // The first vertical guide, a third across, above the status's room.
    const auto guideGrey = [&] { return scene.window.grabWindow().pixelColor(100, 30).red(); };
    const int whole = guideGrey();
    // The screen locks: the camera pauses.
    service.pauses.insert(CameraMirrorPause::locked);
    service.apply();
    ASSERT_FALSE(view.live());
    ASSERT_TRUE(clock.waitForMotion());
    clock.step(40);
    QCoreApplication::processEvents();
    QQuickItem* preview = shownItem(scene.root.get(), "korvane::CameraPreviewItem");
    ASSERT_NE(preview, nullptr);
    const double opacity = preview->property("pictureOpacity").toDouble();
    ASSERT_GT(opacity, 0.1);
    ASSERT_LT(opacity, 0.9);
    korvane::testing::expectItemValues({
        {"the guides show on the live picture", [&] { return whole > 20; }, true},
        {"half way, they are as faint as the picture",
         [&] { return std::abs(guideGrey() - whole * opacity) < 0.15 * whole + 2; }, true},
        {"once it has gone, so have they",
         [&] {
             clock.run(1000);
             return guideGrey();
         },
         0},
    });
}

}  // namespace
}  // namespace korvane::camera_mirror_views_test
