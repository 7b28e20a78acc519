#include "capture/markup/screenshot_markup_controller.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/localized.h"

namespace korvane {

struct ScreenshotMarkupController::Editor {
    std::shared_ptr<MarkupSession> session;
    std::unique_ptr<MarkupEditorWindow> window;
    Completion done;
};

ScreenshotMarkupController::ScreenshotMarkupController(ScreenshotMarkupEnvironment environment)
    : environment_(std::move(environment)),
      self_(std::make_shared<ScreenshotMarkupController*>(this)) {}

ScreenshotMarkupController::~ScreenshotMarkupController() {
    *self_ = nullptr;
    // The windows go before their sessions.
    for (auto& [id, editor] : editors_)
        editor->window.reset();
}

Size ScreenshotMarkupController::contentSize(const ScreenshotRecord& record,
                                             platform::ScreenRect visibleFrame) {
    const double scale = std::max(record.scale, 1.0);
    const double w = record.pixelWidth / scale;
    const double h = record.pixelHeight / scale;
    const double availableWidth = 0.85 * visibleFrame.width - kCanvasMargins;
    const double availableHeight = 0.85 * visibleFrame.height - kBarsHeight - kCanvasMargins;
    Size editor{kCanvasMargins, kCanvasMargins};
    if (w > 0 && h > 0 && availableWidth > 0 && availableHeight > 0) {
        const double fit = std::min({availableHeight / h, availableWidth / w, 1.0});
        editor = {std::round(w * fit) + kCanvasMargins, std::round(h * fit) + kCanvasMargins};
    }
    return {std::max(editor.width, kMinimumContent.width),
            std::max(editor.height, 300.0) + kBarsHeight};
}

std::string ScreenshotMarkupController::windowTitle(const ScreenshotRecord& record) {
    const std::filesystem::path name = std::filesystem::path(record.fileName).filename();
    return localized("ScreenshotMarkupController", "Markup — ") + name.stem().string();
}

MarkupSession* ScreenshotMarkupController::session(const Uuid& screenshot) const {
    for (const auto& [id, editor] : editors_)
        if (editor->session->record().id == screenshot)
            return editor->session.get();
    return nullptr;
}

std::optional<platform::Screen> ScreenshotMarkupController::screenUnderPointer() const {
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    if (screens.empty())
        return std::nullopt;
    if (const std::optional<platform::ScreenPoint> pointer = environment_.screens.pointerLocation())
        for (const platform::Screen& screen : screens)
            if (screen.frame.contains(*pointer))
                return screen;
    return screens.front();
}

void ScreenshotMarkupController::open(const ScreenshotRecord& record, std::string_view data,
                                      Completion done) {
    for (const auto& [id, editor] : editors_)
        if (editor->session->record().id == record.id)
            return editor->window->bringForward();

    std::optional<platform::PremultipliedPixels> picture = environment_.codec.decodedPixels(data);
    if (!picture)
        return;
    auto session =
        std::make_shared<MarkupSession>(record, std::move(*picture), environment_.session);

    if (editors_.empty()) {
        const std::optional<int> front =
            environment_.frontmostApplication ? environment_.frontmostApplication() : std::nullopt;
        if (!front)
            previousApp_.reset();
        else if (*front != environment_.ownProcessId)
            previousApp_ = front;
    }

    const std::optional<platform::Screen> screen = screenUnderPointer();
    const platform::ScreenRect visible = screen ? screen->visibleFrame : kNoScreenFrame;
    MarkupEditorWindowPlacement placement{
        .title = windowTitle(record),
        .contentSize = contentSize(record, visible),
        .minimumContentSize = kMinimumContent,
        .origin = std::nullopt,
    };
    if (screen) {
        const platform::ScreenPoint middle = visible.center();
        placement.origin =
            platform::ScreenPoint{middle.x - static_cast<int>(placement.contentSize.width / 2),
                                  middle.y - static_cast<int>(placement.contentSize.height / 2)};
    }

    const EditorId id = nextId_++;
    std::unique_ptr<MarkupEditorWindow> window =
        environment_.makeWindow(session, placement, hooksFor(id));
    if (!window)
        return;
    MarkupEditorWindow& shown = *window;
    editors_.emplace(id, std::make_unique<Editor>(
                             Editor{std::move(session), std::move(window), std::move(done)}));
    shown.bringForward();
}

MarkupEditorWindowHooks ScreenshotMarkupController::hooksFor(EditorId id) {
    const std::weak_ptr<ScreenshotMarkupController*> weak = self_;
    return {
        .done =
            [weak, id] {
                if (const auto self = weak.lock(); self && *self)
                    (*self)->finish(id, true);
            },
        .shouldClose =
            [weak, id] {
                const auto self = weak.lock();
                return !self || !*self || (*self)->shouldClose(id);
            },
        .willClose =
            [weak, id] {
                if (const auto self = weak.lock(); self && *self)
                    (*self)->willClose(id);
            },
    };
}

void ScreenshotMarkupController::finish(EditorId id, bool keep) {
    const auto found = editors_.find(id);
    if (found == editors_.end())
        return;
    std::unique_ptr<Editor> editor = std::move(found->second);
    if (keep && editor->session->hasChanges()) {
        if (Result<std::string, MarkupRenderFailure> png = editor->session->renderedData();
            png && editor->done)
            editor->done(std::move(*png));
    }
    editors_.erase(found);
    editor->window->close();
    editor->window.reset();
    restorePreviousApp(false);
}

bool ScreenshotMarkupController::shouldClose(EditorId id) {
    const auto found = editors_.find(id);
    if (found == editors_.end())
        return true;
    Editor& editor = *found->second;
    if (!editor.session->hasChanges()) {
        finish(id, false);
        return false;
    }
    const std::weak_ptr<ScreenshotMarkupController*> weak = self_;
    editor.window->askToKeepChanges([weak, id](MarkupKeepAnswer answer) {
        const auto self = weak.lock();
        if (!self || !*self)
            return;
        switch (answer) {
            case MarkupKeepAnswer::keepChanges:
                return (*self)->finish(id, true);
            case MarkupKeepAnswer::dontKeep:
                return (*self)->finish(id, false);
            case MarkupKeepAnswer::cancel:
                return;
        }
    });
    return false;
}

void ScreenshotMarkupController::willClose(EditorId id) {
    const auto found = editors_.find(id);
    if (found == editors_.end())
        return;
    std::unique_ptr<Editor> editor = std::move(found->second);
    editors_.erase(found);
    // The window is on its way off the screen already; the editor's changes are dropped.
    editor->window.reset();
    restorePreviousApp(true);
}

void ScreenshotMarkupController::restorePreviousApp(bool closingWindowShown) {
    if (!editors_.empty())
        return;
    const std::optional<int> previous = previousApp_;
    previousApp_.reset();
    if (closingWindowShown ||
        (environment_.programShowsOrdinaryWindow && environment_.programShowsOrdinaryWindow()))
        return;
    if (previous && environment_.activateApplication)
        environment_.activateApplication(*previous);
}

}  // namespace korvane
