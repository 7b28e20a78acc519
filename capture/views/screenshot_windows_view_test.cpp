// The markup editor window and the pinned screenshot on the offscreen platform: the editor opens
// titled and sized as the controller says, its close asks before dropping changes and Keep
// Changes hands the picture over; a pin opens frameless above the others, zooms with the wheel
// within its limits, copies on Ctrl+C, fades through its toolbar, moves by dragging and closes on
// Escape, and its edge and toolbar follow the pointer over 0.15 s, easing out.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <optional>

#include "capture/markup/markup_export.h"
#include "capture/markup/screenshot_markup_controller.h"
#include "capture/screenshots/shelf/screenshot_pin_controller.h"
#include "capture/views/markup_editor_window_qt.h"
#include "capture/views/markup_painter_qt.h"
#include "capture/views/screenshot_pin_window_qt.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "ui/motion/spring_easing.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

bool waitForWindows(const std::function<bool()>& condition, int milliseconds = 2000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

std::string pngPicture(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

ScreenshotRecord shot(std::int64_t width, std::int64_t height) {
    ScreenshotRecord record;
    record.id = Uuid::random();
    record.pixelWidth = width;
    record.pixelHeight = height;
    record.scale = 1;
    record.fileName = "Screenshot 2026-12-20 at 10.00.00.png";
    return record;
}

std::vector<std::string>& windowViewWarnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

// QML's warnings; the offscreen platform's own note that it cannot raise a window is no fault.
void recordWindowViewWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains(QStringLiteral("raise()")))
        windowViewWarnings().push_back(message.toStdString());
}

class ScreenshotWindowsViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        windowViewWarnings().clear();
        previousHandler = qInstallMessageHandler(recordWindowViewWarning);
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        EXPECT_EQ(windowViewWarnings(), std::vector<std::string>{});
    }

    QtMessageHandler previousHandler = nullptr;

    ScreenshotWindowsViewTest() {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
        screens.setScreens({{{0, 0, 1440, 900}, {0, 0, 1440, 900}}});
    }

    // The pin controller over the sims, its pins shown in windows of `engine`; `made` names the
    // last pin it made.
    std::unique_ptr<ScreenshotPinController> pins(ScreenshotPinWindowQt*& made) {
        return std::make_unique<ScreenshotPinController>(ScreenshotPinEnvironment{
            screens, pasteboard, codec,
            [&](const std::string& picture, Size points, const ScreenshotPinPlacement& placement,
                ScreenshotPinActions actions) -> std::unique_ptr<ScreenshotPinWindow> {
                auto pin = ScreenshotPinWindowQt::make(engine, picture, points, placement,
                                                       std::move(actions));
                made = pin.get();
                return pin;
            }});
    }

    QQmlEngine engine;
    platform::PictureCodecQt codec;
    platform::DefaultsDomainSim defaults{"app.korvane"};
    MarkupRendererQt renderer;
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim chooser;
    platform::ScreensSim screens;
    ManualScheduler timers;
    MarkupExport exporter{{pasteboard, chooser, codec, [] { return ScreenshotPreferences{}; }}};
};

