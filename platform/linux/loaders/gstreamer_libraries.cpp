// GStreamer with its app sink and video helpers, opened when a camera is first listed or shown.

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include "core/loading/lazy_library.h"
#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {
namespace {

LazyLibrary& gstreamer() {
    static LazyLibrary library("libgstreamer-1.0.so.0");
    return library;
}

LazyLibrary& gstreamerApp() {
    static LazyLibrary library("libgstapp-1.0.so.0");
    return library;
}

LazyLibrary& gstreamerVideo() {
    static LazyLibrary library("libgstvideo-1.0.so.0");
    return library;
}

}  // namespace

bool gstreamerOpen() {
    return gstreamer().open() && gstreamerApp().open() && gstreamerVideo().open();
}

}  // namespace korvane::platform

using korvane::platform::gstreamer;
using korvane::platform::gstreamerApp;
using korvane::platform::gstreamerVideo;

// clang-format off
KORVANE_LAZY_FUNCTION(gstreamer(), gboolean, gst_bin_add, (GstBin *bin, GstElement *element), (bin, element))
KORVANE_LAZY_FUNCTION(gstreamer(), GType, gst_bin_get_type, (), ())
KORVANE_LAZY_FUNCTION(gstreamer(), void, gst_bus_set_sync_handler, (GstBus *bus, GstBusSyncHandler func, gpointer user_data, GDestroyNotify notify), (bus, func, user_data, notify))
KORVANE_LAZY_FUNCTION(gstreamer(), gboolean, gst_caps_can_intersect, (const GstCaps *caps1, const GstCaps *caps2), (caps1, caps2))
KORVANE_LAZY_FUNCTION(gstreamer(), GstCaps *, gst_caps_from_string, (const gchar *string), (string))
KORVANE_LAZY_FUNCTION(gstreamer(), guint, gst_caps_get_size, (const GstCaps *caps), (caps))
KORVANE_LAZY_FUNCTION(gstreamer(), GstStructure *, gst_caps_get_structure, (const GstCaps *caps, guint index), (caps, index))
KORVANE_LAZY_FUNCTION(gstreamer(), gboolean, gst_caps_is_any, (const GstCaps *caps), (caps))
KORVANE_LAZY_FUNCTION(gstreamer(), gboolean, gst_caps_is_empty, (const GstCaps *caps), (caps))
KORVANE_LAZY_FUNCTION(gstreamer(), GstElement *, gst_device_create_element, (GstDevice *device, const gchar *name), (device, name))
KORVANE_LAZY_FUNCTION(gstreamer(), GstCaps *, gst_device_get_caps, (GstDevice *device), (device))
KORVANE_LAZY_FUNCTION(gstreamer(), gchar *, gst_device_get_display_name, (GstDevice *device), (device))
KORVANE_LAZY_FUNCTION(gstreamer(), GstStructure *, gst_device_get_properties, (GstDevice *device), (device))
KORVANE_LAZY_FUNCTION(gstreamer(), GType, gst_device_get_type, (), ())
KORVANE_LAZY_FUNCTION(gstreamer(), guint, gst_device_monitor_add_filter, (GstDeviceMonitor *monitor, const gchar *classes, GstCaps *caps), (monitor, classes, caps))
KORVANE_LAZY_FUNCTION(gstreamer(), GstBus *, gst_device_monitor_get_bus, (GstDeviceMonitor *monitor), (monitor))
KORVANE_LAZY_FUNCTION(gstreamer(), GList *, gst_device_monitor_get_devices, (GstDeviceMonitor *monitor), (monitor))
KORVANE_LAZY_FUNCTION(gstreamer(), GstDeviceMonitor *, gst_device_monitor_new, (), ())
KORVANE_LAZY_FUNCTION(gstreamer(), gboolean, gst_device_monitor_start, (GstDeviceMonitor *monitor), (monitor))
KORVANE_LAZY_FUNCTION(gstreamer(), void, gst_device_monitor_stop, (GstDeviceMonitor *monitor), (monitor))
KORVANE_LAZY_FUNCTION(gstreamer(), GstElement *, gst_element_factory_make, (const gchar *factoryname, const gchar *name), (factoryname, name))
KORVANE_LAZY_FUNCTION(gstreamer(), GstPad *, gst_element_get_static_pad, (GstElement *element, const gchar *name), (element, name))
KORVANE_LAZY_FUNCTION(gstreamer(), gboolean, gst_element_link, (GstElement *src, GstElement *dest), (src, dest))
KORVANE_LAZY_FUNCTION(gstreamer(), GstStateChangeReturn, gst_element_set_state, (GstElement *element, GstState state), (element, state))
KORVANE_LAZY_FUNCTION(gstreamer(), gboolean, gst_init_check, (int *argc, char ***argv, GError **error), (argc, argv, error))
KORVANE_LAZY_FUNCTION(gstreamer(), void, gst_message_parse_error, (GstMessage *message, GError **gerror, gchar **debug), (message, gerror, debug))
KORVANE_LAZY_FUNCTION(gstreamer(), void, gst_mini_object_unref, (GstMiniObject *mini_object), (mini_object))
KORVANE_LAZY_FUNCTION(gstreamer(), gpointer, gst_object_ref, (gpointer object), (object))
KORVANE_LAZY_FUNCTION(gstreamer(), gpointer, gst_object_ref_sink, (gpointer object), (object))
KORVANE_LAZY_FUNCTION(gstreamer(), void, gst_object_unref, (gpointer object), (object))
KORVANE_LAZY_FUNCTION(gstreamer(), GstCaps *, gst_pad_query_caps, (GstPad *pad, GstCaps *filter), (pad, filter))
KORVANE_LAZY_FUNCTION(gstreamer(), GstElement *, gst_parse_bin_from_description, (const gchar *bin_description, gboolean ghost_unlinked_pads, GError **err), (bin_description, ghost_unlinked_pads, err))
KORVANE_LAZY_FUNCTION(gstreamer(), GstBus *, gst_pipeline_get_bus, (GstPipeline *pipeline), (pipeline))
KORVANE_LAZY_FUNCTION(gstreamer(), GType, gst_pipeline_get_type, (), ())
KORVANE_LAZY_FUNCTION(gstreamer(), GstElement *, gst_pipeline_new, (const gchar *name), (name))
KORVANE_LAZY_FUNCTION(gstreamer(), GstBuffer *, gst_sample_get_buffer, (GstSample *sample), (sample))
KORVANE_LAZY_FUNCTION(gstreamer(), GstCaps *, gst_sample_get_caps, (GstSample *sample), (sample))
KORVANE_LAZY_FUNCTION(gstreamer(), void, gst_structure_free, (GstStructure *structure), (structure))
KORVANE_LAZY_FUNCTION(gstreamer(), gboolean, gst_structure_get_int, (const GstStructure *structure, const gchar *fieldname, gint *value), (structure, fieldname, value))
KORVANE_LAZY_FUNCTION(gstreamer(), const gchar *, gst_structure_get_name, (const GstStructure *structure), (structure))
KORVANE_LAZY_FUNCTION(gstreamer(), const gchar *, gst_structure_get_string, (const GstStructure *structure, const gchar *fieldname), (structure, fieldname))
KORVANE_LAZY_FUNCTION(gstreamerApp(), GType, gst_app_sink_get_type, (), ())
KORVANE_LAZY_FUNCTION(gstreamerApp(), GstSample *, gst_app_sink_pull_sample, (GstAppSink *appsink), (appsink))
KORVANE_LAZY_FUNCTION(gstreamerApp(), void, gst_app_sink_set_callbacks, (GstAppSink *appsink, GstAppSinkCallbacks *callbacks, gpointer user_data, GDestroyNotify notify), (appsink, callbacks, user_data, notify))
KORVANE_LAZY_FUNCTION(gstreamerApp(), void, gst_app_sink_set_caps, (GstAppSink *appsink, const GstCaps *caps), (appsink, caps))
KORVANE_LAZY_FUNCTION(gstreamerVideo(), gboolean, gst_video_frame_map, (GstVideoFrame *frame, const GstVideoInfo *info, GstBuffer *buffer, GstMapFlags flags), (frame, info, buffer, flags))
KORVANE_LAZY_FUNCTION(gstreamerVideo(), void, gst_video_frame_unmap, (GstVideoFrame *frame), (frame))
KORVANE_LAZY_FUNCTION(gstreamerVideo(), gboolean, gst_video_info_from_caps, (GstVideoInfo *info, const GstCaps *caps), (info, caps))
// clang-format on
