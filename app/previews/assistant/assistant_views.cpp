#include "app/previews/assistant/assistant_views.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <chrono>

#include "app/previews/assistant/assistant_preview_world.h"
#include "app/view_registry/preview_links.h"
#include "app/view_registry/preview_picture.h"
#include "assistant/coordinator/answering/generation_request.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/diagrams/mermaid_renderer.h"
#include "assistant/labels/assistant_label_picker.h"
#include "assistant/sessions/assistant_screenshot_store.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "assistant/views/diagrams/assistant_diagram_view_model.h"
#include "assistant/views/labels/assistant_label_filter_row_model.h"
#include "assistant/views/labels/assistant_label_picker_model.h"
#include "assistant/views/panel/assistant_panel_view_model.h"
#include "assistant/views/panel/header/assistant_panel_header_model.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "assistant/views/transcript/assistant_transcript_pane_model.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/logger.h"
#include "core/scheduling/serial_queue.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/audio/audio_input_engine.h"
#include "platform/audio/audio_system.h"
#include "platform/files/defaults_store.h"
#include "platform/linux/qt_scheduler.h"
#include "platform/linux/web/mermaid_drawer_module.h"
#include "platform/platform_ports.h"
#include "platform/sim/media/mermaid_drawer_sim.h"
#include "settings/app_settings.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane::app {
namespace {

QUrl assistantView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/") + QLatin1String(file));
}

void addAssistantView(ViewRegistry& registry, ViewEntry entry) {
    if (auto added = registry.add(std::move(entry)); !added)
        Logger("app", "views").error("{}", added.error().message);
}

enum class PanelPreview { full, compact, labelPicker };

std::unique_ptr<QObject> panelPreview(const platform::PlatformPorts& ports, PanelPreview kind) {
    auto* world = new PanelPreviewWorld(ports);
    AppSettings& settings = world->settings;
    settings.assistantSidebarVisible.set(kind != PanelPreview::compact);
    settings.assistantCompactMode.set(kind == PanelPreview::compact);
    auto model = std::make_unique<AssistantPanelViewModel>(
        AssistantPanelInputs{.coordinator = world->coordinator(),
                             .settings = settings,
                             .onClose = (new PreviewLinks(world))->link(),
                             .displayID = [] { return std::nullopt; },
                             .now = [&clock = ports.mainQueue.clock()] { return clock.now(); }},
        world->store(),
        [](const std::string& code, auto done) { done({TranslationLanguage{code}}); },
        AssistantPanelHeaderEnvironment{&ports.pasteboard, &ports.mainQueue});
    world->setParent(model.get());
    world->coordinator().mode.set(AssistantMode::meetingNotes);
    if (kind == PanelPreview::labelPicker)
        model->state().labelPickerTarget.set(AssistantLabelTarget::session(world->ids()[1]));
    return model;
}

std::unique_ptr<QObject> pickerPreview(const platform::PlatformPorts& ports, bool atCap) {
    auto* world = new LabelPreviewWorld(ports);
    AppSettings& settings = world->settings;
    AssistantLabelPicker picker =
        world->picker(atCap ? AssistantLabelTarget::session(world->ids()[0])
                            : AssistantLabelTarget::session(world->ids()[3]));
    auto model = std::make_unique<AssistantLabelPickerModel>(
        std::move(picker), settings, world->store(), world->sessionLabels());
    world->setParent(model.get());
    if (!atCap) {
        model->setQuery(QStringLiteral("Release planning"));
        model->setSwatchSelection(6);
    }
    return model;
}

