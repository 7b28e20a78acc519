#pragma once

// ModelHub: the namespace of the model cache and the hub operations built on it, one header per
// concept: the cache folders, revisions, checks and the repository lock (model_cache.h);
// repository downloads (repo_download.h); folder downloads and direct fetches
// (folder_download.h); the load-failure diagnosis (load_failure_diagnosis.h); and loading with
// cache recovery (model_loading.h). Include the one a caller needs; this header gathers them.

#include "speech/models/folder_download.h"
#include "speech/models/load_failure_diagnosis.h"
#include "speech/models/model_cache.h"
#include "speech/models/model_loading.h"
#include "speech/models/repo_download.h"
