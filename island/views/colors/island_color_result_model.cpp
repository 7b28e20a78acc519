#include "island/views/colors/island_color_result_model.h"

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

constexpr auto kResultClipboardCheck = 500ms;
constexpr std::size_t kQuickFormats = 3;

}  // namespace

IslandColorResultModel::IslandColorResultModel(ColorPickerService& colorPicker,
                                               AppSettings& settings, IslandActionsObject& actions,
                                               Scheduler& scheduler, QObject* parent)
    : QObject(parent), colorPicker_(colorPicker), settings_(settings), actions_(actions) {
    auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(colorPicker_.preview.subscribe(follow));
    watches_.push_back(colorPicker_.copied.subscribe(follow));
    watches_.push_back(settings_.colorPickerFormat.subscribe(follow));
    watches_.push_back(settings_.colorPickerLowercaseHex.subscribe(follow));
    clipboardCheck_ = scheduler.every(kResultClipboardCheck, [this] {
        if (copiedFormat() != copiedShown_)
            refresh();
    });
    refresh();
}

IslandColorResultModel::~IslandColorResultModel() = default;

void IslandColorResultModel::refresh() {
    picked_ = colorPicker_.preview.get();
    copiedShown_ = copiedFormat();
    Q_EMIT changed();
}

std::optional<ColorFormat> IslandColorResultModel::copiedFormat() const {
    if (!picked_)
        return std::nullopt;
    for (ColorFormat format : allColorFormats) {
        if (colorPicker_.isCopied(picked_->id, format))
            return format;
    }
    return std::nullopt;
}

QColor IslandColorResultModel::swatch() const {
    return picked_ ? swatchColor(picked_->color) : QColor();
}

QColor IslandColorResultModel::ink() const {
    return picked_ ? inkOn(picked_->color) : QColor();
}

QString IslandColorResultModel::code() const {
    if (!picked_)
        return {};
    return QString::fromStdString(colorCode(settings_.colorPickerFormat.get(), picked_->color,
                                            colorPicker_.preferences().lowercaseHex));
}

QString IslandColorResultModel::copyHelp() const {
    return QString::fromStdString(
        fmt::format(fmt::runtime(localized("IslandColorSwatchButton", "Click to copy as {}")),
                    colorFormatTitle(settings_.colorPickerFormat.get())));
}

bool IslandColorResultModel::statusCopied() const {
    return copiedShown_.has_value();
}

QString IslandColorResultModel::status() const {
    if (copiedShown_) {
        return QString::fromStdString(
            fmt::format(fmt::runtime(localized("IslandColorResult", "Copied as {}")),
                        colorFormatTitle(*copiedShown_)));
    }
    return QString::fromStdString(localized("IslandColorResult", "Click a value to copy it"));
}

QVariantList IslandColorResultModel::formats() const {
    if (!picked_)
        return {};
    const bool lowercase = colorPicker_.preferences().lowercaseHex;
    QVariantList rows;
    for (ColorFormat format : quickColorFormats(settings_.colorPickerFormat.get(), kQuickFormats)) {
        rows.append(QVariantMap{
            {"title", QString::fromUtf8(colorFormatTitle(format))},
            {"value", QString::fromStdString(colorCode(format, picked_->color, lowercase))},
            {"copied", colorPicker_.isCopied(picked_->id, format)},
        });
    }
    return rows;
}

QString IslandColorResultModel::widestTitle() const {
    QString widest;
    for (ColorFormat format : quickColorFormats(settings_.colorPickerFormat.get(), kQuickFormats)) {
        const QString title = QString::fromUtf8(colorFormatTitle(format));
        if (title.size() > widest.size())
            widest = title;
    }
    return widest;
}

void IslandColorResultModel::copyCode() {
    if (picked_)
        colorPicker_.copy(picked_->id, settings_.colorPickerFormat.get());
}

void IslandColorResultModel::copyFormat(int row) {
    if (!picked_)
        return;
    const std::vector<ColorFormat> formats =
        quickColorFormats(settings_.colorPickerFormat.get(), kQuickFormats);
    if (row >= 0 && row < static_cast<int>(formats.size()))
        colorPicker_.copy(picked_->id, formats[static_cast<std::size_t>(row)]);
}

void IslandColorResultModel::dismiss() {
    if (IslandCaptureRequests* captures = actions_.record().captures())
        captures->dismissColor();
}

void IslandColorResultModel::pickAgain() {
    if (IslandToolRequests* tools = actions_.record().tools())
        tools->pickColor();
}

void IslandColorResultModel::showPage() {
    if (IslandCaptureRequests* captures = actions_.record().captures())
        captures->showColorsPage();
}

}  // namespace korvane

#include "moc_island_color_result_model.cpp"
