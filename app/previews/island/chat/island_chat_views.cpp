#include "app/previews/island/chat/island_chat_views.h"

#include <QTemporaryDir>
#include <chrono>

#include "app/view_registry/preview_links.h"
#include "app/view_registry/preview_picture.h"
#include "assistant/ask_bar/ask_bar.h"
#include "assistant/coordinator/answering/generation_request.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/services/assistant_engine_name.h"
#include "assistant/sessions/assistant_screenshot_store.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "assistant/views/ask_bar/island_chat_history_model.h"
#include "assistant/views/ask_bar/island_chat_page_model.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/logger.h"
#include "core/scheduling/serial_queue.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "dictation/polish/polish_engine_error.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/audio/audio_input_engine.h"
#include "platform/audio/audio_system.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

const QSize kChatPageSize{520, 560};

// The chat page over settings, a chat coordinator, a session store and a picture store of its own
// in the preview's folder, and an ask bar whose questions are all accepted; owned by the page's
// model. The chat's engine is the settings' one, named as the program names it: a remote
// "gpt-4o" that sees pictures, unless a preview picks the on-device model.
class ChatPreviewWorld : public QObject {
public:
    explicit ChatPreviewWorld(const platform::PlatformPorts& ports)
        : settings(defaults_.standard(),
                   AppSettingsPlatform{defaults_, ports.paths, ports.mainQueue}),
          store(folder_.path().toStdString(), ports.mainQueue, storeEnvironment()),
          pictures_((folder_.path() + QStringLiteral("/Screenshots")).toStdString(),
                    ports.pictureCodec, ports.mainQueue, ports.mainQueue),
          speechAssets_({ports.speechAnalyzer, ports.mainQueue, ports.mainQueue,
                         [] { return std::string("en-US"); }}),
          screenCapture_(ports.pictureCodec, ports.screenGrabber, ports.mainQueue, ports.mainQueue),
          calendar_(ports.calendars, {settings.calendarEnabled, settings.calendarWatchedIDs}),
          chat(AssistantCoordinatorKind::chat,
               AssistantCoordinatorEnvironment{
                   .mainQueue = ports.mainQueue,
                   .settings = settings,
                   .sessions = store,
                   .screenshots = pictures_,
                   .makeMicrophone =
                       [&ports] {
                           return std::make_unique<AudioCaptureEngine>(
                               ports.audio.makeInputEngine(), ports.mainQueue);
                       },
                   .makeSystemTap =
                       [&ports] {
                           return std::make_unique<SystemAudioTapEngine>(ports.audio,
                                                                         ports.defaults.standard());
                       },
                   .classifyNotesFormat = {},
                   .audioDevices = ports.audio.devices(),
                   .requestMicrophoneAccess = {},
                   .speechAssets = speechAssets_,
                   .makeTranscriber =
                       [this](const std::string& languageCode, const Logger& log) {
                           return makeAssistantTranscriber(languageCode, log, speechAssets_);
                       },
                   .engineName =
                       [this](AssistantMode mode) { return assistantEngineName(settings, mode); },
                   .makeEngine = {},
                   .calendar = calendar_,
                   .screenCapture = screenCapture_,
               }),
          bar(AskBarEnvironment{
              .mainQueue = ports.mainQueue,
              .pasteboard = ports.pasteboard,
              .eventMonitors = ports.eventMonitors,
              .codec = ports.pictureCodec,
              .screenshots = screenCapture_,
              .chatEngineID = [this] { return settings.assistantChatEngineID.get(); },
              .ask = [](std::string,
                        std::vector<AssistantScreenshot>) { return AskOutcome::accepted; },
              .makePanel = {},
              .chatFailures = &chatFailures,
              .downloadOnDeviceModel = [] { return std::string(); },
              .onDeviceModelStates = nullptr,
              .openChatModelSettings = links->link(),
          }),
          sources{.chat = chat,
                  .settings = settings,
                  .sessions = store,
                  .pasteboard = ports.pasteboard,
                  .timers = ports.mainQueue,
                  .reduceMotion = {}} {
        RemoteModel remote;
        remote.id = *Uuid::parse(kRemoteChatModelID);
        remote.name = "gpt-4o";
        remote.host = "https://api.openai.com/v1";
        remote.port = 443;
        settings.remoteModels.set({remote});
        settings.assistantChatEngineID.set(std::string("remote:") + kRemoteChatModelID);
    }

