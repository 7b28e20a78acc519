#include "assistant/ask_bar/ask_bar.h"

#include <fmt/core.h>

#include <algorithm>

#include "assistant/ask_bar/pasteboard_pictures.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/overloaded.h"
#include "core/scheduling/scheduler.h"
#include "core/text/text_characters.h"
#include "dictation/polish/polish_engine_error.h"
#include "platform/input/event_monitors.h"
#include "platform/input/key_codes.h"
#include "platform/input/pasteboard.h"
#include "platform/media/picture_codec.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {

namespace {

constexpr double kFadeInSeconds = 0.15;
constexpr std::int64_t kDownArrow = 125;
constexpr std::int64_t kUpArrow = 126;

// Every modifier a paste key must be without: the four keys, Caps Lock and Fn.
constexpr std::uint64_t kPasteModifierMask = platform::modifier_flag::all |
                                             platform::modifier_flag::capsLock |
                                             platform::modifier_flag::function;

bool isBlank(const std::string& text) {
    return trimmed(text, CharacterClass::WhiteSpace).empty();
}

}  // namespace

AskBar::AskBar(AskBarEnvironment environment) : environment_(std::move(environment)) {
    if (environment_.chatFailures) {
        chatFailures_ =
            environment_.chatFailures->subscribe([this](const std::optional<Error>& failure) {
                if (failure)
                    showChatFailure(*failure);
            });
    }
}

AskBar::~AskBar() {
    close();
}

void AskBar::present(Rect frame, bool focus, std::optional<double> revealDelay) {
    if (focus)
        navigation.showsHistory.set(false);
    if (panel_) {
        panel_->setFrame(frame);
        if (focus) {
            clipboardHasImage.set(pasteboardHasImage(environment_.pasteboard, environment_.codec));
            panel_->makeKeyAndOrderFront();
            requestFocusSoon();
        }
        return;
    }
    buildPanel(frame, focus, revealDelay);
}

void AskBar::buildPanel(const Rect& frame, bool focus, std::optional<double> revealDelay) {
    clipboardHasImage.set(pasteboardHasImage(environment_.pasteboard, environment_.codec));
    panel_ = environment_.makePanel(frame);
    // No island window to be a child of: the bar stays closed until the next presentation.
    if (!panel_)
        return;
    std::weak_ptr<int> alive = lifetime_;
    panel_->onCancel = [this, alive] {
        if (!alive.expired())
            cancel();
    };
    panel_->onResignKey = [this, alive] {
        if (!alive.expired() && onFinish)
            onFinish(AskFinish::focusLost);
    };
    const platform::MonitoredEventMask keyDown =
        platform::maskOf(platform::MonitoredEventType::keyDown);
    pasteMonitor_ = environment_.eventMonitors.addLocalMonitor(
        keyDown, [this, alive](const platform::MonitoredEvent& event) {
            return alive.expired() || handlePasteKey(event);
        });
    stepMonitor_ = environment_.eventMonitors.addLocalMonitor(
        keyDown, [this, alive](const platform::MonitoredEvent& event) {
            return alive.expired() || handleStepKey(event);
        });
    if (revealDelay) {
        panel_->setAlpha(0);
        revealTimer_ = environment_.mainQueue.after(seconds(*revealDelay), [this, alive] {
            if (!alive.expired() && panel_)
                panel_->fadeIn(kFadeInSeconds);
        });
    }
    if (focus) {
        panel_->makeKeyAndOrderFront();
        requestFocusSoon();
    } else {
        panel_->orderFront();
    }
}

void AskBar::requestFocusSoon() {
    environment_.mainQueue.post([this, alive = std::weak_ptr<int>(lifetime_)] {
        if (!alive.expired() && panel_)
            focusRequest.set(focusRequest.get() + 1);
    });
}

void AskBar::cancel() {
    if (navigation.showsHistory.get()) {
        navigation.showsHistory.set(false);
        // The list goes, and the keyboard with it when it was on one of its rows: the field
        // takes the keyboard, which would otherwise rest nowhere.
        requestFocusSoon();
        return;
    }
    close();
    if (onFinish)
        onFinish(AskFinish::dismissed);
}

