// The markup editor view: it loads without a QML warning; Undo and Redo follow the history; the
// colour row dims only where colours mean nothing; a colour click restyles the selection and
// becomes the next editor's default; Copy reads "Copied" for 1.5 s, and a failed Copy says why
// instead; a failed Save As shows why while the chooser asks again; the crop hint lets clicks
// through; Return reaches Done only once.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <fstream>

#include "capture/markup/markup_export.h"
#include "capture/views/markup_canvas_model.h"
#include "capture/views/markup_editor_model.h"
#include "capture/views/markup_painter_qt.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/run_queue_until.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

std::vector<std::string>& editorViewWarnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

void recordEditorViewWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        editorViewWarnings().push_back(message.toStdString());
}

// Runs the event loop until `condition` holds or `milliseconds` pass.
bool waitForEditor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

class MarkupEditorViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    MarkupEditorViewTest() { session = makeSession(); }

    static void addSymbols(testing::QmlScene& scene) {
        scene.engine.addImageProvider(
            QStringLiteral("symbol"),
            new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                        ui::SymbolImageProvider::kProgramIconFolder));
    }

    std::unique_ptr<MarkupSession> makeSession() {
        ScreenshotRecord record;
        record.id = Uuid::random();
        record.pixelWidth = 400;
        record.pixelHeight = 300;
        record.fileName = "Screenshot.png";
        return std::make_unique<MarkupSession>(
            record, *codec.decodedPixels(platform::PictureCodecSim::picture({400, 300})),
            MarkupSessionEnvironment{defaults, codec, renderer});
    }

    std::unique_ptr<MarkupEditorModel> makeModel(MarkupSession& over) {
        return std::make_unique<MarkupEditorModel>(
            over, exporter, timers, [this] { ++doneCalls; }, [] {});
    }

    // The editor in a shown window of 700 × 500.
    std::string load(testing::QmlScene& scene, MarkupEditorModel& model) {
        addSymbols(scene);
        const std::string error =
            scene.load(R"(
import QtQuick
import Korvane.Capture
MarkupEditor { width: 700; height: 500 }
)",
                       QSize(700, 500), {{"viewModel", QVariant::fromValue(&model)}});
        scene.window.show();
        QCoreApplication::processEvents();
        return error;
    }

    korvane::testing::TempFolder folder;
    ManualScheduler timers;
    platform::DefaultsDomainSim defaults{"app.korvane"};
    platform::PictureCodecSim codec;
    MarkupRendererQt renderer;
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim chooser;
    MarkupExport exporter{{pasteboard, chooser, codec, [this] {
                               ScreenshotPreferences preferences;
                               preferences.folder = folder.path();
                               return preferences;
                           }}};
    std::unique_ptr<MarkupSession> session;
    int doneCalls = 0;
};

TEST_F(MarkupEditorViewTest, LoadsWithoutWarningsAndUndoRedoFollowTheHistory) {
    const auto model = makeModel(*session);
    editorViewWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordEditorViewWarning);
    {
        testing::QmlScene scene;
        EXPECT_EQ(load(scene, *model), "");
        auto* undo = scene.root->findChild<QQuickItem*>("undo");
        auto* redo = scene.root->findChild<QQuickItem*>("redo");
        ASSERT_TRUE(undo && redo);
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_FALSE(redo->isEnabled());
        EXPECT_EQ(model->tools().size(), 11);
        EXPECT_EQ(model->colors().size(), 8);
        EXPECT_EQ(model->weights().size(), 3);
        EXPECT_EQ(model->tools().front().help, "Select (V)");
        EXPECT_FALSE(model->shareAvailable());

        session->add({.id = Uuid::random(), .kind = MarkupLine{{10, 10}, {90, 90}}});
        QCoreApplication::processEvents();
        EXPECT_TRUE(undo->isEnabled());
        EXPECT_FALSE(redo->isEnabled());
        QMetaObject::invokeMethod(undo, "clicked");
        QCoreApplication::processEvents();
        EXPECT_TRUE(session->history().current.items.empty());
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_TRUE(redo->isEnabled());
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(editorViewWarnings(), std::vector<std::string>{});
}

TEST_F(MarkupEditorViewTest, TheColourRowDimsOnlyWhereColoursMeanNothing) {
    const auto model = makeModel(*session);
    const MarkupItem line{.id = Uuid::random(), .kind = MarkupLine{{10, 10}, {90, 90}}};
    session->add(line);
    struct Case {
        MarkupTool tool;
        bool selected;
        bool dimmed;
    };
    const Case cases[] = {
        {MarkupTool::select, false, true}, {MarkupTool::select, true, false},
        {MarkupTool::redact, false, true}, {MarkupTool::crop, false, true},
        {MarkupTool::arrow, false, false}, {MarkupTool::text, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.tool)) + (c.selected ? " selected" : ""));
        session->setTool(c.tool);
        session->setSelection(c.selected ? std::optional(line.id) : std::nullopt);
        EXPECT_EQ(model->colorsDimmed(), c.dimmed);
        EXPECT_EQ(model->cropHintShown(), c.tool == MarkupTool::crop);
    }
}

