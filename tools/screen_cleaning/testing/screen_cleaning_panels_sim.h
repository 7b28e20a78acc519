#pragma once

// ScreenCleaningPanelsSim: ScreenCleaningPanels for tests. Each panel records its opacity, its
// fades (whose ends the test runs with finishFades()), whether it has the keyboard and whether it
// is closed; the pointer and focus calls are counted.

#include <functional>
#include <memory>
#include <vector>

#include "tools/screen_cleaning/screen_cleaning_panels.h"

namespace korvane::testing {

struct ScreenCleaningPanelRecord {
    platform::ScreenRect frame;
    double opacity = -1;
    // The opacity of the last fade asked for, and its length.
    double fadingTo = -1;
    double fadeSeconds = 0;
    std::function<void()> fadeDone;
    bool key = false;
    bool closed = false;
    const ScreenCleaningModel* model = nullptr;
};

class ScreenCleaningPanelsSim final : public ScreenCleaningPanels {
public:
    class Panel final : public ScreenCleaningPanel {
    public:
        explicit Panel(std::shared_ptr<ScreenCleaningPanelRecord> record)
            : record_(std::move(record)) {}
        platform::ScreenRect frame() const override { return record_->frame; }
        void setOpacity(double opacity) override { record_->opacity = opacity; }
        void fadeTo(double opacity, double seconds, std::function<void()> done) override {
            record_->fadingTo = opacity;
            record_->fadeSeconds = seconds;
            record_->fadeDone = std::move(done);
        }
        void makeKey() override { record_->key = true; }
        void close() override { record_->closed = true; }

    private:
        std::shared_ptr<ScreenCleaningPanelRecord> record_;
    };

    std::unique_ptr<ScreenCleaningPanel> open(const platform::Screen& screen,
                                              ScreenCleaningModel& model) override {
        auto record = std::make_shared<ScreenCleaningPanelRecord>();
        record->frame = screen.frame;
        record->model = &model;
        opened.push_back(record);
        return std::make_unique<Panel>(record);
    }
    void hidePointerUntilMoved() override { ++pointerHides; }
    void showPointer() override { ++pointerShows; }
    void takeFocus() override { ++focusTakes; }
    void returnFocus() override { ++focusReturns; }

    // Ends every running fade: its opacity is reached and its callback runs.
    void finishFades() {
        for (auto& record : opened) {
            if (auto done = std::exchange(record->fadeDone, {})) {
                record->opacity = record->fadingTo;
                done();
            }
        }
    }
    // The panels opened and not closed.
    std::vector<std::shared_ptr<ScreenCleaningPanelRecord>> shown() const {
        std::vector<std::shared_ptr<ScreenCleaningPanelRecord>> shown;
        for (const auto& record : opened) {
            if (!record->closed)
                shown.push_back(record);
        }
        return shown;
    }

    std::vector<std::shared_ptr<ScreenCleaningPanelRecord>> opened;
    int pointerHides = 0;
    int pointerShows = 0;
    int focusTakes = 0;
    int focusReturns = 0;
};

}  // namespace korvane::testing
