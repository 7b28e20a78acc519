#pragma once

// OnboardingFilmFrame: what one beat of a tour film shows, as its QML view draws it: the mock
// island's size and what it holds, the drawn keys and how they are pressed, the words spoken, the
// mock window's text and the film's own pieces (the ask film's answer, the assist panel, the
// island film's pointer and tour stop). A film is a pure picture of (demo, beat): each beat's
// frame is complete, so any beat can be shown directly. Each film fills the fields it draws and
// leaves the others at rest. Plain values, main thread (texts in the interface language).

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "app/onboarding/films/stage/onboarding_keys.h"
#include "ui/theme_colour_roles.h"

namespace korvane::app {

// OnboardingFilmPhase.Listening, ...: what the strip in the mock island shows, and what follows
// the assistant's mark in the ask film.
namespace OnboardingFilmPhase {
Q_NAMESPACE
QML_ELEMENT

enum Strip { NoStrip = -1, Listening, Working, Done };
Q_ENUM_NS(Strip)
enum Answer { NoAnswer, Thinking, Answered };
Q_ENUM_NS(Answer)
}  // namespace OnboardingFilmPhase

// One icon of the mock island's band or tools row: the page's or tool's stored name and symbol.
struct OnboardingFilmIcon {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool lit MEMBER lit)
    // The first tool of a group after another group: the row leaves a wider gap before it.
    Q_PROPERTY(bool startsGroup MEMBER startsGroup)

public:
    QString id;
    QString symbol;
    bool lit = false;
    bool startsGroup = false;

    bool operator==(const OnboardingFilmIcon&) const = default;
};

struct OnboardingFilmFrame {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int beat MEMBER beat)
    Q_PROPERTY(double islandWidth MEMBER islandWidth)
    Q_PROPERTY(double islandHeight MEMBER islandHeight)
    Q_PROPERTY(korvane::app::OnboardingKeysData keys MEMBER keys)
    Q_PROPERTY(int keyTint MEMBER keyTint)
    Q_PROPERTY(int strip MEMBER strip)
    Q_PROPERTY(int stripTint MEMBER stripTint)
    Q_PROPERTY(QString stripBadge MEMBER stripBadge)
    Q_PROPERTY(QString workingSymbol MEMBER workingSymbol)
    Q_PROPERTY(QString speech MEMBER speech)
    Q_PROPERTY(int speechTint MEMBER speechTint)
    Q_PROPERTY(QString windowText MEMBER windowText)
    Q_PROPERTY(bool windowTextIsResult MEMBER windowTextIsResult)
    Q_PROPERTY(QString card MEMBER card)
    Q_PROPERTY(int answer MEMBER answer)
    Q_PROPERTY(bool panel MEMBER panel)
    Q_PROPERTY(bool suggestion MEMBER suggestion)
    Q_PROPERTY(bool recording MEMBER recording)
    Q_PROPERTY(double pointerX MEMBER pointerX)
    Q_PROPERTY(double pointerY MEMBER pointerY)
    Q_PROPERTY(bool pointerShown MEMBER pointerShown)
    Q_PROPERTY(bool open MEMBER open)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString captionSymbol MEMBER captionSymbol)
    Q_PROPERTY(QList<korvane::app::OnboardingFilmIcon> bandLeft MEMBER bandLeft)
    Q_PROPERTY(QList<korvane::app::OnboardingFilmIcon> bandRight MEMBER bandRight)
    Q_PROPERTY(QList<korvane::app::OnboardingFilmIcon> tools MEMBER tools)
    Q_PROPERTY(bool weather MEMBER weather)
    Q_PROPERTY(bool musicLit MEMBER musicLit)
    Q_PROPERTY(bool weatherLit MEMBER weatherLit)
    Q_PROPERTY(QString clock MEMBER clock)

public:
    int beat = 0;
    double islandWidth = 96;
    double islandHeight = 20;
    OnboardingKeysData keys;
    // OnboardingColourRole tints.
    int keyTint = OnboardingColourRole::Blue;
    // An OnboardingFilmPhase::Strip.
    int strip = OnboardingFilmPhase::NoStrip;
    int stripTint = OnboardingColourRole::White;
    // Under the strip while it is not done (the translation's languages); empty: none.
    QString stripBadge;
    // At the strip's right while it works; empty: none.
    QString workingSymbol;
    // The words in the speech bubble; empty: no bubble.
    QString speech;
    int speechTint = OnboardingColourRole::Blue;
    // The mock window's text: the typed sentence, the selected one or the result.
    QString windowText;
    bool windowTextIsResult = false;
    // The translation card under the window; empty: none.
    QString card;
    // An OnboardingFilmPhase::Answer.
    int answer = OnboardingFilmPhase::NoAnswer;
    // The assist film's panel beside the call, and its suggested answer.
    bool panel = false;
    bool suggestion = false;
    // The notes film: the meeting is being recorded (else its notes are written).
    bool recording = false;
    // The island film: the pointer on the desk, whether the island is open on its home view, the
    // tour stop's caption and what the band and tools row light up.
    double pointerX = 0;
    double pointerY = 0;
    bool pointerShown = false;
    bool open = false;
    QString caption;
    QString captionSymbol;
    QList<OnboardingFilmIcon> bandLeft;
    QList<OnboardingFilmIcon> bandRight;
    QList<OnboardingFilmIcon> tools;
    bool weather = false;
    bool musicLit = false;
    bool weatherLit = false;
    // The top panel's clock, the same in every film and beat.
    QString clock;

    bool operator==(const OnboardingFilmFrame&) const = default;
};

}  // namespace korvane::app
