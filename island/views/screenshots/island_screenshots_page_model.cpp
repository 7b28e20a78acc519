#include "island/views/screenshots/island_screenshots_page_model.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "capture/screenshots/screenshot_service.h"
#include "core/format/clock_time_text.h"
#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/capture/island_screenshot_actions.h"
#include "island/island_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/screenshots/island_screenshot_card_view_model.h"
#include "island/views/screenshots/island_screenshot_view_model.h"
#include "settings/app_settings.h"
#include "ui/keyed_list_model.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// How long "Clear Recent Screenshots" waits for its click.
constexpr auto kClearConfirmation = 4s;
// The strip moving further than this between two reports closes the detail.
constexpr double kDetailClosingScroll = 1;

QString shotsPageText(const std::string& text) {
    return QString::fromStdString(text);
}

QVariantMap capsuleMap(const IslandScreenshotsCapsule& capsule) {
    return {
        {"symbol",
         QString::fromUtf8(capsule.symbol.data(), static_cast<qsizetype>(capsule.symbol.size()))},
        {"title", shotsPageText(capsule.title)},
        {"help", shotsPageText(capsule.help)},
        {"on", capsule.on},
    };
}

std::vector<Uuid> idsOf(const ScreenshotShelf& shelf) {
    std::vector<Uuid> ids;
    ids.reserve(shelf.records.size());
    for (const ScreenshotRecord& record : shelf.records)
        ids.push_back(record.id);
    return ids;
}

}  // namespace

IslandScreenshotsPageModel::IslandScreenshotsPageModel(
    IslandModel& model, ScreenshotService* screenshots, AppSettings& settings,
    IslandActionsObject& actions, IslandScreenshotViewModel& tools, QObject* parent)
    : QObject(parent),
      model_(model),
      screenshots_(screenshots),
      settings_(settings),
      actions_(actions),
      tools_(tools),
      detailCard_(std::make_unique<IslandScreenshotCardViewModel>(model, screenshots, actions)),
      recordModel_(new KeyedListModel(QStringLiteral("id"), this)) {
    detailCard_->showRecord(std::nullopt);
    const auto changed = [this](const auto&) { emit settingsChanged(); };
    watches_.push_back(settings_.screenshotCopiesToClipboard.subscribe(changed));
    watches_.push_back(settings_.screenshotSavesToFolder.subscribe(changed));
    watches_.push_back(settings_.screenshotFolder.subscribe(changed));
    watches_.push_back(settings_.screenshotKeepsRecents.subscribe(changed));
    watches_.push_back(settings_.clipboardClickPastes.subscribe(changed));
    if (screenshots_) {
        shelfIds_ = idsOf(screenshots_->shelf.get());
        recordModel_->setRows(records());
        watches_.push_back(
            screenshots_->shelf.subscribe([this](const ScreenshotShelf&) { followShelf(); }));
    }
}

IslandScreenshotsPageModel::~IslandScreenshotsPageModel() = default;

void IslandScreenshotsPageModel::followShelf() {
    std::vector<Uuid> ids = idsOf(screenshots_->shelf.get());
    const bool reordered = ids != shelfIds_;
    const bool newFirst = (ids.empty() ? std::optional<Uuid>() : ids.front()) !=
                          (shelfIds_.empty() ? std::optional<Uuid>() : shelfIds_.front());
    shelfIds_ = std::move(ids);
    // A detail never shows a screenshot that left or moved under it.
    if (reordered)
        showDetail(std::nullopt);
    if (shelfIds_.empty()) {
        // The strip goes; a new one starts at its leading edge.
        metrics_ = {};
        setConfirmingClear(false);
        emit metricsChanged();
    }
    recordModel_->setRows(records());
    emit shelfChanged();
    if (newFirst)
        emit newestChanged();
}

QVariantList IslandScreenshotsPageModel::capsules() const {
    return {
        capsuleMap(islandScreenshotsClipboardCapsule(settings_.screenshotCopiesToClipboard.get())),
        capsuleMap(islandScreenshotsFolderCapsule(settings_.screenshotSavesToFolder.get(),
                                                  settings_.screenshotFolder.get())),
    };
}

QVariantList IslandScreenshotsPageModel::records() const {
    QVariantList records;
    if (!screenshots_)
        return records;
    const std::string locale = userFormatLocale();
    for (const ScreenshotRecord& record : screenshots_->shelf.get().records)
        records.append(QVariantMap{
            {"id", QString::fromStdString(record.id.toString())},
            {"time", shotsPageText(shortTimeText(record.date, locale))},
            {"sizeText", shotsPageText(record.sizeText())},
        });
    return records;
}

int IslandScreenshotsPageModel::count() const {
    return static_cast<int>(shelfIds_.size());
}

QString IslandScreenshotsPageModel::messageTitle() const {
    return shotsPageText(islandShelfMessage(settings_.screenshotKeepsRecents.get()).title);
}

QString IslandScreenshotsPageModel::messageBody() const {
    return shotsPageText(islandShelfMessage(settings_.screenshotKeepsRecents.get()).body);
}

bool IslandScreenshotsPageModel::offersKeeping() const {
    return islandShelfMessage(settings_.screenshotKeepsRecents.get()).offersKeeping;
}

