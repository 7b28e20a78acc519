#include "island/views/screenshots/island_screenshot_view_model.h"

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/capture/island_screenshot_actions.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_assistant_button_press.h"
#include "island/layout/buttons/island_pop_out.h"
#include "island/layout/cards/island_screenshot_card.h"
#include "island/tools/island_tool.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/pages/island_page_open_trace.h"

namespace korvane {
namespace {

QString screenshotButtonText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string screenshotLocale() {
    return userFormatLocale();
}

}  // namespace

IslandScreenshotViewModel::IslandScreenshotViewModel(IslandModel& model,
                                                     ScreenshotService* screenshots,
                                                     IslandActionsObject& actions, QObject* parent)
    : QObject(parent),
      model_(model),
      screenshots_(screenshots),
      actions_(actions),
      press_(std::make_unique<IslandAssistantButtonPress>(
          model.scheduler(),
          [this] {
              traceIslandPageOpen(IslandTab::screenshots, IslandPageOpener::hold);
              showPage();
              // What the hold opened closes on Escape, with the island.
              model_.foldsOnEscape.set(true);
          },
          [this] { pressTool(); })) {
    if (screenshots_)
        watches_.push_back(
            screenshots_->status.subscribe([this](const ScreenshotService::Status&) { follow(); }));
    watches_.push_back(model_.tab.subscribe([this](IslandTab) { redraw(); }));
    watches_.push_back(model_.metrics.subscribe([this](const auto&) { emit anchorChanged(); }));
    follow();
}

IslandScreenshotViewModel::~IslandScreenshotViewModel() = default;

ScreenshotService::Status IslandScreenshotViewModel::status() const {
    return screenshots_ ? screenshots_->status.get() : ScreenshotService::Status{};
}

void IslandScreenshotViewModel::follow() {
    const bool countingDown = status().kind == ScreenshotService::Status::Kind::countingDown;
    // The quarter-second schedule starts when the countdown first shows.
    if (countingDown && !countingDown_)
        redrawTimer_ =
            model_.scheduler().every(kIslandScreenshotCountdownRedraw, [this] { redraw(); });
    else if (!countingDown)
        redrawTimer_.reset();
    countingDown_ = countingDown;
    redraw();
}

void IslandScreenshotViewModel::redraw() {
    IslandScreenshotButtonLook look =
        islandScreenshotButtonLook(status(), model_.tab.get() == IslandTab::screenshots,
                                   model_.scheduler().clock().now(), screenshotLocale());
    if (look == look_)
        return;
    look_ = std::move(look);
    emit lookChanged();
}

QString IslandScreenshotViewModel::buttonSymbol() const {
    return screenshotButtonText(look_.symbol);
}

QString IslandScreenshotViewModel::buttonText() const {
    return look_.secondsLeft ? QString::fromStdString(*look_.secondsLeft) : QString();
}

IslandScreenshotViewModel::Fill IslandScreenshotViewModel::fill() const {
    switch (look_.fill) {
        case IslandScreenshotFill::clear:
            return Clear;
        case IslandScreenshotFill::white:
            return White;
        case IslandScreenshotFill::accent:
            return Accent;
    }
    return Clear;
}

QString IslandScreenshotViewModel::buttonHelp() const {
    return QString::fromStdString(look_.help);
}

QString IslandScreenshotViewModel::buttonValue() const {
    return QString::fromStdString(look_.accessibilityValue);
}

double IslandScreenshotViewModel::cardWidth() const {
    return kIslandScreenshotCardSize.width;
}

double IslandScreenshotViewModel::cardHeight() const {
    return kIslandScreenshotCardSize.height;
}

QList<IslandTileRow> IslandScreenshotViewModel::modeTiles() const {
    QList<IslandTileRow> tiles;
    for (const IslandScreenshotModeTile& tile : islandScreenshotModeTiles())
        tiles.append(IslandTileRow{.title = QString::fromStdString(tile.title),
                                   .symbol = screenshotButtonText(tile.symbol),
                                   .help = QString::fromStdString(tile.help)});
    return tiles;
}

QList<IslandTileRow> IslandScreenshotViewModel::delayButtons() const {
    QList<IslandTileRow> buttons;
    for (const IslandScreenshotDelayButton& button :
         islandScreenshotDelayButtons(screenshotLocale()))
        buttons.append(IslandTileRow{.title = QString::fromStdString(button.title),
                                     .symbol = QString(),
                                     .help = QString::fromStdString(button.help)});
    return buttons;
}

void IslandScreenshotViewModel::setAnchor(double x, double y, double width, double height) {
    const QRectF bounds(x, y, width, height);
    if (anchor_ == bounds)
        return;
    anchor_ = bounds;
    ++anchorRevision_;
    emit anchorChanged();
}

void IslandScreenshotViewModel::pressed(double x, double y) {
    press_->pressed({x, y});
}

void IslandScreenshotViewModel::moved(double x, double y) {
    press_->moved({x, y});
}

void IslandScreenshotViewModel::released() {
    press_->released();
}

void IslandScreenshotViewModel::clicked() {
    press_->clicked();
}

void IslandScreenshotViewModel::pressTool() const {
    if (IslandToolRequests* tools = actions_.record().tools())
        tools->press(IslandTool::screenshot);
}

void IslandScreenshotViewModel::showPage() {
    if (auto show = islandScreenshotActions(actions_.record()).showPage)
        show();
}

IslandPopOutPlace IslandScreenshotViewModel::placeCard(double originX, double originY, double width,
                                                       double height) const {
    return IslandPopOutPlace::of(anchor_, {originX, originY}, {width, height},
                                 kIslandScreenshotCardSize, model_.metrics.get().edge);
}

void IslandScreenshotViewModel::chooseMode(int index) {
    const std::vector<IslandScreenshotModeTile> tiles = islandScreenshotModeTiles();
    if (index < 0 || index >= static_cast<int>(tiles.size()))
        return;
    if (auto capture = islandScreenshotActions(actions_.record()).capture)
        capture(tiles[static_cast<std::size_t>(index)].mode, std::nullopt);
}

void IslandScreenshotViewModel::chooseDelay(int index) {
    const std::vector<IslandScreenshotDelayButton> buttons =
        islandScreenshotDelayButtons(screenshotLocale());
    if (index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    if (auto capture = islandScreenshotActions(actions_.record()).capture)
        capture(ScreenshotMode::screen, buttons[static_cast<std::size_t>(index)].delay);
}

}  // namespace korvane

#include "moc_island_screenshot_view_model.cpp"
