#pragma once

// WelcomeViewModel: the small welcome window of the first start, until the full welcome window is
// built: where Korvane is (its icon in the system tray, the island at the top of the screen) and
// how to dictate, with the dictation shortcut as the settings hold it. "Got It" stops the window
// from opening at later starts (`showOnboardingAtStartup`) and closes it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>

namespace korvane {
class AppSettings;
struct Shortcut;
}  // namespace korvane

namespace korvane::app {

class WelcomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the welcome window")

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString trayText READ trayText CONSTANT)
    Q_PROPERTY(QString islandText READ islandText CONSTANT)
    Q_PROPERTY(QString dictationText READ dictationText CONSTANT)

public:
    // `settings` outlive the view model; `dismiss` closes the window.
    WelcomeViewModel(AppSettings& settings, std::function<void()> dismiss,
                     QObject* parent = nullptr);

    QString title() const;
    QString trayText() const;
    QString islandText() const;
    QString dictationText() const { return dictationText_; }

    // "Got It", or the window closed.
    Q_INVOKABLE void done();

private:
    AppSettings& settings_;
    std::function<void()> dismiss_;
    QString dictationText_;
};

// How to dictate with `shortcut`: "Hold Right Ctrl and speak…", "Press Right Shift twice…",
// "Press Ctrl+Alt+D…", in the interface language.
std::string welcomeDictationText(const Shortcut& shortcut);

}  // namespace korvane::app