    // The on-device model answers the chat.
    void chatOnDevice() { settings.assistantChatEngineID.set("builtin"); }

private:
    AssistantSessionStoreEnvironment storeEnvironment() {
        AssistantSessionStoreEnvironment environment;
        environment.archiveQueue = &archiveQueue_;
        return environment;
    }

    static constexpr const char* kRemoteChatModelID = "6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C";

    QTemporaryDir folder_;
    SerialQueue archiveQueue_{"app.korvane.preview-chat-archive"};
    platform::DefaultsStoreSim defaults_;

public:
    AppSettings settings;
    AssistantSessionStore store;

private:
    AssistantScreenshotStore pictures_;
    SpeechAssets speechAssets_;
    ScreenshotCaptureService screenCapture_;
    // The preview's calendars, over the preview's own settings.
    CalendarStore calendar_;

public:
    PreviewLinks* links = new PreviewLinks(this);
    AssistantCoordinator chat;
    Observable<std::optional<Error>> chatFailures;
    AskBar bar;
    IslandChatPageSources sources;
};

template <typename Arrange>
void addChatPage(ViewRegistry& registry, std::string name, Arrange arrange) {
    auto added = registry.add(
        {std::move(name), QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/IslandChatView.qml")),
         [arrange](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto* world = new ChatPreviewWorld(ports);
             arrange(*world, ports);
             auto model = std::make_unique<IslandChatPageModel>(world->bar, world->sources);
             world->setParent(model.get());
             arrange.after(*model);
             return model;
         },
         kChatPageSize,
         // The step buttons fade in once the conversation has measured itself.
         std::chrono::milliseconds(400)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

// What a preview sets up: the world before the page is made, the page after.
template <typename Before, typename After>
struct ChatArrangement {
    Before before;
    After after;
    void operator()(ChatPreviewWorld& world, const platform::PlatformPorts& ports) const {
        before(world, ports);
    }
};
template <typename Before, typename After>
ChatArrangement(Before, After) -> ChatArrangement<Before, After>;

template <typename Before>
auto onlyBefore(Before before) {
    return ChatArrangement{before, [](IslandChatPageModel&) {}};
}

AssistantSessionRecord previewChat(std::string title, WallTime startedAt,
                                   std::optional<std::string> summary = std::nullopt) {
    AssistantSessionRecord record;
    record.id = Uuid::random();
    record.mode = AssistantMode::chat;
    record.title = std::move(title);
    record.summary = std::move(summary);
    record.startedAt = startedAt;
    record.endedAt = startedAt + std::chrono::minutes(6);
    return record;
}

// A saved chat about a launch plan: two questions, a picture and two answers; the chat open.
void arrangeConversation(ChatPreviewWorld& world, const platform::PlatformPorts& ports,
                         bool missingPictures) {
    const WallTime now = ports.mainQueue.clock().now();
    AssistantSessionRecord record =
        previewChat("Launch plan review", now - std::chrono::minutes(20));
    world.store.upsert(record);
    world.chat.activeSessionID.set(record.id);

    std::vector<AssistantUtterance> lines;
    AssistantUtterance first = AssistantUtterance::spoken(
        AssistantUtterance::Speaker::you, "What are the riskiest steps in this launch plan?",
        now - std::chrono::minutes(12));
    lines.push_back(first);
    AssistantScreenshot picture{
        .id = Uuid::random(),
        .thumbnail = previewPicture(QColor(0x1e, 0x3c, 0x72), QColor(0x38, 0xef, 0x7d), {200, 120}),
        .source = AssistantScreenshot::Source::screen};
    if (missingPictures) {
        // A picture that is no longer stored, and one whose preview no longer decodes.
        AssistantUtterance gone = AssistantUtterance::spoken(AssistantUtterance::Speaker::you, "",
                                                             now - std::chrono::minutes(5));
        gone.isScreenshotPlaceholder = true;
        gone.restoredScreenshotID = Uuid::random();
        lines.push_back(gone);
        picture.thumbnail.png = "not a picture";
    }
    lines.push_back(AssistantUtterance::picture(picture, now - std::chrono::minutes(5)));
    lines.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::you,
                                               "And what would you cut to ship a week earlier?",
                                               now - std::chrono::minutes(5)));
    world.chat.utterances.set(std::move(lines));

    AssistantAnswer answer;
    answer.text =
        "The riskiest steps are:\n\n1. **The data migration**: it runs once, on live data.\n"
        "2. **The billing switch-over**: two systems must agree for a day.\n"
        "3. The press embargo, which depends on both.";
    answer.model = "gpt-4o";
    answer.date = now - std::chrono::minutes(11);
    AssistantAnswer second;
    second.text = "Cut the *optional onboarding tour*; it touches nothing else.";
    second.model = "gpt-4o";
    second.date = now - std::chrono::minutes(4);
    world.chat.answers.set({answer, second});
}

void registerChatHistory(ViewRegistry& registry) {
    addChatPage(
        registry, "IslandChatHistorySearch",
        ChatArrangement{
            [](ChatPreviewWorld& world, const platform::PlatformPorts& ports) {
                const WallTime now = ports.mainQueue.clock().now();
                const struct {
                    const char* title;
                    int hoursAgo;
                    const char* summary;
                } chats[] = {
                    {"Launch plan review", 1, "Risks of the launch and what to cut."},
                    {"Release notes wording", 3, "Shorter release notes for the launch."},
                    {"Quarterly numbers", 30, "Where the second quarter's growth came from."},
                    {"Launch day checklist", 52, nullptr},
                    {"Hiring plan", 80, "Two engineers for the platform team."},
                };
                std::vector<Uuid> ids;
                for (const auto& chat : chats) {
                    AssistantSessionRecord record = previewChat(
                        chat.title, now - std::chrono::hours(chat.hoursAgo),
                        chat.summary ? std::optional<std::string>(chat.summary) : std::nullopt);
                    ids.push_back(record.id);
                    world.store.upsert(std::move(record));
                }
                // The launch plan is the chat open now.
                world.chat.activeSessionID.set(ids.front());
                world.bar.navigation.showsHistory.set(true);
            },
            [](IslandChatPageModel& page) {
                if (page.history())
                    page.history()->setQuery(QStringLiteral("launch"));
            }});
}

}  // namespace

