// The voice step's films (dictation and its translation) and the selection step's (correct, edit
// and translate a selection): a mock window, the drawn keys, and the dictation strip in the mock
// island.

#include <QLocale>

#include "app/onboarding/films/frames/onboarding_films.h"
#include "core/localized.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

namespace {

constexpr const char* kTomorrow =
    localizable("OnboardingDictationFilm", "See you tomorrow at nine.");

// The island at rest, and widened for a strip (taller while a translation's badge shows).
constexpr double kRestingWidth = 96;
constexpr double kStripWidth = 214;
constexpr double kStripHeight = 20;
constexpr double kBadgedStripHeight = 36;

// A hold is held down while the user speaks and let go to stop; any other shortcut is tapped once
// to start and once more to stop.
void pressFilmToggle(OnboardingFilmFrame& frame, const Shortcut& keys, bool starts, bool stops) {
    const bool hold = keys.mode == ShortcutMode::hold;
    if (starts)
        frame.keys = onboardingKeysData(
            keys, hold ? OnboardingKeyPress::held : OnboardingKeyPress::tapped, 1);
    else if (stops && !hold)
        frame.keys = onboardingKeysData(keys, OnboardingKeyPress::tapped, 2);
    else
        frame.keys = onboardingKeysData(keys);
}

// The interface's language as a code ("de", "zh-Hans"); the untranslated C locale counts as
// English, whose texts it shows.
QString filmInterfaceLanguage() {
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return QStringLiteral("en");
    const QStringList languages = locale.uiLanguages();
    return languages.isEmpty() ? QString() : languages.front();
}

}  // namespace

bool onboardingInterfaceIsEnglish() {
    return localized("OnboardingDictationFilm", kTomorrow) == kTomorrow;
}

std::string onboardingTranslationBadge(std::string_view language, bool interfaceIsEnglish) {
    std::string code(language.empty() ? std::string_view("en") : language.substr(0, 2));
    for (char& letter : code)
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    return code + (interfaceIsEnglish ? " \u2192 ES" : " \u2192 EN");
}

OnboardingFilmFrame onboardingDictationFilm(bool translates, int beat, const Shortcut& keys) {
    OnboardingFilmFrame frame;
    frame.beat = beat;
    const bool english = onboardingInterfaceIsEnglish();
    frame.keyTint = translates ? OnboardingColourRole::Purple : OnboardingColourRole::Blue;
    frame.speechTint = frame.keyTint;
    frame.stripTint = translates ? OnboardingColourRole::Lavender : OnboardingColourRole::White;
    const std::string spoken = translates ? localized("OnboardingDictationFilm", kTomorrow)
                                          : localized("OnboardingDictationFilm",
                                                      "Let's meet at three to go over the launch.");
    const std::string badge =
        translates ? onboardingTranslationBadge(filmInterfaceLanguage().toStdString(), english)
                   : "";
    pressFilmToggle(frame, keys, beat == 1, beat == 2);
    switch (beat) {
        case 1:
        case 2:
            frame.strip = beat == 1 ? OnboardingFilmPhase::Listening : OnboardingFilmPhase::Working;
            frame.speech = beat == 1 ? ui::qtString(spoken) : QString();
            frame.stripBadge = ui::qtString(badge);
            frame.islandWidth = kStripWidth;
            frame.islandHeight = translates ? kBadgedStripHeight : kStripHeight;
            break;
        case 3:
            frame.strip = OnboardingFilmPhase::Done;
            frame.islandWidth = kStripWidth;
            frame.islandHeight = kStripHeight;
            // Neither sentence is translated: the film shows a translation.
            frame.windowText = ui::qtString(!translates ? spoken
                                            : english   ? "Nos vemos ma\u00F1ana a las nueve."
                                                        : kTomorrow);
            frame.windowTextIsResult = true;
            break;
        default:
            break;
    }
    return frame;
}

OnboardingFilmFrame onboardingSelectionFilm(OnboardingSelectionKind kind, int beat,
                                            const Shortcut& keys) {
    OnboardingFilmFrame frame;
    frame.beat = beat;
    struct Look {
        OnboardingColourRole::Tint keyTint;
        OnboardingColourRole::Tint accent;
        const char* workingSymbol;
        std::string selected;
        std::string result;
        int resultBeat;
    };
    const Look look = [&]() -> Look {
        switch (kind) {
            case OnboardingSelectionKind::correct:
                return {OnboardingColourRole::Teal,
                        OnboardingColourRole::Leaf,
                        "sparkles",
                        localized("OnboardingSelectionFilm",
                                  "i has went to the meeting yesterday and forgot my notes"),
                        localized("OnboardingSelectionFilm",
                                  "I went to the meeting yesterday and forgot my notes."),
                        2};
            case OnboardingSelectionKind::edit:
                return {OnboardingColourRole::Orange,
                        OnboardingColourRole::Apricot,
                        "pencil",
                        localized("OnboardingSelectionFilm",
                                  "I just wanted to quickly let you know that I unfortunately "
                                  "won't be able to make it to the meeting tomorrow afternoon."),
                        localized("OnboardingSelectionFilm",
                                  "Sorry, I can't make it tomorrow afternoon."),
                        3};
            case OnboardingSelectionKind::translate:
                break;
        }
        return {OnboardingColourRole::Indigo,
                OnboardingColourRole::Lavender,
                "globe",
                localized("OnboardingSelectionFilm", "Could you send me the report before noon?"),
                "",
                -1};
    }();
    frame.keyTint = look.keyTint;
    frame.stripTint = look.accent;
    const bool edit = kind == OnboardingSelectionKind::edit;
    // Correct and translate act on one tap, whatever the shortcut's mode; edit listens first.
    if (edit)
        pressFilmToggle(frame, keys, beat == 1, beat == 2);
    else
        frame.keys = onboardingKeysData(
            keys, beat == 1 ? OnboardingKeyPress::tapped : OnboardingKeyPress::up, 1);
    const int last = edit ? 3 : 2;
    if (beat >= 1 && beat <= last) {
        frame.islandWidth = kStripWidth;
        const int step = edit ? beat : beat + 1;
        frame.strip = step == 1   ? OnboardingFilmPhase::Listening
                      : step == 2 ? OnboardingFilmPhase::Working
                                  : OnboardingFilmPhase::Done;
        if (frame.strip == OnboardingFilmPhase::Working)
            frame.workingSymbol = QString::fromLatin1(look.workingSymbol);
    }
    if (edit && beat == 1) {
        frame.speech = ui::qtString(localized("OnboardingSelectionFilm", "Make it shorter"));
        frame.speechTint = OnboardingColourRole::Orange;
    }
    frame.windowTextIsResult = beat == look.resultBeat;
    frame.windowText = ui::qtString(frame.windowTextIsResult ? look.result : look.selected);
    if (kind == OnboardingSelectionKind::translate && beat == 2)
        // Shown as they stand: the card shows a translation.
        frame.card = onboardingInterfaceIsEnglish()
                         ? QStringLiteral(
                               "\u00BFMe podr\u00EDas enviar el informe antes del "
                               "mediod\u00EDa?")
                         : QStringLiteral("Could you send me the report before noon?");
    return frame;
}

}  // namespace korvane::app
