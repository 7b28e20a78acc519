#include "platform/linux/media/camera_capture_gstreamer.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "core/logger.h"
#include "core/scheduling/executor.h"
#include "core/scheduling/serial_queue.h"
#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

const Logger& cameraLog() {
    static const Logger logger("app.korvane", "CameraMirror");
    return logger;
}

constexpr const char* kTestSourceID = "test-source";

bool initialiseGStreamer() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        if (!gstreamerOpen()) {
            cameraLog().error("GStreamer could not be loaded: no camera can be used");
            return;
        }
        GError* error = nullptr;
        ready = gst_init_check(nullptr, nullptr, &error);
        if (!ready) {
            cameraLog().error("GStreamer did not start: {}", error ? error->message : "");
            g_clear_error(&error);
        }
    });
    return ready;
}

std::string firstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string textField(const GstStructure* structure, const char* field) {
    const gchar* value = structure ? gst_structure_get_string(structure, field) : nullptr;
    return value ? value : "";
}

std::string firstTextField(const GstStructure* structure,
                           std::initializer_list<const char*> fields) {
    for (const char* field : fields) {
        std::string value = textField(structure, field);
        if (!value.empty())
            return value;
    }
    return {};
}

// The `removable` attribute of the USB device above a video node's sysfs folder.
std::string removableAbove(const std::string& sysfsPath) {
    if (sysfsPath.empty())
        return {};
    std::error_code error;
    for (fs::path folder = sysfsPath; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "removable", error))
            return firstLine(folder / "removable");
    }
    return {};
}

bool computerHasLid() {
    std::error_code error;
    return fs::is_directory("/proc/acpi/button/lid", error) &&
           !fs::is_empty("/proc/acpi/button/lid", error);
}

// The caps to ask of a camera that offers `offered`: 1920x1080, else 1280x720 (raw before JPEG),
// else the largest fixed size it lists; empty to let the camera choose.
struct CapsChoice {
    std::string caps;
    bool jpeg = false;
};

CapsChoice chooseCaps(GstCaps* offered) {
    if (!offered || gst_caps_is_any(offered) || gst_caps_is_empty(offered))
        return {};
    for (const auto& [width, height] :
         std::array<std::pair<int, int>, 2>{{{1920, 1080}, {1280, 720}}}) {
        for (const char* media : {"video/x-raw", "image/jpeg"}) {
            const std::string caps = std::string(media) + ",width=" + std::to_string(width) +
                                     ",height=" + std::to_string(height);
            GstCaps* wanted = gst_caps_from_string(caps.c_str());
            const bool offers = gst_caps_can_intersect(wanted, offered);
            gst_caps_unref(wanted);
            if (offers)
                return {caps, std::string_view(media) == "image/jpeg"};
        }
    }
    CapsChoice best;
    long bestArea = 0;
    for (guint i = 0; i < gst_caps_get_size(offered); ++i) {
        const GstStructure* structure = gst_caps_get_structure(offered, i);
        const std::string media = gst_structure_get_name(structure);
        int width = 0;
        int height = 0;
        if ((media != "video/x-raw" && media != "image/jpeg") ||
            !gst_structure_get_int(structure, "width", &width) ||
            !gst_structure_get_int(structure, "height", &height))
            continue;
        if (long area = long(width) * height; area > bestArea) {
            bestArea = area;
            best = {media + ",width=" + std::to_string(width) + ",height=" + std::to_string(height),
                    media == "image/jpeg"};
        }
    }
    return best;
}

struct MappedFrame {
    GstSample* sample = nullptr;
    GstVideoFrame frame{};
    ~MappedFrame() {
        gst_video_frame_unmap(&frame);
        gst_sample_unref(sample);
    }
};

}  // namespace

std::string stableCameraId(const std::string& byIdFolder, const std::string& devicePath,
                           const std::string& busInfo, const std::string& card,
                           const std::string& displayName) {
    std::error_code error;
    if (!devicePath.empty() && !byIdFolder.empty() && fs::is_directory(byIdFolder, error)) {
        const fs::path target = fs::weakly_canonical(devicePath, error);
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(byIdFolder, error)) {
            if (fs::weakly_canonical(entry.path(), error) == target && !error)
                names.push_back(entry.path().filename().string());
        }
        // Several links may lead to one node; the first by name is the same one every time.
        if (!names.empty())
            return *std::min_element(names.begin(), names.end());
    }
    if (!busInfo.empty() || !card.empty())
        return busInfo + ":" + card;
    if (!devicePath.empty())
        return devicePath;
    return displayName;
}