std::unique_ptr<QObject> filterRowPreview(const platform::PlatformPorts& ports, bool expanded) {
    auto* world = new LabelPreviewWorld(ports);
    auto model = std::make_unique<AssistantLabelFilterRowModel>(world->settings);
    world->setParent(model.get());
    std::vector<AssistantLabelUsage> vocabulary;
    const char* names[] = {"Customer interviews", "Acme",          "Q3 planning",
                           "Candidate screens",   "Bug bash",      "Town hall",
                           "Design review",       "1:1 Maria",     "Daily standup",
                           "Refinement",          "Retrospective", "Release planning"};
    std::int64_t count = 1234;
    for (const char* name : names) {
        vocabulary.push_back({name, count});
        count = count / 3 + 1;
    }
    model->setVocabulary(std::move(vocabulary));
    model->setUnlabeledCount(5);
    model->setMode(AssistantMode::meetingNotes);
    model->setSeedWidth(228);
    model->setFilter(AssistantLabelFilter::named("Acme"));
    if (expanded)
        model->toggleExpanded();
    return model;
}

// What the transcript pane's pictures show.
enum class TranscriptPreview { conversation, listening, empty };

std::unique_ptr<QObject> transcriptPreview(const platform::PlatformPorts& ports,
                                           TranscriptPreview kind) {
    auto* world = new PanelPreviewWorld(ports);
    AssistantCoordinator& coordinator = world->coordinator();
    const WallTime now = ports.mainQueue.clock().now();
    using Speaker = AssistantUtterance::Speaker;
    std::vector<AssistantUtterance> lines;
    if (kind != TranscriptPreview::empty) {
        lines.push_back(AssistantUtterance::spoken(
            Speaker::them,
            "Thanks for joining. Could you walk me through how you would migrate "
            "the billing service without downtime?",
            now));
        lines.push_back(AssistantUtterance::spoken(
            Speaker::you, "Sure. I'd start with a read replica and move traffic over in stages.",
            now));
        lines.push_back(AssistantUtterance::spoken(Speaker::them, "Okay.", now));
        lines.push_back(
            AssistantUtterance::spoken(Speaker::them, "And the data that changes meanwhile?", now));
    }
    if (kind == TranscriptPreview::conversation) {
        lines.push_back(AssistantUtterance::picture(
            {.id = Uuid::random(),
             .thumbnail = previewPicture(QColor(0x1e, 0x3c, 0x72), QColor(0x38, 0xef, 0x7d)),
             .source = AssistantScreenshot::Source::screen},
            now));
        AssistantUtterance missing = AssistantUtterance::spoken(Speaker::you, "", now);
        missing.isScreenshotPlaceholder = true;
        lines.push_back(missing);
        coordinator.statusMessage.set(
            "The on-device model can't see screenshots. Pick a vision-capable remote model for "
            "the assistant in Settings.");
    }
    coordinator.utterances.set(std::move(lines));
    if (kind == TranscriptPreview::listening) {
        coordinator.captureModes.set({AssistantMode::liveAnswers});
        // The elapsed indicator counts on the wall clock, whatever the preview's queue says.
        coordinator.captureStartedAt.set(
            {{AssistantMode::liveAnswers,
              std::chrono::system_clock::now() - std::chrono::seconds(754)}});
        coordinator.refreshCaptureIndexes();
        coordinator.themVolatile.set("We could replay the change log once the");
        coordinator.youVolatile.set("Right, with a cut-over");
    }
    auto model = std::make_unique<AssistantTranscriptPaneModel>(world->inputs, world->state);
    world->setParent(model.get());
    return model;
}

// Diagrams drawn for real, in the program's WebEngine page, once per process; kept until exit
// like the program's own renderer.
MermaidRenderer& realDiagrams() {
    struct Drawing {
        platform::QtMainScheduler mainQueue;
        platform::MermaidDrawerModule drawer{mainQueue};
        MermaidRenderer renderer{drawer, mainQueue};
    };
    static Drawing* const drawing = new Drawing();
    return drawing->renderer;
}