TEST_F(ScreenshotWindowsViewTest, TheEditorWindowAsksBeforeDroppingChangesAndKeepsThemOnRequest) {
    MarkupEditorWindowQt* made = nullptr;
    ScreenshotMarkupController controller({
        .session = {defaults, codec, renderer},
        .codec = codec,
        .screens = screens,
        .makeWindow = [&](std::shared_ptr<MarkupSession> session,
                          const MarkupEditorWindowPlacement& placement,
                          MarkupEditorWindowHooks hooks) -> std::unique_ptr<MarkupEditorWindow> {
            auto window = std::make_unique<MarkupEditorWindowQt>(
                engine, exporter, timers, std::move(session), placement, std::move(hooks));
            made = window.get();
            return window;
        },
        .frontmostApplication = {},
        .ownProcessId = 1,
        .programShowsOrdinaryWindow = {},
        .activateApplication = {},
    });
    std::vector<std::string> kept;
    const ScreenshotRecord record = shot(400, 300);
    controller.open(record, pngPicture(400, 300), [&](std::string png) { kept.push_back(png); });
    ASSERT_TRUE(made && made->model());
    QQuickWindow* window = made->window();
    ASSERT_TRUE(waitForWindows([&] { return window->isExposed(); }));
    EXPECT_EQ(window->title(), QString::fromUtf8("Markup — Screenshot 2026-12-20 at 10.00.00"));
    // 400 × 300 and the canvas's margins, with the two bars, at least 760 wide.
    EXPECT_EQ(window->size(), QSize(760, 300 + 48 + 92));
    EXPECT_EQ(window->minimumSize(), QSize(760, 360));
    EXPECT_TRUE(window->findChild<QQuickItem*>(QStringLiteral("canvas")));

    // The close button with a change asks, and the window stays.
    controller.session(record.id)->add(
        {.id = Uuid::random(), .kind = MarkupRectangle{{10, 10, 80, 60}}, .style = {}});
    window->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(made->model()->asking());
    auto* question = window->findChild<QObject*>(QStringLiteral("keepQuestion"));
    ASSERT_TRUE(question);
    EXPECT_TRUE(waitForWindows([&] { return question->property("visible").toBool(); }));

    // Cancel keeps the editor as it was; Keep Changes hands the picture over, then closes.
    made->model()->answer(2);
    EXPECT_EQ(controller.openEditors(), 1u);
    EXPECT_TRUE(kept.empty());
    window->close();
    made->model()->answer(0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(codec.headerSize(kept[0]));
    EXPECT_EQ(controller.openEditors(), 0u);
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::processEvents();

    // Unchanged, the close button closes the window at once without asking.
    controller.open(shot(400, 300), pngPicture(400, 300),
                    [&](std::string png) { kept.push_back(png); });
    ASSERT_EQ(controller.openEditors(), 1u);
    QQuickWindow* unchanged = made->window();
    ASSERT_TRUE(waitForWindows([&] { return unchanged->isExposed(); }));
    unchanged->close();
    EXPECT_EQ(controller.openEditors(), 0u);
    EXPECT_FALSE(unchanged->isVisible());
    EXPECT_EQ(kept.size(), 1u);
    QCoreApplication::processEvents();
}

TEST_F(ScreenshotWindowsViewTest, APinFloatsZoomsCopiesFadesAndCloses) {
    ScreenshotPinWindowQt* made = nullptr;
    const std::unique_ptr<ScreenshotPinController> pins = this->pins(made);
    ScreenshotPinController& controller = *pins;
    const std::string picture = pngPicture(400, 200);
    controller.pin(shot(400, 200), picture, {});
    ASSERT_TRUE(made && made->model());
    QQuickWindow* window = made->window();
    ASSERT_TRUE(waitForWindows([&] { return window->isExposed(); }));
    EXPECT_TRUE(
        window->flags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->size(), QSize(400, 200));

    // Three wheel notches in: 1.15 wider about the centre; far out: the minimum.
    const QPoint centre = window->geometry().center();
    QWheelEvent notches(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 360), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &notches);
    EXPECT_EQ(window->size(), QSize(460, 230));
    EXPECT_LE((window->geometry().center() - centre).manhattanLength(), 1);
    for (int i = 0; i < 20; ++i)
        made->zoom(0.5);
    EXPECT_EQ(window->size(), QSize(80, 40));
    made->zoom(1000);
    EXPECT_EQ(window->width(), window->screen()->availableGeometry().width());

    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QCoreApplication::sendEvent(window, &copy);
    EXPECT_EQ(pasteboard.png(), picture);

    // The toolbar's see-through button fades the picture; leaving resets the check mark.
    ScreenshotPinModel* model = made->model();
    model->setHovered(true);
    model->copyFromToolbar();
    EXPECT_EQ(model->copySymbol(), QStringLiteral("checkmark"));
    model->setHovered(false);
    EXPECT_EQ(model->copySymbol(), QStringLiteral("doc.on.doc"));
    EXPECT_EQ(model->fadeTitle(), QStringLiteral("Make See-Through"));
    model->toggleFaded();
    EXPECT_DOUBLE_EQ(model->pictureOpacity(), 0.45);
    EXPECT_EQ(model->fadeTitle(), QStringLiteral("Make Opaque"));
    // The picture glides there on the short critically damped spring instead of jumping.
    auto* shown = window->findChild<QQuickItem*>(QStringLiteral("picture"));
    auto* fade = window->findChild<QObject*>(QStringLiteral("pictureFade"));
    ASSERT_TRUE(shown && shown->parentItem() && fade);
    EXPECT_GT(shown->parentItem()->opacity(), 0.45);
    EXPECT_EQ(fade->property("duration").toInt(), springMilliseconds(0.2, 1.0));
    EXPECT_EQ(fade->property("easing").value<QEasingCurve>(), springEasingCurve(0.2, 1.0));

    // The pointer over the pin shows its toolbar, also while it is over a toolbar button.
    const auto moveTo = [&](QPointF at) {
        QTest::mouseMove(window, at.toPoint());
        QCoreApplication::processEvents();
    };
    model->toggleFaded();
    moveTo(QPointF(-50, -50));
    EXPECT_FALSE(model->hovered());
    moveTo(QPointF(200, 150));
    EXPECT_TRUE(model->hovered());
    auto* toolbar = window->findChild<QQuickItem*>(QStringLiteral("toolbar"));
    ASSERT_TRUE(toolbar && !toolbar->childItems().empty());
    QQuickItem* close = toolbar->childItems().front();
    EXPECT_EQ(close->objectName(), QStringLiteral("close"));
    moveTo(close->mapToScene(QPointF(close->width() / 2, close->height() / 2)));
    EXPECT_TRUE(model->hovered());
    moveTo(QPointF(-50, -50));
    EXPECT_FALSE(model->hovered());

    // A drag moves the panel by the pointer's way from where the drag began.
    const QPoint before = window->position();
    model->dragTo(QPointF(500, 500));
    model->dragTo(QPointF(530, 480));
    EXPECT_EQ(window->position(), before + QPoint(30, -20));
    model->endDrag();
    model->dragTo(QPointF(10, 10));
    EXPECT_EQ(window->position(), before + QPoint(30, -20)) << "a new drag starts where it is";

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &escape);
    EXPECT_EQ(controller.openPins(), 0u);
    QCoreApplication::processEvents();
}

