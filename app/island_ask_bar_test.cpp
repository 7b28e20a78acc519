// The island's ask bar as the program builds it, on a private X server: its window is a transient
// child of the island panel's window with the chat page in it, and a question typed into the bar
// through XTest and sent with Return reaches the chat coordinator.

#include "app/island_ask_bar.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <optional>

// Qt's `forever` keyword macro would rewrite the retention setting's `forever` case.
#undef forever

#include "app/sim_program_platform.h"
#include "app/view_loader.h"
#include "assistant/ask_bar.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "platform/linux/ask_panel_qt.h"
#include "platform/linux/island_panel_window_qt.h"
#include "platform/testing/gui_application.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include "platform/testing/x11_test_input.h"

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
        bar = makeIslandAskBar(simPlatform.ports(), {
                                                        .screenshots = screenCapture,
                                                        .settings = settings,
                                                        .chat = *chat,
                                                        .engine = engine,
                                                        .islandWindow = [this]() -> QWindow* {
                                                            return island ? &island->windowForTest()
                                                                          : nullptr;
                                                        },
                                                    });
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

}  // namespace
}  // namespace korvane::app
