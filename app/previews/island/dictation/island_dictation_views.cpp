#include "app/previews/island/dictation/island_dictation_views.h"

#include <chrono>
#include <optional>
#include <string>

#include "app/previews/island/island_view_pictures.h"
#include "core/time/iso8601.h"
#include "core/scheduling/manual_scheduler.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/island_model.h"
#include "island/strip/island_activity.h"
#include "island/strip/island_strip_content.h"
#include "island/views/shell/island_view_model.h"
#include "tools/system/microphone_service.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;
using Kind = DictationIndicator::Phase::Kind;

// The microphone of a picture: muted or not, once.
class PictureMicrophone final : public MicrophoneService {
public:
    void mute() override {}
    void unmute() override {}
    void startListening() override {}
    Subscription trackListeningApps() override { return {}; }
};

// The clock, indicator, microphone and level of one picture, living as long as its view model.
class DictationPicture : public QObject {
public:
    explicit DictationPicture(WallTime at) : clock(at), indicator(clock) {}

    ManualScheduler clock;
    DictationIndicator indicator;
    PictureMicrophone microphone;
    Observable<float> level{0.45f};
};

enum class Style { plain, cleanup, editing, editingLabel, reminder, translation, translationBare };

HUDStyle styleOf(Style style) {
    HUDStyle shown;
    switch (style) {
        case Style::plain:
            break;
        case Style::cleanup:
            shown.cleanup = true;
            break;
        case Style::editing:
            shown.editing = true;
            break;
        case Style::editingLabel:
            shown.editing = true;
            shown.label = "make it friendlier";
            break;
        case Style::reminder:
            shown.reminding = true;
            break;
        case Style::translation:
            shown.translating = true;
            shown.sourceLabel = "English";
            shown.label = "German";
            break;
        case Style::translationBare:
            shown.translating = true;
            break;
    }
    return shown;
}

struct DictationShown {
    const char* name;
    IslandPresentation presentation;
    IslandEdge edge;
    Kind phase;
    Style style;
    bool muted = false;
    // The open island on the Quick Controls page.
    bool quickControls = false;
};

// The island at the drawn ridud of a plain 1440 x 900 display (or in the pill at its bottom
// edge), following a dictation that has recorded for 12 seconds.
std::unique_ptr<QObject> dictationIsland(const DictationShown& shown) {
    auto picture = std::make_unique<DictationPicture>(*parseIso8601("2026-06-11T09:30:12Z"));
    const HUDStyle style = styleOf(shown.style);
    picture->microphone.isMuted.set(shown.muted);
    switch (shown.phase) {
        case Kind::recording:
            // The elapsed label counts on the wall clock, so the start is 12 seconds before now.
            picture->indicator.phase.set(
                DictationIndicator::Phase::recording(std::chrono::system_clock::now() - 12s));
            break;
        case Kind::processing:
            picture->indicator.phase.set(DictationIndicator::Phase::processing());
            break;
        case Kind::succeeded:
            picture->indicator.phase.set(DictationIndicator::Phase::succeeded());
            break;
        case Kind::idle:
            break;
    }
    picture->indicator.style.set(style);

    auto model = std::make_unique<IslandModel>(pictureIslandMetrics(shown.edge), picture->clock);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.dictation = &picture->indicator,
                                .microphone = &picture->microphone,
                                .dictationLevel = &picture->level});
    IslandActivity activity;
    activity.dictationPhase = shown.phase;
    activity.ridudCarries = true;
    activity.dictationNeedsRoom = dictationNeedsRoom(style);
    viewModel->setActivity(activity);
    if (shown.presentation == IslandPresentation::expanded)
        model->show(shown.quickControls ? IslandTab::quickControls : IslandTab::home);
    model->presentation.set(shown.presentation);
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandDictationViews(ViewRegistry& registry) {
    using P = IslandPresentation;
    using E = IslandEdge;
    const DictationShown shown[] = {
        {"IslandDictationStrip-recording", P::compact, E::top, Kind::recording, Style::plain},
        {"IslandDictationStrip-muted", P::compact, E::top, Kind::recording, Style::plain, true},
        {"IslandDictationStrip-editing", P::compact, E::top, Kind::recording, Style::editingLabel},
        {"IslandDictationStrip-reminder", P::compact, E::top, Kind::processing, Style::reminder},
        {"IslandDictationStrip-translation", P::compact, E::top, Kind::recording,
         Style::translation},
        {"IslandDictationStrip-processing-globe", P::compact, E::top, Kind::processing,
         Style::translationBare},
        {"IslandDictationStrip-processing-sparkles", P::compact, E::top, Kind::processing,
         Style::cleanup},
        {"IslandDictationStrip-done", P::compact, E::top, Kind::succeeded, Style::plain},
        {"IslandDictationPeek-recording", P::peek, E::top, Kind::recording, Style::cleanup},
        {"IslandDictationPeek-muted", P::peek, E::top, Kind::recording, Style::plain, true},
        {"IslandDictationPeek-bottom", P::peek, E::bottom, Kind::recording, Style::translation},
        {"IslandDictationPeek-editing", P::peek, E::top, Kind::processing, Style::editing},
        {"IslandDictationPeek-done", P::peek, E::top, Kind::succeeded, Style::plain},
        {"IslandDictateButton-idle", P::expanded, E::top, Kind::idle, Style::plain},
        {"IslandDictateButton-quickControls", P::expanded, E::top, Kind::idle, Style::plain, false,
         true},
        {"IslandDictateButton-recording", P::expanded, E::top, Kind::recording, Style::editing},
        {"IslandDictateButton-processing", P::expanded, E::top, Kind::processing, Style::plain},
        {"IslandDictateButton-done", P::expanded, E::top, Kind::succeeded, Style::cleanup},
    };
    for (const DictationShown& item : shown)
        addIslandRootPicture(
            registry, item.name, [item] { return dictationIsland(item); },
            std::chrono::milliseconds(400));
}

}  // namespace korvane::app