CameraDevice::Kind cameraKind(const std::string& bus, const std::string& removable, bool hasLid) {
    const bool builtIn = bus == "usb" ? removable == "fixed" : !bus.empty();
    if (!builtIn)
        return CameraDevice::Kind::external;
    return hasLid ? CameraDevice::Kind::laptop : CameraDevice::Kind::desktop;
}

double cameraAspect(int width, int height) {
    if (width < 1 || height < 1)
        return 16.0 / 9.0;
    const double aspect = double(width) / double(height);
    return std::isfinite(aspect) ? aspect : 16.0 / 9.0;
}

class CameraCaptureGStreamer::State {
public:
    // A listed camera and what starting it needs.
    struct ListedCamera {
        CameraDevice device;
        std::string devicePath;
        GstDevice* gstDevice = nullptr;  // a reference of its own; none for the test source
    };

    // One pipeline and what its threads share with the queue.
    struct CaptureRun {
        std::string id;
        int number = 0;
        GstElement* pipeline = nullptr;
        CameraFrameFeed* feed = nullptr;
        std::mutex mutex;
        std::condition_variable changed;
        bool gotFrame = false;
        bool failed = false;
        int width = 0;
        int height = 0;
        std::function<void()> stoppedByItself;

        // GStreamer calls these on its streaming threads with the run as their data.
        static GstFlowReturn takeSample(GstAppSink* sink, gpointer data) {
            auto* run = static_cast<CaptureRun*>(data);
            GstSample* sample = gst_app_sink_pull_sample(sink);
            if (!sample)
                return GST_FLOW_OK;
            GstVideoInfo info;
            GstCaps* caps = gst_sample_get_caps(sample);
            GstBuffer* buffer = gst_sample_get_buffer(sample);
            auto mapped = std::make_shared<MappedFrame>();
            if (!caps || !buffer || !gst_video_info_from_caps(&info, caps) ||
                !gst_video_frame_map(&mapped->frame, &info, buffer, GST_MAP_READ)) {
                gst_sample_unref(sample);
                return GST_FLOW_OK;
            }
            mapped->sample = sample;
            auto frame = std::make_shared<CameraFrame>();
            frame->width = GST_VIDEO_FRAME_WIDTH(&mapped->frame);
            frame->height = GST_VIDEO_FRAME_HEIGHT(&mapped->frame);
            frame->bytesPerLine = GST_VIDEO_FRAME_PLANE_STRIDE(&mapped->frame, 0);
            frame->data =
                static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&mapped->frame, 0));
            frame->owner = mapped;
            {
                std::lock_guard lock(run->mutex);
                if (!run->gotFrame) {
                    run->gotFrame = true;
                    run->width = frame->width;
                    run->height = frame->height;
                    run->changed.notify_all();
                }
            }
            run->feed->publish(std::move(frame));
            return GST_FLOW_OK;
        }

        static GstBusSyncReply busMessage(GstBus*, GstMessage* message, gpointer data) {
            auto* run = static_cast<CaptureRun*>(data);
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
                GError* error = nullptr;
                gchar* debug = nullptr;
                gst_message_parse_error(message, &error, &debug);
                cameraLog().error("The camera stopped: {} [{} {}]", error ? error->message : "",
                                  error ? g_quark_to_string(error->domain) : "",
                                  error ? error->code : 0);
                g_clear_error(&error);
                g_free(debug);
                bool wasRunning = false;
                {
                    std::lock_guard lock(run->mutex);
                    wasRunning = run->gotFrame && !run->failed;
                    run->failed = true;
                    run->changed.notify_all();
                }
                if (wasRunning && run->stoppedByItself)
                    run->stoppedByItself();
            }
            return GST_BUS_DROP;
        }
    };

    State(Executor& mainQueue, Options options)
        : mainQueue(mainQueue), options(std::move(options)) {}

    ~State() {
        if (monitor) {
            if (GstBus* bus = gst_device_monitor_get_bus(monitor)) {
                gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
                gst_object_unref(bus);
            }
            gst_device_monitor_stop(monitor);
            gst_object_unref(monitor);
        }
        for (ListedCamera& camera : cameras) {
            if (camera.gstDevice)
                gst_object_unref(camera.gstDevice);
        }
    }

    // Main thread: the monitor starts with the first need of a camera.
    void prepare(const std::weak_ptr<State>& self) {
        if (prepared)
            return;
        prepared = true;
        if (!options.testSource.empty() || !initialiseGStreamer())
            return readCameras();
        monitor = gst_device_monitor_new();
        gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
        if (GstBus* bus = gst_device_monitor_get_bus(monitor)) {
            auto* weak = new std::weak_ptr<State>(self);
            gst_bus_set_sync_handler(
                bus,
                [](GstBus*, GstMessage* message, gpointer data) {
                    const GstMessageType type = GST_MESSAGE_TYPE(message);
                    if (type == GST_MESSAGE_DEVICE_ADDED || type == GST_MESSAGE_DEVICE_REMOVED ||
                        type == GST_MESSAGE_DEVICE_CHANGED) {
                        auto weakState = *static_cast<std::weak_ptr<State>*>(data);
                        if (auto state = weakState.lock())
                            state->mainQueue.post([weakState] {
                                if (auto state = weakState.lock())
                                    state->camerasChanged();
                            });
                    }
                    return GST_BUS_DROP;
                },
                weak, [](gpointer data) { delete static_cast<std::weak_ptr<State>*>(data); });
            gst_object_unref(bus);
        }
        if (!gst_device_monitor_start(monitor))
            cameraLog().error("The cameras cannot be listed");
        readCameras();
    }

    void camerasChanged() {
        readCameras();
        if (owner && owner->devicesChanged)
            owner->devicesChanged();
    }

    // Main thread.
    void readCameras() {
        std::vector<ListedCamera> next;
        if (!options.testSource.empty()) {
            next.push_back(
                {{kTestSourceID, "Test Camera", CameraDevice::Kind::external}, "", nullptr});
        } else if (monitor) {
            const bool hasLid = computerHasLid();
            GList* list = gst_device_monitor_get_devices(monitor);
            for (GList* item = list; item; item = item->next) {
                auto* device = GST_DEVICE(item->data);
                GstStructure* properties = gst_device_get_properties(device);
                gchar* displayName = gst_device_get_display_name(device);
                const std::string path =
                    firstTextField(properties, {"api.v4l2.path", "device.path"});
                ListedCamera camera;
                camera.devicePath = path;
                camera.device.name = displayName ? displayName : "";
                camera.device.id = stableCameraId(
                    "/dev/v4l/by-id", path, textField(properties, "api.v4l2.cap.bus_info"),
                    textField(properties, "api.v4l2.cap.card"), camera.device.name);
                camera.device.kind =
                    cameraKind(textField(properties, "device.bus"),
                               removableAbove(textField(properties, "sysfs.path")), hasLid);
                camera.gstDevice = GST_DEVICE(gst_object_ref(device));
                g_free(displayName);
                if (properties)
                    gst_structure_free(properties);
                const bool repeated = std::any_of(
                    next.begin(), next.end(),
                    [&](const ListedCamera& c) { return c.device.id == camera.device.id; });
                if (repeated)
                    gst_object_unref(camera.gstDevice);
                else
                    next.push_back(std::move(camera));
            }
            g_list_free_full(list, gst_object_unref);
        }
        std::lock_guard lock(camerasMutex);
        for (ListedCamera& camera : cameras) {
            if (camera.gstDevice)
                gst_object_unref(camera.gstDevice);
        }
        cameras = std::move(next);
    }

    // Capture queue: the camera's source element (a new reference; none when the camera is
    // gone) and the formats it offers (a new reference, or none). A device says what it offers
    // without being opened; the test source is asked through its pad.
    std::pair<GstElement*, GstCaps*> makeSource(const std::string& id) {
        if (!options.testSource.empty()) {
            if (id != kTestSourceID)
                return {nullptr, nullptr};
            GError* error = nullptr;
            GstElement* bin =
                gst_parse_bin_from_description(options.testSource.c_str(), TRUE, &error);
            if (error) {
                cameraLog().error("The test source cannot be made: {}", error->message);
                g_clear_error(&error);
            }
            GstCaps* offered = nullptr;
            if (GstPad* pad = bin ? gst_element_get_static_pad(bin, "src") : nullptr) {
                offered = gst_pad_query_caps(pad, nullptr);
                gst_object_unref(pad);
            }
            return {bin, offered};
        }
        std::lock_guard lock(camerasMutex);
        for (const ListedCamera& camera : cameras) {
            if (camera.device.id == id && camera.gstDevice)
                return {gst_device_create_element(camera.gstDevice, nullptr),
                        gst_device_get_caps(camera.gstDevice)};
        }
        return {nullptr, nullptr};
    }

    // Capture queue: builds and plays a pipeline on `id`; the picture's size once it plays.
    std::optional<std::pair<int, int>> run(const std::string& id) {
        if (current && current->id == id) {
            std::lock_guard lock(current->mutex);
            if (current->gotFrame && !current->failed)
                return std::pair{current->width, current->height};
        }
        tearDown();
        if (!initialiseGStreamer())
            return std::nullopt;
        auto [source, offered] = makeSource(id);
        const CapsChoice choice = chooseCaps(offered);
        if (offered)
            gst_caps_unref(offered);
        if (!source)
            return std::nullopt;

        auto next = std::make_unique<CaptureRun>();
        next->id = id;
        next->number = ++runNumber;
        next->feed = &feed;
        std::weak_ptr<State> weak = self;
        next->stoppedByItself = [weak, number = next->number] {
            if (auto state = weak.lock())
                state->mainQueue.post([weak, number] {
                    auto state = weak.lock();
                    if (state && state->runNumber == number && state->owner &&
                        state->owner->interrupted)
                        state->owner->interrupted(true);
                });
        };
        GstElement* pipeline = gst_pipeline_new("camera-mirror");
        GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
        GstElement* decode = choice.jpeg ? gst_element_factory_make("jpegdec", nullptr) : nullptr;
        GstElement* convert = gst_element_factory_make("videoconvert", nullptr);
        GstElement* sink = gst_element_factory_make("appsink", nullptr);
        if (!filter || !convert || !sink || (choice.jpeg && !decode)) {
            cameraLog().error("GStreamer lacks the elements a camera needs");
            for (GstElement* element : {source, filter, decode, convert, sink, pipeline}) {
                if (element)
                    gst_object_unref(gst_object_ref_sink(element));
            }
            return std::nullopt;
        }
        if (!choice.caps.empty()) {
            GstCaps* wanted = gst_caps_from_string(choice.caps.c_str());
            g_object_set(filter, "caps", wanted, nullptr);
            gst_caps_unref(wanted);
        }
        GstCaps* pixels = gst_caps_from_string("video/x-raw,format=BGRx");
        gst_app_sink_set_caps(GST_APP_SINK(sink), pixels);
        gst_caps_unref(pixels);
        g_object_set(sink, "max-buffers", 1, "drop", TRUE, "sync", FALSE, nullptr);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = CaptureRun::takeSample;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, next.get(), nullptr);
        std::vector<GstElement*> chain{source, filter};
        if (decode)
            chain.push_back(decode);
        chain.push_back(convert);
        chain.push_back(sink);
        bool linked = true;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            gst_bin_add(GST_BIN(pipeline), chain[i]);
            if (i > 0)
                linked = linked && gst_element_link(chain[i - 1], chain[i]);
        }
        next->pipeline = pipeline;
        GstBus* bus = gst_pipeline_get_bus(GST_PIPELINE(pipeline));
        gst_bus_set_sync_handler(bus, CaptureRun::busMessage, next.get(), nullptr);
        gst_object_unref(bus);
        current = std::move(next);
        if (!linked) {
            cameraLog().error("The camera's pictures cannot be converted");
            tearDown();
            return std::nullopt;
        }
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        std::unique_lock lock(current->mutex);
        current->changed.wait_for(lock, options.startLimit,
                                  [&] { return current->gotFrame || current->failed; });
        if (!current->gotFrame || current->failed) {
            if (!current->failed)
                cameraLog().error("The camera sent no picture in time");
            lock.unlock();
            tearDown();
            return std::nullopt;
        }
        return std::pair{current->width, current->height};
    }

    // Capture queue.
    void tearDown() {
        if (!current)
            return;
        gst_element_set_state(current->pipeline, GST_STATE_NULL);
        GstBus* bus = gst_pipeline_get_bus(GST_PIPELINE(current->pipeline));
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(current->pipeline);
        current.reset();
        feed.clear();
    }

    Executor& mainQueue;
    const Options options;
    std::weak_ptr<State> self;
    CameraCaptureGStreamer* owner = nullptr;  // main thread; none once the adapter is gone
    bool prepared = false;
    GstDeviceMonitor* monitor = nullptr;
    std::mutex camerasMutex;
    std::vector<ListedCamera> cameras;
    CameraFrameFeed feed;
    // Capture queue only.
    std::unique_ptr<CaptureRun> current;
    std::atomic<int> runNumber{0};
};

