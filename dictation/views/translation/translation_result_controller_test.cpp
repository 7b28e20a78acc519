#include "dictation/views/translation/translation_result_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickWindow>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class TranslationResultControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    void SetUp() override {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
    }
    // Lets the windows closed with deleteLater go.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    static int visibleWindows() {
        int count = 0;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            count += window->isVisible() ? 1 : 0;
        return count;
    }

    QQmlEngine engine;
    platform::PasteboardSim pasteboard;
    ManualScheduler mainQueue;
    TranslationResultController controller{engine, pasteboard, mainQueue};
};

TEST_F(TranslationResultControllerTest, ShowingPutsTheTranslationOnTheClipboardAndOneCardUp) {
    controller.close();  // nothing shown: nothing happens
    controller.show({"Good morning", "Guten Morgen", "de"});
    ASSERT_NE(controller.window(), nullptr);
    EXPECT_TRUE(controller.window()->isVisible());
    EXPECT_EQ(pasteboard.text(), "Guten Morgen") << "on the clipboard before Copy is pressed";
    EXPECT_GT(controller.window()->width(), 380);

    controller.show({"Good night", "Gute Nacht", "de"});
    settle();
    EXPECT_EQ(visibleWindows(), 1);
    EXPECT_EQ(pasteboard.text(), "Gute Nacht");

    controller.close();
    settle();
    EXPECT_EQ(controller.window(), nullptr);
    EXPECT_EQ(visibleWindows(), 0);
    EXPECT_EQ(pasteboard.text(), "Gute Nacht") << "the translation stays on the clipboard";
}

TEST_F(TranslationResultControllerTest, EscapeClosesTheCardAndGoesNoFurther) {
    controller.show({"Hello", "Bonjour", "fr"});
    QQuickWindow* window = controller.window();
    ASSERT_NE(window, nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_EQ(controller.window(), nullptr);
    settle();
    EXPECT_EQ(visibleWindows(), 0);
}

}  // namespace
}  // namespace korvane