TEST_F(MarkupEditorViewTest, TheBarsHearOfWhatTheyShowAndNotOfEveryDragStep) {
    const auto model = makeModel(*session);
    int changes = 0;
    QObject::connect(model.get(), &MarkupEditorModel::changed, [&] { ++changes; });
    const MarkupItem line{.id = Uuid::random(), .kind = MarkupLine{{10, 10}, {90, 90}}};
    session->add(line);
    EXPECT_EQ(changes, 1) << "Undo became available";
    session->setTool(MarkupTool::select);
    session->setSelection(line.id);
    EXPECT_EQ(changes, 3);

    // A move: a live document per step, then the commit; the bars show the same throughout.
    for (int step = 1; step <= 5; ++step) {
        MarkupDocument moved = session->history().current;
        moved.replace(line.moved(step, step));
        session->setLive(moved);
    }
    MarkupDocument moved = session->history().current;
    moved.replace(line.moved(5, 5));
    session->commit(moved);
    EXPECT_EQ(changes, 3);

    model->selectColor(4);
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(model->colors()[4].selected);
    session->changeHistory(MarkupHistoryStep::undo);
    EXPECT_EQ(changes, 5) << "Redo became available";
}

TEST_F(MarkupEditorViewTest, AColourRestylesTheSelectionAndIsTheNextEditorsDefault) {
    const auto model = makeModel(*session);
    const MarkupItem line{.id = Uuid::random(),
                          .kind = MarkupLine{{10, 10}, {90, 90}},
                          .style = {MarkupColor::red, MarkupWeight::regular}};
    session->add(line);
    session->setTool(MarkupTool::select);
    session->setSelection(line.id);
    model->selectColor(4);   // blue
    model->selectWeight(2);  // bold
    EXPECT_EQ(session->history().current.items[0].style,
              (MarkupStyle{MarkupColor::blue, MarkupWeight::bold}));
    EXPECT_TRUE(model->colors()[4].selected);
    EXPECT_FALSE(model->colors()[0].selected);
    EXPECT_DOUBLE_EQ(model->weights()[2].barHeight, 5);

    const auto next = makeSession();
    EXPECT_EQ(next->style(), (MarkupStyle{MarkupColor::blue, MarkupWeight::bold}));
}

