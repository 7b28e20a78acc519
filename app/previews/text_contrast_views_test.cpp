// Texts against what they stand on, measured in the pictures the program draws: each view is
// loaded as the program draws it over the sims, drawn once with the text hidden, and the text's
// colour is laid over every pixel under its lines; the lowest contrast there reaches 4.5 to 1
// (WCAG 2; 3 to 1 for large text). A view on a clear window (the recording HUD) is laid over a
// white and a black desktop, either of which may lie behind it. The views' QML modules are those
// the test binary imports for every view test (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "platform/testing/event_wait.h"
#include "ui/testing/contrast_ratio.h"
#include "ui/testing/shown_item.h"

namespace korvane::app {
namespace {

using korvane::platform::testing::processEventsUntil;
using korvane::testing::contrastRatio;
using korvane::testing::laidOver;
using korvane::testing::neededContrast;
using korvane::testing::shownItems;
using korvane::testing::shownOpacity;

// Where a text's lines are drawn, in the window: its content box placed by its alignment.
QRectF linesRect(const QQuickItem& text) {
    const double width = text.property("contentWidth").toDouble();
    const double height = text.property("contentHeight").toDouble();
    const double left = text.property("leftPadding").toDouble();
    const double top = text.property("topPadding").toDouble();
    const double roomX = text.width() - left - text.property("rightPadding").toDouble() - width;
    const double roomY = text.height() - top - text.property("bottomPadding").toDouble() - height;
    const int horizontal = text.property("horizontalAlignment").toInt();
    const int vertical = text.property("verticalAlignment").toInt();
    const double x = left + (horizontal == Qt::AlignRight     ? roomX
                             : horizontal == Qt::AlignHCenter ? roomX / 2
                                                              : 0);
    const double y = top + (vertical == Qt::AlignBottom    ? roomY
                            : vertical == Qt::AlignVCenter ? roomY / 2
                                                           : 0);
    return text.mapRectToScene(QRectF(x, y, width, height));
}

class TextContrastViewsTest : public RegisteredViewTest {
protected:
    // The lowest contrast of `text` over the pixels under its lines, the window standing over
    // `desktop` where it is clear.
    static double lowestContrast(LoadedView& view, QQuickItem& text, const QColor& desktop) {
        QColor ink = text.property("color").value<QColor>();
        ink.setAlphaF(static_cast<float>(ink.alphaF() * shownOpacity(&text)));
        const double kept = text.opacity();
        text.setOpacity(0);
        view.window().setColor(desktop);
        const QImage under = view.grab().convertToFormat(QImage::Format_ARGB32);
        text.setOpacity(kept);
        const QRect lines = linesRect(text).toAlignedRect().adjusted(1, 1, -1, -1) & under.rect();
        double lowest = 21;
        for (int y = lines.top(); y <= lines.bottom(); ++y)
            for (int x = lines.left(); x <= lines.right(); ++x) {
                const QColor background = under.pixelColor(x, y);
                lowest = std::min(lowest, contrastRatio(laidOver(ink, background), background));
            }
        return lowest;
    }
};

// The texts the pictures showed too faint: the HUD's spoken instruction white on its light tint
// (1.2 to 1 over a white desktop), the selected sentence of the dark film on its light selection
// (1.4), the Calendar pane's green "connected" line (2.4), the remote engine sheet's orange note
// (3.1), the first-run window's "Hold" and "×2" in the dark (2.2).
TEST_F(TextContrastViewsTest, TextsStandOutFromWhatTheyStandOn) {
    const struct {
        const char* view;
        const char* text;  // the start of the texts measured
        bool clearWindow;
    } cases[] = {
        {"RecordingHUDViewEditing", "\u201cmake this sound", true},
        {"RecordingHUDView", "", true},
        {"RecordingHUDViewTranslation", "", true},
        {"RecordingHUDViewMessage", "", true},
        {"RecordingHUDViewLongMessage", "", true},
        {"OnboardingFilm-translateSelection-dark", "Could you send me", false},
        {"OnboardingFilm-translateSelection-1", "Could you send me", false},
        {"OnboardingFilm-translateSelection-dark", "Hold", false},
        {"OnboardingFilm-translateSelection-1", "Hold", false},
        {"CalendarSettingsView-connected", "Korvane can read your calendar", false},
        {"RemoteModelEditView-Elsewhere", "This server isn", false},
        {"RemoteModelEditView-Unencrypted", "This server isn", false},
        {"OnboardingView-ready-dark", "Hold", false},
        {"OnboardingView-ready-dark", "\u00d72", false},
        {"OnboardingView-ready", "Hold", false},
        {"OnboardingView-voice-dark", "Hold", false},
        {"OnboardingView-voice-dark", "\u00d72", false},
        {"OnboardingView-voice", "Hold", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + ": " + c.text);
        auto view = load(c.view);
        if (!view)
            continue;
        const QString start = QString::fromUtf8(c.text);
        const auto texts = shownItems(view->window().contentItem(), "QQuickText",
                                      [&](QQuickItem* item) {
                                          const QString shown = item->property("text").toString();
                                          return !shown.trimmed().isEmpty() &&
                                                 shown.startsWith(start);
                                      });
        ASSERT_FALSE(texts.empty()) << "no such text is shown";
        // A page that fades in is measured once it has.
        ASSERT_TRUE(processEventsUntil([&] {
            return std::any_of(texts.begin(), texts.end(),
                               [](QQuickItem* text) { return shownOpacity(text) > 0.99; });
        }));
        std::vector<QColor> desktops{QColor(Qt::white)};
        if (c.clearWindow)
            desktops.push_back(QColor(Qt::black));
        for (QQuickItem* text : texts) {
            if (shownOpacity(text) < 0.01)
                continue;
            const QFont font = text->property("font").value<QFont>();
            const double needed = neededContrast(font.pixelSize(), font.bold());
            for (const QColor& desktop : desktops)
                EXPECT_GE(lowestContrast(*view, *text, desktop), needed)
                    << text->property("text").toString().toStdString() << " over a "
                    << desktop.name().toStdString() << " desktop";
        }
    }
}

}  // namespace
}  // namespace korvane::app