void registerIslandChatViews(ViewRegistry& registry) {
    if (auto added = registry.add(
            {"IslandChatPlaceholder",
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandChatPlaceholderPreview.qml")),
             {},
             {520, 110}});
        !added)
        Logger("app", "views").error("{}", added.error().message);
    if (auto added = registry.add(
            {"IslandChatField",
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/IslandChatFieldPreview.qml")),
             {},
             {},
             std::chrono::milliseconds(100)});
        !added)
        Logger("app", "views").error("{}", added.error().message);
    addChatPage(registry, "AskBar", onlyBefore([](ChatPreviewWorld&, const auto&) {}));
    addChatPage(
        registry, "AskBarFourPictures", onlyBefore([](ChatPreviewWorld& world, const auto&) {
            const std::pair<QColor, QColor> colours[] = {
                {QColor(0x1e, 0x3c, 0x72), QColor(0x2a, 0x52, 0x98)},
                {QColor(0xf7, 0x97, 0x1e), QColor(0xff, 0xd2, 0x00)},
                {QColor(0x11, 0x99, 0x8e), QColor(0x38, 0xef, 0x7d)},
                {QColor(0x8e, 0x2d, 0xe2), QColor(0x4a, 0x00, 0xe0)},
            };
            std::vector<AssistantScreenshot> pictures;
            for (const auto& [from, to] : colours)
                pictures.push_back({.id = Uuid::random(),
                                    .thumbnail = previewPicture(from, to),
                                    .source = AssistantScreenshot::Source::imported});
            world.bar.attachments.set(std::move(pictures));
            world.bar.draft.set("What changed between these four versions of the dashboard?");
            world.bar.clipboardHasImage.set(true);
            world.bar.message.set(AskBar::imageLimitMessage());
        }));
    addChatPage(registry, "AskBarBusy", onlyBefore([](ChatPreviewWorld& world, const auto&) {
                    world.bar.draft.set("And how would that work for the second quarter?");
                    world.bar.isBusy.set(true);
                }));
    addChatPage(registry, "AskBarAttaching", onlyBefore([](ChatPreviewWorld& world, const auto&) {
                    world.bar.draft.set("What is wrong with this chart?");
                    world.bar.clipboardHasImage.set(true);
                    world.bar.isAttaching.set(true);
                }));
    // A question asked while the on-device model is not downloaded: it comes back to the field
    // with the download on offer.
    addChatPage(
        registry, "AskBarModelMissing", onlyBefore([](ChatPreviewWorld& world, const auto&) {
            world.chatOnDevice();
            world.bar.draft.set("When do we ship the migration?");
            world.bar.submit();
            world.chatFailures.assign(polishEngineError(PolishEngineError::modelNotDownloaded));
        }));
    // A picture refused for the on-device model: the notice leads to the settings.
    addChatPage(registry, "AskBarPictureRefused",
                onlyBefore([](ChatPreviewWorld& world, const auto&) {
                    world.chatOnDevice();
                    world.bar.draft.set("What is wrong with this chart?");
                    world.bar.canAttachImage();
                }));
    addChatPage(registry, "IslandChatConversation",
                onlyBefore([](ChatPreviewWorld& world, const platform::PlatformPorts& ports) {
                    arrangeConversation(world, ports, false);
                    // A third answer that never ends, with what it has streamed so far.
                    GenerationRequest request;
                    request.mode = AssistantMode::chat;
                    request.token = world.chat.currentConversation().token;
                    request.producer = [](GenerationContext, GenerationFinish) {};
                    world.chat.startGeneration(std::move(request));
                    world.chat.liveProgress.set(
                        {{AssistantMode::chat,
                          AssistantLiveProgress{.activity = "Reading the plan",
                                                .text = "Two of the three risks share one cause:",
                                                .retry = std::nullopt}}});
                }));
    // The same chat reopened where it was left, above its latest message: the button that jumps
    // back to it shows.
    addChatPage(registry, "IslandChatScrolledUp",
                onlyBefore([](ChatPreviewWorld& world, const platform::PlatformPorts& ports) {
                    arrangeConversation(world, ports, false);
                    std::vector<AssistantAnswer> answers = world.chat.answers.get();
                    AssistantAnswer plan;
                    plan.text =
                        "A week earlier means:\n\n1. Freeze the schema on Monday.\n2. Run the "
                        "migration rehearsal on Tuesday.\n3. Switch billing on Wednesday.\n4. "
                        "Keep Thursday for the rollback drill.\n5. Ship on Friday.";
                    plan.model = "gpt-4o";
                    plan.date = ports.mainQueue.clock().now() - std::chrono::minutes(2);
                    answers.push_back(plan);
                    world.chat.answers.set(std::move(answers));
                    world.bar.navigation.reading = {.session = world.chat.activeSessionID.get(),
                                                    .offset = 0,
                                                    .followsLatest = false};
                }));
    addChatPage(registry, "IslandChatMissingPicture",
                onlyBefore([](ChatPreviewWorld& world, const platform::PlatformPorts& ports) {
                    arrangeConversation(world, ports, true);
                }));
    registerChatHistory(registry);
}

}  // namespace korvane::app