// "Copied" stands 1.5 seconds from the press that showed it: a second press within them copies
// again but keeps the label no longer.
TEST_F(MarkupEditorViewTest, CopyReadsCopiedForOneAndAHalfSecondsFromTheFirstPress) {
    using namespace std::chrono_literals;
    const auto model = makeModel(*session);
    testing::QmlScene scene;
    ASSERT_EQ(load(scene, *model), "");
    auto* copy = scene.root->findChild<QQuickItem*>("copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->property("text").toString(), "Copy");
    QMetaObject::invokeMethod(copy, "clicked");
    EXPECT_EQ(copy->property("text").toString(), "Copied");
    EXPECT_EQ(pasteboard.png(), *session->renderedData());

    timers.advanceBy(1s);
    const std::int64_t before = pasteboard.changeCount();
    QMetaObject::invokeMethod(copy, "clicked");
    EXPECT_NE(pasteboard.changeCount(), before) << "the second press copies too";
    EXPECT_EQ(copy->property("text").toString(), "Copied");
    timers.advanceBy(499ms);
    EXPECT_EQ(copy->property("text").toString(), "Copied");
    timers.advanceBy(1ms);
    EXPECT_EQ(copy->property("text").toString(), "Copy") << "1.5 s after the first press";

    // A press after it ended shows it again, for as long.
    QMetaObject::invokeMethod(copy, "clicked");
    EXPECT_EQ(copy->property("text").toString(), "Copied");
    timers.advanceBy(1500ms);
    EXPECT_EQ(copy->property("text").toString(), "Copy");
}

TEST_F(MarkupEditorViewTest, ACopyThatFailsSaysWhyInsteadOfCopied) {
    const auto model = makeModel(*session);
    testing::QmlScene scene;
    ASSERT_EQ(load(scene, *model), "");
    auto* copy = scene.root->findChild<QQuickItem*>("copy");
    auto* banner = scene.root->findChild<QQuickItem*>("exportError");
    ASSERT_TRUE(copy && banner);
    // A crop wholly outside the picture renders nothing.
    MarkupDocument outside = session->history().current;
    outside.crop = Rect{-80, -80, 40, 40};
    session->commit(outside);
    pasteboard.writeFromOtherApp({{"text/plain", "earlier"}});

    QMetaObject::invokeMethod(copy, "clicked");
    QCoreApplication::processEvents();
    EXPECT_EQ(copy->property("text").toString(), "Copy");
    EXPECT_FALSE(model->copied());
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(model->exportError(),
              QStringLiteral("Couldn't copy the picture: The crop lies outside the picture."));
    EXPECT_EQ(pasteboard.text(), "earlier");

    // The next Copy that works clears the notice and reads "Copied".
    session->changeHistory(MarkupHistoryStep::undo);
    QMetaObject::invokeMethod(copy, "clicked");
    QCoreApplication::processEvents();
    EXPECT_EQ(copy->property("text").toString(), "Copied");
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(pasteboard.png(), *session->renderedData());
}

// With the rendering on the export's queue the editor hears of a Copy or a failed Save As later,
// on the main queue, and an editor closed meanwhile hears nothing.
TEST_F(MarkupEditorViewTest, AnEditorHearsOfItsExportLaterAndNotAtAllOnceGone) {
    ManualScheduler main;
    MarkupExport queued{{pasteboard, chooser, codec,
                         [this] {
                             ScreenshotPreferences preferences;
                             preferences.folder = folder.path();
                             return preferences;
                         },
                         &main}};
    const auto settle = [&](auto condition) {
        return korvane::testing::runQueueUntil(main, condition);
    };
    auto model = std::make_unique<MarkupEditorModel>(
        *session, queued, main, [] {}, [] {});
    model->copy();
    EXPECT_FALSE(model->copied());
    ASSERT_TRUE(settle([&] { return model->copied(); }));
    EXPECT_EQ(pasteboard.png(), *session->renderedData());

    // Closed before the answers come.
    const std::int64_t before = pasteboard.changeCount();
    model->copy();
    model.reset();
    ASSERT_TRUE(settle([&] { return pasteboard.changeCount() != before; }));

    model = std::make_unique<MarkupEditorModel>(
        *session, queued, main, [] {}, [] {});
    model->saveAs();
    ASSERT_TRUE(settle([&] { return chooser.requests.size() == 1; }));
    model.reset();
    const std::filesystem::path blocker = folder.path() / "a file";
    std::ofstream(blocker) << "x";
    chooser.answer({blocker / "picture.png"});
    ASSERT_TRUE(settle([&] { return chooser.requests.size() == 2; })) << "asked again";
}

TEST_F(MarkupEditorViewTest, AFailedSaveAsShowsWhyWhileTheChooserAsksAgain) {
    const auto model = makeModel(*session);
    testing::QmlScene scene;
    ASSERT_EQ(load(scene, *model), "");
    auto* banner = scene.root->findChild<QQuickItem*>("exportError");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible());

    model->saveAs();
    const std::filesystem::path blocker = folder.path() / "a file";
    std::ofstream(blocker) << "x";
    chooser.answer({blocker / "picture.png"});
    QCoreApplication::processEvents();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(model->exportError().startsWith("Couldn't save “picture.png”: "))
        << model->exportError().toStdString();
    ASSERT_EQ(chooser.requests.size(), 2u);

    chooser.answer({folder.path() / "picture.png"});
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "picture.png"));
    model->dismissExportError();
    QCoreApplication::processEvents();
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(MarkupEditorViewTest, TheCropHintLetsClicksThroughAndReturnEndsTheEditorOnce) {
    const auto model = makeModel(*session);
    testing::QmlScene scene;
    ASSERT_EQ(load(scene, *model), "");
    scene.window.requestActivate();
    auto* canvas = scene.root->findChild<QQuickItem*>("canvas");
    auto* hint = scene.root->findChild<QQuickItem*>("cropHint");
    ASSERT_TRUE(canvas && hint);

    session->setTool(MarkupTool::crop);
    const Rect inner{100, 100, 200, 150};
    session->setCropDraft(inner);
    QCoreApplication::processEvents();
    ASSERT_TRUE(hint->isVisible());
    // A drag that starts on the hint, outside the draft, draws a new crop from there: the canvas
    // got the press.
    const QPointF start = hint->mapToScene({hint->width() / 2, hint->height() / 2});
    const QPointF inCanvas = canvas->mapFromScene(start);
    const Point pressed = model->canvas()->controller().imagePoint({inCanvas.x(), inCanvas.y()});
    const auto mouse = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, at, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.window, &event);
    };
    const QPointF end = start + QPointF(-120, 200);
    mouse(QEvent::MouseButtonPress, start);
    mouse(QEvent::MouseMove, start + QPointF(-20, 30));
    mouse(QEvent::MouseMove, end);
    mouse(QEvent::MouseButtonRelease, end);
    ASSERT_TRUE(session->cropDraft());
    EXPECT_NE(*session->cropDraft(), inner);
    EXPECT_NEAR(session->cropDraft()->x + session->cropDraft()->width, pressed.x, 1);

    // Return on the canvas applies the crop and leaves the editor open.
    ASSERT_TRUE(waitForEditor([&] { return scene.window.activeFocusItem() != nullptr; }, 2000));
    const auto pressReturn = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&scene.window, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&scene.window, &release);
        QCoreApplication::processEvents();
    };
    pressReturn();
    EXPECT_EQ(session->tool(), MarkupTool::select);
    EXPECT_TRUE(session->history().current.crop.has_value());
    EXPECT_EQ(doneCalls, 0);
    EXPECT_FALSE(hint->isVisible());

    // With any other tool Return ends the editor once, through the canvas.
    pressReturn();
    EXPECT_EQ(doneCalls, 1);
}

}  // namespace
}  // namespace korvane