void AskBar::close() {
    if (!panel_)
        return;
    // A question given back with the notice that explained it goes with the notice: opened
    // again, the bar holds no unanswered question without a word. One the user edited stays.
    if (!givenBack_.empty() && draft.get() == givenBack_)
        draft.set("");
    givenBack_.clear();
    panel_->onResignKey = nullptr;
    panel_->onCancel = nullptr;
    pasteMonitor_.reset();
    stepMonitor_.reset();
    revealTimer_.reset();
    panel_.reset();
    isBusy.set(false);
    message.set(std::nullopt);
    offersModelDownload.set(false);
}

bool AskBar::handlePasteKey(const platform::MonitoredEvent& event) {
    if (!barIsKey() ||
        (event.modifierFlags & kPasteModifierMask) != platform::modifier_flag::command ||
        event.charactersIgnoringModifiers != "v")
        return true;
    if (!pasteboardHasImage(environment_.pasteboard, environment_.codec))
        return true;
    clipboardHasImage.set(true);
    if (canAttachImage())
        attach(clipboardImage());
    return false;
}

bool AskBar::handleStepKey(const platform::MonitoredEvent& event) {
    using namespace platform::modifier_flag;
    if (!barIsKey() || (event.modifierFlags & all) != (option | command) ||
        (event.keyCode != kDownArrow && event.keyCode != kUpArrow))
        return true;
    if (navigation.showsHistory.get())
        return false;
    navigation.stepper.requestIfAvailable(event.keyCode == kUpArrow
                                              ? IslandChatSteps::Direction::previous
                                              : IslandChatSteps::Direction::next);
    return false;
}

bool AskBar::canSubmit() const {
    return !isBlank(draft.get()) || !attachments.get().empty();
}

bool AskBar::canAttachImage() {
    if (isAttaching.get())
        return false;
    if (PolishEngineChoice::fromID(environment_.chatEngineID()).isBuiltin()) {
        refuseAttaching(onDeviceMessage());
        return false;
    }
    if (attachments.get().size() >= kImageLimit) {
        refuseAttaching(imageLimitMessage());
        return false;
    }
    return true;
}

void AskBar::refuseAttaching(std::string notice) {
    message.set(std::move(notice));
    // The capture button pressed for the picture took the keyboard with the press; with no
    // picture coming the user goes on typing the question, so the field takes it back.
    requestFocusSoon();
}

void AskBar::attach(PictureSource source) {
    isAttaching.set(true);
    message.set(std::nullopt);
    source([this, alive = std::weak_ptr<int>(lifetime_)](PictureResult result) {
        if (alive.expired())
            return;
        if (result) {
            if (attachments.get().size() >= kImageLimit) {
                refuseAttaching(imageLimitMessage());
            } else {
                attachments.update([&](std::vector<AssistantScreenshot>& pictures) {
                    pictures.push_back(std::move(result).value());
                });
            }
        } else {
            std::visit(Overloaded{
                           [this](AttachError) {
                               refuseAttaching(noImageMessage());
                               clipboardHasImage.set(false);
                           },
                           [this](ScreenshotCaptureService::CaptureError error) {
                               refuseAttaching(ScreenshotCaptureService::message(error));
                           },
                       },
                       result.error());
        }
        isAttaching.set(false);
    });
}

AskBar::PictureSource AskBar::clipboardImage() {
    return [this, alive = std::weak_ptr<int>(lifetime_)](std::function<void(PictureResult)> done) {
        if (alive.expired())
            return;
        std::optional<std::string> bytes = pasteboardImageData(
            environment_.pasteboard, environment_.codec, platform::kMaxPictureBytes);
        const auto noPicture = [this, done] {
            environment_.mainQueue.post(
                [done] { done(fail(AttachFailure(AttachError::noImageOnClipboard))); });
        };
        if (!bytes)
            return noPicture();
        environment_.screenshots.importPicture(
            std::move(*bytes), [done](std::optional<AssistantScreenshot> picture) {
                if (picture)
                    done(std::move(*picture));
                else
                    done(fail(AttachFailure(AttachError::noImageOnClipboard)));
            });
    };
}

AskBar::PictureSource AskBar::captureScreen(ScreenshotTarget target) {
    return [this, target](std::function<void(PictureResult)> done) {
        environment_.screenshots.capture(
            target, [done = std::move(done)](ScreenshotCaptureService::CaptureResult result) {
                if (result)
                    done(std::move(result).value());
                else
                    done(fail(AttachFailure(result.error())));
            });
    };
}

