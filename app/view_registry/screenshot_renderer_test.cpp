#include "app/view_registry/screenshot_renderer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <chrono>

#include "app/root/sim_program_platform.h"
#include "app/view_registry/view_loader.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

class ScreenshotRendererTest : public ::testing::Test {
protected:
    // Before the members: the engine needs the application object.
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    void SetUp() override {
        configureQmlEngine(engine);
        ASSERT_TRUE(registry.add(ViewEntry{
            "Fixture",
            QUrl::fromLocalFile(QStringLiteral(KORVANE_APP_TESTING_DIR "/FixtureView.qml")),
            [](const platform::PlatformPorts&) { return std::make_unique<QObject>(); },
            QSize(200, 120)}));
        ASSERT_TRUE(folder.isValid());
        output = std::filesystem::path(folder.path().toStdString()) / "screenshots";
    }

    // A view of QtQuick and QtQuick.Controls drawn by `qml`, in a file of the test's folder.
    QUrl writeView(const char* name, const char* qml) {
        const QString path = folder.filePath(QString::fromUtf8(name) + ".qml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write(QByteArray("import QtQuick\nimport QtQuick.Controls\n") + qml + "\n");
        return QUrl::fromLocalFile(path);
    }

    SimProgramPlatform sim;
    QQmlEngine engine;
    ViewRegistry registry;
    QTemporaryDir folder;
    std::filesystem::path output;
};

TEST_F(ScreenshotRendererTest, WritesOnePngPerViewAtItsRegisteredSize) {
    auto written = renderScreenshots(engine, registry, sim.ports(), output);
    ASSERT_TRUE(written) << written.error().message;

    ASSERT_EQ(written->size(), 1u);
    EXPECT_EQ(written->front(), output / "Fixture.png");
    QImage image(QString::fromStdString(written->front().string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(200, 120));
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor("#2a6df4"));
}

TEST_F(ScreenshotRendererTest, ABrokenViewFailsTheRunButTheOthersAreStillDrawn) {
    ASSERT_TRUE(
        registry.add(ViewEntry{"Broken", QUrl::fromLocalFile("/nonexistent/Broken.qml"), {}, {}}));
    auto written = renderScreenshots(engine, registry, sim.ports(), output);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("Broken"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(output / "Fixture.png"));
}

// A view that writes a QML warning after its load, while it settles or as it goes away, fails the
// run by its name and warning; the load's own check saw neither.
TEST_F(ScreenshotRendererTest, AViewThatWarnsOnceLoadedFailsTheRun) {
    struct Case {
        const char* name;
        const char* qml;
        std::chrono::milliseconds settle;
        const char* warning;
    };
    const Case cases[] = {
        {"WarnsWhileSettling",
         "Rectangle { width: 10; height: 10\n"
         "  Timer { running: true; interval: 50; onTriggered: console.warn('late complaint') } }",
         std::chrono::milliseconds(300), "late complaint"},
        {"WarnsAsItGoes",
         "Rectangle { width: 10; height: 10\n"
         "  Component.onDestruction: console.warn('parting complaint') }",
         std::chrono::milliseconds(0), "parting complaint"},
    };
    for (const Case& testCase : cases) {
        ViewRegistry one;
        ViewEntry entry{testCase.name, writeView(testCase.name, testCase.qml), {}, {}};
        entry.settle = testCase.settle;
        ASSERT_TRUE(one.add(entry));
        auto written = renderScreenshots(engine, one, sim.ports(), output);
        ASSERT_FALSE(written) << testCase.name << " passed";
        EXPECT_NE(written.error().message.find(testCase.name), std::string::npos);
        EXPECT_NE(written.error().message.find(testCase.warning), std::string::npos)
            << written.error().message;
    }
}

// Each picture shows its view once the motions it starts as it shows have ended, however they run
// (a fade, a behaviour, a popup's entrance, a fade after a pause, a timer) and beside a motion that
// never ends: the pictures were taken as the motions began, a menu still at opacity 0, a level bar
// a sliver wide.
TEST_F(ScreenshotRendererTest, EachPictureShowsItsViewOnceItsMotionsHaveEnded) {
    struct Case {
        const char* name;
        const char* qml;
    };
    const Case cases[] = {
        {.name = "FadesIn",
         .qml = "Rectangle { width: 200; height: 120\n"
                "  Rectangle { anchors.fill: parent; color: '#2a6df4'; opacity: 0\n"
                "    NumberAnimation on opacity { to: 1; duration: 400 } } }"},
        {.name = "GrowsOnItsBehaviour",
         .qml = "Rectangle { width: 200; height: 120\n"
                "  Rectangle { id: bar; height: parent.height; width: 0; color: '#2a6df4'\n"
                "    Behavior on width { NumberAnimation { duration: 700 } } }\n"
                "  Component.onCompleted: bar.width = 200 }"},
        {.name = "OpensAMenu",
         .qml = "Rectangle { width: 200; height: 120\n"
                "  Popup { width: 200; height: 120; padding: 0; visible: true\n"
                "    background: Rectangle { color: '#2a6df4' }\n"
                "    enter: Transition { NumberAnimation { property: 'opacity'; from: 0; to: 1;\n"
                "                                          duration: 300 } } } }"},
        {.name = "ComesInAfterAPause",
         .qml = "Rectangle { width: 200; height: 120\n"
                "  Rectangle { anchors.fill: parent; color: '#2a6df4'; opacity: 0\n"
                "    SequentialAnimation on opacity {\n"
                "      PauseAnimation { duration: 600 }\n"
                "      NumberAnimation { to: 1; duration: 300 } } } }"},
        {.name = "ChangesOnATimer",
         .qml = "Rectangle { id: face; width: 200; height: 120\n"
                "  Timer { running: true; interval: 500; onTriggered: face.color = '#2a6df4' } }"},
        {.name = "FadesInBesideASpinner",
         .qml = "Rectangle { width: 200; height: 120\n"
                "  Rectangle { anchors.fill: parent; color: '#2a6df4'; opacity: 0\n"
                "    NumberAnimation on opacity { to: 1; duration: 400 } }\n"
                "  Item { width: 4; height: 4\n"
                "    RotationAnimation on rotation { from: 0; to: 360; duration: 1000;\n"
                "                                    loops: Animation.Infinite } } }"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ViewRegistry one;
        ASSERT_TRUE(one.add({testCase.name, writeView(testCase.name, testCase.qml), {}, {}}));
        auto written = renderScreenshots(engine, one, sim.ports(), output);
        ASSERT_TRUE(written) << written.error().message;
        ASSERT_EQ(written->size(), 1u);
        const QImage image(QString::fromStdString(written->front().string()));
        ASSERT_FALSE(image.isNull());
        for (const QPoint at : {QPoint(100, 60), QPoint(image.width() - 3, image.height() - 3)})
            EXPECT_EQ(image.pixelColor(at).name().toStdString(), "#2a6df4")
                << "at " << at.x() << ", " << at.y();
    }
}

}  // namespace
}  // namespace korvane::app
