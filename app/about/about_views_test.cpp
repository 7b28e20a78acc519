// The About card and its Acknowledgements sheet as the program draws them over the sims, read
// from the shown items: the card's fixed size and insets, a pillar row's padding, the sheet's
// row icons, the gap between its sections and the licence page's spacing.

#include <gtest/gtest.h>

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include "app/about/acknowledgements_view_model.h"
#include "app/testing/registered_view_test.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"

namespace korvane::app::about_views_test {
namespace {

using korvane::testing::ItemValue;
using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::valueOf;

using AboutViewsTest = RegisteredViewTest;

// The shown text item that says `text`; null when there is none.
QQuickItem* textSaying(QQuickItem* root, const QVariant& text) {
    return shownItem(root, "QQuickText",
                     [&](QQuickItem* item) { return item->property("text") == text; });
}

TEST_F(AboutViewsTest, TheCardIsFixedAndInsetAsItsLayoutSays) {
    const auto view = load("AboutWindow");
    ASSERT_NE(view, nullptr);
    QQuickItem* card = view->window().contentItem()->childItems().value(0);
    ASSERT_NE(card, nullptr);
    QObject* model = view->viewModel();
    QQuickItem* icon = shownItem(card, "QQuickImage");
    QQuickItem* tagline = textSaying(card, valueOf(model, "tagline"));
    QQuickItem* legal = textSaying(card, valueOf(model, "legalNotice"));
    QQuickItem* pillar = shownItem(card, "AboutPillarRow");
    QQuickItem* pillarContent = pillar ? pillar->childItems().value(0) : nullptr;
    for (QQuickItem* child : pillar ? pillar->childItems() : QList<QQuickItem*>{})
        if (child->inherits("QQuickRowLayout"))
            pillarContent = child;
    korvane::testing::expectItemValues({
        {"the card is 400 wide", [&] { return valueOf(card, "width"); }, 400},
        {"and 688 high, whatever it holds", [&] { return valueOf(card, "height"); }, 688},
        {"the icon stands 20 below the top", [&] { return placeIn(icon, card).top(); }, 20},
        {"the tagline is 22 in from the leading side",
         [&] { return placeIn(tagline, card).left(); }, 22},
        {"and from the trailing side", [&] { return 400 - placeIn(tagline, card).right(); }, 22},
        {"the legal notice ends 16 above the bottom",
         [&] { return 688 - placeIn(legal, card).bottom(); }, 16},
        {"a pillar row holds its content 9 above and below",
         [&] {
             return pillar && pillarContent ? QVariant(pillar->height() - pillarContent->height())
                                            : QVariant();
         },
         18},
    });
}

TEST_F(AboutViewsTest, TheAcknowledgementsSpaceTheirSectionsRowsAndLicenceText) {
    const auto list = load("AcknowledgementsSheet");
    ASSERT_NE(list, nullptr);
    QQuickItem* listRoot = list->window().contentItem();
    // A section is the column its title heads.
    const auto* sheet = qobject_cast<AcknowledgementsViewModel*>(list->viewModel());
    ASSERT_NE(sheet, nullptr);
    const QList<AcknowledgementSectionItem> sections = sheet->sections();
    ASSERT_GE(sections.size(), 2);
    const auto title = [&](int index) { return textSaying(listRoot, sections[index].title); };
    QQuickItem* firstSection = title(0) ? title(0)->parentItem() : nullptr;
    QQuickItem* secondSection = title(1) ? title(1)->parentItem() : nullptr;
    // The list's scrolling area, as its sections see it.
    QQuickItem* listScroll = firstSection;
    while (listScroll && !listScroll->inherits("QQuickFlickable"))
        listScroll = listScroll->parentItem();
    const auto icons = shownItems(listRoot, "SymbolIcon");
    QQuickItem* rowIcon = icons.empty() ? nullptr : icons.front();

    const auto licence = load("AcknowledgementsLicense");
    ASSERT_NE(licence, nullptr);
    QQuickItem* licenceRoot = licence->window().contentItem();
    QQuickItem* homePage =
        namedItem(licenceRoot, valueOf(licence->viewModel(), "homePageLabel").toString());
    QQuickItem* licenceText = shownItem(licenceRoot, "QQuickTextEdit");

    korvane::testing::expectItemValues({
        {"a row's icon is drawn at 15", [&] { return valueOf(rowIcon, "size"); }, 15},
        {"in a frame 22 wide", [&] { return valueOf(rowIcon, "width"); }, 22},
        {"the first section starts 20 below the list's top",
         [&] { return placeIn(firstSection, listScroll).top(); }, 20},
        {"sections stand 22 apart",
         [&] {
             return firstSection && secondSection
                        ? QVariant(secondSection->y() - firstSection->y() - firstSection->height())
                        : QVariant();
         },
         22},
        {"the licence page's link stands 14 above its text",
         [&] {
             return placeIn(licenceText, licenceRoot).top() -
                    placeIn(homePage, licenceRoot).bottom();
         },
         14},
        {"the licence text is drawn at 11",
         [&] {
             return licenceText ? QVariant(licenceText->property("font").value<QFont>().pixelSize())
                                : QVariant();
         },
         11},
    });
}

}  // namespace
}  // namespace korvane::app::about_views_test
