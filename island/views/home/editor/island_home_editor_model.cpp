#include "island/views/home/editor/island_home_editor_model.h"

#include <fmt/core.h>

#include <QColor>
#include <QVariantMap>
#include <chrono>
#include <cmath>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/home/island_home_reorder.h"
#include "island/home/island_widget_catalogue.h"
#include "island/island_model.h"
#include "island/views/controls/input/island_grid_input_model.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "ui/keyed_list_model.h"

namespace korvane {
namespace {

using Target = IslandHomeEditorLayout::Target;
using TargetKind = IslandHomeEditorLayout::Target::Kind;

constexpr double kAutoScrollEdge = 18;
constexpr double kAutoScrollStep = 64;

QString editorText(const std::string& text) {
    return QString::fromStdString(text);
}

QString editorWidgetName(IslandWidget widget) {
    const auto raw = rawValue(widget);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

QColor editorTint(IslandWidget widget) {
    const auto tint = islandWidgetTint(widget);
    return QColor::fromRgbF(static_cast<float>(tint.red), static_cast<float>(tint.green),
                            static_cast<float>(tint.blue));
}

// A text with one title filled in by the program's own substitution, never as a format of the
// catalogue's choosing.
std::string withWidgetTitle(const char* english, const std::string& title) {
    return fmt::format(fmt::runtime(localized("IslandHomeEditor", english)), title);
}

bool isOnTile(const std::optional<Target>& target, int index) {
    return target && target->kind != TargetKind::add && target->index == index;
}

}  // namespace

IslandHomeEditorModel::IslandHomeEditorModel(IslandModel& model, AppSettings& settings,
                                             IslandActionsObject& actions, QObject* parent)
    : QObject(parent),
      model_(model),
      settings_(settings),
      actions_(actions),
      pageTileModel_(
          new KeyedListModel(QStringLiteral("widget"), KeyedListModel::LeavingRows::kept, this)),
      shelfTileModel_(
          new KeyedListModel(QStringLiteral("widget"), KeyedListModel::LeavingRows::kept, this)),
      input_(new IslandGridInputModel(
          model.scheduler(),
          {.handle = [this](const IslandGridEvent& event) { handle(event); },
           .canDrag = [this](Point at) { return canDrag(at.x, at.y); },
           .holdOpensMenu = false},
          this)) {
    // A tile that leaves the page or the shelf stays in its place's list until it has faded out
    // on the spring of the change that took it away.
    connect(this, &IslandHomeEditorModel::changed, this, [this] {
        const QVariantMap leaving{{QStringLiteral("response"), motion_}};
        pageTileModel_->setRows(pageTiles(), leaving);
        shelfTileModel_->setRows(shelfTiles(), leaving);
    });
    auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(settings_.islandHomeWidgets.subscribe(follow));
    watches_.push_back(settings_.islandWeatherEnabled.subscribe(follow));
    watches_.push_back(settings_.islandAppNotificationsEnabled.subscribe(follow));
    watches_.push_back(settings_.islandAppNotificationsKeepList.subscribe(follow));
    watches_.push_back(model_.features.subscribe(follow));
    watches_.push_back(model_.isEditingHome.subscribe([this](bool editing) {
        // Leaving the editor mid-drag ends the drag, so that the island folds again.
        if (!editing && drag_)
            finishDrag(false);
        if (!editing) {
            hovered_.reset();
            pressed_.reset();
            confirmingReset_ = false;
            resetExpiry_.reset();
        }
        refresh();
    }));
    refresh();
}

IslandHomeEditorModel::~IslandHomeEditorModel() {
    if (drag_)
        actions_.appsDragging(false);
}

void IslandHomeEditorModel::refresh() {
    const auto offered = islandWidgetsOfferedBy(model_.features.get());
    const auto& widgets = settings_.islandHomeWidgets.get();
    page_ = widgets.pageItems(offered);
    shelf_ = widgets.shelfItems(offered);
    std::vector<IslandWidgetSize> sizes;
    sizes.reserve(page_.size());
    for (const auto& item : page_)
        sizes.push_back(item.size);
    layout_ = IslandHomeEditorLayout::make(sizes, static_cast<int>(shelf_.size()), width_);
    emit changed();
}

void IslandHomeEditorModel::change(const std::function<void(IslandHomeWidgets&)>& operation,
                                   double response) {
    motion_ = response;
    IslandHomeWidgets widgets = settings_.islandHomeWidgets.get();
    operation(widgets);
    if (widgets != settings_.islandHomeWidgets.get())
        settings_.islandHomeWidgets.set(std::move(widgets));
}

bool IslandHomeEditorModel::available(IslandWidget widget) const {
    return islandWidgetAvailable(widget, settings_);
}

std::string IslandHomeEditorModel::offNotice(IslandWidget widget) const {
    return withWidgetTitle(localizable("IslandHomeEditor", "Switch on {} in Settings first"),
                           islandWidgetTitle(widget));
}

void IslandHomeEditorModel::setWidth(double width) {
    if (width == width_)
        return;
    width_ = width;
    refresh();
}

void IslandHomeEditorModel::setScroll(double offset, double viewport, double overflow) {
    scrollOffset_ = offset;
    scrollViewport_ = viewport;
    scrollOverflow_ = std::max(overflow, 0.0);
}

void IslandHomeEditorModel::handle(const IslandGridEvent& event) {
    using Kind = IslandGridEvent::Kind;
    const std::optional<Point>& at = event.point;
    switch (event.kind) {
        case Kind::hover:
            if (at)
                hover(at->x, at->y);
            else
                leave();
            return;
        case Kind::press:
            if (at)
                press(at->x, at->y);
            else
                release();
            return;
        case Kind::click:
            click(at->x, at->y);
            return;
        case Kind::menu:
            return;
        case Kind::dragBegan:
            beginDrag(at->x, at->y);
            return;
        case Kind::dragMoved:
            dragTo(at->x, at->y);
            return;
        case Kind::dragEnded:
            endDrag();
            return;
    }
}

std::optional<Target> IslandHomeEditorModel::targetAt(double x, double y) const {
    return layout_.target({x, y}, page_);
}

void IslandHomeEditorModel::hover(double x, double y) {
    if (drag_)
        return;
    const auto target = targetAt(x, y);
    if (target == hovered_)
        return;
    hovered_ = target;
    emit changed();
}

void IslandHomeEditorModel::leave() {
    if (drag_ || !hovered_)
        return;
    hovered_.reset();
    emit changed();
}

void IslandHomeEditorModel::press(double x, double y) {
    const auto target = targetAt(x, y);
    if (target == pressed_)
        return;
    pressed_ = target;
    emit changed();
}

void IslandHomeEditorModel::release() {
    if (!pressed_)
        return;
    pressed_.reset();
    emit changed();
}

void IslandHomeEditorModel::click(double x, double y) {
    const auto target = targetAt(x, y);
    if (!target)
        return;
    const auto index = static_cast<std::size_t>(target->index);
    switch (target->kind) {
        case TargetKind::pageWidget:
            return;
        case TargetKind::remove:
            if (index < page_.size()) {
                const IslandWidget widget = page_[index].widget;
                change([widget](IslandHomeWidgets& w) { w.setVisible(false, widget); },
                       kMembershipSpring);
            }
            return;
        case TargetKind::size:
            if (index < page_.size()) {
                const IslandWidget widget = page_[index].widget;
                const IslandWidgetSize size = target->size;
                change([=](IslandHomeWidgets& w) { w.setSize(size, widget); }, kSizeSpring);
            }
            return;
        case TargetKind::add:
            if (index < shelf_.size()) {
                const IslandWidget widget = shelf_[index].widget;
                if (!available(widget)) {
                    model_.showToast(offNotice(widget));
                    return;
                }
                change([widget](IslandHomeWidgets& w) { w.add(widget); }, kMembershipSpring);
            }
            return;
    }
}

bool IslandHomeEditorModel::canDrag(double x, double y) const {
    const auto target = targetAt(x, y);
    return target && target->kind == TargetKind::pageWidget;
}

void IslandHomeEditorModel::beginDrag(double x, double y) {
    const auto target = targetAt(x, y);
    if (drag_ || !target || target->kind != TargetKind::pageWidget)
        return;
    const auto index = static_cast<std::size_t>(target->index);
    if (index >= page_.size() || index >= layout_.pageFrames.size())
        return;
    pressed_.reset();
    actions_.appsDragging(true);
    const Rect& frame = layout_.pageFrames[index];
    motion_ = kLiftSpring;
    drag_ = Drag{page_[index].widget, frame.size(), {x - frame.x, y - frame.y}, {x, y}, layout_};
    autoScrollTicks_ =
        model_.scheduler().every(std::chrono::milliseconds(300), [this] { autoScroll(); });
    emit changed();
}

Point IslandHomeEditorModel::dragCentre() const {
    return {drag_->pointer.x - drag_->grab.width + drag_->size.width / 2,
            drag_->pointer.y - drag_->grab.height + drag_->size.height / 2};
}

void IslandHomeEditorModel::dragTo(double x, double y) {
    if (!drag_)
        return;
    drag_->pointer = {x, y};
    followPointer(layout_);
    emit changed();
}

void IslandHomeEditorModel::followPointer(const IslandHomeEditorLayout& layout) {
    if (!drag_)
        return;
    const Point centre = dragCentre();
    if (layout.headerFrame.y <= centre.y)
        return;
    const auto offered = islandWidgetsOfferedBy(model_.features.get());
    const auto page = settings_.islandHomeWidgets.get().pageItems(offered);
    const auto found = std::find_if(page.begin(), page.end(), [this](const auto& item) {
        return item.widget == drag_->widget;
    });
    if (found == page.end())
        return;
    std::vector<IslandWidgetSize> sizes;
    sizes.reserve(page.size());
    for (const auto& item : page)
        sizes.push_back(item.size);
    const int from = static_cast<int>(found - page.begin());
    const int to = islandHomeNearestPosition(sizes, from, centre, layout.columns, layout.cellWidth);
    if (to != from) {
        const IslandWidget widget = drag_->widget;
        change([&](IslandHomeWidgets& w) { w.move(widget, to, offered); }, kSizeSpring);
    }
}

void IslandHomeEditorModel::autoScroll() {
    if (!drag_ || scrollOverflow_ <= 0)
        return;
    const double y = drag_->pointer.y - scrollOffset_;
    double delta = 0;
    if (y < kAutoScrollEdge)
        delta = -std::min(scrollOffset_, kAutoScrollStep);
    else if (y > scrollViewport_ - kAutoScrollEdge)
        delta = std::min(scrollOverflow_ - scrollOffset_, kAutoScrollStep);
    if (std::abs(delta) <= 0.5)
        return;
    scrollOffset_ += delta;
    scrollTarget_ = scrollOffset_;
    drag_->pointer.y += delta;
    emit scrollRequested();
    followPointer(drag_->layout);
    emit changed();
}

void IslandHomeEditorModel::endDrag() {
    if (drag_)
        finishDrag(true);
}

void IslandHomeEditorModel::finishDrag(bool dropped) {
    actions_.appsDragging(false);
    autoScrollTicks_.reset();
    const bool onShelf = layout_.headerFrame.y <= dragCentre().y;
    const IslandWidget widget = drag_->widget;
    drag_.reset();
    motion_ = kSizeSpring;
    if (dropped && onShelf)
        change([widget](IslandHomeWidgets& w) { w.setVisible(false, widget); }, kSizeSpring);
    emit changed();
}

void IslandHomeEditorModel::reset() {
    if (!confirmingReset_) {
        if (!resetEnabled())
            return;
        confirmingReset_ = true;
        resetExpiry_ = model_.scheduler().after(std::chrono::seconds(4), [this] {
            confirmingReset_ = false;
            emit changed();
        });
        emit changed();
        return;
    }
    confirmingReset_ = false;
    resetExpiry_.reset();
    motion_ = kMembershipSpring;
    settings_.islandHomeWidgets.set(IslandHomeWidgets::standard());
    emit changed();
}

void IslandHomeEditorModel::done() {
    model_.isEditingHome.set(false);
}

void IslandHomeEditorModel::remove(const QString& name) {
    if (const auto widget = islandWidgetFromRawValue(name.toStdString()))
        change([&](IslandHomeWidgets& w) { w.setVisible(false, *widget); }, kMembershipSpring);
}

void IslandHomeEditorModel::moveBy(const QString& name, int by) {
    const auto widget = islandWidgetFromRawValue(name.toStdString());
    if (!widget)
        return;
    const auto found = std::find_if(page_.begin(), page_.end(),
                                    [&](const auto& item) { return item.widget == *widget; });
    if (found == page_.end())
        return;
    const int to = static_cast<int>(found - page_.begin()) + by;
    const auto offered = islandWidgetsOfferedBy(model_.features.get());
    change([&](IslandHomeWidgets& w) { w.move(*widget, to, offered); }, kSizeSpring);
}

void IslandHomeEditorModel::setSize(const QString& name, const QString& sizeName) {
    const auto widget = islandWidgetFromRawValue(name.toStdString());
    const auto size = islandWidgetSizeFromRawValue(sizeName.toStdString());
    if (widget && size)
        change([&](IslandHomeWidgets& w) { w.setSize(*size, *widget); }, kSizeSpring);
}

void IslandHomeEditorModel::add(const QString& name) {
    // The accessible action puts the widget on Home whether or not its setting is on.
    if (const auto widget = islandWidgetFromRawValue(name.toStdString()))
        change([&](IslandHomeWidgets& w) { w.add(*widget); }, kMembershipSpring);
}

QString IslandHomeEditorModel::shelfCaption() const {
    return editorText(shelf_.empty() ? localized("IslandHomeEditor", "Every widget is on Home")
                                     : localized("IslandHomeEditor", "More Widgets"));
}

QString IslandHomeEditorModel::hint() const {
    const std::string general =
        localized("IslandHomeEditor", "Drag to reorder \u00b7 \u2212 to remove \u00b7 + to add");
    if (!hovered_)
        return editorText(general);
    const auto index = static_cast<std::size_t>(hovered_->index);
    if (hovered_->kind == TargetKind::add) {
        if (index >= shelf_.size())
            return editorText(general);
        const IslandWidget widget = shelf_[index].widget;
        return editorText(available(widget) ? islandWidgetSummary(widget) : offNotice(widget));
    }
    if (index >= page_.size())
        return editorText(general);
    const std::string title = islandWidgetTitle(page_[index].widget);
    switch (hovered_->kind) {
        case TargetKind::pageWidget:
            return editorText(title + " \u00b7 " +
                              localized("IslandHomeEditor", "Drag to reorder"));
        case TargetKind::size:
            return editorText(title + " \u00b7 " + islandWidgetSizeTitle(hovered_->size));
        case TargetKind::remove:
            return editorText(
                withWidgetTitle(localizable("IslandHomeEditor", "Remove {} from Home"), title));
        case TargetKind::add:
            break;
    }
    return editorText(general);
}

QString IslandHomeEditorModel::resetTitle() const {
    return editorText(confirmingReset_ ? localized("IslandHomeEditor", "Reset Home?")
                                       : localized("IslandHomeEditor", "Reset"));
}

bool IslandHomeEditorModel::resetEnabled() const {
    return confirmingReset_ || settings_.islandHomeWidgets.get() != IslandHomeWidgets::standard();
}

bool IslandHomeEditorModel::dropShown() const {
    return drag_ && layout_.headerFrame.y <= dragCentre().y;
}

double IslandHomeEditorModel::dropHeight() const {
    return std::max(60.0, layout_.height - layout_.headerFrame.y);
}

QVariantList IslandHomeEditorModel::pageTiles() const {
    QVariantList tiles;
    for (std::size_t i = 0; i < page_.size() && i < layout_.pageFrames.size(); ++i) {
        const auto& item = page_[i];
        const int index = static_cast<int>(i);
        const bool lifted = drag_ && drag_->widget == item.widget;
        Rect frame = layout_.pageFrames[i];
        if (lifted) {
            frame.x = drag_->pointer.x - drag_->grab.width;
            frame.y = drag_->pointer.y - drag_->grab.height;
        }
        const auto offeredSizes = sizes(item.widget);
        QVariantList choices;
        const auto choiceFrames = IslandHomeEditorLayout::sizeChoices(
            {0, 0, frame.width, frame.height}, static_cast<int>(offeredSizes.size()));
        for (std::size_t k = 0; k < choiceFrames.size(); ++k) {
            const IslandWidgetSize size = offeredSizes[k];
            const auto sizeName = rawValue(size);
            choices.append(QVariantMap{
                {"x", choiceFrames[k].x},
                {"y", choiceFrames[k].y},
                {"width", choiceFrames[k].width},
                {"height", choiceFrames[k].height},
                {"symbol", size == IslandWidgetSize::small ? "square.fill" : "rectangle.fill"},
                {"current", size == item.size},
                {"lit", hovered_ == Target{TargetKind::size, index, size}},
                {"size",
                 QString::fromUtf8(sizeName.data(), static_cast<qsizetype>(sizeName.size()))},
                {"title", editorText(islandWidgetSizeTitle(size))},
            });
        }
        tiles.append(QVariantMap{
            {"widget", editorWidgetName(item.widget)},
            {"title", editorText(islandWidgetTitle(item.widget))},
            {"symbol",
             QString::fromUtf8(islandWidgetSymbol(item.widget).data(),
                               static_cast<qsizetype>(islandWidgetSymbol(item.widget).size()))},
            {"tint", editorTint(item.widget)},
            {"x", frame.x},
            {"y", frame.y},
            {"width", frame.width},
            {"height", frame.height},
            {"lifted", lifted},
            {"response", motion_},
            {"lit", lifted || isOnTile(hovered_, index)},
            {"badgeLit", hovered_ == Target{TargetKind::remove, index}},
            {"badgePressed", pressed_ == Target{TargetKind::remove, index}},
            {"available", available(item.widget)},
            {"sizeTitle", editorText(islandWidgetSizeTitle(item.size))},
            {"choices", choices},
            {"canMoveEarlier", index > 0},
            {"canMoveLater", i + 1 < page_.size()},
        });
    }
    return tiles;
}

QVariantList IslandHomeEditorModel::shelfTiles() const {
    QVariantList tiles;
    for (std::size_t j = 0; j < shelf_.size() && j < layout_.shelfFrames.size(); ++j) {
        const auto& item = shelf_[j];
        const Rect& frame = layout_.shelfFrames[j];
        const Target add{TargetKind::add, static_cast<int>(j)};
        tiles.append(QVariantMap{
            {"widget", editorWidgetName(item.widget)},
            {"title", editorText(islandWidgetTitle(item.widget))},
            {"summary", editorText(islandWidgetSummary(item.widget))},
            {"symbol",
             QString::fromUtf8(islandWidgetSymbol(item.widget).data(),
                               static_cast<qsizetype>(islandWidgetSymbol(item.widget).size()))},
            {"tint", editorTint(item.widget)},
            {"x", frame.x},
            {"y", frame.y},
            {"width", frame.width},
            {"height", frame.height},
            {"available", available(item.widget)},
            {"lit", !drag_ && hovered_ == add},
            {"pressed", pressed_ == add},
            {"response", motion_},
        });
    }
    return tiles;
}

}  // namespace korvane

#include "moc_island_home_editor_model.cpp"
