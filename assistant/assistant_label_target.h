#pragma once

// The type lives with the settings' value types, so that the Meetings page's navigation can hold it.
#include "settings/assistant_label_target.h"
