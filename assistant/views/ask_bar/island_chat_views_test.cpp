// The island's chat page as drawn, read from the shown page: the header's New Chat and Chat
// History are the island's round buttons 26 across, the step buttons' place opens on the chat's
// 0.18 s spring once the chat outgrows its view, a new question glides to the bottom on the
// 0.3 s spring (to where the bottom stands at each frame, its rows laid out meanwhile), an answer's
// copy button cross-fades to its check mark on the 0.15 s spring and back on the 0.2 s one, the
// jump-to-latest button is a grey circle lifted by its shadow, a missing picture's remove button is
// the island's white cross on a dark disc, and a chat's time in the history stands on its title's
// first baseline.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QQuickItem>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assistant/views/testing/island_chat_page_fixture.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using korvane::testing::isOfType;
using korvane::testing::placeIn;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

class IslandChatViewsTest : public testing::IslandChatPageFixture {};

// The program's symbols for `scene`'s engine.
void drawSymbols(korvane::testing::QmlScene& scene) {
    scene.engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
}

// The first item under `root`, shown or not, of `type`.
QQuickItem* firstOf(QQuickItem* root, const char* type) {
    const std::vector<QQuickItem*> found = korvane::testing::itemsShownOrNot(root, type);
    return found.empty() ? nullptr : found.front();
}

