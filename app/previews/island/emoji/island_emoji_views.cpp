#include "app/previews/island/emoji/island_emoji_views.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "app/root/program_emoji_catalogue.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/views/emoji/island_emoji_page_model.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/emoji_store.h"
#include "tools/emoji/picking_emoji_service.h"

namespace korvane::app {
namespace {

enum class EmojiShown { categories, typing, search, empty, tones, refused };

// The picker, its store and the page model of one picture, living as long as the preview.
// Nothing is typed into another application: an emoji used is copied to the platform's clipboard
// (a sim's), and the keyboard capture is a sim.
class IslandEmojiPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* emoji READ emoji CONSTANT)

public:
    IslandEmojiPreview(const platform::PlatformPorts& ports, EmojiShown shown)
        : clock_(ports.mainQueue.clock().now()),
          store_(defaults_.standard()),
          picker_(EmojiEnvironment{
              .keyboard = &keyboard_,
              .store = &store_,
              .keyboardIsTaken = [] { return false; },
              .canPostKeys = [] { return false; },
              .type = [](const std::string&, std::function<void()>) {},
              .writeClipboard = [&pasteboard = ports.pasteboard](
                                    const std::string& text) { pasteboard.writeText(text); },
              .frontApp =
                  [] {
                      return std::optional<CalculatorTarget>(CalculatorTarget{"Mousepad", 0});
                  },
              .loadCatalog =
                  [](std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
                      loaded(loadProgramEmojiCatalogue());
                  },
              .now = [this] { return clock_.now(); },
          }) {
        page_ = std::make_unique<IslandEmojiPageModel>(picker_);
        page_->setGridWidth(784);
        page_->appeared();
        const auto& items = picker_.items();
        switch (shown) {
            case EmojiShown::typing:
                for (std::size_t i : {0u, 3u, 3u, 120u, 450u, 460u, 460u, 460u})
                    if (i < items.size())
                        picker_.use(items[i], EmojiUse::copy);
                picker_.rebuildSections(true);
                picker_.startTyping();
                picker_.moveSelection(PickerDirection::right);
                picker_.moveSelection(PickerDirection::right);
                break;
            case EmojiShown::search:
                picker_.startTyping();
                picker_.setQuery("heart");
                break;
            case EmojiShown::empty:
                picker_.startTyping();
                picker_.setQuery("xyzzy");
                break;
            case EmojiShown::tones:
                picker_.setSkinTone(EmojiSkinTone::mediumDark);
                // The page closes the menu as it appears, so it opens once the page has come.
                QTimer::singleShot(0, page_.get(), [page = page_.get()] { page->toggleTones(); });
                break;
            case EmojiShown::refused:
                keyboard_.refuses = true;
                picker_.startTyping();
                break;
            case EmojiShown::categories:
                page_->scrolled(0);
                break;
        }
    }

    QObject* emoji() const { return page_.get(); }

private:
    ManualScheduler clock_;
    platform::CalculatorKeyboardCapturingSim keyboard_;
    // A store of the picture's own, so that no preview shows another's usage.
    platform::DefaultsStoreSim defaults_;
    DefaultsEmojiStore store_;
    PickingEmojiService picker_;
    std::unique_ptr<IslandEmojiPageModel> page_;
};

}  // namespace

void registerIslandEmojiViews(ViewRegistry& registry) {
    const std::pair<const char*, EmojiShown> states[] = {
        {"categories", EmojiShown::categories}, {"typing", EmojiShown::typing},
        {"search", EmojiShown::search},         {"empty", EmojiShown::empty},
        {"tones", EmojiShown::tones},           {"refused", EmojiShown::refused},
    };
    for (const auto& [name, shown] : states) {
        auto added = registry.add(
            {std::string("IslandEmojiPage-") + name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandEmojiPagePreview.qml")),
             [shown = shown](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandEmojiPreview>(ports, shown);
             },
             QSize(804, 240)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_emoji_views.moc"
