#include "app/windows/tools/screen_cleaning_views.h"

#include <QObject>
#include <functional>
#include <memory>

#include "app/windows/tools/screen_cleaning_view_model.h"
#include "core/logger.h"
#include "platform/platform_ports.h"
#include "tools/screen_cleaning/screen_cleaning_model.h"

namespace korvane::app {
namespace {

// The run a panel draws, owned by the view model that reads it (as its QObject child it goes
// after it).
class ScreenCleaningRun : public QObject {
public:
    explicit ScreenCleaningRun(Scheduler& mainQueue) : model(mainQueue, true) {}
    ScreenCleaningModel model;
};

void addScreenCleaningView(ViewRegistry& registry, std::string name,
                           std::function<void(ScreenCleaningModel&)> arrange) {
    auto added = registry.add(
        {std::move(name), QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/ScreenCleaningView.qml")),
         [arrange](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto run = std::make_unique<ScreenCleaningRun>(ports.mainQueue);
             arrange(run->model);
             auto viewModel = std::make_unique<ScreenCleaningViewModel>(run->model);
             run.release()->setParent(viewModel.get());
             return viewModel;
         },
         QSize(1024, 640)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerScreenCleaningViews(ViewRegistry& registry) {
    addScreenCleaningView(registry, "ScreenCleaningView", [](ScreenCleaningModel&) {});
    addScreenCleaningView(
        registry, "ScreenCleaningViewHoldingEscape",
        [](ScreenCleaningModel& model) { model.escapeHoldChanged(model.startedAt, true); });
    addScreenCleaningView(registry, "ScreenCleaningViewLetGoEarly", [](ScreenCleaningModel& model) {
        model.escapeHoldChanged(model.startedAt, true);
        model.escapeHoldChanged(std::nullopt, true);
    });
}

}  // namespace korvane::app
