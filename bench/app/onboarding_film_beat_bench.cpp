// One beat of each tour film of the first-run window, offscreen: the player moves on to the next
// beat (the film's frame is computed and its view's bindings follow) and the window draws the
// film once, under Qt Quick's software renderer on the offscreen platform. Each benchmark steps
// one film round its beats; its time is that of one beat, change and picture.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/onboarding/films/player/onboarding_demo.h"
#include "app/onboarding/films/player/onboarding_film_player.h"
#include "app/view_registry/program_qml_modules.h"
#include "app/view_registry/view_loader.h"
#include "core/scheduling/manual_scheduler.h"

namespace korvane::app {
namespace {

constexpr const char* kFilm = R"(
import QtQuick
import Korvane.App
OnboardingFilm {
    property var player
    demo: player.demo
    frame: player.frame
    still: false
    title: player.title
}
)";

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "onboarding_film_beat_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

void filmBeat(benchmark::State& state, OnboardingDemo demo) {
    application();
    QQmlEngine engine;
    configureQmlEngine(engine);
    ManualScheduler queue;
    const IslandFeatures features{.weather = true, .recognizeSong = false};
    OnboardingFilmPlayer player(OnboardingFilmPlayerEnvironment{
                                    .mainQueue = queue,
                                    .features = [features] { return features; },
                                    .keys = [](OnboardingDemo) { return std::nullopt; },
                                    .still = false,
                                },
                                {demo});
    QQmlComponent component(&engine);
    component.setData(kFilm, QUrl(QStringLiteral("qrc:/bench/OnboardingFilmBench.qml")));
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{"player", QVariant::fromValue(&player)}}));
    auto* film = qobject_cast<QQuickItem*>(made.get());
    if (!film) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    QQuickWindow window;
    window.resize(632, 268);
    film->setParentItem(window.contentItem());
    player.start();
    const auto beats = onboardingDemoBeats(demo, features);
    std::size_t beat = 0;
    for (auto _ : state) {
        queue.advanceBy(
            std::chrono::duration_cast<Duration>(std::chrono::duration<double>(beats[beat])));
        beat = (beat + 1) % beats.size();
        QImage picture = window.grabWindow();
        if (picture.isNull() || picture.width() < 632) {
            state.SkipWithError("the film drew no picture");
            return;
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["beats"] = static_cast<double>(beats.size());
}

void registerFilms() {
    for (OnboardingDemo demo : kAllOnboardingDemos)
        benchmark::RegisterBenchmark(("OnboardingFilmBeat/" + std::string(rawValue(demo))).c_str(),
                                     filmBeat, demo)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace korvane::app

int main(int argc, char** argv) {
    korvane::app::registerFilms();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
