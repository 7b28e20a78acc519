#pragma once

// ScreenshotMarkupController: opens and ends the markup editor windows, one per screenshot. The
// island hands over a shelf record, its picture and a completion; the controller decodes the
// picture into a MarkupSession, sizes a window to the picture and the screen under the pointer
// and shows the editor in it. Opening a screenshot that already has an editor brings that window
// forward (the new completion is dropped). An editor ends by Done (changes kept without asking),
// by a close request (the window's close button, Ctrl+W: with changes the user is asked whether
// to keep them, and Cancel leaves the editor as it was) or by a direct close (changes dropped). A
// kept, changed picture goes to the completion once, as PNG. When the last editor ends, the focus
// goes back to the application that was in front when the first one opened, unless another
// ordinary window of the program is still shown.
//
// The windows are made through the environment (capture/views/markup_editor_window_qt.h in the
// program), so this holds only the rules. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "capture/markup/markup_session.h"
#include "capture/screenshots/shelf/screenshot_record.h"
#include "core/geometry.h"
#include "platform/display/screens.h"

namespace korvane {

// The answer to "Keep the changes to this screenshot?".
enum class MarkupKeepAnswer { keepChanges, dontKeep, cancel };

// One editor's window as the controller drives it.
class MarkupEditorWindow {
public:
    virtual ~MarkupEditorWindow() = default;
    // Makes the program the active application and the window key and in front.
    virtual void bringForward() = 0;
    // Closes the window without asking; no close hook runs for it afterwards.
    virtual void close() = 0;
    // Asks on the window whether to keep the changes; `answer` runs once the user answers.
    virtual void askToKeepChanges(std::function<void(MarkupKeepAnswer)> answer) = 0;
};

// Where and how large a new editor window opens, in the desktop's coordinates (y down).
struct MarkupEditorWindowPlacement {
    std::string title;
    // The window's content: the editor with its two bars.
    Size contentSize;
    Size minimumContentSize;
    // The content's top-left corner, centred on the visible frame of the chosen screen; none
    // without a screen (the window is centred where it opens).
    std::optional<platform::ScreenPoint> origin;
};

// What an editor window reports back; each does nothing once the controller or the editor is gone.
struct MarkupEditorWindowHooks {
    // Done, or Return outside the crop tool: ends the editor keeping its changes.
    std::function<void()> done;
    // The close button or Ctrl+W: whether the window may close now.
    std::function<bool()> shouldClose;
    // The window is closing in another way (it was hidden or closed directly).
    std::function<void()> willClose;
};

struct ScreenshotMarkupEnvironment {
    MarkupSessionEnvironment session;
    const platform::PictureCodec& codec;  // decodes the handed-in picture
    platform::Screens& screens;
    // Makes the window over `session` with the editor in it, not yet shown. The window may keep
    // the session until it is gone from the screen.
    std::function<std::unique_ptr<MarkupEditorWindow>(std::shared_ptr<MarkupSession> session,
                                                      const MarkupEditorWindowPlacement& placement,
                                                      MarkupEditorWindowHooks hooks)>
        makeWindow;
    // The process id of the application in front; none when none is (or it cannot be told).
    std::function<std::optional<int>()> frontmostApplication;
    // This program's process id.
    int ownProcessId = 0;
    // Whether a window of the program is shown that is an ordinary window (not a panel, the
    // island or a pin).
    std::function<bool()> programShowsOrdinaryWindow;
    // Brings the application with that process id to the front.
    std::function<void(int processId)> activateApplication;
};

class ScreenshotMarkupController {
public:
    using Completion = std::function<void(std::string png)>;

    // The smallest content of an editor window, and the height of its two bars.
    static constexpr Size kMinimumContent{760, 360};
    static constexpr double kBarsHeight = 92;
    static constexpr double kCanvasMargins = 48;
    // The visible frame assumed without any screen.
    static constexpr platform::ScreenRect kNoScreenFrame{0, 0, 1440, 900};

    explicit ScreenshotMarkupController(ScreenshotMarkupEnvironment environment);
    ~ScreenshotMarkupController();
    ScreenshotMarkupController(const ScreenshotMarkupController&) = delete;
    ScreenshotMarkupController& operator=(const ScreenshotMarkupController&) = delete;

    // Opens the editor of `record` over `data` (any picture the codec reads), or brings its open
    // editor forward. Data that is no picture opens nothing and never calls `done`.
    void open(const ScreenshotRecord& record, std::string_view data, Completion done);

    // The window's content size for `record` on a screen of that visible frame.
    static Size contentSize(const ScreenshotRecord& record, platform::ScreenRect visibleFrame);
    // "Markup — " and the file name's last component without its extension.
    static std::string windowTitle(const ScreenshotRecord& record);

    std::size_t openEditors() const { return editors_.size(); }
    // The session of the editor of that screenshot; none when it has no editor.
    MarkupSession* session(const Uuid& screenshot) const;
    // The application the focus goes back to once the last editor ends.
    std::optional<int> previousApplication() const { return previousApp_; }

private:
    struct Editor;
    using EditorId = std::uint64_t;

    MarkupEditorWindowHooks hooksFor(EditorId id);
    void finish(EditorId id, bool keep);
    bool shouldClose(EditorId id);
    void willClose(EditorId id);
    // `closingWindowShown`: a window of the program that is still on screen is closing now.
    void restorePreviousApp(bool closingWindowShown);
    std::optional<platform::Screen> screenUnderPointer() const;

    ScreenshotMarkupEnvironment environment_;
    std::map<EditorId, std::unique_ptr<Editor>> editors_;
    EditorId nextId_ = 1;
    std::optional<int> previousApp_;
    // Held weakly by the windows' hooks and the keep-changes answers.
    std::shared_ptr<ScreenshotMarkupController*> self_;
};

}  // namespace korvane
