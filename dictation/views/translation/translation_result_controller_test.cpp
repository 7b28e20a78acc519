#include "dictation/views/translation/translation_result_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include "core/scheduling/manual_scheduler.h"
#include "platform/input/key_codes.h"
#include "platform/sim/input/event_monitors_sim.h"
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
    platform::EventMonitorsSim monitors;
    ManualScheduler mainQueue;
    TranslationResultController controller{engine, pasteboard, monitors, mainQueue};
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

// Escape anywhere and a left or right click outside the card end it; the program's own Escape
// goes no further. What happens inside the card, and other keys, leave it up.
TEST_F(TranslationResultControllerTest, EscapeAnywhereAndAClickOutsideCloseTheCard) {
    using platform::MonitoredEvent;
    using Type = platform::MonitoredEventType;
    const auto key = [](std::int64_t code) {
        return MonitoredEvent{.type = Type::keyDown, .keyCode = code};
    };
    const auto click = [](Type type, platform::ScreenPoint at) {
        return MonitoredEvent{.type = type, .location = at};
    };
    const auto inside = [](const QQuickWindow& card) {
        return platform::ScreenPoint{card.x() + card.width() / 2, card.y() + card.height() / 2};
    };
    const auto outside = [](const QQuickWindow& card) {
        return platform::ScreenPoint{card.x() + card.width() + 20, card.y()};
    };
    struct Case {
        const char* what;
        // Sends the event; answers whether the program's window still got it.
        std::function<bool(platform::EventMonitorsSim&, const QQuickWindow&)> send;
        bool closes;
        bool reachesOwnWindow = true;
    };
    const Case cases[] = {
        {"Escape in another program",
         [&](auto& m, const auto&) {
             m.sendToOtherApplication(key(platform::key_code::escape));
             return true;
         },
         true},
        {"Escape in the program's own window",
         [&](auto& m, const auto&) { return m.sendToOwnWindow(key(platform::key_code::escape)); },
         true, false},
        {"another key in another program",
         [&](auto& m, const auto&) {
             m.sendToOtherApplication(key(platform::key_code::returnKey));
             return true;
         },
         false},
        {"another key in the program's own window",
         [&](auto& m, const auto&) {
             return m.sendToOwnWindow(key(platform::key_code::returnKey));
         },
         false},
        {"a click outside",
         [&](auto& m, const auto& card) {
             m.sendToOtherApplication(click(Type::leftMouseDown, outside(card)));
             return true;
         },
         true},
        {"a right click outside",
         [&](auto& m, const auto& card) {
             m.sendToOtherApplication(click(Type::rightMouseDown, outside(card)));
             return true;
         },
         true},
        {"a click over the card",
         [&](auto& m, const auto& card) {
             m.sendToOtherApplication(click(Type::leftMouseDown, inside(card)));
             return true;
         },
         false},
    };
    for (const Case& c : cases) {
        controller.show({"Hello", "Bonjour", "fr"});
        QQuickWindow* card = controller.window();
        ASSERT_NE(card, nullptr) << c.what;
        EXPECT_EQ(c.send(monitors, *card), c.reachesOwnWindow) << c.what;
        EXPECT_EQ(controller.window() == nullptr, c.closes) << c.what;
        controller.close();
        settle();
        EXPECT_EQ(visibleWindows(), 0) << c.what;
        EXPECT_EQ(monitors.monitorCount(), 0) << c.what << ": the monitors go with the card";
    }
    EXPECT_EQ(pasteboard.text(), "Bonjour") << "the translation stays on the clipboard";
}

}  // namespace
}  // namespace korvane
