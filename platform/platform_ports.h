#pragma once

// PlatformPorts: the platform side the program runs over, one record of every port plus what
// runs speech models, chosen once at start-up (app/ProgramPlatform: the Linux adapters in the
// program, sims in tests and tools). The program's composition root builds its services over the
// record, and view models are built over the same record; tests build their own service
// instances over their own ports. The record and every port it names outlive what is built over
// them (in the program: they live until exit).

#include "core/scheduling/scheduler.h"
#include "platform/ml/model_backend_factory.h"

namespace korvane::platform {

class Accessibility;
class ChildProcesses;
class AudioSystem;
class CalendarSource;
class DefaultsStore;
class DesktopAppearance;
class DesktopWindows;
class EventMonitors;
class FileChooser;
class FileTrash;
class FileViewer;
class HapticFeedback;
class HostInfo;
class KeyEventTap;
class LocationSource;
class MermaidDrawer;
class NetworkPathMonitor;
class OwnTextFocus;
class Pasteboard;
class Paths;
class PictureCodec;
class ScreenGrabber;
class ScreenLock;
class ScreenReader;
class Screens;
class SecretStore;
class ShutterSound;
class SingleInstance;
class SpeechAnalyzer;
class SyntheticKeyboard;
class SystemEvents;
class TextRecognizer;
class UserNotifications;
class Workspace;

struct PlatformPorts {
    Scheduler& mainQueue;
    // The main queue's timers on a continuous clock, which keeps counting while the computer
    // sleeps: a timer that fell due during sleep fires at wake. Its post() and clock() are the
    // main queue's; in the sim it is the main queue itself.
    Scheduler& continuousTimers;
    DefaultsStore& defaults;
    Paths& paths;
    UserNotifications& notifications;
    // The one copy of the program in the desktop session, and the handover to a newer one.
    SingleInstance& singleInstance;
    Workspace& workspace;
    SpeechAnalyzer& speechAnalyzer;
    DesktopAppearance& desktopAppearance;
    KeyEventTap& keyEventTap;
    Accessibility& accessibility;
    AudioSystem& audio;
    Pasteboard& pasteboard;
    SecretStore& secrets;
    const HostInfo& hostInfo;
    SyntheticKeyboard& syntheticKeyboard;
    OwnTextFocus& ownTextFocus;
    NetworkPathMonitor& networkPath;
    Screens& screens;
    EventMonitors& eventMonitors;
    SystemEvents& systemEvents;
    DesktopWindows& desktopWindows;
    ScreenLock& screenLock;
    FileChooser& fileChooser;
    const PictureCodec& pictureCodec;
    ScreenGrabber& screenGrabber;
    MermaidDrawer& mermaidDrawer;
    // Outside command-line tools run as child processes.
    ChildProcesses& childProcesses;
    // The user's calendars, read only.
    CalendarSource& calendars;
    // Tactile pulses of the pointing device.
    HapticFeedback& haptics;
    // The desktop's trash, showing files in the file manager, the screenshot shutter sound and
    // the text in pictures.
    FileTrash& trash;
    FileViewer& fileViewer;
    ShutterSound& shutterSound;
    TextRecognizer& textRecognizer;
    // The desktop's location service, for the weather of the current location.
    LocationSource& location;
    // Whether a screen reader runs.
    ScreenReader& screenReader;
    // Makes what runs a speech model's program (platform/ml); empty: no model runtime, so models
    // fail to load as runtimeUnavailable.
    ml::ModelBackendFactory modelBackendFactory;
};

}  // namespace korvane::platform
