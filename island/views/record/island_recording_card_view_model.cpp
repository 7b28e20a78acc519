#include "island/views/record/island_recording_card_view_model.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/capture/island_recording_actions.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_record_button.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using CardKind = ScreenRecordingService::Status::Kind;

QString cardText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The service's poster (xRGB words, little-endian) as a picture of its own.
QImage cardPicture(const platform::OpaquePixels& pixels) {
    const int width = pixels.size.width;
    const int height = pixels.size.height;
    if (width <= 0 || height <= 0 || pixels.bytesPerRow < width * 4 ||
        pixels.bytes.size() < static_cast<std::size_t>(pixels.bytesPerRow) * height)
        return {};
    const QImage view(reinterpret_cast<const uchar*>(pixels.bytes.data()), width, height,
                      pixels.bytesPerRow, QImage::Format_RGB32);
    // Qt reads RGB32's fourth byte as 0xff when it scales the picture; the poster's own fourth
    // byte is unused and may be anything (a grab leaves it 0), which draws as transparent.
    QImage picture = view.copy();
    for (int y = 0; y < height; ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < width; ++x)
            row[x * 4 + 3] = 0xff;
    }
    return picture;
}

const ScreenRecordingResult* cardResult(const std::optional<ScreenRecordingPreview>& preview) {
    return preview ? std::get_if<ScreenRecordingResult>(&preview->value) : nullptr;
}

const ScreenRecordingFailure* cardFailure(const std::optional<ScreenRecordingPreview>& preview) {
    return preview ? std::get_if<ScreenRecordingFailure>(&preview->value) : nullptr;
}

// Where the failure's buttons can lead: the desktop's screen-capture privacy page and the
// settings window's folder setting, as the island's settings links know them. Without links the
// desktop's pages are not known and the settings window counts as having every place, as the
// links themselves count it without its answer.
IslandRecordingFailureLinks cardFailureLinks(const IslandActions& actions) {
    IslandSettingsRequests* settings = actions.settings();
    if (!settings)
        return {.privacySettings = false, .folderSettings = true};
    return {.privacySettings =
                settings->hasSystemSettings(platform::SystemSettingsPane::screenCapturePrivacy),
            .folderSettings = settings->hasSettingsAt(
                {SettingsPane::island, IslandSettingsPage::screenRecording})};
}

const ScreenRecordingPreview::Gif* cardGif(const std::optional<ScreenRecordingPreview>& preview) {
    return preview ? std::get_if<ScreenRecordingPreview::Gif>(&preview->value) : nullptr;
}

std::optional<IslandRecordingUse> cardUse(const QString& how) {
    if (how == QLatin1String("copy"))
        return IslandRecordingUse::copy;
    if (how == QLatin1String("showInFinder"))
        return IslandRecordingUse::showInFinder;
    if (how == QLatin1String("open"))
        return IslandRecordingUse::open;
    if (how == QLatin1String("gif"))
        return IslandRecordingUse::gif;
    if (how == QLatin1String("delete"))
        return IslandRecordingUse::remove;
    return std::nullopt;
}

}  // namespace

IslandRecordingCardViewModel::IslandRecordingCardViewModel(
    IslandModel& model, ScreenRecordingService* recorder, AppSettings* settings,
    IslandActionsObject& actions, bool reduceMotion, DescribeTarget describe, QObject* parent)
    : QObject(parent),
      model_(model),
      recorder_(recorder),
      settings_(settings),
      actions_(actions),
      reduceMotion_(reduceMotion),
      describe_(std::move(describe)) {
    const auto again = [this](const auto&) { follow(); };
    if (recorder_) {
        watches_.push_back(recorder_->status.subscribe(again));
        watches_.push_back(recorder_->preview.subscribe(again));
        watches_.push_back(recorder_->poster.subscribe(again));
        watches_.push_back(recorder_->makingGIF.subscribe(again));
        watches_.push_back(recorder_->recordingOptions.subscribe(again));
    }
    const auto redrawn = [this](const auto&) { redraw(); };
    watches_.push_back(model_.isRecordMenuOpen.subscribe(redrawn));
    watches_.push_back(model_.toast.subscribe(redrawn));
    watches_.push_back(model_.metrics.subscribe(redrawn));
    // A new record may lead the failure's buttons elsewhere.
    connect(&actions_, &IslandActionsObject::recordChanged, this, [this] { redraw(); });
    follow();
}

IslandRecordingCardViewModel::~IslandRecordingCardViewModel() = default;

void IslandRecordingCardViewModel::follow() {
    const CardKind now = recorder_ ? recorder_->status.get().kind : CardKind::idle;
    if (now != scheduledFor_) {
        switch (now) {
            case CardKind::countingDown:
                redrawTimer_ =
                    model_.scheduler().every(kIslandRecordCountdownRedraw, [this] { redraw(); });
                break;
            case CardKind::recording:
                break;
            case CardKind::idle:
            case CardKind::finishing:
                redrawTimer_.reset();
                break;
        }
    }
    // A pause or resume moves the clock's whole seconds: the schedule starts again from it.
    if (now == CardKind::recording)
        schedule();
    scheduledFor_ = now;
    redraw();
}

