// The assistant panel's transcript pane while speech comes in: heap allocations (through operator
// new) per change of a live text, with 500, 5,000 and 50,000 finished lines in the transcript.
// The change goes through the coordinator's live-text path into the pane's view model, alone
// ("model") and with the pane's QML loaded over it ("pane"). The goal is a count that does not
// grow with the transcript: the live line is a property of its own, and the rows are neither
// rebuilt nor copied. Qt's own buffers (QString, QVariant) are allocated with malloc and not seen
// by the counter; the figure is what the project's C++ adds per change.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <string>
#include <vector>

#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "assistant/views/transcript/assistant_transcript_pane_model.h"
#include "bench/testing/allocation_counter.h"
#include "bench/testing/coordinator_bench_world.h"
#include "ui/pictures/symbol_image_provider.h"

Q_IMPORT_QML_PLUGIN(Korvane_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

// A panel coordinator over sims, capturing in live answers, with `lines` finished lines.
struct TranscriptWorld : CoordinatorBenchWorld {
    explicit TranscriptWorld(std::size_t lines)
        : CoordinatorBenchWorld(AssistantCoordinatorKind::panel) {
        std::vector<AssistantUtterance> said;
        said.reserve(lines);
        for (std::size_t i = 0; i < lines; ++i)
            said.push_back(AssistantUtterance::spoken(
                i % 2 == 0 ? AssistantUtterance::Speaker::them : AssistantUtterance::Speaker::you,
                "Line " + std::to_string(i) + " of a long meeting about the quarterly numbers.",
                mainQueue.now()));
        coordinator.utterances.set(std::move(said));
        coordinator.captureModes.set({AssistantMode::liveAnswers});
        coordinator.refreshCaptureIndexes();
    }

    AssistantPanelInputs inputs{.coordinator = coordinator,
                                .settings = settings,
                                .onClose = [] {},
                                .displayID = [] { return std::optional<std::uint32_t>(); }};
    AssistantPanelViewState state;
};

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "assistant_transcript_live_text_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = [] {
        // The pane is measured without a display, as the views' tests load it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

void liveTextChange(benchmark::State& state, bool withPane) {
    application();
    TranscriptWorld world(static_cast<std::size_t>(state.range(0)));
    AssistantTranscriptPaneModel model(world.inputs, world.state);

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> pane;
    if (withPane) {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
        QQmlComponent component(
            &engine,
            QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/AssistantTranscriptPane.qml")));
        pane.reset(component.createWithInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(&model)},
             {QStringLiteral("width"), 300},
             {QStringLiteral("height"), 600}}));
        if (!pane) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            return;
        }
        qobject_cast<QQuickItem*>(pane.get())->setParentItem(window.contentItem());
        QCoreApplication::processEvents();
    }

    // Words arriving one by one, as a transcriber reports them; the same lengths every round.
    const std::vector<std::string> words = {"So",
                                            "So the",
                                            "So the plan",
                                            "So the plan is",
                                            "So the plan is to",
                                            "So the plan is to move"};
    std::size_t next = 0;
    long allocations = 0;
    long changes = 0;
    for (auto _ : state) {
        const long before = bench::heapAllocations();
        const auto speaker =
            next % 2 == 0 ? AssistantUtterance::Speaker::them : AssistantUtterance::Speaker::you;
        world.coordinator.setVolatileText(words[next % words.size()], speaker);
        ++next;
        if (withPane)
            QCoreApplication::processEvents();
        allocations += bench::heapAllocations() - before;
        ++changes;
    }
    state.counters["allocations_per_change"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(changes));
    state.counters["lines"] = static_cast<double>(state.range(0));
}

void modelOnly(benchmark::State& state) {
    liveTextChange(state, false);
}
void withPane(benchmark::State& state) {
    liveTextChange(state, true);
}

BENCHMARK(modelOnly)->Arg(500)->Arg(5'000)->Arg(50'000)->Iterations(2'000);
BENCHMARK(withPane)->Arg(500)->Arg(5'000)->Arg(50'000)->Iterations(2'000);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
