// The markup canvas view: it loads without a QML warning, draws the grey surround, the picture
// and the selection, and turns real Qt key and mouse events into the controller's gestures
// (Ctrl as Command), passing on the keys it does not use.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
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

// The in-place field holds the text it edits: the text as the field sets it, in its own font,
// fits inside the frame the controller measured for it, when it opens on a text and as more is
// typed, at each weight and at display scales below, at and above one point a pixel.
TEST_F(MarkupCanvasViewTest, TheTextFieldHoldsItsText) {
    struct Case {
        const char* text;
        MarkupWeight weight;
        QSize view;  // the canvas's size: the picture of 200 x 100 pixels fits at 0.61, 1 or 1.76
    };
    const Case cases[] = {
        {"Ask Finance", MarkupWeight::regular, {170, 148}},
        {"Ask Finance", MarkupWeight::bold, {400, 300}},
        {"WWWWWWWWWWWWWWWWWWWW", MarkupWeight::thin, {248, 148}},
        {"Revenue grew by 12 percent in the third quarter", MarkupWeight::regular, {170, 148}},
        {"Revenue grew by 12 percent in the third quarter", MarkupWeight::bold, {400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing::QmlScene scene;
        ASSERT_EQ(scene.load("import Korvane.Capture\nMarkupCanvas {}\n", c.view,
                             {{"viewModel", QVariant::fromValue(model.get())}}),
                  "");
        scene.root->setSize(c.view);
        scene.window.show();
        QQuickItem* field = nullptr;
        for (QQuickItem* child : scene.root->childItems())
            if (child->inherits("QQuickTextInput"))
                field = child;
        ASSERT_NE(field, nullptr);

        const MarkupItem text{.id = Uuid::random(),
                              .kind = MarkupText{{10, 20}, c.text},
                              .style = {MarkupColor::white, c.weight}};
        session->add(text);
        session->setTool(MarkupTool::text);
        model->controller().pointerDown({model->controller().viewPoint({12, 24})});
        model->controller().pointerUp({model->controller().viewPoint({12, 24})});
        QCoreApplication::processEvents();
        ASSERT_TRUE(field->isVisible());
        ASSERT_TRUE(field->hasActiveFocus());

        const auto expectHeld = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_LE(field->property("contentWidth").toDouble(), field->width());
            EXPECT_LE(field->property("contentHeight").toDouble(), field->height());
        };
        expectHeld("as the field opens");
        const std::string typed = " and more of it";
        for (const char key : typed)
            QTest::keyClick(&scene.window, key);
        QCoreApplication::processEvents();
        ASSERT_EQ(field->property("text").toString().toStdString(), c.text + typed);
        expectHeld("after typing");
        model->cancelText();
        session->deleteSelection();
    }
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