void IslandRecordingCardViewModel::schedule() {
    const WallTime at = model_.scheduler().clock().now();
    const WallTime next = islandRecordClockNextRedraw(recorder_->status.get().clock, at);
    redrawTimer_ =
        model_.scheduler().after(std::chrono::duration_cast<Duration>(next - at), [this] {
            redraw();
            schedule();
        });
}

void IslandRecordingCardViewModel::redraw() {
    const std::string locale = userFormatLocale();
    const WallTime now = model_.scheduler().clock().now();
    ScreenRecordingService::Status status;
    std::optional<ScreenRecordingPreview> preview;
    if (recorder_) {
        status = recorder_->status.get();
        preview = recorder_->preview.get();
    }
    kind_ = islandRecordingContentKind(status, preview);
    controls_ = {};
    failure_ = {};
    result_ = {};
    if (kind_ == IslandRecordingContentKind::controls) {
        ScreenRecordingOptions options;
        if (recorder_->recordingOptions.get())
            options = *recorder_->recordingOptions.get();
        else if (settings_)
            options = settings_->screenRecordingOptions();
        if (status.target && describe_ && status.target != describedTarget_) {
            targetDetail_ = describe_(*status.target);
            describedTarget_ = status.target;
        }
        const std::optional<std::string> detail =
            status.target && status.target == describedTarget_ ? targetDetail_ : std::nullopt;
        controls_ =
            islandRecordingControlsLook(status.clock, status.target, options, detail, now, locale);
    }
    if (const ScreenRecordingFailure* failure = cardFailure(preview))
        failure_ = islandRecordingFailureLook(*failure, cardFailureLinks(actions_.record()));
    if (const ScreenRecordingResult* result = cardResult(preview)) {
        if (kind_ == IslandRecordingContentKind::result)
            result_ = islandRecordingResultLook(*result, recorder_->makingGIF.get(), locale);
        poster_ = recorder_->poster.get() ? cardPicture(*recorder_->poster.get()) : QImage();
        posterGif_.reset();
    } else if (const ScreenRecordingPreview::Gif* gif = cardGif(preview)) {
        // The GIF's picture is read once, when its view first shows.
        if (posterGif_ != gif->url) {
            poster_ = QImage(QString::fromStdString(gif->url.string()));
            posterGif_ = gif->url;
        }
    } else {
        poster_ = QImage();
        posterGif_.reset();
    }
    const std::optional<ScreenRecordingStripState> strip =
        recorder_ ? recorder_->stripState() : std::nullopt;
    strip_.reset();
    if (strip)
        strip_ = islandRecordingStripLook(*strip, stripHeight(), reduceMotion_, now, locale);
    emit lookChanged();
}

IslandRecordingCardViewModel::Content IslandRecordingCardViewModel::content() const {
    static_assert(int(IslandRecordingContentKind::gif) == IslandRecordingCardViewModel::Gif);
    return static_cast<Content>(kind_);
}

bool IslandRecordingCardViewModel::cardShown() const {
    if (!recorder_ || model_.isRecordMenuOpen.get())
        return false;
    return recorder_->preview.get().has_value() ||
           recorder_->status.get().kind == CardKind::recording;
}

bool IslandRecordingCardViewModel::hasBackdrop() const {
    return cardShown() && recorder_->preview.get().has_value() &&
           recorder_->status.get().kind != CardKind::recording;
}

QString IslandRecordingCardViewModel::clock() const {
    return QString::fromStdString(controls_.clock);
}
QString IslandRecordingCardViewModel::statusWord() const {
    return QString::fromStdString(controls_.statusWord);
}
QString IslandRecordingCardViewModel::microphoneSymbol() const {
    return cardText(controls_.microphoneSymbol);
}
QString IslandRecordingCardViewModel::microphoneHelp() const {
    return QString::fromStdString(controls_.microphoneHelp);
}
QString IslandRecordingCardViewModel::systemAudioSymbol() const {
    return cardText(controls_.systemAudioSymbol);
}
QString IslandRecordingCardViewModel::systemAudioHelp() const {
    return QString::fromStdString(controls_.systemAudioHelp);
}
QString IslandRecordingCardViewModel::targetSymbol() const {
    return cardText(controls_.targetSymbol);
}
QString IslandRecordingCardViewModel::caption() const {
    return QString::fromStdString(controls_.caption);
}
QString IslandRecordingCardViewModel::pauseTitle() const {
    return QString::fromStdString(controls_.pauseTitle);
}
QString IslandRecordingCardViewModel::pauseSymbol() const {
    return cardText(controls_.pauseSymbol);
}
QString IslandRecordingCardViewModel::failureSymbol() const {
    return cardText(failure_.symbol);
}
QString IslandRecordingCardViewModel::failureTitle() const {
    return QString::fromStdString(failure_.title);
}
QString IslandRecordingCardViewModel::failureMessage() const {
    return QString::fromStdString(failure_.message);
}
QString IslandRecordingCardViewModel::summary() const {
    return QString::fromStdString(result_.summary);
}
QString IslandRecordingCardViewModel::folderName() const {
    return QString::fromStdString(result_.folderName);
}
QString IslandRecordingCardViewModel::folderHelp() const {
    return QString::fromStdString(result_.folderHelp);
}
QString IslandRecordingCardViewModel::gifSymbol() const {
    return cardText(result_.gifSymbol);
}

