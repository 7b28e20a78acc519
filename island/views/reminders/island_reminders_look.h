#pragma once

// IslandRemindersLook: the fixed look of the reminders surfaces, for QML: the tints, and the
// sizes in points of the Reminders page (access card, sidebar, list column, field, rows, chips,
// undo bar), of the due, alert and receipt cards and of the Home widget. Opacities are of white
// and sit with the views. One instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandRemindersLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The tints: the accent, the Scheduled tint, the overdue reds of a date and of a heading, and
    // the orange of a priority mark.
    Q_PROPERTY(QColor accent MEMBER accent_ CONSTANT)
    Q_PROPERTY(QColor scheduledTint MEMBER scheduledTint_ CONSTANT)
    Q_PROPERTY(QColor overdue MEMBER overdue_ CONSTANT)
    Q_PROPERTY(QColor overdueHeading MEMBER overdueHeading_ CONSTANT)
    Q_PROPERTY(QColor priorityMark MEMBER priorityMark_ CONSTANT)
    // The page: 268 high, the sidebar 200 wide and 8 from the list, both on 18-point cards.
    Q_PROPERTY(qreal pageHeight MEMBER pageHeight_ CONSTANT)
    Q_PROPERTY(qreal sidebarWidth MEMBER sidebarWidth_ CONSTANT)
    Q_PROPERTY(qreal pageSpacing MEMBER pageSpacing_ CONSTANT)
    Q_PROPERTY(qreal spinnerSize MEMBER spinnerSize_ CONSTANT)
    // The access card: a 44-point icon circle, a 15-point title, a 12-point message at most 420
    // wide, 10 apart inside 20 of padding.
    Q_PROPERTY(qreal accessSpacing MEMBER accessSpacing_ CONSTANT)
    Q_PROPERTY(qreal accessPadding MEMBER accessPadding_ CONSTANT)
    Q_PROPERTY(qreal accessIconSize MEMBER accessIconSize_ CONSTANT)
    Q_PROPERTY(int accessIconFont MEMBER accessIconFont_ CONSTANT)
    Q_PROPERTY(int accessTitleFont MEMBER accessTitleFont_ CONSTANT)
    Q_PROPERTY(int accessMessageFont MEMBER accessMessageFont_ CONSTANT)
    Q_PROPERTY(qreal accessMessageWidth MEMBER accessMessageWidth_ CONSTANT)
    // The sidebar: 6 of padding, 2 between its parts; tiles 52 high in rows 6 apart; list rows 28
    // high.
    Q_PROPERTY(qreal sidebarPadding MEMBER sidebarPadding_ CONSTANT)
    Q_PROPERTY(qreal sidebarSpacing MEMBER sidebarSpacing_ CONSTANT)
    Q_PROPERTY(qreal tileSpacing MEMBER tileSpacing_ CONSTANT)
    Q_PROPERTY(qreal dividerPadding MEMBER dividerPadding_ CONSTANT)
    Q_PROPERTY(qreal tileHeight MEMBER tileHeight_ CONSTANT)
    Q_PROPERTY(qreal tileRadius MEMBER tileRadius_ CONSTANT)
    Q_PROPERTY(int tileSymbolFont MEMBER tileSymbolFont_ CONSTANT)
    Q_PROPERTY(int tileCountFont MEMBER tileCountFont_ CONSTANT)
    Q_PROPERTY(int tileTitleFont MEMBER tileTitleFont_ CONSTANT)
    Q_PROPERTY(qreal tileLineSpacing MEMBER tileLineSpacing_ CONSTANT)
    Q_PROPERTY(qreal tileSidePadding MEMBER tileSidePadding_ CONSTANT)
    Q_PROPERTY(qreal tileTopPadding MEMBER tileTopPadding_ CONSTANT)
    Q_PROPERTY(qreal listRowHeight MEMBER listRowHeight_ CONSTANT)
    Q_PROPERTY(qreal listRowRadius MEMBER listRowRadius_ CONSTANT)
    Q_PROPERTY(qreal listRowSpacing MEMBER listRowSpacing_ CONSTANT)
    Q_PROPERTY(qreal listRowPadding MEMBER listRowPadding_ CONSTANT)
    Q_PROPERTY(int listBulletFont MEMBER listBulletFont_ CONSTANT)
    Q_PROPERTY(qreal listBulletSize MEMBER listBulletSize_ CONSTANT)
    Q_PROPERTY(int listNameFont MEMBER listNameFont_ CONSTANT)
    Q_PROPERTY(int listCountFont MEMBER listCountFont_ CONSTANT)
    Q_PROPERTY(qreal listCountGap MEMBER listCountGap_ CONSTANT)
    Q_PROPERTY(qreal openButtonSpacing MEMBER openButtonSpacing_ CONSTANT)
    Q_PROPERTY(int openButtonSymbolFont MEMBER openButtonSymbolFont_ CONSTANT)
    Q_PROPERTY(int openButtonFont MEMBER openButtonFont_ CONSTANT)
    Q_PROPERTY(qreal openButtonPadding MEMBER openButtonPadding_ CONSTANT)
    Q_PROPERTY(qreal openButtonHeight MEMBER openButtonHeight_ CONSTANT)
    // The list column: 10 of padding, 8 between header, field, problem, agenda and undo bar.
    Q_PROPERTY(qreal columnPadding MEMBER columnPadding_ CONSTANT)
    Q_PROPERTY(qreal columnSpacing MEMBER columnSpacing_ CONSTANT)
    Q_PROPERTY(qreal headerSpacing MEMBER headerSpacing_ CONSTANT)
    Q_PROPERTY(int headerTitleFont MEMBER headerTitleFont_ CONSTANT)
    Q_PROPERTY(int headerCountFont MEMBER headerCountFont_ CONSTANT)
    Q_PROPERTY(int problemFont MEMBER problemFont_ CONSTANT)
    Q_PROPERTY(qreal sectionHeight MEMBER sectionHeight_ CONSTANT)
    Q_PROPERTY(qreal sectionSpacing MEMBER sectionSpacing_ CONSTANT)
    Q_PROPERTY(int sectionFont MEMBER sectionFont_ CONSTANT)
    Q_PROPERTY(qreal sectionPadding MEMBER sectionPadding_ CONSTANT)
    Q_PROPERTY(qreal emptySpacing MEMBER emptySpacing_ CONSTANT)
    Q_PROPERTY(int emptySymbolFont MEMBER emptySymbolFont_ CONSTANT)
    Q_PROPERTY(int emptyTitleFont MEMBER emptyTitleFont_ CONSTANT)
    Q_PROPERTY(int emptyHintFont MEMBER emptyHintFont_ CONSTANT)
    // The new-reminder field, 32 high, and its when chip, 20 high.
    Q_PROPERTY(qreal fieldHeight MEMBER fieldHeight_ CONSTANT)
    Q_PROPERTY(qreal fieldSpacing MEMBER fieldSpacing_ CONSTANT)
    Q_PROPERTY(qreal fieldPadding MEMBER fieldPadding_ CONSTANT)
    Q_PROPERTY(int fieldSymbolFont MEMBER fieldSymbolFont_ CONSTANT)
    Q_PROPERTY(int fieldFont MEMBER fieldFont_ CONSTANT)
    Q_PROPERTY(int micSize MEMBER micSize_ CONSTANT)
    Q_PROPERTY(qreal whenChipSpacing MEMBER whenChipSpacing_ CONSTANT)
    Q_PROPERTY(int whenChipSymbolFont MEMBER whenChipSymbolFont_ CONSTANT)
    Q_PROPERTY(int whenChipFont MEMBER whenChipFont_ CONSTANT)
    Q_PROPERTY(qreal whenChipPadding MEMBER whenChipPadding_ CONSTANT)
    Q_PROPERTY(qreal whenChipHeight MEMBER whenChipHeight_ CONSTANT)
    // How long a receipt card fades in the reminder it now tells of, in ms.
    Q_PROPERTY(int chipFade MEMBER chipFade_ CONSTANT)
    // A row: at least 42 high on a rounded rectangle of 10, its check circle 18 across.
    Q_PROPERTY(qreal rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(qreal rowSidePadding MEMBER rowSidePadding_ CONSTANT)
    Q_PROPERTY(qreal rowTopPadding MEMBER rowTopPadding_ CONSTANT)
    Q_PROPERTY(qreal rowMinimumHeight MEMBER rowMinimumHeight_ CONSTANT)
    Q_PROPERTY(qreal rowRadius MEMBER rowRadius_ CONSTANT)
    Q_PROPERTY(qreal rowLineSpacing MEMBER rowLineSpacing_ CONSTANT)
    Q_PROPERTY(qreal rowTextSpacing MEMBER rowTextSpacing_ CONSTANT)
    Q_PROPERTY(qreal rowButtonsSpacing MEMBER rowButtonsSpacing_ CONSTANT)
    Q_PROPERTY(int rowButtonSize MEMBER rowButtonSize_ CONSTANT)
    Q_PROPERTY(qreal checkSize MEMBER checkSize_ CONSTANT)
    Q_PROPERTY(qreal checkLineWidth MEMBER checkLineWidth_ CONSTANT)
    Q_PROPERTY(qreal checkInset MEMBER checkInset_ CONSTANT)
    Q_PROPERTY(int checkMarkFont MEMBER checkMarkFont_ CONSTANT)
    Q_PROPERTY(qreal titleSpacing MEMBER titleSpacing_ CONSTANT)
    Q_PROPERTY(int titleFont MEMBER titleFont_ CONSTANT)
    Q_PROPERTY(qreal detailSpacing MEMBER detailSpacing_ CONSTANT)
    Q_PROPERTY(int detailFont MEMBER detailFont_ CONSTANT)
    Q_PROPERTY(qreal labelSpacing MEMBER labelSpacing_ CONSTANT)
    Q_PROPERTY(int labelIconFont MEMBER labelIconFont_ CONSTANT)
    Q_PROPERTY(qreal listDotSize MEMBER listDotSize_ CONSTANT)
    Q_PROPERTY(qreal listDotSpacing MEMBER listDotSpacing_ CONSTANT)
    Q_PROPERTY(qreal timesIndent MEMBER timesIndent_ CONSTANT)
    // The row's hover fades in 0.12 s; the check circle flips in 0.15 s (ms).
    Q_PROPERTY(int hoverFade MEMBER hoverFade_ CONSTANT)
    Q_PROPERTY(int completionFlip MEMBER completionFlip_ CONSTANT)
    // A quick-time chip, 24 high, in flows 6 apart.
    Q_PROPERTY(qreal timeChipSpacing MEMBER timeChipSpacing_ CONSTANT)
    Q_PROPERTY(int timeChipSymbolFont MEMBER timeChipSymbolFont_ CONSTANT)
    Q_PROPERTY(int timeChipFont MEMBER timeChipFont_ CONSTANT)
    Q_PROPERTY(qreal timeChipPadding MEMBER timeChipPadding_ CONSTANT)
    Q_PROPERTY(qreal timeChipHeight MEMBER timeChipHeight_ CONSTANT)
    Q_PROPERTY(qreal flowSpacing MEMBER flowSpacing_ CONSTANT)
    // The undo bar, 30 high.
    Q_PROPERTY(qreal undoSpacing MEMBER undoSpacing_ CONSTANT)
    Q_PROPERTY(int undoSymbolFont MEMBER undoSymbolFont_ CONSTANT)
    Q_PROPERTY(int undoFont MEMBER undoFont_ CONSTANT)
    Q_PROPERTY(qreal undoMinimumGap MEMBER undoMinimumGap_ CONSTANT)
    Q_PROPERTY(qreal undoPadding MEMBER undoPadding_ CONSTANT)
    Q_PROPERTY(qreal undoHeight MEMBER undoHeight_ CONSTANT)
    Q_PROPERTY(qreal undoRadius MEMBER undoRadius_ CONSTANT)
    // The due card: one reminder under a 38-point bell, or several in rows of 34.
    Q_PROPERTY(qreal cardSpacing MEMBER cardSpacing_ CONSTANT)
    Q_PROPERTY(qreal bellSize MEMBER bellSize_ CONSTANT)
    Q_PROPERTY(int bellFont MEMBER bellFont_ CONSTANT)
    Q_PROPERTY(int cardTitleFont MEMBER cardTitleFont_ CONSTANT)
    Q_PROPERTY(int cardDetailFont MEMBER cardDetailFont_ CONSTANT)
    Q_PROPERTY(qreal closeDiameter MEMBER closeDiameter_ CONSTANT)
    Q_PROPERTY(qreal cardHeaderHeight MEMBER cardHeaderHeight_ CONSTANT)
    Q_PROPERTY(qreal cardActionHeight MEMBER cardActionHeight_ CONSTANT)
    Q_PROPERTY(qreal cardActionSpacing MEMBER cardActionSpacing_ CONSTANT)
    Q_PROPERTY(qreal cardTextSpacing MEMBER cardTextSpacing_ CONSTANT)
    Q_PROPERTY(qreal severalSpacing MEMBER severalSpacing_ CONSTANT)
    Q_PROPERTY(qreal severalHeaderHeight MEMBER severalHeaderHeight_ CONSTANT)
    Q_PROPERTY(int severalHeaderFont MEMBER severalHeaderFont_ CONSTANT)
    Q_PROPERTY(qreal severalRowHeight MEMBER severalRowHeight_ CONSTANT)
    Q_PROPERTY(qreal severalRowSpacing MEMBER severalRowSpacing_ CONSTANT)
    Q_PROPERTY(int severalTitleFont MEMBER severalTitleFont_ CONSTANT)
    Q_PROPERTY(int severalDetailFont MEMBER severalDetailFont_ CONSTANT)
    Q_PROPERTY(qreal severalChipGap MEMBER severalChipGap_ CONSTANT)
    Q_PROPERTY(int moreFont MEMBER moreFont_ CONSTANT)
    Q_PROPERTY(qreal moreHeight MEMBER moreHeight_ CONSTANT)
    Q_PROPERTY(qreal actionTopPadding MEMBER actionTopPadding_ CONSTANT)
    // The receipt card: a 52-point main row over the quick times.
    Q_PROPERTY(qreal receiptSpacing MEMBER receiptSpacing_ CONSTANT)
    Q_PROPERTY(qreal receiptRowHeight MEMBER receiptRowHeight_ CONSTANT)
    Q_PROPERTY(qreal receiptRowSpacing MEMBER receiptRowSpacing_ CONSTANT)
    Q_PROPERTY(int receiptIconFont MEMBER receiptIconFont_ CONSTANT)
    Q_PROPERTY(qreal receiptTextSpacing MEMBER receiptTextSpacing_ CONSTANT)
    Q_PROPERTY(int receiptHeadingFont MEMBER receiptHeadingFont_ CONSTANT)
    Q_PROPERTY(int receiptTitleFont MEMBER receiptTitleFont_ CONSTANT)
    Q_PROPERTY(int receiptDetailFont MEMBER receiptDetailFont_ CONSTANT)
    Q_PROPERTY(qreal receiptGap MEMBER receiptGap_ CONSTANT)
    Q_PROPERTY(qreal receiptChipsHeight MEMBER receiptChipsHeight_ CONSTANT)
    Q_PROPERTY(qreal receiptChipsSpacing MEMBER receiptChipsSpacing_ CONSTANT)
    // The alert card over the open island: 430 wide, 8 from the band button, 2 inside its panel.
    Q_PROPERTY(qreal alertWidth MEMBER alertWidth_ CONSTANT)
    Q_PROPERTY(qreal alertGap MEMBER alertGap_ CONSTANT)
    Q_PROPERTY(qreal alertOverhang MEMBER alertOverhang_ CONSTANT)
    Q_PROPERTY(qreal alertPadding MEMBER alertPadding_ CONSTANT)
    // The Home widget: its rows 22 high with 15-point check circles, its count badge.
    Q_PROPERTY(qreal widgetSpacing MEMBER widgetSpacing_ CONSTANT)
    Q_PROPERTY(qreal widgetPadding MEMBER widgetPadding_ CONSTANT)
    Q_PROPERTY(qreal widgetRowHeight MEMBER widgetRowHeight_ CONSTANT)
    Q_PROPERTY(qreal widgetRowSpacing MEMBER widgetRowSpacing_ CONSTANT)
    Q_PROPERTY(qreal widgetCheckSize MEMBER widgetCheckSize_ CONSTANT)
    Q_PROPERTY(int widgetTitleFont MEMBER widgetTitleFont_ CONSTANT)
    Q_PROPERTY(int widgetDueFont MEMBER widgetDueFont_ CONSTANT)
    Q_PROPERTY(qreal widgetDueGap MEMBER widgetDueGap_ CONSTANT)
    Q_PROPERTY(int widgetBadgeFont MEMBER widgetBadgeFont_ CONSTANT)
    Q_PROPERTY(int widgetNothingFont MEMBER widgetNothingFont_ CONSTANT)
    Q_PROPERTY(int widgetValueFont MEMBER widgetValueFont_ CONSTANT)
    Q_PROPERTY(qreal widgetButtonSize MEMBER widgetButtonSize_ CONSTANT)

public:
    explicit IslandRemindersLook(QObject* parent = nullptr);

private:
    QColor accent_;
    QColor scheduledTint_;
    QColor overdue_;
    QColor overdueHeading_;
    QColor priorityMark_;
    qreal pageHeight_ = 268;
    qreal sidebarWidth_ = 200;
    qreal pageSpacing_ = 8;
    qreal spinnerSize_ = 16;
    qreal accessSpacing_ = 10;
    qreal accessPadding_ = 20;
    qreal accessIconSize_ = 44;
    int accessIconFont_ = 20;
    int accessTitleFont_ = 15;
    int accessMessageFont_ = 12;
    qreal accessMessageWidth_ = 420;
    qreal sidebarPadding_ = 6;
    qreal sidebarSpacing_ = 2;
    qreal tileSpacing_ = 6;
    qreal dividerPadding_ = 4;
    qreal tileHeight_ = 52;
    qreal tileRadius_ = 10;
    int tileSymbolFont_ = 14;
    int tileCountFont_ = 16;
    int tileTitleFont_ = 12;
    qreal tileLineSpacing_ = 4;
    qreal tileSidePadding_ = 6;
    qreal tileTopPadding_ = 7;
    qreal listRowHeight_ = 28;
    qreal listRowRadius_ = 8;
    qreal listRowSpacing_ = 8;
    qreal listRowPadding_ = 6;
    int listBulletFont_ = 10;
    qreal listBulletSize_ = 20;
    int listNameFont_ = 12;
    int listCountFont_ = 11;
    qreal listCountGap_ = 4;
    qreal openButtonSpacing_ = 6;
    int openButtonSymbolFont_ = 11;
    int openButtonFont_ = 12;
    qreal openButtonPadding_ = 8;
    qreal openButtonHeight_ = 28;
    qreal columnPadding_ = 10;
    qreal columnSpacing_ = 8;
    qreal headerSpacing_ = 8;
    int headerTitleFont_ = 15;
    int headerCountFont_ = 13;
    int problemFont_ = 11;
    qreal sectionHeight_ = 24;
    qreal sectionSpacing_ = 6;
    int sectionFont_ = 11;
    qreal sectionPadding_ = 8;
    qreal emptySpacing_ = 6;
    int emptySymbolFont_ = 22;
    int emptyTitleFont_ = 13;
    int emptyHintFont_ = 11;
    qreal fieldHeight_ = 32;
    qreal fieldSpacing_ = 8;
    qreal fieldPadding_ = 10;
    int fieldSymbolFont_ = 14;
    int fieldFont_ = 13;
    int micSize_ = 12;
    qreal whenChipSpacing_ = 4;
    int whenChipSymbolFont_ = 9;
    int whenChipFont_ = 11;
    qreal whenChipPadding_ = 8;
    qreal whenChipHeight_ = 20;
    int chipFade_ = 150;
    qreal rowSpacing_ = 6;
    qreal rowSidePadding_ = 8;
    qreal rowTopPadding_ = 5;
    qreal rowMinimumHeight_ = 42;
    qreal rowRadius_ = 10;
    qreal rowLineSpacing_ = 10;
    qreal rowTextSpacing_ = 2;
    qreal rowButtonsSpacing_ = 2;
    int rowButtonSize_ = 12;
    qreal checkSize_ = 18;
    qreal checkLineWidth_ = 1.5;
    qreal checkInset_ = 3;
    int checkMarkFont_ = 8;
    qreal titleSpacing_ = 4;
    int titleFont_ = 13;
    qreal detailSpacing_ = 6;
    int detailFont_ = 11;
    qreal labelSpacing_ = 3;
    int labelIconFont_ = 9;
    qreal listDotSize_ = 6;
    qreal listDotSpacing_ = 4;
    qreal timesIndent_ = 28;
    int hoverFade_ = 120;
    int completionFlip_ = 150;
    qreal timeChipSpacing_ = 5;
    int timeChipSymbolFont_ = 10;
    int timeChipFont_ = 12;
    qreal timeChipPadding_ = 10;
    qreal timeChipHeight_ = 24;
    qreal flowSpacing_ = 6;
    qreal undoSpacing_ = 8;
    int undoSymbolFont_ = 11;
    int undoFont_ = 12;
    qreal undoMinimumGap_ = 8;
    qreal undoPadding_ = 10;
    qreal undoHeight_ = 30;
    qreal undoRadius_ = 10;
    qreal cardSpacing_ = 12;
    qreal bellSize_ = 38;
    int bellFont_ = 16;
    int cardTitleFont_ = 15;
    int cardDetailFont_ = 12;
    qreal closeDiameter_ = 22;
    qreal cardHeaderHeight_ = 38;
    qreal cardActionHeight_ = 28;
    qreal cardActionSpacing_ = 8;
    qreal cardTextSpacing_ = 2;
    qreal severalSpacing_ = 6;
    qreal severalHeaderHeight_ = 20;
    int severalHeaderFont_ = 13;
    qreal severalRowHeight_ = 34;
    qreal severalRowSpacing_ = 10;
    int severalTitleFont_ = 13;
    int severalDetailFont_ = 11;
    qreal severalChipGap_ = 8;
    int moreFont_ = 11;
    qreal moreHeight_ = 20;
    qreal actionTopPadding_ = 2;
    qreal receiptSpacing_ = 10;
    qreal receiptRowHeight_ = 52;
    qreal receiptRowSpacing_ = 12;
    int receiptIconFont_ = 15;
    qreal receiptTextSpacing_ = 1;
    int receiptHeadingFont_ = 11;
    int receiptTitleFont_ = 14;
    int receiptDetailFont_ = 12;
    qreal receiptGap_ = 8;
    qreal receiptChipsHeight_ = 24;
    qreal receiptChipsSpacing_ = 6;
    qreal alertWidth_ = 430;
    qreal alertGap_ = 8;
    qreal alertOverhang_ = 14;
    qreal alertPadding_ = 2;
    qreal widgetSpacing_ = 8;
    qreal widgetPadding_ = 12;
    qreal widgetRowHeight_ = 22;
    qreal widgetRowSpacing_ = 8;
    qreal widgetCheckSize_ = 15;
    int widgetTitleFont_ = 12;
    int widgetDueFont_ = 11;
    qreal widgetDueGap_ = 4;
    int widgetBadgeFont_ = 12;
    int widgetNothingFont_ = 13;
    int widgetValueFont_ = 15;
    qreal widgetButtonSize_ = 30;
};

}  // namespace korvane