CameraCaptureGStreamer::CameraCaptureGStreamer(Executor& mainQueue, Options options)
    : state_(std::make_shared<State>(mainQueue, std::move(options))),
      queue_(std::make_unique<SerialQueue>("app.korvane.camera-mirror")) {
    state_->self = state_;
    state_->owner = this;
}

CameraCaptureGStreamer::~CameraCaptureGStreamer() {
    state_->owner = nullptr;
    queue_->post([state = state_] { state->tearDown(); });
    queue_.reset();
}

CameraAuthorization CameraCaptureGStreamer::authorization() {
    state_->prepare(state_);
    std::lock_guard lock(state_->camerasMutex);
    bool anyNode = false;
    for (const State::ListedCamera& camera : state_->cameras) {
        if (camera.devicePath.empty())
            return CameraAuthorization::authorized;
        anyNode = true;
        if (::access(camera.devicePath.c_str(), R_OK | W_OK) == 0 || errno != EACCES)
            return CameraAuthorization::authorized;
    }
    return anyNode ? CameraAuthorization::denied : CameraAuthorization::authorized;
}

void CameraCaptureGStreamer::requestAccess(std::function<void(bool)> done) {
    // No prompt on Linux: the answer is what the device nodes say.
    const bool granted = authorization() == CameraAuthorization::authorized;
    std::weak_ptr<State> weak = state_;
    state_->mainQueue.post([weak, granted, done = std::move(done)] {
        if (weak.lock())
            done(granted);
    });
}

