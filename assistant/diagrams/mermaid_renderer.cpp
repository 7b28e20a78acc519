#include "assistant/diagrams/mermaid_renderer.h"

#include "assistant/diagrams/mermaid_source_rules.h"
#include "core/time/clock.h"
#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "platform/media/picture_codec.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

const Logger& mermaidRendererLogger() {
    static const Logger logger("assistant", "Mermaid");
    return logger;
}

// Four bytes a pixel of the picture at twice its size, plus its PNG; a failure weighs nothing.
std::size_t weightOf(const MermaidOutcome& outcome) {
    const auto* picture = std::get_if<MermaidPicture>(&outcome);
    if (!picture)
        return 0;
    const double pixels = (2 * picture->size.width) * (2 * picture->size.height);
    return 4 * static_cast<std::size_t>(pixels > 0 ? pixels : 0) + picture->png.size();
}

platform::MermaidDrawing drawingOf(const MermaidRequest& request, platform::MermaidOutput output) {
    return {request.source, request.appearance == MermaidAppearance::dark, request.fontSize,
            request.width, output};
}

}  // namespace

MermaidRenderer::MermaidRenderer(platform::MermaidDrawer& drawer, Executor& mainQueue,
                                 Limits limits, std::optional<DiskStorage> disk)
    : drawer_(drawer), mainQueue_(mainQueue), limits_(limits), disk_(std::move(disk)) {}

MermaidRenderer::~MermaidRenderer() {
    *alive_ = false;
}

MermaidRenderer& MermaidRenderer::shared() {
    return ProgramInstance<MermaidRenderer>::get("MermaidRenderer::shared()");
}

MermaidDiagramCache::Keys MermaidRenderer::keysOf(const MermaidRequest& request) {
    if (!fingerprint_)
        fingerprint_ = drawer_.scriptFingerprint();
    return MermaidDiagramCache::keys(request, *fingerprint_);
}

std::optional<MermaidOutcome> MermaidRenderer::cachedOutcome(const MermaidRequest& request) {
    if (const auto found = cache_.find(request); found != cache_.end()) {
        recency_.splice(recency_.begin(), recency_, found->second);
        return found->second->outcome;
    }
    // A drawing under way found nothing on disk when it started; views ask again and again while
    // it runs.
    if (inFlight_.count(request))
        return std::nullopt;
    return outcomeFromDisk(request);
}

std::optional<MermaidOutcome> MermaidRenderer::outcomeFromDisk(const MermaidRequest& request) {
    if (!disk_)
        return std::nullopt;
    auto entry = disk_->cache.load(keysOf(request), disk_->clock.now());
    if (!entry)
        return std::nullopt;
    std::optional<MermaidOutcome> outcome;
    if (entry->failure) {
        outcome = MermaidFailure{std::move(*entry->failure)};
    } else if (entry->png && entry->width > 0 && entry->height > 0 &&
               disk_->codec.headerSize(*entry->png)) {
        outcome = MermaidPicture{std::move(*entry->png), Size{entry->width, entry->height}};
    }
    // Anything else (no picture, no size, a PNG that makes no image) is drawn again.
    if (!outcome)
        return std::nullopt;
    remember(request, *outcome);
    if (entry->pdf && !entry->failure)
        rememberPdf(request, std::move(*entry->pdf));
    return outcome;
}

void MermaidRenderer::outcome(const MermaidRequest& request,
                              std::function<void(const MermaidOutcome&)> done) {
    if (auto cached = cachedOutcome(request)) {
        mainQueue_.post([done = std::move(done), outcome = std::move(*cached)] { done(outcome); });
        return;
    }
    auto [waiting, isNew] = inFlight_.try_emplace(request);
    waiting->second.push_back(std::move(done));
    if (!isNew)
        return;
    ++drawingsStarted_;
    drawer_.draw(drawingOf(request, platform::MermaidOutput::picture),
                 [this, alive = alive_, request, started = std::chrono::steady_clock::now()](
                     Result<platform::MermaidDrawn, platform::MermaidDrawFailure> result) {
                     if (*alive)
                         drawn(request, std::move(result), started);
                 });
}