TEST_F(IslandChatViewsTest, TheHeaderTheConversationAndItsButtonsLookAndMoveAsTheyShould) {
    AssistantUtterance missing = line("", 70);
    missing.isScreenshotPlaceholder = true;
    chat->utterances.set({line("What ships first?", 60), missing});
    chat->answers.set({answer("The **migration**.", 50)});
    korvane::testing::QmlScene scene;
    drawSymbols(scene);
    ASSERT_NO_FATAL_FAILURE(showChatView(scene));
    korvane::testing::SteppedAnimationClock clock;
    // The page's own motions as it opens end first.
    QCoreApplication::processEvents();
    clock.run(5000);

    QQuickItem* root = scene.root.get();
    auto* newChat = root->findChild<QQuickItem*>(QStringLiteral("newChat"));
    auto* history = root->findChild<QQuickItem*>(QStringLiteral("chatHistory"));
    auto* stepsPlace = root->findChild<QQuickItem*>(QStringLiteral("stepButtonsPlace"));
    auto* list = root->findChild<QQuickItem*>(QStringLiteral("islandChatConversationList"));
    auto* shadow = root->findChild<QQuickItem*>(QStringLiteral("latestShadow"));
    QQuickItem* face = shadow ? shadow->parentItem() : nullptr;
    QQuickItem* answerRow = firstOf(root, "IslandChatAnswerRow");
    QQuickItem* copy = answerRow ? firstOf(answerRow, "IslandButton") : nullptr;
    QObject* copiedLook =
        answerRow ? answerRow->findChild<QObject*>(QStringLiteral("copiedLook")) : nullptr;
    QQuickItem* missingPicture = firstOf(root, "IslandChatMissingPicture");
    const auto seen = [&](QObject* item, const char* property, const std::function<void()>& change,
                          const QVariant& motion) {
        return korvane::testing::observedMotion(clock, item, property, change, motion);
    };
    // The header lays the place out as it is drawn.
    const auto placeWidth = [&]() -> std::optional<double> {
        if (!stepsPlace)
            return std::nullopt;
        stepsPlace->parentItem()->ensurePolished();
        return stepsPlace->width();
    };
    const auto shadowColour = [&] { return valueOf(shadow, "color").value<QColor>(); };
    std::vector<AssistantAnswer> longAnswers;
    for (int i = 0; i < 6; ++i)
        longAnswers.push_back(answer(std::string(600, 'a') + " " + std::to_string(i), 40 - i));

    korvane::testing::expectItemValues({
        {"New Chat is the island's round button",
         [&] { return newChat && isOfType(newChat, "IslandRoundButton"); }, true},
        {"26 across", [&] { return valueOf(newChat, "width"); }, 26},
        {"Chat History is one too",
         [&] { return history && isOfType(history, "IslandRoundButton"); }, true},
        {"26 across as well", [&] { return valueOf(history, "width"); }, 26},
        {"an answer's copy button cross-fades to its check mark on the 0.15 s spring",
         [&] {
             return seen(
                 copiedLook, "opacity", [&] { korvane::testing::clickCentre(scene.window, copy); },
                 springMotion(0.15));
         },
         springMotion(0.15)},
        {"and back 1.5 s later on the 0.2 s spring",
         [&] {
             return seen(
                 copiedLook, "opacity", [&] { mainQueue.advanceBy(1500ms); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"the step buttons' place opens on the chat's spring as the chat outgrows its view",
         [&] {
             return korvane::testing::observedMotion(
                 clock, placeWidth, [&] { chat->answers.set(longAnswers); }, springMotion(0.18));
         },
         springMotion(0.18)},
        // The glide heads for the bottom as it stands at each frame, the rows laying themselves
        // out as it goes: its way there follows the spring.
        {"a new question glides to the bottom on the 0.3 s spring",
         [&] {
             // The reader has scrolled up to the top.
             list->setProperty("contentY", 0);
             korvane::testing::letMotionsEnd(clock);
             std::vector<AssistantUtterance> lines = chat->utterances.get();
             lines.push_back(line("And then?", 0));
             return seen(
                 list, "glided", [&] { chat->utterances.set(lines); }, springMotion(0.3));
         },
         springMotion(0.3)},
        {"and ends at the bottom",
         [&] {
             return valueOf(list, "contentY").toDouble() -
                    (valueOf(list, "contentHeight").toDouble() -
                     valueOf(list, "height").toDouble());
         },
         0},
        {"the jump-to-latest button is a grey of white 0.2",
         [&] { return valueOf(face, "color").value<QColor>().name(); }, QStringLiteral("#333333")},
        {"it casts a shadow of black", [&] { return shadowColour().name(); },
         QStringLiteral("#000000")},
        {"at 45 %", [&] { return std::round(shadowColour().alphaF() * 100); }, 45},
        {"blurred by 8", [&] { return valueOf(shadow, "radius"); }, 8},
        {"3 points below the circle",
         [&] { return placeIn(shadow, face).top() + valueOf(shadow, "margin").toDouble(); }, 3},
        {"a missing picture's remove button is the island's white cross on a dark disc",
         [&] { return missingPicture && firstOf(missingPicture, "IslandRemoveButton") != nullptr; },
         true},
    });
}

TEST_F(IslandChatViewsTest, AChatsTimeInTheHistoryStandsOnItsTitlesBaseline) {
    savedChat("Launch plan", mainQueue.now());
    korvane::testing::QmlScene scene;
    drawSymbols(scene);
    ASSERT_NO_FATAL_FAILURE(showChatView(scene));
    korvane::testing::SteppedAnimationClock clock;
    page().toggleHistory();
    korvane::testing::letMotionsEnd(clock);
    const auto named = [&](const char* name) -> QQuickItem* {
        const std::vector<QQuickItem*> found = korvane::testing::shownItems(
            scene.root.get(), "QQuickText",
            [&](QQuickItem* item) { return item->objectName() == QLatin1String(name); });
        return found.empty() ? nullptr : found.front();
    };
    QQuickItem* title = named("chatHistoryTitle");
    QQuickItem* time = named("chatHistoryTime");
    const auto baseline = [](QQuickItem* text) {
        return text ? QVariant(text->mapToScene({0, text->baselineOffset()}).y()) : QVariant();
    };
    korvane::testing::expectItemValues({
        {"the time's baseline is the title's",
         [&] {
             return title && time ? QVariant(baseline(time).toDouble() - baseline(title).toDouble())
                                  : QVariant();
         },
         0},
    });
}

}  // namespace
}  // namespace korvane
