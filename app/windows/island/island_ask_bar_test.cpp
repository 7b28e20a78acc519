// The island's ask bar as the program builds it, on a private X server: its window is a transient
// child of the island panel's window with the chat page in it, and a question typed into the bar
// through XTest and sent with Return reaches the chat coordinator.

#include "app/windows/island/island_ask_bar.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <optional>

#include "app/root/sim_program_platform.h"
#include "app/view_registry/view_loader.h"
#include "assistant/ask_bar/ask_bar.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "dictation/polish/builtin_polish_engine.h"
#include "dictation/polish/testing/scripted_polish_engine.h"
#include "platform/linux/windows/ask_panel_qt.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/testing/gui_application.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "platform/testing/x11/x11_test_input.h"

namespace korvane::app {
namespace {

using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

constexpr Rect kBarFrame{150, 250, 420, 96};

// The application on a private X server, made before anything of Qt the test holds.
struct PrivateDesktop {
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
};

class IslandAskBarTest : public PrivateDesktop,
                         public korvane::testing::AssistantCoordinatorFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(problem.empty()) << problem;
        configureQmlEngine(engine);
        chat = make(AssistantCoordinatorKind::chat);
        bar = makeIslandAskBar(simPlatform.ports(), parts());
    }

    // What the bar is made of, over the fixture's chat, sessions and island; no model download.
    IslandAskBarParts parts() {
        return {
            .screenshots = screenCapture,
            .settings = settings,
            .chat = *chat,
            .sessions = *sessions,
            .engine = engine,
            .islandWindow = [this]() -> QWindow* {
                return island ? &island->windowForTest() : nullptr;
            },
        };
    }
    void TearDown() override {
        bar.reset();
        island.reset();
    }

    // The island's panel on screen, as it is while the island shows its chat page.
    void showIsland() {
        island.emplace(Rect{100, 380, 520, 100}, nullptr);
        island->orderFront();
    }

    // Types `text` into whatever has the keyboard, as the program's own XTest input.
    static void type(const std::string& text) {
        platform::testing::X11TestInput input(platform::testing::processDisplay().name(),
                                              platform::testing::X11TestInput::Source::program);
        for (const char character : text) {
            const bool shifted = character == '?';
            if (shifted)
                input.press(XK_Shift_L);
            input.tap(character == ' '   ? XK_space
                      : character == '?' ? XK_question
                                         : XStringToKeysym(std::string(1, character).c_str()));
            if (shifted)
                input.release(XK_Shift_L);
        }
    }

    SimProgramPlatform simPlatform;
    QQmlEngine engine;
    std::unique_ptr<AssistantCoordinator> chat;
    std::optional<platform::IslandPanelWindowQt> island;
    std::unique_ptr<AskBar> bar;
};

TEST_F(IslandAskBarTest, StaysClosedWhileTheIslandHasNoWindow) {
    bar->present(kBarFrame, true, std::nullopt);
    EXPECT_FALSE(bar->isPresented());
}

TEST_F(IslandAskBarTest, AQuestionTypedIntoTheBarReachesTheChat) {
    showIsland();
    bar->present(kBarFrame, true, std::nullopt);
    ASSERT_TRUE(bar->isPresented());
    auto* window = dynamic_cast<platform::AskPanelQt*>(bar->panelForTest());
    ASSERT_NE(window, nullptr);
    QQuickWindow& barWindow = window->windowForTest();
    EXPECT_EQ(barWindow.transientParent(), &island->windowForTest());
    ASSERT_EQ(barWindow.contentItem()->childItems().size(), 1) << "the chat page";
    const QQuickItem* page = barWindow.contentItem()->childItems().front();
    EXPECT_EQ(page->size(), QSizeF(barWindow.size())) << "the page fills the bar";

    ASSERT_TRUE(platform::testing::processEventsUntil([&] { return bar->isKey(); }));
    // The focus request moves the keyboard into the question's field.
    simPlatform.mainQueue.runPending();
    type("when do we ship?");
    ASSERT_TRUE(platform::testing::processEventsUntil([&] {
        return bar->draft.get() == "when do we ship?";
    })) << bar->draft.get();
    platform::testing::X11TestInput(platform::testing::processDisplay().name(),
                                    platform::testing::X11TestInput::Source::program)
        .tap(XK_Return);
    ASSERT_TRUE(platform::testing::processEventsUntil([&] { return bar->draft.get().empty(); }));

    const std::vector<AssistantUtterance> lines = chat->utterances.get();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].speaker, AssistantUtteranceSpeaker::you);
    EXPECT_EQ(lines[0].text, "when do we ship?");
}

// The items under `item` whose `text` is `text`, delegates included.
int itemsShowing(const QQuickItem* item, const QString& text) {
    int found = item->property("text").toString() == text && item->isVisible() ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        found += itemsShowing(child, text);
    return found;
}

// The on-device model is not downloaded: the question is answered by nothing, and the bar, where
// it was asked, says so in its notice with a link that downloads the model, and holds the
// question again.
TEST_F(IslandAskBarTest, AQuestionTheOnDeviceModelCannotAnswerComesBackWithTheDownload) {
    korvane::testing::ScriptedTextGenerator generator;
    makeEngine = [&](std::string_view, Duration) -> std::shared_ptr<TextPolishEngine> {
        return std::make_shared<BuiltinPolishEngine>(generator, mainQueue, [] { return false; });
    };
    settings.assistantChatEngineID.set("builtin");
    chat = make(AssistantCoordinatorKind::chat);
    int downloads = 0;
    IslandAskBarParts withDownload = parts();
    withDownload.downloadOnDeviceModel = [&downloads] {
        ++downloads;
        return std::string("gemma");
    };
    bar = makeIslandAskBar(simPlatform.ports(), std::move(withDownload));
    showIsland();
    bar->present(kBarFrame, true, std::nullopt);
    ASSERT_TRUE(bar->isPresented());
    bar->draft.set("when do we ship?");
    bar->submit();
    ASSERT_EQ(bar->draft.get(), "");
    mainQueue.runPending();

    const QQuickItem* page =
        dynamic_cast<platform::AskPanelQt*>(bar->panelForTest())->windowForTest().contentItem();
    ASSERT_TRUE(platform::testing::processEventsUntil([&] {
        return itemsShowing(page, QString::fromStdString(AskBar::modelMissingMessage())) == 1;
    })) << "the bar shows no failure";
    EXPECT_EQ(itemsShowing(page, QStringLiteral("Download It")), 1);
    EXPECT_EQ(bar->draft.get(), "when do we ship?") << "the question is not lost";
    bar->downloadOnDeviceModel();
    EXPECT_EQ(downloads, 1);
}

}  // namespace
}  // namespace korvane::app
