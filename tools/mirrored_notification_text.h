#pragma once

// The texts of another program's notification as the island shows them: its body's markup (the
// <b>, <i>, <u>, <a> and <img> of the notification protocol, and any other tag) taken out and its
// entities read, so that nothing of it is ever drawn as rich text; the name, title and subtitle
// with runs of white space made one space; the body's lines trimmed and the empty ones dropped.
// Texts past a length the island can show are cut at a character's end. Pure; any thread.

#include <string>
#include <string_view>

#include "tools/island_app_notification.h"

namespace korvane {

// The most of a body that is kept, in bytes.
inline constexpr std::size_t kMirroredBodyLimit = 4096;

std::string notificationPlainText(std::string_view markup);

// The notification of `appName` with those texts (the body in markup), its `id` the given one.
IslandAppNotification mirroredNotification(std::string id, std::string_view appName,
                                           std::string_view title, std::string_view bodyMarkup);

}  // namespace korvane
