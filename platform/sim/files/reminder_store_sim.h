#pragma once

// ReminderStoreSim: reminders in memory for tests and screenshots. It answers `authorization`
// (every state), grants `requestAccess` as `answer` says (making a list "Reminders" when access
// is granted and there is none, as the vdir store does) and records each request, keeps lists
// and reminders in the order they were added, saves and removes them (a new reminder gets the id
// "<list>/<n>.ics"), refuses writes while `writeFailure` holds a text, and tells the observers of
// every write and whenever a test says so. Fetches answer at once, or, while `holdFetches` is
// set, when releaseFetches() is called. Deterministic; main thread.

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/reminder_store.h"

namespace korvane::platform {

class ReminderStoreSim final : public ReminderStore {
public:
    ReminderStoreAuthorization authorization() const override { return authorization_; }

    void requestAccess(std::function<void(std::optional<std::string>)> done) override {
        ++accessRequests;
        if (authorization_ == ReminderStoreAuthorization::notDetermined)
            authorization_ = answer;
        if (authorization_ == ReminderStoreAuthorization::fullAccess && listEntries.empty())
            listEntries.push_back({"reminders", "Reminders", std::nullopt, std::nullopt, true});
        done(std::nullopt);
    }

    std::vector<ReminderStoreList> lists() override {
        return granted() ? listEntries : std::vector<ReminderStoreList>{};
    }

    std::optional<std::string> defaultListID() override {
        if (!granted())
            return std::nullopt;
        for (const auto& list : listEntries)
            if (list.allowsModifications)
                return list.id;
        return std::nullopt;
    }

    void fetchIncomplete(std::function<void(std::vector<ReminderStoreItem>)> done) override {
        ++fetches;
        answerLater([this] { return matching([](const auto& item) { return !item.completed; }); },
                    std::move(done));
    }

    void fetchCompleted(WallTime since,
                        std::function<void(std::vector<ReminderStoreItem>)> done) override {
        ++completedFetches;
        answerLater(
            [this, since] {
                return matching([since](const auto& item) {
                    return item.completed && item.completionDate && *item.completionDate >= since;
                });
            },
            std::move(done));
    }

    std::optional<ReminderStoreItem> item(const std::string& id) override {
        if (!granted())
            return std::nullopt;
        const auto found = find(id);
        if (found == items.end())
            return std::nullopt;
        return *found;
    }

    Result<ReminderStoreItem> save(const ReminderStoreItem& given) override {
        ++saves;
        if (!granted())
            return fail("reminder-store.access", "Korvane can't reach your reminders.");
        if (writeFailure)
            return fail("reminder-store.write", *writeFailure);
        ReminderStoreItem saved = given;
        if (saved.id.empty()) {
            const bool listed =
                std::any_of(listEntries.begin(), listEntries.end(),
                            [&](const ReminderStoreList& list) { return list.id == saved.listID; });
            if (!listed)
                return fail("reminder-store.gone", "That reminder is gone.");
            saved.id = saved.listID + "/" + std::to_string(++madeCount_) + ".ics";
            items.push_back(saved);
        } else if (const auto found = find(saved.id); found != items.end()) {
            *found = saved;
        } else {
            return fail("reminder-store.gone", "That reminder is gone.");
        }
        notifyChange();
        return saved;
    }

    Result<void> remove(const std::string& id) override {
        if (!granted())
            return fail("reminder-store.access", "Korvane can't reach your reminders.");
        if (writeFailure)
            return fail("reminder-store.write", *writeFailure);
        const auto found = find(id);
        if (found == items.end())
            return fail("reminder-store.gone", "That reminder is gone.");
        items.erase(found);
        notifyChange();
        return {};
    }

    Subscription observeChanges(std::function<void()> changed) override {
        auto callback = std::make_shared<std::function<void()>>(std::move(changed));
        observers_.push_back(callback);
        return Subscription([this, weak = std::weak_ptr(callback)] {
            std::erase_if(observers_, [&](const auto& held) { return held == weak.lock(); });
        });
    }

    std::string folder() const override { return folderPath; }

    // Tells the observers that the data changed, as one burst.
    void notifyChange() {
        const auto observers = observers_;
        for (const auto& observer : observers)
            (*observer)();
    }

    // Answers the fetches held back while `holdFetches` was set, oldest first, with what the
    // store holds now.
    void releaseFetches() {
        auto held = std::move(heldFetches_);
        heldFetches_.clear();
        for (auto& answer : held)
            answer();
    }
    std::size_t heldFetchCount() const { return heldFetches_.size(); }

    void setAuthorization(ReminderStoreAuthorization authorization) {
        authorization_ = authorization;
    }

    ReminderStoreAuthorization answer = ReminderStoreAuthorization::fullAccess;
    std::vector<ReminderStoreList> listEntries;
    std::vector<ReminderStoreItem> items;
    std::optional<std::string> writeFailure;
    bool holdFetches = false;
    std::string folderPath = "/home/user/.local/share/reminders";
    int accessRequests = 0;
    int fetches = 0;
    int completedFetches = 0;
    int saves = 0;

private:
    bool granted() const { return authorization_ == ReminderStoreAuthorization::fullAccess; }

    std::vector<ReminderStoreItem>::iterator find(const std::string& id) {
        return std::find_if(items.begin(), items.end(),
                            [&](const ReminderStoreItem& item) { return item.id == id; });
    }

    template <class Keep>
    std::vector<ReminderStoreItem> matching(Keep keep) const {
        std::vector<ReminderStoreItem> found;
        if (!granted())
            return found;
        for (const auto& item : items)
            if (keep(item))
                found.push_back(item);
        return found;
    }

    void answerLater(std::function<std::vector<ReminderStoreItem>()> read,
                     std::function<void(std::vector<ReminderStoreItem>)> done) {
        auto answer = [read = std::move(read), done = std::move(done)] { done(read()); };
        if (holdFetches)
            heldFetches_.push_back(std::move(answer));
        else
            answer();
    }

    ReminderStoreAuthorization authorization_ = ReminderStoreAuthorization::notDetermined;
    std::vector<std::shared_ptr<std::function<void()>>> observers_;
    std::deque<std::function<void()>> heldFetches_;
    int madeCount_ = 0;
};

}  // namespace korvane::platform