// Draws `request` before the view is shown, so that its picture is the first thing it shows.
void drawBeforehand(MermaidRenderer& renderer, const MermaidRequest& request) {
    bool done = false;
    renderer.outcome(request, [&done](const MermaidOutcome&) { done = true; });
    const QDeadlineTimer deadline(60'000);
    while (!done && !deadline.hasExpired())
        QEventLoop().processEvents(QEventLoop::AllEvents, 20);
}

// A renderer whose drawings never finish, for the placeholder.
class PendingDiagrams : public QObject {
public:
    explicit PendingDiagrams(Executor& mainQueue) : drawer(mainQueue), renderer(drawer, mainQueue) {
        drawer.holding = true;
    }
    platform::MermaidDrawerSim drawer;
    MermaidRenderer renderer;
};

constexpr const char* kPreviewFlowchart =
    "flowchart LR\n"
    "  Q[Question] --> K{In the notes?}\n"
    "  K -->|yes| A[Answer with the quote]\n"
    "  K -->|no| S[Search the web]\n"
    "  S --> A";
constexpr const char* kPreviewBroken =
    "flowchart LR\n  Q[Question] --> K{In the notes?\n  K -->|yes|";

// Opening a diagram in its viewer follows `links`.
AssistantDiagramCardEnvironment diagramEnvironment(MermaidRenderer& renderer,
                                                   const platform::PlatformPorts& ports,
                                                   PreviewLinks& links) {
    return {renderer, ports.pasteboard, ports.continuousTimers,
            links.link<const MermaidRequest&, const MermaidPicture&>()};
}

// Longer than the fades of views that appear gradually (an opened card over 150 ms, a spinning
// mark over 250 ms): their pictures are taken after it.
constexpr std::chrono::milliseconds kFadedIn{400};

template <typename Arrange>
void addDiagramCard(ViewRegistry& registry, std::string name, const char* source, bool pending,
                    Arrange arrange) {
    addAssistantView(registry,
                     {std::move(name),
                      assistantView("AssistantDiagramViewPreview.qml"),
                      [source, pending,
                       arrange](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                          PendingDiagrams* held =
                              pending ? new PendingDiagrams(ports.mainQueue) : nullptr;
                          MermaidRenderer& renderer = held ? held->renderer : realDiagrams();
                          if (!held)
                              drawBeforehand(renderer, {source, MermaidAppearance::dark, 13, 0});
                          auto links = std::make_unique<PreviewLinks>();
                          auto model = std::make_unique<AssistantDiagramViewModel>(
                              diagramEnvironment(renderer, ports, *links), source, 13);
                          links.release()->setParent(model.get());
                          if (held)
                              held->setParent(model.get());
                          arrange(*model);
                          return model;
                      },
                      {},
                      pending ? kFadedIn : std::chrono::milliseconds{},
                      false,
                      !pending});
}

// What the answers pane's pictures show.
enum class AnswersPreview { threads, thinking, placeholder, followUp };

std::unique_ptr<QObject> answersPreview(const platform::PlatformPorts& ports, AnswersPreview kind) {
    auto* world = new PanelPreviewWorld(ports);
    AssistantCoordinator& coordinator = world->coordinator();
    auto model = std::make_unique<AssistantPanelViewModel>(
        world->inputs, world->store(),
        [](const std::string& code, auto done) { done({TranslationLanguage{code}}); });
    world->setParent(model.get());
    const auto answer = [](std::string text, std::string model, std::optional<Uuid> thread) {
        AssistantAnswer made;
        made.text = std::move(text);
        made.model = std::move(model);
        made.threadID = thread;
        return made;
    };
    if (kind == AnswersPreview::placeholder) {
        world->settings.assistantAutoAnswer.set(true);
        return model;
    }
    std::vector<AssistantAnswer> answers;
    answers.push_back(answer("Start with a read replica, then move reads over service by service.",
                             "", std::nullopt));
    AssistantAnswer budget = answer(
        "The budget for the migration is about 40 engineer-days:\n\n"
        "- two weeks for the replica and the dual writes,\n"
        "- one week to move the reads,\n"
        "- the rest for the cut-over rehearsal and the rollback plan.",
        "", std::nullopt);
    budget.question = "What would the migration cost us in engineering time?";
    answers.push_back(budget);
    AssistantAnswer shorter =
        answer("About 40 engineer-days: replica, reads, then the cut-over.", "", budget.id);
    shorter.origin = AssistantRefinement::shorter;
    answers.push_back(shorter);
    AssistantAnswer followUp = answer(
        "Yes: the cut-over rehearsal can run in a staging copy first, so the real switch is a "
        "ten-minute window with the old primary kept warm for a rollback.",
        "Claude Sonnet 4.5 on the company's proxy server", budget.id);
    followUp.origin = AssistantAnswer::FollowUp{
        "Can we rehearse the cut-over without touching "
        "production?"};
    answers.push_back(followUp);
    answers.push_back(
        answer("Keep the old primary read-only for a week after the switch.", "", std::nullopt));
    AssistantConversation shown = coordinator.currentConversation();
    shown.utterances.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                                          "And what would that cost us?",
                                                          ports.mainQueue.clock().now()));
    shown.answers = std::move(answers);
    coordinator.showConversation(shown);
    model->state().browsedThreadIndex.set(1);
    if (kind == AnswersPreview::thinking) {
        // A follow-up in the shown thread that never ends, with what it has streamed so far.
        const AssistantMode mode = coordinator.mode.get();
        GenerationRequest request;
        request.mode = mode;
        request.token = coordinator.currentConversation().token;
        request.threadID = budget.id;
        request.producer = [](GenerationContext, GenerationFinish) {};
        coordinator.startGeneration(std::move(request));
        coordinator.liveProgress.set(
            {{mode, AssistantLiveProgress{.activity = "Reading the transcript",
                                          .text = "For the staging rehearsal you would need",
                                          .retry = std::nullopt}}});
    }
    if (kind == AnswersPreview::followUp)
        model->state().followUpText.set("And if the backfill takes longer than a night?");
    return model;
}

