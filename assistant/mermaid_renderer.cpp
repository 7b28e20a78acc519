#include "assistant/mermaid_renderer.h"

#include "core/executor.h"
#include "platform/mermaid_drawer.h"
#include "platform/platform_ports.h"

namespace korvane {
namespace {

std::size_t bytesOf(const MermaidOutcome& outcome) {
    if (const auto* picture = std::get_if<MermaidPicture>(&outcome))
        return picture->png.size();
    return std::get<MermaidFailure>(outcome).message.size();
}

platform::MermaidDrawing drawingOf(const MermaidRequest& request) {
    return {request.source, request.appearance == MermaidAppearance::dark, request.fontSize,
            request.width};
}

}  // namespace

MermaidRenderer::MermaidRenderer(platform::MermaidDrawer& drawer, Executor& mainQueue,
                                 Limits limits)
    : drawer_(drawer), mainQueue_(mainQueue), limits_(limits) {}

MermaidRenderer::~MermaidRenderer() {
    *alive_ = false;
}

MermaidRenderer& MermaidRenderer::shared() {
    static MermaidRenderer renderer(platform::platformPorts().mermaidDrawer,
                                    platform::platformPorts().mainQueue);
    return renderer;
}

std::optional<MermaidOutcome> MermaidRenderer::cachedOutcome(const MermaidRequest& request) {
    const auto found = cache_.find(request);
    if (found == cache_.end())
        return std::nullopt;
    recency_.splice(recency_.begin(), recency_, found->second);
    return found->second->outcome;
}

void MermaidRenderer::render(const MermaidRequest& request,
                             std::function<void(const MermaidOutcome&)> done) {
    if (auto cached = cachedOutcome(request)) {
        mainQueue_.post([done = std::move(done), outcome = std::move(*cached)] { done(outcome); });
        return;
    }
    auto [waiting, isNew] = underWay_.try_emplace(request);
    waiting->second.push_back(std::move(done));
    if (!isNew)
        return;
    ++drawingsStarted_;
    drawer_.draw(drawingOf(request),
                 [this, alive = alive_,
                  request](Result<platform::MermaidDrawn, platform::MermaidDrawFailure> drawn) {
                     if (!*alive)
                         return;
                     if (drawn)
                         finish(request, MermaidPicture{std::move(drawn->png), drawn->size});
                     else
                         finish(request, MermaidFailure{drawn.error().message});
                 });
}

void MermaidRenderer::finish(const MermaidRequest& request, MermaidOutcome outcome) {
    remember(request, outcome);
    const auto waiting = underWay_.find(request);
    if (waiting == underWay_.end())
        return;
    auto callers = std::move(waiting->second);
    underWay_.erase(waiting);
    for (auto& done : callers)
        done(outcome);
}

void MermaidRenderer::remember(const MermaidRequest& request, MermaidOutcome outcome) {
    if (const auto existing = cache_.find(request); existing != cache_.end()) {
        cachedBytes_ -= bytesOf(existing->second->outcome);
        recency_.erase(existing->second);
        cache_.erase(existing);
    }
    cachedBytes_ += bytesOf(outcome);
    recency_.push_front(Entry{request, std::move(outcome)});
    cache_.emplace(request, recency_.begin());
    while (recency_.size() > 1 &&
           (recency_.size() > limits_.entries || cachedBytes_ > limits_.bytes)) {
        cachedBytes_ -= bytesOf(recency_.back().outcome);
        cache_.erase(recency_.back().request);
        recency_.pop_back();
    }
}

}  // namespace korvane
