#pragma once

// AskBar: the program's ask bar controller. It keeps the question being typed and up to four
// pictures for it, which survive the bar's window; builds the window (platform/windows/ask_panel.h)
// as a child of the island's panel when the island presents it and drops it when the island closes
// it; watches the program's key presses while the bar has the keyboard (Ctrl+V with a picture on
// the clipboard attaches it, Ctrl+Alt+Up and Down step through the chat's questions); and hands the
// question to the chat coordinator. Escape and losing the keyboard are reported to the island
// through `onFinish`. Pictures come from the clipboard (pasteboard_pictures.h) or the screen and
// are read off the main thread. When the chat fails to answer, the bar says why in its notice,
// with what the user can do (a download of the on-device model when that is what is missing),
// and puts the question back into an empty field so that it can be sent again. A download it
// started that fails says why there, and is offered again; one that ends clears the notice.
//
// Main thread. Work that finishes after the bar is gone is dropped.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "assistant/ask_bar/ask_bar_controller.h"
#include "assistant/coordinator/ask_outcome.h"
#include "assistant/island_chat/island_chat_navigation.h"
#include "capture/screenshots/assistant/assistant_screenshot.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "capture/screenshots/assistant/screenshot_target.h"
#include "core/observable.h"
#include "core/result.h"
#include "dictation/model_download_state.h"
#include "platform/windows/ask_panel.h"

namespace korvane {

class Scheduler;
namespace platform {
class EventMonitors;
struct MonitoredEvent;
class Pasteboard;
class PictureCodec;
}  // namespace platform

struct AskBarEnvironment {
    Scheduler& mainQueue;
    platform::Pasteboard& pasteboard;
    platform::EventMonitors& eventMonitors;
    const platform::PictureCodec& codec;
    // Captures the screen and turns pasted pictures into the assistant's pictures.
    const ScreenshotCaptureService& screenshots;
    // The chat's engine id as stored ("builtin", or "remote:" and a model's id), read when asked.
    std::function<std::string()> chatEngineID;
    // The chat coordinator's ask: the typed text, untrimmed, and the pictures.
    std::function<AskOutcome(std::string text, std::vector<AssistantScreenshot> screenshots)> ask;
    // Builds the bar's window at `frame`, with the chat page as its content, as a child of the
    // island's panel; none while the island has no window.
    std::function<std::unique_ptr<platform::AskPanel>(const Rect& frame)> makePanel;
    // The chat's failed answers, each announced once; null: the bar shows none.
    Observable<std::optional<Error>>* chatFailures = nullptr;
    // Starts downloading the on-device model the chat answers with and returns the model's id;
    // empty: none is offered.
    std::function<std::string()> downloadOnDeviceModel = {};
    // Where each on-device model's download stands, by model id; null: the bar follows none.
    Observable<std::map<std::string, ModelDownloadState>>* onDeviceModelStates = nullptr;
    // Opens the settings window where the chat's model is chosen; empty: the refusal of a
    // picture offers no way there.
    std::function<void()> openChatModelSettings = {};
};

class AskBar final : public AskBarController {
public:
    static constexpr std::size_t kImageLimit = 4;

    enum class AttachError { noImageOnClipboard };
    using AttachFailure = std::variant<AttachError, ScreenshotCaptureService::CaptureError>;
    using PictureResult = Result<AssistantScreenshot, AttachFailure>;
    // A picture to read: calls `done` once, on the main queue, with the picture or why there is
    // none.
    using PictureSource = std::function<void(std::function<void(PictureResult)> done)>;

    explicit AskBar(AskBarEnvironment environment);
    ~AskBar() override;
    AskBar(const AskBar&) = delete;
    AskBar& operator=(const AskBar&) = delete;

    Observable<std::string> draft;
    // The last submit was refused because the chat was still answering.
    Observable<bool> isBusy{false};
    Observable<std::vector<AssistantScreenshot>> attachments;
    // A picture is being read or captured.
    Observable<bool> isAttaching{false};
    // A one-line notice: refusals and errors.
    Observable<std::optional<std::string>> message;
    // The notice offers to download the on-device model (downloadOnDeviceModel()).
    Observable<bool> offersModelDownload{false};

    // The clipboard held a picture when last checked.
    Observable<bool> clipboardHasImage{false};
    // Raised by one whenever the text field is to take the keyboard.
    Observable<int> focusRequest{0};
    IslandChatNavigation navigation;

    // AskBarController.
    void present(Rect frame, bool focus, std::optional<double> revealDelay) override;
    void close() override;
    bool isPresented() const override { return panel_ != nullptr; }
    bool isKey() const override { return panel_ && panel_->isKey(); }

    // Escape: the list of earlier chats gives way to the composer, whose field takes the
    // keyboard; else the bar closes and reports `dismissed`.
    void cancel();
    void submit();
    // The trimmed draft is not empty, or a picture is attached.
    bool canSubmit() const;
    // Whether a picture may be added now; sets `message` when it refuses.
    bool canAttachImage();
    // Reads `source` and adds its picture; callers ask canAttachImage() first.
    void attach(PictureSource source);
    // The picture on the clipboard, or noImageOnClipboard.
    PictureSource clipboardImage();
    PictureSource captureScreen(ScreenshotTarget target);
    // The frame of the display the bar is on; none without a window.
    std::optional<platform::ScreenRect> panelScreen() const;
    void removeAttachment(const Uuid& id);
    void clearNotice();
    // Starts the download the notice offers and says so.
    void downloadOnDeviceModel();
    // Whether the notice offers the settings where the chat's model is chosen: it says the
    // on-device model can't see pictures.
    bool offersModelSettings() const;
    // Opens those settings.
    void openChatModelSettings();

    static std::string imageLimitMessage();
    static std::string onDeviceMessage();
    static std::string noImageMessage();
    static std::string modelMissingMessage();
    static std::string modelDownloadingMessage();

    platform::AskPanel* panelForTest() const { return panel_.get(); }

private:
    void buildPanel(const Rect& frame, bool focus, std::optional<double> revealDelay);
    void requestFocusSoon();
    // Shows why no picture is added, and gives the field the keyboard back.
    void refuseAttaching(std::string notice);
    bool handlePasteKey(const platform::MonitoredEvent& event);
    bool handleStepKey(const platform::MonitoredEvent& event);
    bool barIsKey() const { return panel_ && panel_->isKey(); }
    void showChatFailure(const Error& error);
    // Shows how the download the bar started ended, once, and stops following it.
    void followModelDownload(const std::map<std::string, ModelDownloadState>& states,
                             const std::string& modelID);

    AskBarEnvironment environment_;
    std::unique_ptr<platform::AskPanel> panel_;
    std::optional<Subscription> pasteMonitor_;
    std::optional<Subscription> stepMonitor_;
    Subscription revealTimer_;
    std::optional<Subscription> chatFailures_;
    // The on-device model's download the bar started, until it fails or ends.
    std::optional<Subscription> modelDownload_;
    // The text of the last question handed to the chat, given back when its answer fails.
    std::string lastQuestion_;
    // The question given back to the field, while the notice says why it was not answered;
    // empty when none is.
    std::string givenBack_;
    // Callbacks hold this weakly: work that ends after the bar is destroyed is dropped.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