// The card's height follows its sections once they are laid out, after the picture's size is
// taken: the pictures get sizes that hold the card.
constexpr QSize kPickerAtCapSize{298, 330};
// The answer's diagram card takes its height once its picture is fitted, after the picture's
// size is taken.
constexpr QSize kAnswerWithDiagramSize{460, 600};
constexpr QSize kPickerCreateSize{298, 220};
constexpr QSize kPanelFullSize{1038, 560};
constexpr QSize kPanelCompactSize{460, 320};

// Remote engines, templates, languages and a conversation with two answers; the panel at
// `panelWidth`.
void fill(AssistantPanelViewModel& panel, const platform::PlatformPorts& ports, double panelWidth) {
    AppSettings& settings = panel.inputs().settings;
    const auto remote = [](std::string name, std::optional<std::int64_t> window) {
        RemoteModel model;
        model.id = Uuid::random();
        model.name = std::move(name);
        model.contextWindow = window;
        return model;
    };
    const RemoteModel sonnet = remote("Claude Sonnet 4.5", 200000);
    const RemoteModel llama = remote("Llama 3.3 70B on the team server", 131072);
    const RemoteModel gemini = remote("Gemini 2.5 Pro", 2'000'000);
    const RemoteModel lab = remote("Lab model", std::nullopt);
    settings.remoteModels.set({sonnet, llama, gemini, lab});
    settings.assistantEngineID.set(PolishEngineChoice::remote(sonnet.id).id());
    settings.assistantLanguage.set("en");
    settings.assistantAutoAnswer.set(true);
    settings.assistantAnswerTextSize.set(15);
    AssistantTemplate screening;
    screening.id = Uuid::random();
    screening.name = "Candidate screen";
    screening.scenario = AssistantScenario::interview;
    screening.role = "Hiring manager for the platform team";
    AssistantTemplate standup;
    standup.id = Uuid::random();
    standup.name = "Daily standup";
    standup.scenario = AssistantScenario::meeting;
    settings.assistantTemplates.set({screening, standup});
    settings.assistantTemplateID.set(screening.id.toString());

    AssistantCoordinator& coordinator = panel.inputs().coordinator;
    AssistantSessionSetup setup = coordinator.sessionSetup.get();
    setup.scenario = AssistantScenario::interview;
    setup.role = "Hiring manager for the platform team";
    setup.context = "Second round; the candidate built the billing service at their last job.";
    coordinator.sessionSetup.set(setup);
    AssistantConversation conversation = coordinator.currentConversation();
    const WallTime now = ports.mainQueue.clock().now();
    conversation.utterances = {
        AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                   "How would you shard the invoices table?", now),
        AssistantUtterance::spoken(AssistantUtterance::Speaker::you,
                                   "By customer, mostly, but let me think about hot tenants.",
                                   now + std::chrono::seconds(20)),
    };
    AssistantAnswer answer;
    answer.text = "Shard by customer id with a directory for the largest tenants.";
    conversation.answers = {answer};
    coordinator.showConversation(std::move(conversation));

    panel.state().languages.set({{"en"}, {"de"}, {"fr"}, {"es"}, {"it"}, {"ja"}, {"nl"}, {"pl"}});
    panel.state().panelWidth.set(panelWidth);
}