QString IslandScreenshotsPageModel::cardHelp() const {
    return shotsPageText(islandShelfCardHelp(settings_.clipboardClickPastes.get()));
}

QString IslandScreenshotsPageModel::detailShot() const {
    return detail_ ? QString::fromStdString(detail_->toString()) : QString();
}

bool IslandScreenshotsPageModel::newerEdgeShown() const {
    return islandShelfEdgeShown(metrics_, IslandShelfEdge::leading);
}

bool IslandScreenshotsPageModel::olderEdgeShown() const {
    return islandShelfEdgeShown(metrics_, IslandShelfEdge::trailing);
}

void IslandScreenshotsPageModel::toggleCapsule(int index) {
    if (index == 0)
        settings_.screenshotCopiesToClipboard.set(!settings_.screenshotCopiesToClipboard.get());
    else if (index == 1)
        settings_.screenshotSavesToFolder.set(!settings_.screenshotSavesToFolder.get());
}

void IslandScreenshotsPageModel::keepRecents() {
    settings_.screenshotKeepsRecents.set(true);
}

void IslandScreenshotsPageModel::setConfirmingClear(bool confirming) {
    if (!confirming)
        confirmationEnds_.reset();
    if (confirming == confirmingClear_)
        return;
    confirmingClear_ = confirming;
    emit confirmingClearChanged();
}

void IslandScreenshotsPageModel::askClear() {
    if (shelfIds_.empty())
        return;
    setConfirmingClear(true);
    confirmationEnds_ =
        model_.scheduler().after(kClearConfirmation, [this] { setConfirmingClear(false); });
}

void IslandScreenshotsPageModel::clear() {
    setConfirmingClear(false);
    showDetail(std::nullopt);
    if (screenshots_)
        screenshots_->clearShelf();
}

void IslandScreenshotsPageModel::showDetail(std::optional<Uuid> id) {
    if (id == detail_)
        return;
    detail_ = id;
    detailCard_->showRecord(id);
    emit detailChanged();
}

void IslandScreenshotsPageModel::use(const QString& id) {
    const std::optional<Uuid> uuid = Uuid::parse(id.toStdString());
    if (!uuid)
        return;
    if (auto act = islandScreenshotActions(actions_.record()).use)
        act(*uuid, islandShelfClickUse(settings_.clipboardClickPastes.get()));
}

void IslandScreenshotsPageModel::clickCard(const QString& id) {
    if (detail_) {
        showDetail(std::nullopt);
        return;
    }
    use(id);
}

void IslandScreenshotsPageModel::pressCard(const QString& id) {
    showDetail(std::nullopt);
    use(id);
}

void IslandScreenshotsPageModel::toggleDetail(const QString& id) {
    const std::optional<Uuid> uuid = Uuid::parse(id.toStdString());
    if (!uuid)
        return;
    showDetail(detail_ == uuid ? std::nullopt : uuid);
}

void IslandScreenshotsPageModel::closeDetail() {
    showDetail(std::nullopt);
}

void IslandScreenshotsPageModel::cardDragBegan() {
    showDetail(std::nullopt);
    if (auto began = islandScreenshotActions(actions_.record()).dragBegan)
        began();
}

void IslandScreenshotsPageModel::cardDragEnded(bool accepted) {
    if (auto ended = islandScreenshotActions(actions_.record()).dragEnded)
        ended(accepted);
}

QPointF IslandScreenshotsPageModel::detailOrigin(double cardX, double cardY, double cardWidth,
                                                 double cardHeight, double areaWidth,
                                                 double areaHeight) const {
    const Point origin =
        islandShelfDetailOrigin({cardX, cardY, cardWidth, cardHeight}, {areaWidth, areaHeight});
    return {origin.x, origin.y};
}

void IslandScreenshotsPageModel::stripMoved(double offset, double overflow, double width) {
    const IslandShelfStripMetrics now{offset, std::max(overflow, 0.0), width};
    if (now == metrics_)
        return;
    const bool moved = std::abs(now.offset - metrics_.offset) > kDetailClosingScroll;
    metrics_ = now;
    emit metricsChanged();
    if (moved)
        showDetail(std::nullopt);
}

double IslandScreenshotsPageModel::pageTarget(bool older) {
    const double target = islandShelfPageTarget(
        metrics_, older ? IslandShelfEdge::trailing : IslandShelfEdge::leading);
    showDetail(std::nullopt);
    return target;
}

QVariant IslandScreenshotsPageModel::wheelTarget(double pixelX, double pixelY, double angleX,
                                                 double angleY, bool inverted) const {
    const IslandShelfWheel wheel{{pixelX, pixelY}, {angleX, angleY}, inverted};
    std::optional<double> delta = islandShelfWheelDelta(wheel);
    // The strip takes no drags (a press on a card drags the screenshot), so it moves by a
    // sideways swipe itself, as a scroll view would.
    if (!delta)
        delta = islandShelfSwipeDelta(wheel);
    if (!delta)
        return {};
    return islandShelfWheelTarget(metrics_, *delta);
}

}  // namespace korvane

#include "moc_island_screenshots_page_model.cpp"