std::vector<CameraDevice> CameraCaptureGStreamer::devices() {
    state_->prepare(state_);
    std::lock_guard lock(state_->camerasMutex);
    std::vector<CameraDevice> list;
    for (const State::ListedCamera& camera : state_->cameras)
        list.push_back(camera.device);
    return list;
}

std::optional<std::string> CameraCaptureGStreamer::preferredDeviceID() {
    if (!state_->options.readPreferred)
        return std::nullopt;
    return state_->options.readPreferred();
}

void CameraCaptureGStreamer::preferDevice(const std::string& id) {
    const std::vector<CameraDevice> list = devices();
    const bool known = std::any_of(list.begin(), list.end(),
                                   [&](const CameraDevice& device) { return device.id == id; });
    if (known && state_->options.writePreferred)
        state_->options.writePreferred(id);
}

void CameraCaptureGStreamer::start(const std::string& id,
                                   std::function<void(std::optional<double>)> completion) {
    state_->prepare(state_);
    std::weak_ptr<State> weak = state_;
    queue_->post([state = state_, weak, id, completion = std::move(completion)]() mutable {
        const std::optional<std::pair<int, int>> size = state->run(id);
        std::optional<double> aspect;
        if (size)
            aspect = cameraAspect(size->first, size->second);
        state->mainQueue.post([weak, aspect, completion = std::move(completion)] {
            if (auto state = weak.lock(); state && state->owner)
                completion(aspect);
        });
    });
}

void CameraCaptureGStreamer::stop() {
    queue_->post([state = state_] { state->tearDown(); });
}

CameraFrameFeed& CameraCaptureGStreamer::frames() {
    return state_->feed;
}

bool CameraCaptureGStreamer::waitForQueueForTest(std::chrono::milliseconds limit) {
    return queue_->waitForQueuedTasks(limit);
}

}  // namespace korvane::platform
