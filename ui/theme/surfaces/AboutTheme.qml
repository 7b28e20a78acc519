// AboutTheme: the look of the About window and its Acknowledgements sheet, which no other surface
// uses (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The About card: 400 x 688, 20 in at the top, 22 at the sides and 16 at the bottom; its
    // header's items 3 apart (the name 2 more), the version line's 5; the privacy row's lines 3
    // apart; at least 10 above the footer, whose lines stand 5 apart (the legal notice 2 more); a
    // pillar row 9 in above and below.
    readonly property real cardWidth: 400
    readonly property real cardHeight: 688
    readonly property real cardTop: 20
    readonly property real cardSide: 22
    readonly property real cardBottom: 16
    readonly property real headerSpacing: 3
    readonly property real nameAbove: 2
    readonly property real versionSpacing: 5
    readonly property real privacySpacing: 3
    readonly property real footerSpace: 10
    readonly property real footerSpacing: 5
    readonly property real legalAbove: 2
    readonly property real pillarInset: 9
    // The Acknowledgements: sections 22 apart; the licence page's link and text 14 apart.
    readonly property real sectionSpacing: 22
    readonly property real licenseSpacing: 14
}
