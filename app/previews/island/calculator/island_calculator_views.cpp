#include "app/previews/island/calculator/island_calculator_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/views/calculator/island_calculator_page_model.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/calculator/calculator_store.h"
#include "tools/calculator/capturing_calculator_service.h"

namespace korvane::app {
namespace {

enum class CalculatorShown { empty, typing, answer, error, second, refused, clearing };

// The keys a user presses, one after the other.
void pressAll(CapturingCalculatorService& calculator, std::initializer_list<CalculatorKey> keys) {
    for (const CalculatorKey& key : keys)
        calculator.press(key);
}

// The calculator, its store and the page model of one picture, living as long as the preview.
// Nothing is typed into another application and the keyboard capture is a sim.
class IslandCalculatorPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* calculator READ calculator CONSTANT)

public:
    IslandCalculatorPreview(const platform::PlatformPorts& ports, CalculatorShown shown)
        : clock_(ports.mainQueue.clock().now()),
          store_(defaults_.standard()),
          calculator_(CalculatorEnvironment{
              .keyboard = &keyboard_,
              .store = &store_,
              .keyboardIsTaken = [] { return false; },
              .canPostKeys = [] { return false; },
              .type = [](const std::string&) {},
              .readClipboard = [] { return std::optional<std::string>(); },
              .writeClipboard = [](const std::string&) {},
              .frontApp =
                  [] {
                      return std::optional<CalculatorTarget>(CalculatorTarget{"Mousepad", 0});
                  },
              .locale = [] { return std::string("en_US"); },
              .now = [this] { return clock_.now(); },
          }) {
        using D = CalculatorDigit;
        using C = CalculatorCommandKey;
        using O = CalculatorOperator;
        if (shown == CalculatorShown::answer || shown == CalculatorShown::clearing) {
            pressAll(calculator_, {D{1}, D{2}, O::multiply, D{8}, C::equals});
            pressAll(calculator_, {D{2}, O::add, D{3}, O::multiply, D{4}, C::equals});
            pressAll(calculator_, {C::clear, CalculatorFunction::sqrt, D{2}, C::close, C::equals});
            pressAll(calculator_, {D{1}, D{0}, D{0}, O::divide, D{7}, C::equals});
        }
        switch (shown) {
            case CalculatorShown::typing:
                calculator_.startTyping();
                pressAll(calculator_, {D{1}, D{2}, D{5}, O::multiply, C::open, D{3}, O::add, D{4}});
                calculator_.noteTyped(D{4});
                break;
            case CalculatorShown::error:
                pressAll(calculator_, {D{9}, O::divide, D{0}, C::equals});
                break;
            case CalculatorShown::second:
                calculator_.showsSecondFunctions.set(true);
                calculator_.angleUnit.set(CalculatorAngleUnit::radians);
                pressAll(calculator_, {D{2}, O::multiply, CalculatorFunction::sin,
                                       CalculatorConstant::pi, O::divide, D{6}});
                break;
            case CalculatorShown::refused:
                keyboard_.refuses = true;
                calculator_.startTyping();
                break;
            default:
                break;
        }
        calculator_.refreshFrontApp();
        page_ = std::make_unique<IslandCalculatorPageModel>(calculator_, clock_,
                                                            [] { return std::string("en_US"); });
        if (shown == CalculatorShown::clearing)
            page_->askClear();
    }

    QObject* calculator() const { return page_.get(); }

private:
    ManualScheduler clock_;
    platform::CalculatorKeyboardCapturingSim keyboard_;
    // A store of the picture's own, so that no preview shows another's tape.
    platform::DefaultsStoreSim defaults_;
    DefaultsCalculatorStore store_;
    CapturingCalculatorService calculator_;
    std::unique_ptr<IslandCalculatorPageModel> page_;
};

}  // namespace

void registerIslandCalculatorViews(ViewRegistry& registry) {
    const std::pair<const char*, CalculatorShown> states[] = {
        {"empty", CalculatorShown::empty},       {"typing", CalculatorShown::typing},
        {"answer", CalculatorShown::answer},     {"error", CalculatorShown::error},
        {"second", CalculatorShown::second},     {"refused", CalculatorShown::refused},
        {"clearing", CalculatorShown::clearing},
    };
    for (const auto& [name, shown] : states) {
        auto added = registry.add(
            {std::string("IslandCalculatorPage-") + name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandCalculatorPagePreview.qml")),
             [shown = shown](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandCalculatorPreview>(ports, shown);
             },
             QSize(804, 224)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_calculator_views.moc"
