#include "app/welcome/welcome_view_model.h"

#include <fmt/core.h>

#include <utility>

#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/shortcuts/shortcut.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

std::string welcomeDictationText(const Shortcut& shortcut) {
    switch (shortcut.mode) {
        case ShortcutMode::hold:
            return fmt::format(
                fmt::runtime(localized("WelcomeWindow",
                                       "To dictate, hold {} and speak. When you let go, what you "
                                       "said is typed where your cursor is.")),
                shortcut.modifierKeycap());
        case ShortcutMode::doubleTap:
            return fmt::format(
                fmt::runtime(localized("WelcomeWindow",
                                       "To dictate, press {} twice and speak. Press it again to "
                                       "stop, and what you said is typed where your cursor is.")),
                shortcut.modifierKeycap());
        case ShortcutMode::keyCombo:
            break;
    }
    std::string keys;
    for (const std::string& cap : shortcut.keycaps())
        keys += (keys.empty() ? "" : "+") + cap;
    return fmt::format(fmt::runtime(localized("WelcomeWindow",
                                              "To dictate, press {} and speak. Press it again to "
                                              "stop, and what you said is typed where your cursor "
                                              "is.")),
                       keys);
}

WelcomeViewModel::WelcomeViewModel(AppSettings& settings, std::function<void()> dismiss,
                                   QObject* parent)
    : QObject(parent),
      settings_(settings),
      dismiss_(std::move(dismiss)),
      dictationText_(ui::qtString(welcomeDictationText(settings.shortcut.get()))) {}

QString WelcomeViewModel::title() const {
    return ui::qtString(localized("WelcomeWindow", "Welcome to Korvane"));
}

QString WelcomeViewModel::trayText() const {
    return ui::qtString(localized("WelcomeWindow",
                                  "Korvane is running. Its icon is in the system tray: its menu "
                                  "opens the AI Assistant, Settings, About and Quit."));
}

QString WelcomeViewModel::islandText() const {
    return ui::qtString(localized("WelcomeWindow",
                                  "The island rests at the top of the screen. Point at it to "
                                  "open its tools, the chat and your meetings."));
}

void WelcomeViewModel::done() {
    if (settings_.showOnboardingAtStartup.get())
        settings_.showOnboardingAtStartup.set(false);
    if (dismiss_)
        dismiss_();
}

}  // namespace korvane::app

#include "moc_welcome_view_model.cpp"