// The pointer over a pin brightens its edge from white at 12 % to 35 % over 0.15 s, easing out,
// as its toolbar fades in over the same time, and dims it back as it leaves.
TEST_F(ScreenshotWindowsViewTest, APinsEdgeAndToolbarFollowThePointerEasingOut) {
    ScreenshotPinWindowQt* made = nullptr;
    const std::unique_ptr<ScreenshotPinController> pins = this->pins(made);
    pins->pin(shot(400, 200), pngPicture(400, 200), {});
    ASSERT_TRUE(made && made->model());
    QQuickWindow* window = made->window();
    ASSERT_TRUE(waitForWindows([&] { return window->isExposed(); }));
    korvane::testing::SteppedAnimationClock clock;
    ScreenshotPinModel* model = made->model();
    auto* edge = window->findChild<QQuickItem*>(QStringLiteral("pinEdge"));
    auto* toolbar = window->findChild<QQuickItem*>(QStringLiteral("toolbar"));
    const auto edgeAlpha = [&]() -> std::optional<double> {
        if (!edge)
            return std::nullopt;
        return edge->property("border")
            .value<QObject*>()
            ->property("color")
            .value<QColor>()
            .alphaF();
    };
    const QVariant eased = korvane::testing::easedMotion(150, QEasingCurve::OutQuad);
    const auto hover = [&](bool over) { return [model, over] { model->setHovered(over); }; };
    korvane::testing::expectItemValues({
        {"at rest the edge is white at 12 %", [&] { return std::round(edgeAlpha().value_or(-1) * 100); }, 12},
        {"the pointer brightens it over 0.15 s, easing out",
         [&] { return korvane::testing::observedMotion(clock, edgeAlpha, hover(true), eased); },
         eased},
        {"to 35 %", [&] { return std::round(edgeAlpha().value_or(-1) * 100); }, 35},
        {"the toolbar fades in over the same time",
         [&] {
             model->setHovered(false);
             korvane::testing::letMotionsEnd(clock);
             return korvane::testing::observedMotion(clock, toolbar, "opacity", hover(true), eased);
         },
         eased},
        {"leaving dims the edge back over 0.15 s",
         [&] { return korvane::testing::observedMotion(clock, edgeAlpha, hover(false), eased); },
         eased},
    });
}

}  // namespace
}  // namespace korvane
