#include "app/all_views.h"

#include "app/about_views.h"

namespace korvane::app {

ViewRegistry allViews() {
    ViewRegistry registry;
    // One call per folder with views, e.g. registerIslandViews(registry), joins here.
    registerAboutViews(registry);
    return registry;
}

}  // namespace korvane::app
