// Every registered view fits its texts in the interface languages that run longest or tallest:
// German and French run a third longer than English, Japanese is shorter but taller. A view is
// loaded in English and in each language, and a text that fits in English must fit in the
// language too: not elided or cut short, not wider or taller than its box, not cut off by the
// window or by an item that clips it, not overlapping another text, not drawn with boxes for
// letters its fonts lack (the CJK faces the program falls back on), and a text button not
// squeezed under its label. What the English view already does is the view's design and is not
// judged here, nor is a name or a user's text that the view elides, which reads the same in
// every language.
//
// The languages are those of KORVANE_FIT_LANGUAGES when it is set ("de,fr,es,..."; `make
// check-fit` sets all eleven), else German, French and Japanese. The views are walked a shard at
// a time (app/testing/view_shards.h).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/previews/all_views.h"
#include "app/process/launch_language.h"
#include "app/root/sim_program_platform.h"
#include "app/testing/view_shards.h"
#include "app/view_registry/program_qml_modules.h"
#include "app/view_registry/view_loader.h"
#include "core/localized.h"
#include "core/testing/icu_defaults.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"
#include "ui/text/program_font.h"
#include "ui/text/qt_localizer.h"

namespace korvane::app {
namespace {

// Less than this many pixels past an edge is antialiasing and rounding, not a cut.
constexpr double kSlack = 1.5;
// Long past the motions a view starts as it shows: a menu fading in, a card sliding up.
constexpr qint64 kMotionsMs = 1500;

std::vector<std::string> fitLanguages() {
    const char* chosen = std::getenv("KORVANE_FIT_LANGUAGES");
    std::string list = chosen && *chosen ? chosen : "de,fr,ja";
    std::vector<std::string> languages;
    std::stringstream in(list);
    for (std::string code; std::getline(in, code, ',');) {
        if (!code.empty())
            languages.push_back(code);
    }
    return languages;
}

// How one text of a view is shown: where its letters are drawn in the window, and what of it
// does not show.
struct TextShown {
    std::string text;
    QRectF drawn;
    std::vector<std::string> faults;
    // What the text is drawn on: a menu, popup or card raised over the view is a layer of its own,
    // and covers what lies under it by design.
    const QQuickItem* layer = nullptr;
    // Its box and what its text needs, for the failure's message.
    std::string measure;
};

// The view's texts by their place in its item tree, which is the same in every language.
using ViewTexts = std::map<std::string, TextShown>;

bool isText(const QQuickItem& item) {
    return item.inherits("QQuickText");
}

// Whether `item` scrolls what it holds (a list, a flickable page): its content is meant to run
// past its edges.
bool scrolls(const QQuickItem& item) {
    return item.inherits("QQuickFlickable");
}

// Whether every letter of `text` has a glyph in the faces `font` falls back on: a language's
// letters missing from them would show as boxes.
bool drawsEveryLetter(const QString& text, const QFont& font) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QTextLayout layout(QString(text).remove(tag), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end())
            return false;
    }
    return true;
}

// Whether the lines of `text` that show break inside a word ("Calculato" over "r"): where the
// text sets a word wider than its box. Laid out as Qt Quick lays a text out, in `width` and up to
// `lines` lines.
bool breaksInsideWord(const QString& text, const QFont& font, double width, int lines,
                      bool designMetrics) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const QString plain = QString(text).remove(tag);
    QTextLayout layout(plain, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(designMetrics);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, plain);
    for (int i = 0; i + 1 < std::min(layout.lineCount(), lines); ++i) {
        const QTextLine line = layout.lineAt(i);
        breaks.setPosition(line.textStart() + line.textLength());
        if (!breaks.isAtBoundary())
            return true;
    }
    return false;
}

