#include "island/views/screenshots/island_screenshot_card_view_model.h"

#include <QUrl>
#include <filesystem>

#include "capture/screenshots/shelf/screenshot_card.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/capture/island_screenshot_actions.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_screenshot_button.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/island_actions_object.h"

namespace korvane {
namespace {

QString screenshotCardQText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QList<IslandRoundButtonRow> buttonRow(const std::vector<IslandScreenshotRoundButton>& row) {
    QList<IslandRoundButtonRow> buttons;
    for (const IslandScreenshotRoundButton& button : row)
        buttons.append(IslandRoundButtonRow{.symbol = screenshotCardQText(button.symbol),
                                            .help = QString::fromStdString(button.help)});
    return buttons;
}

bool savedFileExists(const ScreenshotRecord& record) {
    std::error_code error;
    return record.savedPath && std::filesystem::is_regular_file(*record.savedPath, error);
}

std::string thumbnailKey(const ScreenshotRecord& record) {
    return "thumbnail " + record.id.toString() + "-" + std::to_string(record.revision);
}

std::string cardKeyText(const ScreenshotCardKey& key) {
    return "card " + key.id.toString() + "-" + std::to_string(key.revision) + " " +
           std::to_string(key.width) + "x" + std::to_string(key.height) +
           (key.fills ? " fills" : "");
}

// Decoded pictures kept at most; the oldest ones go with the rest when it is full.
constexpr std::size_t kDecodedLimit = 64;

}  // namespace

IslandScreenshotCardViewModel::IslandScreenshotCardViewModel(IslandModel& model,
                                                             ScreenshotService* screenshots,
                                                             IslandActionsObject& actions,
                                                             QObject* parent)
    : QObject(parent), model_(model), screenshots_(screenshots), actions_(actions) {
    if (screenshots_) {
        const auto changed = [this](const auto&) { refresh(); };
        watches_.push_back(screenshots_->preview.subscribe(changed));
        watches_.push_back(screenshots_->shelf.subscribe(changed));
        watches_.push_back(screenshots_->readingText.subscribe(changed));
        watches_.push_back(screenshots_->stripState.subscribe(
            [this](const std::optional<ScreenshotStripState>&) { followStrip(); }));
    }
    watches_.push_back(model_.toast.subscribe([this](const auto&) { emit toastChanged(); }));
    cardClosings_ = model_.isScreenshotCardOpen.subscribe([this](bool open) {
        if (!open && cardShown_)
            dismiss();
    });
    refresh();
    followStrip();
}

IslandScreenshotCardViewModel::~IslandScreenshotCardViewModel() {
    *alive_ = false;
    cardClosings_.reset();
    if (cardShown_)
        model_.isScreenshotCardOpen.set(false);
}

void IslandScreenshotCardViewModel::setCardShown(bool shown) {
    if (shown == cardShown_)
        return;
    cardShown_ = shown;
    model_.isScreenshotCardOpen.set(shown);
    emit cardShownChanged();
}

void IslandScreenshotCardViewModel::showRecord(std::optional<Uuid> id) {
    showsRecord_ = true;
    shownRecord_ = id;
    refresh();
}

void IslandScreenshotCardViewModel::refresh() {
    preview_ = screenshots_ && !showsRecord_ ? screenshots_->preview.get() : std::nullopt;
    if (screenshots_ && shownRecord_)
        if (std::optional<ScreenshotRecord> shown = screenshots_->shelf.get().record(*shownRecord_))
            preview_ = ScreenshotPreview{ScreenshotPreview::Picture{*shown}};
    record_.reset();
    picture_ = {};
    message_.reset();
    if (preview_) {
        layout_ = islandScreenshotLayout(*preview_);
        message_ = islandScreenshotMessageLook(*preview_);
        if (const auto* shown = std::get_if<ScreenshotPreview::Picture>(&preview_->value)) {
            // The service's own record when it has it: a save or a markup changes it there.
            record_ = screenshots_->record(shown->record.id).value_or(shown->record);
            const std::vector<Uuid>& reading = screenshots_->readingText.get();
            const IslandScreenshotPictureFacts facts{
                screenshots_->isOnPasteboard(record_->id), savedFileExists(*record_),
                std::find(reading.begin(), reading.end(), record_->id) != reading.end()};
            picture_ = islandScreenshotPictureLook(*record_, facts);
        }
    }
    emit lookChanged();
}

void IslandScreenshotCardViewModel::followStrip() {
    strip_ = screenshots_ ? screenshots_->stripState.get() : std::nullopt;
    // The quarter-second schedule runs from the moment the strip shows.
    if (strip_ && !stripTimer_.active())
        stripTimer_ =
            model_.scheduler().every(kIslandScreenshotCountdownRedraw, [this] { redrawStrip(); });
    else if (!strip_)
        stripTimer_.reset();
    redrawStrip();
}

void IslandScreenshotCardViewModel::redrawStrip() {
    const QString text = strip_ ? QString::number(islandScreenshotSecondsLeft(
                                      strip_->countdownDeadline, model_.scheduler().clock().now()))
                                : QString();
    if (text == stripText_ && !text.isEmpty())
        return;
    stripText_ = text;
    emit stripChanged();
}

IslandScreenshotCardViewModel::Layout IslandScreenshotCardViewModel::layout() const {
    if (!preview_)
        return NoLayout;
    switch (layout_) {
        case IslandScreenshotLayout::picture:
            return Picture;
        case IslandScreenshotLayout::text:
            return Text;
        case IslandScreenshotLayout::message:
            return Message;
    }
    return NoLayout;
}

QString IslandScreenshotCardViewModel::recordId() const {
    return record_ ? QString::fromStdString(record_->id.toString()) : QString();
}

QString IslandScreenshotCardViewModel::sizeText() const {
    return QString::fromStdString(picture_.sizeText);
}

QString IslandScreenshotCardViewModel::folderName() const {
    return QString::fromStdString(picture_.folderName);
}

QString IslandScreenshotCardViewModel::folderHelp() const {
    return QString::fromStdString(picture_.folderHelp);
}

QList<IslandRoundButtonRow> IslandScreenshotCardViewModel::firstRow() const {
    return buttonRow(picture_.firstRow);
}

QList<IslandRoundButtonRow> IslandScreenshotCardViewModel::secondRow() const {
    return buttonRow(picture_.secondRow);
}

QString IslandScreenshotCardViewModel::thumbnailHelp() const {
    return QString::fromStdString(
        localized("IslandScreenshotResult", "Click to mark it up, or drag it into any app"));
}

QString IslandScreenshotCardViewModel::copiedText() const {
    if (preview_)
        if (const auto* text = std::get_if<ScreenshotPreview::Text>(&preview_->value))
            return QString::fromStdString(text->text);
    return {};
}

QString IslandScreenshotCardViewModel::messageSymbol() const {
    return message_ ? screenshotCardQText(message_->symbol) : QString();
}

QString IslandScreenshotCardViewModel::messageTitle() const {
    return message_ ? QString::fromStdString(message_->title) : QString();
}

QString IslandScreenshotCardViewModel::messageText() const {
    return message_ ? QString::fromStdString(message_->message) : QString();
}

QString IslandScreenshotCardViewModel::capsuleTitle() const {
    return message_ ? QString::fromStdString(message_->buttonTitle) : QString();
}

QString IslandScreenshotCardViewModel::capsuleSymbol() const {
    return message_ ? screenshotCardQText(message_->buttonSymbol) : QString();
}

bool IslandScreenshotCardViewModel::checkmarkShown() const {
    return preview_ && layout_ == IslandScreenshotLayout::picture;
}

QString IslandScreenshotCardViewModel::stripText() const {
    return stripText_;
}

QString IslandScreenshotCardViewModel::toast() const {
    return model_.toast.get() ? QString::fromStdString(*model_.toast.get()) : QString();
}

void IslandScreenshotCardViewModel::send(ScreenshotUse use) {
    if (!record_)
        return;
    // The record shown, kept: the request may clear the preview.
    const Uuid id = record_->id;
    if (auto act = islandScreenshotActions(actions_.record()).use)
        act(id, use);
    // A copy or a save changes what the card shows without the service announcing it.
    refresh();
}

void IslandScreenshotCardViewModel::useButton(int row, int index) {
    const std::vector<IslandScreenshotRoundButton>& buttons =
        row == 0 ? picture_.firstRow : picture_.secondRow;
    if ((row != 0 && row != 1) || index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    send(buttons[static_cast<std::size_t>(index)].use);
}

void IslandScreenshotCardViewModel::markup() {
    send(ScreenshotUse::markup);
}

void IslandScreenshotCardViewModel::dismiss() {
    if (auto close = islandScreenshotActions(actions_.record()).dismiss)
        close();
}

void IslandScreenshotCardViewModel::runCapsule() {
    if (!message_)
        return;
    const IslandScreenshotActions actions = islandScreenshotActions(actions_.record());
    switch (message_->action) {
        case IslandScreenshotMessageAction::tryArea:
            return actions.capture(ScreenshotMode::selection, std::nullopt);
        case IslandScreenshotMessageAction::tryText:
            return actions.capture(ScreenshotMode::text, std::nullopt);
        case IslandScreenshotMessageAction::openPrivacySettings:
            return actions.openPrivacySettings();
    }
}

void IslandScreenshotCardViewModel::dragBegan() {
    if (auto began = islandScreenshotActions(actions_.record()).dragBegan)
        began();
}

void IslandScreenshotCardViewModel::dragEnded(bool accepted) {
    if (auto ended = islandScreenshotActions(actions_.record()).dragEnded)
        ended(accepted);
}

std::optional<ScreenshotRecord> IslandScreenshotCardViewModel::recordOf(const QString& id) const {
    const std::optional<Uuid> uuid = Uuid::parse(id.toStdString());
    if (!uuid || !screenshots_)
        return std::nullopt;
    if (std::optional<ScreenshotRecord> found = screenshots_->record(*uuid))
        return found;
    if (record_ && record_->id == *uuid)
        return record_;
    return std::nullopt;
}

IslandDragOffer IslandScreenshotCardViewModel::thumbnailOffer(const QString& id, double x,
                                                              double y) const {
    const std::optional<ScreenshotRecord> record = recordOf(id);
    if (!record)
        return IslandDragOffer::unavailable();
    ScreenshotService* service = screenshots_;
    const Uuid uuid = record->id;
    // The file is asked for as the drag starts.
    const auto file = [service, uuid]() -> std::optional<QUrl> {
        const std::optional<std::filesystem::path> path = service->fileURL(uuid);
        if (!path)
            return std::nullopt;
        return QUrl::fromLocalFile(QString::fromStdString(path->string()));
    };
    QImage thumbnail;
    if (std::optional<platform::EncodedPicture> cached = service->cachedThumbnail(uuid))
        thumbnail = QImage::fromData(reinterpret_cast<const uchar*>(cached->bytes.data()),
                                     static_cast<int>(cached->bytes.size()));
    return IslandDragOffer::fileOffer(file, thumbnail, {x, y});
}

double IslandScreenshotCardViewModel::stripSymbolSize(double height) const {
    return islandScreenshotStripSymbolSize(height);
}

double IslandScreenshotCardViewModel::checkmarkSize(double height) const {
    return islandScreenshotCheckmarkSize(height);
}

QImage IslandScreenshotCardViewModel::decoded(
    const std::string& key, const std::optional<platform::EncodedPicture>& picture) {
    if (!picture)
        return {};
    const auto found = decoded_.find(key);
    if (found != decoded_.end())
        return found->second;
    if (decoded_.size() >= kDecodedLimit)
        decoded_.clear();
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(picture->bytes.data()),
                                    static_cast<int>(picture->bytes.size()));
    decoded_.emplace(key, image);
    return image;
}

void IslandScreenshotCardViewModel::pictureArrived() {
    emit picturesChanged();
}

QImage IslandScreenshotCardViewModel::pictureFor(const ScreenshotRecord& record, Size box,
                                                 double scale, bool fills) {
    if (!screenshots_)
        return {};
    const std::weak_ptr<bool> alive = alive_;
    const auto answered = [this, alive](std::string key) {
        return [this, alive, key](std::optional<platform::EncodedPicture> picture) {
            const std::shared_ptr<bool> live = alive.lock();
            if (!live || !*live)
                return;
            // A picture that cannot be read stays asked: drawing the placeholder again must not
            // ask the service again and again.
            if (!picture)
                return;
            asked_.erase(key);
            pictureArrived();
        };
    };
    const Size drawn = islandScreenshotDrawnSize(record, box, fills);
    const ScreenshotCardKey key = islandScreenshotCardKey(record, drawn, scale, fills);
    const std::string cardName = cardKeyText(key);
    const std::string thumbnailName = thumbnailKey(record);

    const std::optional<platform::EncodedPicture> thumbnail =
        screenshots_->cachedThumbnail(record.id);
    if (!thumbnail && asked_.insert(thumbnailName).second)
        screenshots_->thumbnail(record.id, answered(thumbnailName));
    const std::optional<platform::EncodedPicture> card = screenshots_->cachedCard(key);
    if (!card && box.width >= 1 && box.height >= 1 && asked_.insert(cardName).second)
        screenshots_->card(key, answered(cardName));

    // The answers above may have come at once and filled the caches.
    if (QImage shown = decoded(cardName, screenshots_->cachedCard(key)); !shown.isNull())
        return shown;
    QImage small = decoded(thumbnailName, screenshots_->cachedThumbnail(record.id));
    if (small.isNull() || !fills)
        return small;
    const Rect crop = centerCropRect(
        {static_cast<double>(small.width()), static_cast<double>(small.height())}, box);
    return small.copy(static_cast<int>(crop.x), static_cast<int>(crop.y),
                      static_cast<int>(crop.width), static_cast<int>(crop.height));
}

}  // namespace korvane

#include "moc_island_screenshot_card_view_model.cpp"
