// A test fixture that loads registered views by name, as the program draws them over the sims,
// with one QML engine configured as the program's. The views' QML modules are those the test
// binary imports for every view test (app/previews/views_smoke_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <memory>

#include "app/previews/all_views.h"
#include "app/root/sim_program_platform.h"
#include "app/view_registry/view_loader.h"
#include "ui/testing/test_application.h"

namespace korvane::app {

class RegisteredViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    void SetUp() override { configureQmlEngine(engine); }

    // The view registered as `name`, loaded; null (and a failure added) when none is or it fails.
    std::unique_ptr<LoadedView> load(const char* name) {
        const ViewEntry* entry = registry.find(name);
        if (!entry) {
            ADD_FAILURE() << "no view is registered as " << name;
            return nullptr;
        }
        auto loaded = loadView(engine, *entry, sim.ports());
        if (!loaded) {
            ADD_FAILURE() << loaded.error().message;
            return nullptr;
        }
        return std::move(*loaded);
    }

    SimProgramPlatform sim;
    QQmlEngine engine;
    ViewRegistry registry = allViews();
};

}  // namespace korvane::app
