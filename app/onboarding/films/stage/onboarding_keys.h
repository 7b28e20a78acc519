#pragma once

// OnboardingKeys: a shortcut drawn as keyboard keys in the tour's films, and as the key caps every
// window shows (KeycapView) in its cards and island hint. A film's double tap or hold is one key,
// named as every key cap names it ("Right Ctrl", on one line); a key combination is one key per
// modifier in the order a Linux desktop writes them, then its key. The usage label after a film's
// keys says how the shortcut is used: "×2" for a double tap, "Hold" for a hold, nothing for a
// combination. The press says how a film's beat presses the keys: resting, tapped (each new count
// plays the tap again; a double tap plays two presses) or held down. Plain values, main thread
// (texts in the interface language).

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "settings/shortcuts/shortcut.h"

namespace korvane::app {

// The keys a film draws for `shortcut`.
std::vector<std::string> onboardingKeycaps(const Shortcut& shortcut);
std::string onboardingKeysModeLabel(const Shortcut& shortcut);

enum class OnboardingKeyPress { up, tapped, held };

// What a row of drawn keys shows: its keys, its usage label and how it is pressed.
struct OnboardingKeysData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QStringList labels MEMBER labels)
    Q_PROPERTY(QStringList caps MEMBER caps)
    Q_PROPERTY(QString mode MEMBER mode)
    Q_PROPERTY(bool doubleTap MEMBER doubleTap)
    Q_PROPERTY(bool held MEMBER held)
    Q_PROPERTY(int taps MEMBER taps)
    Q_PROPERTY(QString spoken MEMBER spoken)

public:
    // The keys a film draws.
    QStringList labels;
    // The shortcut's key caps, as every window draws them ("Right Ctrl", "Hold").
    QStringList caps;
    QString mode;
    bool doubleTap = false;
    bool held = false;
    // The tap count: every change plays the tap once more (0 while up or held).
    int taps = 0;
    // What assistive tools read for the row: the shortcut's key caps, joined by spaces.
    QString spoken;

    bool operator==(const OnboardingKeysData&) const = default;
};

OnboardingKeysData onboardingKeysData(const Shortcut& shortcut,
                                      OnboardingKeyPress press = OnboardingKeyPress::up,
                                      int taps = 0);

}  // namespace korvane::app
