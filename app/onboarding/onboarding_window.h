#pragma once

// OnboardingWindow: the first-run window (OnboardingView.qml over OnboardingViewModel): 720 × 580,
// not resizable, centred on the screen's free area and brought to the front; an ordinary window,
// which the windows opened after it come in front of. show() replaces a window that is open with
// a fresh one, which starts at the stored step; closing the window drops its view model (and its
// once-a-second reads) and stores nothing, so the next start opens it again at the same step.
// Finishing the onboarding closes it. Once a window has gone, the memory its pages held goes
// back to the system. Main thread.

#include <functional>

#include "app/onboarding/onboarding_view_model.h"
#include "app/settings_window/assistant/edit_sheet_window.h"

class QQmlEngine;
class QQuickView;

namespace korvane::app {

class OnboardingWindow {
public:
    // The services the window's view model works on, made afresh for each window.
    using MakeEnvironment = std::function<OnboardingEnvironment()>;

    // `engine` (configured with configureQmlEngine) outlives the window.
    OnboardingWindow(QQmlEngine& engine, MakeEnvironment makeEnvironment);

    void show();

    // The window while it is open; null otherwise.
    QQuickView* window() const { return sheet_.window(); }

private:
    MakeEnvironment makeEnvironment_;
    EditSheetWindow sheet_;
    // The engine the window's views were made with, whose caches are trimmed once it has gone.
    QQmlEngine& engine_;
    QObject closings_;
};

}  // namespace korvane::app