void MermaidRenderer::drawn(const MermaidRequest& request,
                            Result<platform::MermaidDrawn, platform::MermaidDrawFailure> result,
                            std::chrono::steady_clock::time_point started) {
    const std::string kind = mermaidLogKind(request.source);
    MermaidOutcome outcome;
    bool keep = true;
    std::string pdf;
    if (result) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        mermaidRendererLogger().debug(
            "Drew a {}×{} {} diagram in {} ms", static_cast<long>(result->size.width),
            static_cast<long>(result->size.height), kind, elapsed.count());
        pdf = std::move(result->pdf);
        outcome = MermaidPicture{std::move(result->png), result->size};
    } else {
        mermaidRendererLogger().info("A {} diagram couldn't be drawn: {}", kind,
                                     privateValue(result.error().message));
        keep = result.error().lasting;
        outcome = MermaidFailure{result.error().message};
    }
    if (keep) {
        remember(request, outcome);
        if (!pdf.empty())
            rememberPdf(request, pdf);
        saveToDisk(request, outcome, pdf);
    }
    const auto waiting = inFlight_.find(request);
    if (waiting == inFlight_.end())
        return;
    Answers answers = std::move(waiting->second);
    inFlight_.erase(waiting);
    for (auto& done : answers)
        done(outcome);
}

void MermaidRenderer::pdf(const MermaidRequest& request,
                          std::function<void(const std::optional<std::string>&)> done) {
    const auto answer = [this, &done](std::string pdf) {
        mainQueue_.post([done = std::move(done), pdf = std::move(pdf)] { done(pdf); });
    };
    if (const auto found = pdfs_.find(request); found != pdfs_.end()) {
        pdfRecency_.splice(pdfRecency_.begin(), pdfRecency_, found->second);
        return answer(found->second->pdf);
    }
    // A drawing kept on disk may carry its PDF.
    if (cachedOutcome(request))
        if (const auto found = pdfs_.find(request); found != pdfs_.end())
            return answer(found->second->pdf);
    auto [waiting, isNew] = pdfsInFlight_.try_emplace(request);
    waiting->second.push_back(std::move(done));
    if (!isNew)
        return;
    drawer_.draw(drawingOf(request, platform::MermaidOutput::pdf),
                 [this, alive = alive_,
                  request](Result<platform::MermaidDrawn, platform::MermaidDrawFailure> result) {
                     if (*alive)
                         pdfDrawn(request, std::move(result));
                 });
}

void MermaidRenderer::pdfDrawn(
    const MermaidRequest& request,
    Result<platform::MermaidDrawn, platform::MermaidDrawFailure> result) {
    std::optional<std::string> pdf;
    if (result && !result->pdf.empty()) {
        pdf = std::move(result->pdf);
        rememberPdf(request, *pdf);
        // The kept drawing's disk entry gains the PDF.
        if (const auto found = cache_.find(request); found != cache_.end())
            saveToDisk(request, found->second->outcome, *pdf);
    }
    const auto waiting = pdfsInFlight_.find(request);
    if (waiting == pdfsInFlight_.end())
        return;
    PdfAnswers answers = std::move(waiting->second);
    pdfsInFlight_.erase(waiting);
    for (auto& done : answers)
        done(pdf);
}

void MermaidRenderer::remember(const MermaidRequest& request, MermaidOutcome outcome) {
    if (const auto existing = cache_.find(request); existing != cache_.end()) {
        cachedWeight_ -= weightOf(existing->second->outcome);
        recency_.erase(existing->second);
        cache_.erase(existing);
    }
    cachedWeight_ += weightOf(outcome);
    recency_.push_front(Entry{request, std::move(outcome)});
    cache_.emplace(request, recency_.begin());
    while (recency_.size() > 1 && cachedWeight_ > limits_.weight) {
        cachedWeight_ -= weightOf(recency_.back().outcome);
        cache_.erase(recency_.back().request);
        recency_.pop_back();
    }
}

void MermaidRenderer::rememberPdf(const MermaidRequest& request, std::string pdf) {
    if (const auto existing = pdfs_.find(request); existing != pdfs_.end()) {
        pdfRecency_.erase(existing->second);
        pdfs_.erase(existing);
    }
    pdfRecency_.push_front(PdfEntry{request, std::move(pdf)});
    pdfs_.emplace(request, pdfRecency_.begin());
    while (pdfRecency_.size() > limits_.pdfs) {
        pdfs_.erase(pdfRecency_.back().request);
        pdfRecency_.pop_back();
    }
}

void MermaidRenderer::saveToDisk(const MermaidRequest& request, const MermaidOutcome& outcome,
                                 const std::string& pdf) {
    if (!disk_ || !disk_->savesToDisk || !disk_->savesToDisk())
        return;
    MermaidDiagramCache::Entry entry;
    if (const auto* picture = std::get_if<MermaidPicture>(&outcome)) {
        entry.width = picture->size.width;
        entry.height = picture->size.height;
        entry.png = picture->png;
        if (!pdf.empty())
            entry.pdf = pdf;
    } else {
        entry.failure = std::get<MermaidFailure>(outcome).message;
    }
    disk_->cache.store(entry, keysOf(request));
}

}  // namespace korvane
