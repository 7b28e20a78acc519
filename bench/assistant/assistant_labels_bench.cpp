// Session labels:
//  - the label key per label, on ASCII, accented and emoji text;
//  - the label picker's derivation (every row with its state, count and colour) with 100 series
//    over 1,000 saved sessions, for one session and for all 1,000 selected;
//  - the label filter row's layout of 10, 100 and 1,000 chips measured in Noto Sans, collapsed and
//    expanded (the time per chip should stay flat: the layout is linear).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>
#include <vector>

#include "assistant/labels/assistant_label_filter_row.h"
#include "assistant/labels/assistant_label_picker.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"
#include "settings/assistant/assistant_label.h"
#include "settings/testing/settings_fixture.h"
#include "ui/text/font_text_measurer.h"

namespace korvane {
namespace {

std::vector<std::string> labels(const char* kind) {
    const std::string text = kind;
    std::vector<std::string> result;
    for (int i = 0; i < 64; ++i) {
        if (text == "ascii")
            result.push_back("  Customer   interview " + std::to_string(i));
        else if (text == "accented")
            result.push_back("  R\u00E9trospective   \u00E9quipe Caf\u00E9 " + std::to_string(i));
        else
            result.push_back("\U0001F680 Launch \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                             "\U0001F1E9\U0001F1EA " + std::to_string(i));
    }
    return result;
}

void labelKey(benchmark::State& state, const char* kind) {
    const std::vector<std::string> texts = labels(kind);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(assistantLabelKey(texts[i++ % texts.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(labelKey, ascii, "ascii");
BENCHMARK_CAPTURE(labelKey, accented, "accented");
BENCHMARK_CAPTURE(labelKey, emoji, "emoji");

// 1,000 meeting sessions, each filed under up to three of 100 series.
struct PickerWorld {
    PickerWorld() : settings(harness.load()) {
        AssistantSessionStoreEnvironment environment;
        environment.archiveQueue = &archiveQueue;
        store = std::make_unique<AssistantSessionStore>(folder.path(), mainQueue, environment);
        for (std::size_t i = 0; i < 1000; ++i) {
            AssistantSessionRecord record;
            record.id = Uuid::random();
            record.mode = AssistantMode::meetingNotes;
            record.title = "Session " + std::to_string(i);
            std::vector<std::string> filed;
            for (std::size_t k = 0; k < i % 4; ++k)
                filed.push_back("Series " + std::to_string((i * 7 + k * 31) % 100));
            if (!filed.empty())
                record.labels = filed;
            store->upsert(record);
            ids.push_back(record.id);
        }
    }

    AssistantLabelPicker picker(AssistantLabelTarget target) {
        return AssistantLabelPicker(
            {mode, activeSessionID, sessionLabels, [](std::string_view) {}, [] {}}, *store,
            settings, std::move(target));
    }

    testing::SettingsHarness harness;
    AppSettings& settings;
    ManualScheduler mainQueue;
    SerialQueue archiveQueue{"bench.labels.archive"};
    testing::TempFolder folder;
    std::unique_ptr<AssistantSessionStore> store;
    std::vector<Uuid> ids;
    Observable<AssistantMode> mode{AssistantMode::meetingNotes};
    Observable<std::optional<Uuid>> activeSessionID;
    Observable<std::vector<std::string>> sessionLabels;
};

PickerWorld& world() {
    static auto* made = new PickerWorld;
    return *made;
}

void pickerDerivation(benchmark::State& state, bool everySession) {
    PickerWorld& shared = world();
    const AssistantLabelPicker picker =
        shared.picker(everySession ? AssistantLabelTarget::sessions(shared.ids)
                                   : AssistantLabelTarget::session(shared.ids[7]));
    std::size_t rows = 0;
    for (auto _ : state) {
        const AssistantLabelPicker::View view = picker.view();
        rows = view.rows.size();
        benchmark::DoNotOptimize(view);
    }
    state.counters["series"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(pickerDerivation, oneSession, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pickerDerivation, thousandSelected, true)->Unit(benchmark::kMicrosecond);

void filterRowLayout(benchmark::State& state, bool expanded) {
    static const FontTextMeasurer measurer = FontTextMeasurer::systemFont(10, 600);
    std::vector<AssistantLabelUsage> vocabulary;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        vocabulary.push_back({"Series " + std::to_string(i * 37), i * 13});
    const auto chips =
        AssistantLabelFilterRow::chips(AssistantLabelFilter::all(), vocabulary, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            AssistantLabelFilterRow::layout(chips, expanded, 320, measurer, "en_US"));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(filterRowLayout, collapsed, false)
    ->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(filterRowLayout, expanded, true)
    ->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
