#include "island/views/colors/island_colors_page_model.h"

#include <fmt/core.h>

#include <QVariantMap>
#include <chrono>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/views/colors/island_color_contrast.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "tools/color_picker/color_code.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr auto kClearFallsBackAfter = 4s;
constexpr auto kClipboardCheck = 500ms;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QString withTitle(const std::string& localizedText, ColorFormat format) {
    return q(fmt::format(fmt::runtime(localizedText), colorFormatTitle(format)));
}

QVariantMap contrastChip(const ColorValue& color, const ColorValue& ink, bool white) {
    const double ratio = contrastRatio(color, ink);
    const ContrastLevel level = contrastLevel(ratio);
    const QString title = white ? q(localized("IslandContrastChip", "White text"))
                                : q(localized("IslandContrastChip", "Black text"));
    const QString verdict = contrastVerdict(level, ratio);
    QString mark;
    if (level == ContrastLevel::aaa)
        mark = QStringLiteral("AAA");
    else if (level != ContrastLevel::tooLow)
        mark = QStringLiteral("AA");
    return {
        {"sample", QStringLiteral("Aa")},
        {"swatch", swatchColor(color)},
        {"sampleInk", swatchColor(ink)},
        {"ratio", contrastRatioText(ratio)},
        {"mark", mark},
        {"markWarns", level == ContrastLevel::largeTextOnly},
        {"title", title},
        {"verdict", verdict},
        {"help", title + QStringLiteral(": ") + verdict},
    };
}

}  // namespace

IslandColorsPageModel::IslandColorsPageModel(ColorPickerService& colorPicker, AppSettings& settings,
                                             IslandActionsObject& actions, Scheduler& scheduler,
                                             QObject* parent)
    : QObject(parent),
      colorPicker_(colorPicker),
      settings_(settings),
      actions_(actions),
      scheduler_(scheduler) {
    auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(colorPicker_.history.subscribe(follow));
    watches_.push_back(colorPicker_.selectedID.subscribe(follow));
    watches_.push_back(colorPicker_.copied.subscribe(follow));
    watches_.push_back(settings_.colorPickerFormat.subscribe(follow));
    watches_.push_back(settings_.colorPickerLowercaseHex.subscribe(follow));
    clipboardCheck_ = scheduler_.every(kClipboardCheck, [this] {
        std::vector<bool> shown;
        if (inHand_) {
            for (ColorFormat format : allColorFormats)
                shown.push_back(colorPicker_.isCopied(inHand_->id, format));
        }
        if (shown != copiedShown_)
            refresh();
    });
    refresh();
}

IslandColorsPageModel::~IslandColorsPageModel() = default;

void IslandColorsPageModel::refresh() {
    inHand_ = colorPicker_.selectedColor();
    copiedShown_.clear();
    if (inHand_) {
        for (ColorFormat format : allColorFormats)
            copiedShown_.push_back(colorPicker_.isCopied(inHand_->id, format));
    }
    if (!showsClear())
        confirmingClear_ = false;
    Q_EMIT changed();
}

QColor IslandColorsPageModel::swatch() const {
    return inHand_ ? swatchColor(inHand_->color) : QColor();
}

QColor IslandColorsPageModel::ink() const {
    return inHand_ ? inkOn(inHand_->color) : QColor();
}

QString IslandColorsPageModel::code() const {
    if (!inHand_)
        return {};
    return q(colorCode(settings_.colorPickerFormat.get(), inHand_->color,
                       colorPicker_.preferences().lowercaseHex));
}

QString IslandColorsPageModel::copyHelp() const {
    return withTitle(localized("IslandColorSwatchButton", "Click to copy as {}"),
                     settings_.colorPickerFormat.get());
}

QVariantList IslandColorsPageModel::contrasts() const {
    if (!inHand_)
        return {};
    return {contrastChip(inHand_->color, {1, 1, 1}, true),
            contrastChip(inHand_->color, {0, 0, 0}, false)};
}

