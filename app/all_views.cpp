#include "app/all_views.h"

namespace korvane::app {

ViewRegistry allViews() {
    ViewRegistry registry;
    // One call per folder with views, e.g. registerIslandViews(registry), joins here.
    return registry;
}

}  // namespace korvane::app
