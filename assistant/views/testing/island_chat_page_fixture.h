#pragma once

// The chat page's view-model fixture: the chat coordinator over the coordinator fixture, the ask
// bar over virtual time (its pasteboard, key monitors and screen captures the sims'), and the
// page's view model made on first use over them, with saved chats, lines and answers made for the
// tests and the page shown in a scene's window. Test code only; main thread.

#include <gtest/gtest.h>

#include <QSize>
#include <QTest>
#include <QVariant>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/ask_bar/ask_bar.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/ask_bar/island_chat_page_model.h"
#include "core/testing/event_deadline.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane::testing {

class IslandChatPageFixture : public AssistantCoordinatorFixture {
protected:
    IslandChatPageFixture() {
        ui::testing::testApplication();
        chat = make(AssistantCoordinatorKind::chat);
        bar = std::make_unique<AskBar>(AskBarEnvironment{
            .mainQueue = mainQueue,
            .pasteboard = pasteboard,
            .eventMonitors = monitors,
            .codec = codec,
            .screenshots = screenCapture,
            .chatEngineID =
                [] { return std::string("remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C"); },
            .ask =
                [this](std::string text, std::vector<AssistantScreenshot> pictures) {
                    return chat->ask(text, pictures);
                },
            .makePanel = {},
        });
    }

    IslandChatPageModel& page() {
        if (!page_)
            page_ = std::make_unique<IslandChatPageModel>(
                *bar, IslandChatPageSources{.chat = *chat,
                                            .settings = settings,
                                            .sessions = *sessions,
                                            .pasteboard = pasteboard,
                                            .timers = mainQueue,
                                            .reduceMotion = {}});
        return *page_;
    }

    AssistantSessionRecord savedChat(std::string title, WallTime startedAt,
                                     std::optional<std::string> summary = std::nullopt) {
        AssistantSessionRecord record;
        record.id = Uuid::random();
        record.mode = AssistantMode::chat;
        record.title = std::move(title);
        record.summary = std::move(summary);
        record.startedAt = startedAt;
        record.endedAt = startedAt + std::chrono::minutes(3);
        sessions->upsert(record);
        return record;
    }

    AssistantUtterance line(std::string text, int secondsAgo) {
        return AssistantUtterance::spoken(AssistantUtterance::Speaker::you, std::move(text),
                                          mainQueue.now() - std::chrono::seconds(secondsAgo));
    }
    AssistantAnswer answer(std::string text, int secondsAgo) {
        AssistantAnswer made;
        made.text = std::move(text);
        made.model = "gpt-4o";
        made.date = mainQueue.now() - std::chrono::seconds(secondsAgo);
        return made;
    }

    // The chat page drawn over page(), shown in `scene`'s window.
    void showChatView(QmlScene& scene) {
        ASSERT_EQ(
            scene.loadFile("qrc:/qt/qml/Korvane/Assistant/IslandChatView.qml", QSize(520, 560),
                           {{QStringLiteral("viewModel"), QVariant::fromValue(&page())},
                            {QStringLiteral("width"), 520},
                            {QStringLiteral("height"), 560}}),
            "");
        scene.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, kEventDeadlineMs));
    }

    platform::PasteboardSim pasteboard;
    platform::EventMonitorsSim monitors;
    std::unique_ptr<AssistantCoordinator> chat;
    std::unique_ptr<AskBar> bar;
    std::unique_ptr<IslandChatPageModel> page_;
};

}  // namespace korvane::testing