template <typename Arrange>
ViewEntry headerView(std::string name, const char* file, QSize size, Arrange arrange,
                     std::chrono::milliseconds settle = {}) {
    return {std::move(name), assistantView(file),
            [size, arrange](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                auto* world = new PanelPreviewWorld(ports);
                auto model = std::make_unique<AssistantPanelViewModel>(
                    AssistantPanelInputs{world->coordinator(), world->settings,
                                         (new PreviewLinks(world))->link(),
                                         [] { return std::nullopt; }},
                    world->store(), [](const std::string&, auto) {},
                    AssistantPanelHeaderEnvironment{&ports.pasteboard, &ports.mainQueue});
                world->setParent(model.get());
                fill(*model, ports, size.width());
                arrange(*model);
                return model;
            },
            size, settle};
}

// The header over the panel's backdrop, tall enough for an open card below it.
constexpr int kHeaderHeight = 52;
constexpr int kTwoRowHeight = 88;
constexpr QSize kCardPanel{780, 560};

}  // namespace

void registerAssistantViews(ViewRegistry& registry) {
    addAssistantView(
        registry,
        {"AssistantAnswerView",
         assistantView("AssistantAnswerViewPreview.qml"),
         [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             drawBeforehand(realDiagrams(), {kPreviewFlowchart, MermaidAppearance::dark, 13, 0});
             auto links = std::make_unique<PreviewLinks>();
             auto diagrams = std::make_unique<AssistantDiagrams>(
                 diagramEnvironment(realDiagrams(), ports, *links));
             links.release()->setParent(diagrams.get());
             return diagrams;
         },
         kAnswerWithDiagramSize,
         {},
         false,
         true});
    addDiagramCard(registry, "AssistantDiagramView", kPreviewFlowchart, false,
                   [](AssistantDiagramViewModel&) {});
    addDiagramCard(registry, "AssistantDiagramViewPlaceholder", kPreviewFlowchart, true,
                   [](AssistantDiagramViewModel&) {});
    addDiagramCard(registry, "AssistantDiagramViewCode", kPreviewFlowchart, false,
                   [](AssistantDiagramViewModel& model) { model.setHighlightTerm("notes"); });
    addDiagramCard(registry, "AssistantDiagramViewFailure", kPreviewBroken, false,
                   [](AssistantDiagramViewModel&) {});
    const std::pair<const char*, AnswersPreview> answerPanes[] = {
        {"AssistantAnswersPane", AnswersPreview::threads},
        {"AssistantAnswersPaneThinking", AnswersPreview::thinking},
        {"AssistantAnswersPanePlaceholder", AnswersPreview::placeholder},
        {"AssistantAnswersPaneFollowUp", AnswersPreview::followUp},
    };
    for (const auto& [name, kind] : answerPanes)
        addAssistantView(
            registry, {name,
                       assistantView("AssistantAnswersPanePreview.qml"),
                       [kind = kind](const platform::PlatformPorts& ports) {
                           return answersPreview(ports, kind);
                       },
                       {},
                       kind == AnswersPreview::thinking ? kFadedIn : std::chrono::milliseconds{}});
    addAssistantView(
        registry, {"AssistantLabelPickerAtCap", assistantView("AssistantLabelPickerPreview.qml"),
                   [](const platform::PlatformPorts& ports) { return pickerPreview(ports, true); },
                   kPickerAtCapSize});
    addAssistantView(
        registry, {"AssistantLabelPickerCreate", assistantView("AssistantLabelPickerPreview.qml"),
                   [](const platform::PlatformPorts& ports) { return pickerPreview(ports, false); },
                   kPickerCreateSize});
    addAssistantView(registry, {"AssistantPanel", assistantView("AssistantPanelView.qml"),
                                [](const platform::PlatformPorts& ports) {
                                    return panelPreview(ports, PanelPreview::full);
                                },
                                kPanelFullSize});
    addAssistantView(registry, {"AssistantPanelCompact", assistantView("AssistantPanelView.qml"),
                                [](const platform::PlatformPorts& ports) {
                                    return panelPreview(ports, PanelPreview::compact);
                                },
                                kPanelCompactSize});
    addAssistantView(registry,
                     {"AssistantPanelLabelPicker", assistantView("AssistantPanelView.qml"),
                      [](const platform::PlatformPorts& ports) {
                          return panelPreview(ports, PanelPreview::labelPicker);
                      },
                      kPanelFullSize});
    addAssistantView(registry, {"AssistantLabelFilterRow",
                                assistantView("AssistantLabelFilterRowPreview.qml"),
                                [](const platform::PlatformPorts& ports) {
                                    return filterRowPreview(ports, false);
                                },
                                {}});
    const std::pair<const char*, TranscriptPreview> transcripts[] = {
        {"AssistantTranscriptPane", TranscriptPreview::conversation},
        {"AssistantTranscriptPaneListening", TranscriptPreview::listening},
        {"AssistantTranscriptPaneEmpty", TranscriptPreview::empty},
    };
    for (const auto& [name, kind] : transcripts)
        addAssistantView(registry, {name,
                                    assistantView("AssistantTranscriptPanePreview.qml"),
                                    [kind = kind](const platform::PlatformPorts& ports) {
                                        return transcriptPreview(ports, kind);
                                    },
                                    {}});
    addAssistantView(registry, {"AssistantLabelFilterRowExpanded",
                                assistantView("AssistantLabelFilterRowPreview.qml"),
                                [](const platform::PlatformPorts& ports) {
                                    return filterRowPreview(ports, true);
                                },
                                {}});
    const auto nothing = [](AssistantPanelViewModel&) {};
    addAssistantView(registry,
                     headerView("AssistantPanelHeaderWords", "AssistantPanelHeaderPreview.qml",
                                {780, kHeaderHeight}, nothing));
    addAssistantView(registry,
                     headerView("AssistantPanelHeaderGlyphs", "AssistantPanelHeaderPreview.qml",
                                {560, kHeaderHeight}, nothing));
    addAssistantView(registry,
                     headerView("AssistantPanelHeaderTwoRows", "AssistantPanelHeaderPreview.qml",
                                {420, kTwoRowHeight}, [](AssistantPanelViewModel& panel) {
                                    panel.inputs().coordinator.setMicMuted(true);
                                }));
    addAssistantView(registry,
                     headerView("AssistantCompactHeaderRow", "AssistantCompactHeaderRowPreview.qml",
                                {420, kHeaderHeight}, nothing));
    const std::pair<const char*, AssistantPanelCard> cards[] = {
        {"AssistantMoreCard", AssistantPanelCard::more},
        {"AssistantSetupCard", AssistantPanelCard::setup},
        {"AssistantModelCard", AssistantPanelCard::model},
        {"AssistantLanguageCard", AssistantPanelCard::language},
    };
    for (const auto& [name, card] : cards)
        addAssistantView(registry, headerView(
                                       name, "AssistantPanelHeaderPreview.qml", kCardPanel,
                                       [card = card](AssistantPanelViewModel& panel) {
                                           panel.state().openCard.set(card);
                                       },
                                       kFadedIn));
}

}  // namespace korvane::app
