// The markup canvas view: it loads without a QML warning, draws the grey surround, the picture
// and the selection, and turns real Qt key and mouse events into the controller's gestures
// (Ctrl as Command), passing on the keys it does not use.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <vector>

#include "capture/views/markup_canvas_item.h"
#include "capture/views/markup_canvas_model.h"
#include "capture/views/markup_painter_qt.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

std::vector<std::string>& canvasViewWarnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

void recordCanvasViewWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        canvasViewWarnings().push_back(message.toStdString());
}

class MarkupCanvasViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    MarkupCanvasViewTest() {
        ScreenshotRecord record;
        record.pixelWidth = 200;
        record.pixelHeight = 100;
        session = std::make_unique<MarkupSession>(
            record, *codec.decodedPixels(platform::PictureCodecSim::picture({200, 100})),
            MarkupSessionEnvironment{defaults, codec, renderer});
        model = std::make_unique<MarkupCanvasModel>(
            *session, [] {}, [] {});
    }

    QImage painted(MarkupCanvasItem& item) {
        QImage frame(static_cast<int>(item.width()), static_cast<int>(item.height()),
                     QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        item.paint(&painter);
        return frame;
    }

    platform::DefaultsDomainSim defaults{"app.korvane"};
    platform::PictureCodecSim codec;
    MarkupRendererQt renderer;
    std::unique_ptr<MarkupSession> session;
    std::unique_ptr<MarkupCanvasModel> model;
};

TEST_F(MarkupCanvasViewTest, TheViewLoadsWithoutWarnings) {
    canvasViewWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordCanvasViewWarning);
    {
        testing::QmlScene scene;
        const std::string error =
            scene.load(R"(
import QtQuick
import Korvane.Capture
MarkupCanvas { width: 400; height: 300 }
)",
                       QSize(400, 300), {{"viewModel", QVariant::fromValue(model.get())}});
        EXPECT_EQ(error, "");
        scene.window.show();
        session->setTool(MarkupTool::text);
        model->controller().pointerDown({{200, 150}});
        QCoreApplication::processEvents();
        EXPECT_TRUE(model->textFieldShown());
        model->textEdited(QStringLiteral("Hi"));
        model->commitText();
        QCoreApplication::processEvents();
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(canvasViewWarnings(), std::vector<std::string>{});
    ASSERT_EQ(session->history().current.items.size(), 1u);
}

TEST_F(MarkupCanvasViewTest, DrawsTheSurroundThePictureAndTheSelection) {
    MarkupCanvasItem item;
    item.setSize({248, 148});
    item.setModel(model.get());
    const MarkupItem line{.id = Uuid::random(),
                          .kind = MarkupLine{{10, 10}, {100, 10}},
                          .style = {MarkupColor::red, MarkupWeight::regular}};
    session->add(line);
    session->setTool(MarkupTool::select);
    session->setSelection(line.id);
    const QImage frame = painted(item);
    const QColor surround = frame.pixelColor(2, 2);
    EXPECT_NEAR(surround.red(), 0.14 * 255, 1);
    EXPECT_EQ(surround.red(), surround.blue());
    // The picture at one point a pixel from (24, 24): its pixel (150, 60) is red 150, green 60.
    const QColor picture = frame.pixelColor(24 + 150, 24 + 60);
    EXPECT_EQ(picture.red(), 150);
    EXPECT_EQ(picture.green(), 60);
    EXPECT_EQ(frame.pixelColor(24 + 100, 24 + 10), QColor(Qt::white)) << "the end's handle";
}

TEST_F(MarkupCanvasViewTest, QtEventsDriveTheGesturesAndUnusedKeysGoOn) {
    MarkupCanvasItem item;
    item.setSize({248, 148});
    item.setModel(model.get());
    session->setTool(MarkupTool::rectangle);
    const auto mouse = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, at, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&item, &event);
    };
    mouse(QEvent::MouseButtonPress, {44, 44});
    mouse(QEvent::MouseMove, {64, 54});
    mouse(QEvent::MouseMove, {84, 74});
    mouse(QEvent::MouseButtonRelease, {84, 74});
    ASSERT_EQ(session->history().current.items.size(), 1u);
    EXPECT_EQ(std::get<MarkupRectangle>(session->history().current.items[0].kind).rect,
              (Rect{20, 20, 40, 30}));

    QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    QCoreApplication::sendEvent(&item, &undo);
    EXPECT_TRUE(undo.isAccepted());
    EXPECT_TRUE(session->history().current.items.empty());

    QKeyEvent tool(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
    QCoreApplication::sendEvent(&item, &tool);
    EXPECT_EQ(session->tool(), MarkupTool::step);

    QKeyEvent unused(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
    QCoreApplication::sendEvent(&item, &unused);
    EXPECT_FALSE(unused.isAccepted());
    QKeyEvent altLetter(QEvent::KeyPress, Qt::Key_R, Qt::AltModifier, QStringLiteral("r"));
    QCoreApplication::sendEvent(&item, &altLetter);
    EXPECT_FALSE(altLetter.isAccepted());
    EXPECT_EQ(session->tool(), MarkupTool::step);
}

}  // namespace
}  // namespace korvane