std::optional<platform::ScreenRect> AskBar::panelScreen() const {
    return panel_ ? panel_->screenFrame() : std::nullopt;
}

void AskBar::removeAttachment(const Uuid& id) {
    attachments.update([&id](std::vector<AssistantScreenshot>& pictures) {
        std::erase_if(pictures,
                      [&id](const AssistantScreenshot& picture) { return picture.id == id; });
    });
    message.set(std::nullopt);
}

void AskBar::clearNotice() {
    isBusy.set(false);
    message.set(std::nullopt);
    offersModelDownload.set(false);
}

void AskBar::showChatFailure(const Error& error) {
    // Nothing the user asked is lost: an empty field takes the question back, to send again
    // once the notice's way out (the model's download) is taken.
    if (isBlank(draft.get()) && !lastQuestion_.empty()) {
        draft.set(lastQuestion_);
        givenBack_ = lastQuestion_;
    }
    isBusy.set(false);
    const bool modelMissing =
        error.code == polishEngineErrorCode(PolishEngineError::modelNotDownloaded);
    message.set(modelMissing ? modelMissingMessage() : error.message);
    offersModelDownload.set(modelMissing && environment_.downloadOnDeviceModel != nullptr);
}

void AskBar::downloadOnDeviceModel() {
    if (!offersModelDownload.get())
        return;
    offersModelDownload.set(false);
    const std::string modelID = environment_.downloadOnDeviceModel();
    message.set(modelDownloadingMessage());
    modelDownload_.reset();
    if (!environment_.onDeviceModelStates)
        return;
    modelDownload_ = environment_.onDeviceModelStates->subscribe(
        [this, modelID](const std::map<std::string, ModelDownloadState>& states) {
            followModelDownload(states, modelID);
        });
    followModelDownload(environment_.onDeviceModelStates->get(), modelID);
}

void AskBar::followModelDownload(const std::map<std::string, ModelDownloadState>& states,
                                 const std::string& modelID) {
    // Another notice shown since the download began ends the following.
    if (message.get() != modelDownloadingMessage()) {
        modelDownload_.reset();
        return;
    }
    const auto state = states.find(modelID);
    if (state == states.end())
        return;
    switch (state->second.kind) {
        case ModelDownloadState::Kind::failed:
            message.set(state->second.message);
            offersModelDownload.set(true);
            break;
        case ModelDownloadState::Kind::downloaded:
            message.set(std::nullopt);
            break;
        case ModelDownloadState::Kind::downloading:
        case ModelDownloadState::Kind::notDownloaded:
            return;
    }
    modelDownload_.reset();
}

void AskBar::submit() {
    const std::string question = draft.get();
    switch (environment_.ask(question, attachments.get())) {
        case AskOutcome::accepted:
            lastQuestion_ = trimmed(question, CharacterClass::WhiteSpace);
            givenBack_.clear();
            draft.set("");
            clearNotice();
            attachments.set({});
            navigation.reading.followsLatest = true;
            navigation.showsHistory.set(false);
            break;
        case AskOutcome::busy:
            isBusy.set(true);
            break;
        case AskOutcome::ignored:
            break;
    }
}

bool AskBar::offersModelSettings() const {
    return environment_.openChatModelSettings && message.get() == onDeviceMessage();
}

void AskBar::openChatModelSettings() {
    if (offersModelSettings())
        environment_.openChatModelSettings();
}

std::string AskBar::imageLimitMessage() {
    return pluralText(localized("AskBarController",
                                "Up to {count, plural, one {# image} other {# images}} per "
                                "question."),
                      static_cast<std::int64_t>(kImageLimit));
}

std::string AskBar::onDeviceMessage() {
    return localized("AskBarController",
                     "The on-device model can't see screenshots. Pick a vision-capable remote "
                     "model for the assistant in Settings.");
}

std::string AskBar::noImageMessage() {
    return localized("AskBarController", "There's no image on the clipboard.");
}

std::string AskBar::modelMissingMessage() {
    return localized("AskBarController", "Not answered: the on-device model isn't downloaded yet.");
}

std::string AskBar::modelDownloadingMessage() {
    return localized("AskBarController",
                     "Downloading the on-device model. Send the question again once it's done.");
}

}  // namespace korvane
