#include "app/previews/island/colors/island_colors_views.h"

#include <QObject>
#include <QUrl>
#include <chrono>
#include <memory>

#include "app/previews/island/island_view_pictures.h"
#include "core/logger.h"
#include "island/island_model.h"
#include "island/strip/island_activity.h"
#include "island/views/colors/island_color_result_model.h"
#include "island/views/colors/island_colors_page_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/island_view_model.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "tools/color_picker/color_history_storing.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane::app {
namespace {

enum class ColorsPreviewState { empty, history, wide, clearing, picked, pickedAndCopied };

// The preview's colours, kept in memory only.
class PreviewColorHistory final : public ColorHistoryStoring {
public:
    std::vector<PickedColor> load() override { return colors; }
    void save(const std::vector<PickedColor>& saved) override { colors = saved; }
    std::vector<PickedColor> colors;
};

std::vector<PickedColor> previewColors(WallTime now, bool wide) {
    const ColorValue values[] = {
        {0.2, 0.4, 0.6},    {0.96, 0.42, 0.26}, {0.13, 0.75, 0.55}, {1, 0.8, 0.2},
        {0.55, 0.36, 0.96}, {0.92, 0.26, 0.48}, {0.1, 0.1, 0.12},   {0.97, 0.96, 0.93},
        {0.42, 0.55, 0.2},  {0.3, 0.69, 0.93},
    };
    std::vector<PickedColor> colors;
    if (wide)
        colors.push_back({Uuid::random(), now, false, {1.05, -0.02, 0.3}});
    int minutes = 0;
    for (const ColorValue& value : values) {
        colors.push_back({Uuid::random(), now - std::chrono::minutes(minutes += 7), false, value});
    }
    colors[3].isPinned = true;
    return colors;
}

// What the page reads of the island content's view model: the page model over the preview.
class IslandColorsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* colors READ colors CONSTANT)
    Q_PROPERTY(QObject* colorResult READ colorResult CONSTANT)

public:
    IslandColorsPreview(const platform::PlatformPorts& ports, ColorsPreviewState state)
        : settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          service_(ColorPickerEnvironment{
              .store = &store_,
              .pasteboard = &ports.pasteboard,
              .preferences = [this] { return settings_.colorPickerPreferences(); },
              .now = [&queue = ports.mainQueue] { return queue.clock().now(); },
          }) {
        // The previews share one settings domain: each sets the copy format it shows.
        settings_.colorPickerFormat.set(state == ColorsPreviewState::wide ? ColorFormat::oklch
                                                                          : ColorFormat::hex);
        if (state != ColorsPreviewState::empty)
            store_.colors =
                previewColors(ports.mainQueue.clock().now(), state == ColorsPreviewState::wide);
        service_.loadIfNeeded();
        if (state == ColorsPreviewState::history)
            service_.copy(store_.colors.front().id, ColorFormat::rgb);
        if (state == ColorsPreviewState::picked || state == ColorsPreviewState::pickedAndCopied)
            service_.preview.set(store_.colors.front());
        if (state == ColorsPreviewState::pickedAndCopied)
            service_.copy(store_.colors.front().id, ColorFormat::hex);
        page_ =
            std::make_unique<IslandColorsPageModel>(service_, settings_, actions_, ports.mainQueue);
        if (state == ColorsPreviewState::clearing)
            page_->pressClear();
        result_ = std::make_unique<IslandColorResultModel>(service_, settings_, actions_,
                                                           ports.mainQueue);
    }

    QObject* colors() const { return page_.get(); }
    QObject* colorResult() const { return result_.get(); }

private:
    AppSettings settings_;
    PreviewColorHistory store_;
    ColorPickerService service_;
    // The island's requests, which a preview sends nowhere.
    IslandActionsObject actions_;
    std::unique_ptr<IslandColorsPageModel> page_;
    std::unique_ptr<IslandColorResultModel> result_;
};

// The settings, colours and picker of the peek's picture, living as long as its view model
// (their child): the newest colour just picked.
class ColorPeekPicture : public QObject {
public:
    explicit ColorPeekPicture(const platform::PlatformPorts& ports)
        : settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          service(ColorPickerEnvironment{
              .store = &store,
              .pasteboard = &ports.pasteboard,
              .preferences = [this] { return settings.colorPickerPreferences(); },
              .now = [&queue = ports.mainQueue] { return queue.clock().now(); },
          }) {
        settings.colorPickerFormat.set(ColorFormat::hex);
        store.colors = previewColors(ports.mainQueue.clock().now(), false);
        service.loadIfNeeded();
        service.preview.set(store.colors.front());
    }

    AppSettings settings;
    PreviewColorHistory store;
    ColorPickerService service;
};

// The closed island at the top of a plain display peeking with the colour just picked, as the
// picker leaves it: the strip with the colour's dot and the result card under it.
std::unique_ptr<QObject> colorPeek(const platform::PlatformPorts& ports) {
    auto picture = std::make_unique<ColorPeekPicture>(ports);
    auto model =
        std::make_unique<IslandModel>(pictureIslandMetrics(IslandEdge::top), ports.mainQueue);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.settings = &picture->settings, .colorPicker = &picture->service});
    IslandActivity activity;
    activity.ridudCarries = true;
    activity.colorPreview = true;
    viewModel->setActivity(activity);
    model->presentation.set(IslandPresentation::peek);
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandColorsViews(ViewRegistry& registry) {
    struct ColorsPreviewEntry {
        const char* name;
        ColorsPreviewState state;
        const char* qml;
        QSize size;
        // The card fades in as it comes: it is drawn once it has.
        std::chrono::milliseconds settle{0};
    } entries[] = {
        {"IslandColorsPage-empty",
         ColorsPreviewState::empty,
         "IslandColorsPagePreview",
         {804, 256}},
        {"IslandColorsPage-history",
         ColorsPreviewState::history,
         "IslandColorsPagePreview",
         {804, 256}},
        {"IslandColorsPage-wide", ColorsPreviewState::wide, "IslandColorsPagePreview", {804, 256}},
        {"IslandColorsPage-clearing",
         ColorsPreviewState::clearing,
         "IslandColorsPagePreview",
         {804, 256}},
        {"IslandColorResult-picked",
         ColorsPreviewState::picked,
         "IslandColorResultPreview",
         {372, 144}},
        {"IslandColorResult-copied",
         ColorsPreviewState::pickedAndCopied,
         "IslandColorResultPreview",
         {372, 144}},
        {"IslandColorCard-picked",
         ColorsPreviewState::picked,
         "IslandColorCardPreview",
         {640, 240},
         std::chrono::milliseconds(400)},
    };
    for (const ColorsPreviewEntry& entry : entries) {
        auto added = registry.add(
            {entry.name,
             QUrl(
                 QStringLiteral("qrc:/qt/qml/Korvane/Island/%1.qml").arg(QLatin1String(entry.qml))),
             [state =
                  entry.state](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandColorsPreview>(ports, state);
             },
             entry.size,
             entry.settle});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
    addIslandView(registry, {"IslandColorPeek-picked",
                             islandViewSource("IslandView.qml"),
                             [](const platform::PlatformPorts& ports) { return colorPeek(ports); },
                             {},
                             std::chrono::milliseconds(600)});
}

}  // namespace korvane::app

#include "island_colors_views.moc"