QVariantList IslandColorsPageModel::formats() const {
    if (!inHand_)
        return {};
    const bool lowercase = colorPicker_.preferences().lowercaseHex;
    const ColorFormat current = settings_.colorPickerFormat.get();
    QVariantList rows;
    for (ColorFormat format : allColorFormats) {
        const bool isDefault = format == current;
        rows.append(QVariantMap{
            {"title", QString::fromUtf8(colorFormatTitle(format))},
            {"value", q(colorCode(format, inHand_->color, lowercase))},
            {"copied", colorPicker_.isCopied(inHand_->id, format)},
            {"isDefault", isDefault},
            {"radioHelp",
             isDefault
                 ? withTitle(localized("IslandColorFormatList", "Colors you pick are copied as {}"),
                             format)
                 : withTitle(localized("IslandColorFormatList", "Copy colors you pick as {}"),
                             format)},
            {"radioName",
             withTitle(localized("IslandColorFormatList", "Copy colors you pick as {}"), format)},
        });
    }
    return rows;
}

QString IslandColorsPageModel::widestTitle() const {
    return QStringLiteral("Display P3");
}

QVariantList IslandColorsPageModel::tiles() const {
    const ColorFormat current = settings_.colorPickerFormat.get();
    const bool lowercase = colorPicker_.preferences().lowercaseHex;
    QVariantList tiles;
    for (const PickedColor& c : PickedColor::pinnedFirst(colorPicker_.history.get().colors)) {
        tiles.append(QVariantMap{
            {"id", q(c.id.toString())},
            {"swatch", swatchColor(c.color)},
            {"ink", inkOn(c.color)},
            {"pinned", c.isPinned},
            {"selected", inHand_ && inHand_->id == c.id},
            {"help", q(colorCode(current, c.color, lowercase))},
            {"name", q(colorCode(ColorFormat::hex, c.color, lowercase))},
        });
    }
    return tiles;
}

QString IslandColorsPageModel::countText() const {
    return QString::number(colorPicker_.history.get().colors.size());
}

bool IslandColorsPageModel::showsClear() const {
    for (const PickedColor& c : colorPicker_.history.get().colors) {
        if (!c.isPinned)
            return true;
    }
    return false;
}

void IslandColorsPageModel::pick() {
    if (IslandToolRequests* tools = actions_.record().tools())
        tools->pickColor();
}

void IslandColorsPageModel::copyInHand() {
    if (inHand_)
        colorPicker_.copy(inHand_->id, settings_.colorPickerFormat.get());
}

void IslandColorsPageModel::copyFormat(int row) {
    if (inHand_ && row >= 0 && row < static_cast<int>(allColorFormats.size()))
        colorPicker_.copy(inHand_->id, allColorFormats[static_cast<std::size_t>(row)]);
}

void IslandColorsPageModel::chooseFormat(int row) {
    if (row >= 0 && row < static_cast<int>(allColorFormats.size()))
        settings_.colorPickerFormat.set(allColorFormats[static_cast<std::size_t>(row)]);
}

void IslandColorsPageModel::togglePin() {
    if (inHand_)
        colorPicker_.togglePin(inHand_->id);
}

void IslandColorsPageModel::removeInHand() {
    if (inHand_)
        colorPicker_.remove(inHand_->id);
}

void IslandColorsPageModel::select(const QString& id) {
    if (const std::optional<Uuid> uuid = Uuid::parse(id.toStdString()))
        colorPicker_.select(*uuid);
}

void IslandColorsPageModel::pressClear() {
    if (!confirmingClear_) {
        confirmingClear_ = true;
        clearFallsBack_ = scheduler_.after(kClearFallsBackAfter, [this] {
            confirmingClear_ = false;
            Q_EMIT changed();
        });
        Q_EMIT changed();
        return;
    }
    confirmingClear_ = false;
    clearFallsBack_ = {};
    colorPicker_.clearHistory();
    Q_EMIT changed();
}

}  // namespace korvane

#include "moc_island_colors_page_model.cpp"