// The faults of a text item as it is laid out now.
std::vector<std::string> textFaults(QQuickItem& text, const QRectF& drawn, QQuickItem& root) {
    std::vector<std::string> faults;
    // A one-line text cut in its middle is a name, a path or a choice that the design shortens
    // to its room, keeping both of its ends to read.
    const bool cutInItsMiddle = text.property("elide").toInt() == Qt::ElideMiddle &&
                                text.property("maximumLineCount").toInt() == 1;
    if (text.property("truncated").toBool() && !cutInItsMiddle)
        faults.push_back("elided");
    if (!drawsEveryLetter(text.property("text").toString(), text.property("font").value<QFont>()))
        faults.push_back("drawn with boxes for letters its font lacks");
    const bool wraps = text.property("wrapMode").toInt() != 0;
    const bool elides = text.property("elide").toInt() != Qt::ElideNone;
    const double contentWidth = text.property("contentWidth").toDouble();
    const double contentHeight = text.property("contentHeight").toDouble();
    if (!wraps && !elides && contentWidth > text.width() + kSlack)
        faults.push_back("wider than its box");
    if (wraps && !elides && contentHeight > text.height() + kSlack)
        faults.push_back("taller than its box");
    // A text that wraps at its words, and inside a word only where one does not fit its box. A
    // text that sets itself smaller to fit is laid out at the smallest size it may take.
    if (text.property("wrapMode").toInt() == QTextOption::WrapAtWordBoundaryOrAnywhere) {
        QFont font = text.property("font").value<QFont>();
        if (text.property("fontSizeMode").toInt() != 0)
            font.setPixelSize(text.property("minimumPixelSize").toInt());
        const double padding =
            text.property("leftPadding").toDouble() + text.property("rightPadding").toDouble();
        const int lines = text.property("maximumLineCount").toInt();
        // Qt Quick sets its own text (not the desktop's) with the font's unhinted advances.
        const bool designMetrics = text.property("renderType").toInt() != 1;
        if (breaksInsideWord(text.property("text").toString(), font, text.width() - padding, lines,
                             designMetrics))
            faults.push_back("broken inside a word");
    }
    // An ancestor that clips it, or the window's edge, cuts what is drawn past it.
    for (QQuickItem* up = text.parentItem(); up; up = up->parentItem()) {
        if (scrolls(*up))
            break;
        if (up->clip() || up == &root) {
            const QRectF room = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
            if (drawn.left() < room.left() - kSlack || drawn.right() > room.right() + kSlack ||
                drawn.top() < room.top() - kSlack || drawn.bottom() > room.bottom() + kSlack) {
                faults.push_back(up == &root ? "cut off by the window" : "cut off by its parent");
                break;
            }
        }
        if (up == &root)
            break;
    }
    return faults;
}

// A text button whose label has less room than it needs.
std::vector<std::string> buttonFaults(QQuickItem& button) {
    const double label = button.property("implicitContentWidth").toDouble();
    const double padding =
        button.property("leftPadding").toDouble() + button.property("rightPadding").toDouble();
    if (button.width() + kSlack < label + padding)
        return {"a button narrower than its label"};
    return {};
}

// `shownIn`: the part of the scene that the items clipping `item` let through; what lies past it
// (a list's rows scrolled out of sight) is not drawn over anything.
void collect(QQuickItem& item, QQuickItem& root, const std::string& place, ViewTexts& texts,
             const QQuickItem* layer, QRectF shownIn) {
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    if (item.z() > 0 || item.inherits("QQuickPopupItem"))
        layer = &item;
    if (item.clip())
        shownIn &= item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    if (isText(item) && !item.property("text").toString().isEmpty() && item.width() > 0) {
        // Where the letters are: the text's own rectangle holds its alignment's offset.
        const QRectF own = item.boundingRect();
        const QRectF drawn = item.mapRectToScene(own);
        const std::string measure =
            "a box " + std::to_string(static_cast<int>(std::round(item.width()))) + " x " +
            std::to_string(static_cast<int>(std::round(item.height()))) + ", its text " +
            std::to_string(static_cast<int>(std::ceil(item.implicitWidth()))) + " wide";
        texts[place] = {item.property("text").toString().toStdString(), drawn & shownIn,
                        textFaults(item, drawn, root), layer, measure};
    } else if (item.inherits("QQuickAbstractButton") &&
               !item.property("text").toString().isEmpty() && item.width() > 0) {
        // Its label is a text item of its own, judged as one.
        texts[place] = {item.property("text").toString().toStdString(),
                        QRectF(),
                        buttonFaults(item),
                        layer,
                        {}};
    }
    const auto children = item.childItems();
    for (int i = 0; i < children.size(); ++i)
        collect(*children[i], root, place + "/" + std::to_string(i), texts, layer, shownIn);
}