QString IslandRecordingCardViewModel::gifName() const {
    const ScreenRecordingPreview::Gif* gif =
        recorder_ ? cardGif(recorder_->preview.get()) : nullptr;
    return gif ? QString::fromStdString(gif->url.filename().string()) : QString();
}

QString IslandRecordingCardViewModel::stripSymbol() const {
    return strip_ ? cardText(strip_->symbol) : QString();
}

QString IslandRecordingCardViewModel::stripText() const {
    return strip_ ? QString::fromStdString(strip_->text) : QString();
}

double IslandRecordingCardViewModel::stripHeight() const {
    return model_.metrics.get().compactSize.height;
}

QString IslandRecordingCardViewModel::toast() const {
    return model_.toast.get() ? QString::fromStdString(*model_.toast.get()) : QString();
}

void IslandRecordingCardViewModel::togglePause() {
    if (auto togglePause = islandRecordingActions(actions_.record()).togglePause)
        togglePause();
}

void IslandRecordingCardViewModel::stop() {
    if (auto stop = islandRecordingActions(actions_.record()).stop)
        stop();
}

void IslandRecordingCardViewModel::discard() {
    if (auto discard = islandRecordingActions(actions_.record()).discard)
        discard();
}

void IslandRecordingCardViewModel::dismiss() {
    if (auto dismiss = islandRecordingActions(actions_.record()).dismiss)
        dismiss();
}

void IslandRecordingCardViewModel::openPrivacySettings() {
    if (!failure_.offersPrivacySettings)
        return;
    if (auto open = islandRecordingActions(actions_.record()).openPrivacySettings)
        open();
}

void IslandRecordingCardViewModel::openFolderSettings() {
    if (!failure_.offersFolderSettings)
        return;
    if (auto open = islandRecordingActions(actions_.record()).openFolderSettings)
        open();
}

void IslandRecordingCardViewModel::showFolder() {
    const ScreenRecordingFailure* failure =
        recorder_ ? cardFailure(recorder_->preview.get()) : nullptr;
    if (!failure || !failure_.offersFolder)
        return;
    // The folder shown, kept: the action clears the preview.
    const std::filesystem::path folder = failure->location;
    if (auto show = islandRecordingActions(actions_.record()).showFolder)
        show(folder);
}

std::optional<std::filesystem::path> IslandRecordingCardViewModel::fileOf(bool gif) const {
    if (!recorder_)
        return std::nullopt;
    if (gif) {
        if (const ScreenRecordingPreview::Gif* shown = cardGif(recorder_->preview.get()))
            return shown->url;
        return std::nullopt;
    }
    if (const ScreenRecordingResult* shown = cardResult(recorder_->preview.get()))
        return shown->url;
    return std::nullopt;
}

void IslandRecordingCardViewModel::use(const QString& how, bool gif) {
    const std::optional<IslandRecordingUse> use = cardUse(how);
    const std::optional<std::filesystem::path> file = fileOf(gif);
    if (!use || !file)
        return;
    if (auto send = islandRecordingActions(actions_.record()).use)
        send(file->string(), *use);
}

void IslandRecordingCardViewModel::dragBegan() {
    if (auto began = islandRecordingActions(actions_.record()).dragBegan)
        began();
}

void IslandRecordingCardViewModel::dragEnded(bool accepted) {
    if (auto ended = islandRecordingActions(actions_.record()).dragEnded)
        ended(accepted);
}

IslandDragOffer IslandRecordingCardViewModel::posterOffer(double x, double y, bool gif) const {
    const std::optional<std::filesystem::path> file = fileOf(gif);
    // The file is looked for when the drag starts: one moved or deleted gives nothing to drag.
    const auto existing = [file]() -> std::optional<QUrl> {
        std::error_code error;
        if (!file || !std::filesystem::is_regular_file(*file, error))
            return std::nullopt;
        return QUrl::fromLocalFile(QString::fromStdString(file->string()));
    };
    return IslandDragOffer::fileOffer(existing, poster_, QPointF(x, y));
}

}  // namespace korvane

#include "moc_island_recording_card_view_model.cpp"
