#pragma once

// ThemeMotion (QML singleton): the springs the views animate with, each handing an animation its
// `duration` and `easing` (ui/motion/spring_object.h), and the durations that are no spring. The
// island's shared spring bounces a little (response 0.38 s, damping fraction 0.82); the others are
// named by their response and settle without bounce, with the springs named by role beside them.
// Part of the program's look (ui/theme/) with ThemeColours, ThemeType and ThemeMetrics; it is made
// here because the theme's QML objects name no type of their own module: a second singleton of
// Korvane.Ui importing the module would depend on every other one, and they on it. One instance
// per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "ui/motion/spring_object.h"

namespace korvane {

class ThemeMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(korvane::SpringObject* islandSpring READ islandSpring CONSTANT)
    Q_PROPERTY(korvane::SpringObject* spring012 READ spring012 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* spring015 READ spring015 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* spring018 READ spring018 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* spring020 READ spring020 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* spring022 READ spring022 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* spring025 READ spring025 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* spring030 READ spring030 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* spring035 READ spring035 CONSTANT)
    // The island's content coming and going, in milliseconds: the compact strip's fade, the fade
    // of a peek, the open content or a notice as it leaves and the pause before one comes in; the
    // springs of a toast or inline notice coming in and leaving; and the cross-fade of one page
    // into the next, easing in and out.
    Q_PROPERTY(int islandStripFade MEMBER islandStripFade_ CONSTANT)
    Q_PROPERTY(int islandLeaveFade MEMBER islandLeaveFade_ CONSTANT)
    Q_PROPERTY(int islandComeInDelay MEMBER islandComeInDelay_ CONSTANT)
    Q_PROPERTY(korvane::SpringObject* islandToastIn READ spring020 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* islandToastOut READ spring025 CONSTANT)
    Q_PROPERTY(int islandPageFade MEMBER islandPageFade_ CONSTANT)
    // The assistant's busy dot fades in and out over 400 ms.
    Q_PROPERTY(int assistantDotFade MEMBER assistantDotFade_ CONSTANT)
    // The springs named by their role: the chat's rows, the island's shared controls, the
    // dictation button and strip, and the Meetings list's clicks, history and scrolling.
    Q_PROPERTY(korvane::SpringObject* chatSpring READ spring018 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* islandControlSpring READ spring015 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* dictationSpring READ spring020 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* dictationStripSpring READ spring025 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* islandMeetingsListClickSpring READ spring015 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* islandMeetingsListHistorySpring READ spring018 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* islandMeetingsListScrollSpring READ spring020 CONSTANT)
    // The meeting notes' write-up chooser, opening over the notes and closing.
    Q_PROPERTY(korvane::SpringObject* islandMeetingsChooserSpring READ spring015 CONSTANT)
    // The Emoji grid gliding to a chosen category, and to the keyboard's selection.
    Q_PROPERTY(korvane::SpringObject* emojiCategorySpring READ spring030 CONSTANT)
    Q_PROPERTY(korvane::SpringObject* emojiSelectionSpring READ spring015 CONSTANT)
    // The first-run window: its pages sliding in and out, the progress capsules, a set-up row
    // turning done, the set-up step's Optional section opening and closing, and what the
    // practice step shows as an exercise is done.
    Q_PROPERTY(korvane::SpringObject* onboardingPageSpring MEMBER onboardingPageSpring_ CONSTANT)
    Q_PROPERTY(
        korvane::SpringObject* onboardingProgressSpring MEMBER onboardingProgressSpring_ CONSTANT)
    Q_PROPERTY(korvane::SpringObject* onboardingRowSpring MEMBER onboardingRowSpring_ CONSTANT)
    Q_PROPERTY(
        korvane::SpringObject* onboardingOptionalSpring MEMBER onboardingOptionalSpring_ CONSTANT)
    Q_PROPERTY(korvane::SpringObject* onboardingPracticeSpring READ spring035 CONSTANT)
    // The tour's films: a beat's change, every mock island's opening and folding, the welcome
    // page's entrance and its cards rising, and the island hint turning into its confirmation.
    Q_PROPERTY(korvane::SpringObject* filmBeatSpring MEMBER filmBeatSpring_ CONSTANT)
    Q_PROPERTY(korvane::SpringObject* filmIslandSpring MEMBER filmIslandSpring_ CONSTANT)
    Q_PROPERTY(korvane::SpringObject* welcomeEntranceSpring MEMBER welcomeEntranceSpring_ CONSTANT)
    Q_PROPERTY(korvane::SpringObject* welcomeCardSpring MEMBER welcomeCardSpring_ CONSTANT)
    Q_PROPERTY(korvane::SpringObject* islandHintSpring READ onboardingRowSpring CONSTANT)

public:
    explicit ThemeMotion(QObject* parent = nullptr);

    SpringObject* islandSpring() const { return islandSpring_; }
    SpringObject* spring012() const { return spring012_; }
    SpringObject* spring015() const { return spring015_; }
    SpringObject* spring018() const { return spring018_; }
    SpringObject* spring020() const { return spring020_; }
    SpringObject* spring022() const { return spring022_; }
    SpringObject* spring025() const { return spring025_; }
    SpringObject* spring030() const { return spring030_; }
    SpringObject* spring035() const { return spring035_; }
    SpringObject* onboardingRowSpring() const { return onboardingRowSpring_; }

private:
    SpringObject* islandSpring_;
    SpringObject* spring012_;
    SpringObject* spring015_;
    SpringObject* spring018_;
    SpringObject* spring020_;
    SpringObject* spring022_;
    SpringObject* spring025_;
    SpringObject* spring030_;
    SpringObject* spring035_;
    SpringObject* onboardingPageSpring_;
    SpringObject* onboardingProgressSpring_;
    SpringObject* onboardingRowSpring_;
    SpringObject* onboardingOptionalSpring_;
    SpringObject* filmBeatSpring_;
    SpringObject* filmIslandSpring_;
    SpringObject* welcomeEntranceSpring_;
    SpringObject* welcomeCardSpring_;
    int islandStripFade_ = 200;
    int islandLeaveFade_ = 120;
    int islandComeInDelay_ = 50;
    int islandPageFade_ = 150;
    int assistantDotFade_ = 400;
};

}  // namespace korvane
