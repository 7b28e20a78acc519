#pragma once

// Where a remote engine works, as lists and the privacy report name it: "host:port" of an
// OpenAI-compatible server (a port written in the host text wins over the stored port), or the
// project folder's name of a Claude Code engine (empty without its settings). An entry whose
// address does not normalise still gets a label from its host text. Pure; any thread.

#include <string>

namespace korvane {

struct RemoteModel;

std::string remoteModelAddressLabel(const RemoteModel& model);

}  // namespace korvane
