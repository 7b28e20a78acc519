// A code block and a diagram card of an answer as drawn: each copy button puts what it shows on
// the clipboard and its label cross-fades from "Copy" to "Copied" with the check mark on the
// 0.15 s spring, widening on it, and back 1.5 s later on the 0.2 s spring.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "assistant/diagrams/mermaid_renderer.h"
#include "assistant/views/diagrams/assistant_diagram_view_model.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/mermaid_drawer_sim.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

// The copy buttons of an answer's code block and of its diagram card alike.
TEST(AssistantCodeBlockViewTest, CopyingCrossFadesTheLabelToCopiedAndBackOnItsSprings) {
    const struct {
        const char* block;
        const char* answer;
        // The text copied; none where the card copies its picture.
        const char* copies;
    } cases[] = {
        {"AssistantCodeBlockView", "Run it:\n```sh\nmake test\n```", "make test"},
        {"AssistantDiagramView", "Here:\n```mermaid\ngraph TD\n  A --> B\n```", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        ui::testing::testApplication();
        ManualScheduler mainQueue;
        platform::MermaidDrawerSim drawer{mainQueue};
        MermaidRenderer renderer{drawer, mainQueue};
        platform::PasteboardSim pasteboard;
        AssistantDiagrams diagrams{{renderer, pasteboard, mainQueue, {}}};
        korvane::testing::QmlScene scene;
        scene.engine.addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
        ASSERT_EQ(
            scene.loadFile(
                "qrc:/qt/qml/Korvane/Assistant/AssistantAnswerView.qml", {400, 300},
                {{"text", c.answer}, {"diagrams", QVariant::fromValue(&diagrams)}, {"width", 400}}),
            "");
        scene.window.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
        korvane::testing::SteppedAnimationClock clock;

        QQuickItem* block = korvane::testing::shownItem(scene.root.get(), c.block);
        QQuickItem* label =
            block ? korvane::testing::shownItem(block, "AssistantCopiedLook") : nullptr;
        QQuickItem* copy = label;
        while (copy && !korvane::testing::isOfType(copy, "IslandButton"))
            copy = copy->parentItem();
        QObject* copied =
            label ? label->findChild<QObject*>(QStringLiteral("copiedLook")) : nullptr;
        const auto seen = [&](QObject* item, const char* property,
                              const std::function<void()>& change, const QVariant& motion) {
            return korvane::testing::observedMotion(clock, item, property, change, motion);
        };
        const double copyWidth = valueOf(label, "implicitWidth").toDouble();
        const std::int64_t copiesBefore = pasteboard.changeCount();

        korvane::testing::expectItemValues({
            {"the copy button's label reads Copy",
             [&] { return copied ? valueOf(copied, "opacity") : QVariant(); }, 0},
            {"a press cross-fades it to Copied on the 0.15 s spring",
             [&] {
                 return seen(
                     copied, "opacity", [&] { korvane::testing::clickCentre(scene.window, copy); },
                     springMotion(0.15));
             },
             springMotion(0.15)},
            {"what it shows is on the clipboard",
             [&] {
                 return pasteboard.changeCount() > copiesBefore &&
                        (!c.copies || pasteboard.text().value_or("") == c.copies);
             },
             true},
            {"the label has widened to Copied",
             [&] { return valueOf(label, "implicitWidth").toDouble() > copyWidth; }, true},
            {"1.5 s later it fades back on the 0.2 s spring",
             [&] {
                 return seen(
                     copied, "opacity", [&] { mainQueue.advanceBy(1500ms); }, springMotion(0.2));
             },
             springMotion(0.2)},
            {"and the label narrows back to Copy", [&] { return valueOf(label, "implicitWidth"); },
             copyWidth},
        });
    }
}

}  // namespace
}  // namespace korvane
