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
        const QString path = folder.filePath(QString::fromUtf8(testCase.name) + ".qml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("import QtQuick\n") + testCase.qml + "\n");
        file.close();
        ViewRegistry one;
        ViewEntry entry{testCase.name, QUrl::fromLocalFile(path), {}, {}};
        entry.settle = testCase.settle;
        ASSERT_TRUE(one.add(entry));
        auto written = renderScreenshots(engine, one, sim.ports(), output);
        ASSERT_FALSE(written) << testCase.name << " passed";
        EXPECT_NE(written.error().message.find(testCase.name), std::string::npos);
        EXPECT_NE(written.error().message.find(testCase.warning), std::string::npos)
            << written.error().message;
    }
}

}  // namespace
}  // namespace korvane::app