// Texts drawn over each other: each pair once, by the later text's place.
void addOverlaps(ViewTexts& texts) {
    for (auto a = texts.begin(); a != texts.end(); ++a) {
        if (a->second.drawn.isEmpty())
            continue;
        for (auto b = std::next(a); b != texts.end(); ++b) {
            if (b->second.drawn.isEmpty() || b->first.starts_with(a->first + "/") ||
                a->second.layer != b->second.layer)
                continue;
            // Lines set tightly share the room above and below their letters: only a third of
            // a line's height over another's is letters over letters.
            const QRectF both = a->second.drawn.intersected(b->second.drawn);
            const double line = std::min(a->second.drawn.height(), b->second.drawn.height());
            if (both.width() > kSlack && both.height() > std::max(kSlack, line / 3))
                b->second.faults.push_back("over the text \"" + a->second.text + "\"");
        }
    }
}

ViewTexts textsOf(LoadedView& view) {
    ViewTexts texts;
    QQuickItem* root = view.window().contentItem();
    // Laid out as it is drawn.
    (void)view.grab();
    collect(*root, *root, "", texts, root, root->mapRectToScene(root->boundingRect()));
    addOverlaps(texts);
    return texts;
}

// The interface in one language for as long as it lives, as the program starts in it: the
// catalogue, ICU's formats and the fonts of the language.
class ShownLanguage {
public:
    explicit ShownLanguage(const std::string& code)
        : icu_("en_US", "UTC"), translator_(useInterfaceLanguage(code)) {
        ui::installQtLocalizer();
        ui::installProgramFont(code);
    }
    ~ShownLanguage() {
        installLocalizer(nullptr);
        ui::installProgramFont("en-US");
        QLocale::setDefault(qtDefault_);
    }
    bool loaded() const { return translator_ != nullptr; }

private:
    korvane::testing::ScopedIcuDefaults icu_;
    const QLocale qtDefault_;
    std::unique_ptr<QTranslator> translator_;
};

class ViewsFitShardTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    void SetUp() override { configureQmlEngine(engine); }

    std::optional<ViewTexts> shown(const ViewEntry& entry, const std::string& language) {
        const ShownLanguage shownLanguage(language);
        EXPECT_TRUE(shownLanguage.loaded()) << "the program has no catalogue for " << language;
        auto view = loadView(engine, entry, sim.ports());
        EXPECT_TRUE(view) << entry.name << " in " << language << ": " << view.error().message;
        if (!view)
            return std::nullopt;
        // The motions the view starts as it shows run out alike in every language.
        clock.run(kMotionsMs);
        ViewTexts texts = textsOf(**view);
        view->reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return texts;
    }

    // The motions move only when the test moves them, so that every language's view is laid out
    // at the same moment of its motions.
    korvane::testing::SteppedAnimationClock clock;
    SimProgramPlatform sim;
    QQmlEngine engine;
};

TEST_P(ViewsFitShardTest, EveryViewFitsItsTextsInTheLongestAndTallestLanguages) {
    const auto registry = allViews();
    const std::vector<std::string> languages = fitLanguages();
    std::size_t texts = 0;
    for (const ViewEntry* entry : korvane::testing::viewsOfShard(registry, GetParam())) {
        const auto english = shown(*entry, "en");
        if (!english)
            continue;
        texts += english->size();
        for (const std::string& language : languages) {
            const auto translated = shown(*entry, language);
            if (!translated)
                continue;
            for (const auto& [place, text] : *translated) {
                const auto before = english->find(place);
                // A name or a user's text reads the same in every language; a view that elides
                // it means to, as when its neighbours take more room.
                const bool sameText = before != english->end() && before->second.text == text.text;
                for (const std::string& fault : text.faults) {
                    if (fault == "elided" && sameText)
                        continue;
                    const bool inEnglish =
                        before != english->end() &&
                        std::find(before->second.faults.begin(), before->second.faults.end(),
                                  fault) != before->second.faults.end();
                    const bool overEnglishOverlap =
                        fault.starts_with("over ") && before != english->end() &&
                        std::any_of(before->second.faults.begin(), before->second.faults.end(),
                                    [](const std::string& f) { return f.starts_with("over "); });
                    if (!inEnglish && !overEnglishOverlap)
                        ADD_FAILURE() << entry->name << " in " << language << ": \"" << text.text
                                      << "\" is " << fault << " (" << text.measure << ")"
                                      << (before == english->end()
                                              ? ""
                                              : " (in English \"" + before->second.text + "\")");
                }
            }
        }
    }
    EXPECT_GT(texts, 100u / korvane::testing::kViewShards) << "no texts were found";
}

INSTANTIATE_TEST_SUITE_P(Shard, ViewsFitShardTest,
                         ::testing::Range(0, korvane::testing::kViewShards));

}  // namespace
}  // namespace korvane::app
