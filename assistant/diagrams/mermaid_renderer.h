#pragma once

// MermaidRenderer: the program's one drawer of Mermaid diagrams into pictures and PDFs, over the
// platform's page (platform/media/mermaid_drawer.h), which draws one diagram at a time and keeps
// its own time limits and recovery from a crashed page. Outcomes are kept in a memory cache bounded
// by weight (four bytes a pixel of the picture at twice its size, plus its PNG; failures weigh
// nothing; the newest entry always stays), PDFs in one bounded by count, and both on disk
// (MermaidDiagramCache) so that a diagram shows at once after a restart. Drawings are written to
// disk only while `savesToDisk` says so (the assistant keeps its session history); entries already
// there are read whatever it says. A failure of the source itself (it does not parse, it has no
// size) is an outcome like a picture and is kept; a failure of the page (a time limit, a crash)
// is answered but not kept, so the next request draws again. Callers that ask for a request
// already being drawn share that drawing.
//
// Main thread only. outcome() and pdf() answer on the main queue, never inside the call. Answers
// still owed when the renderer is destroyed are dropped.

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assistant/diagrams/mermaid_diagram_cache.h"
#include "assistant/diagrams/mermaid_request.h"
#include "platform/media/mermaid_drawer.h"

namespace korvane {

class Clock;
class Executor;
namespace platform {
class PictureCodec;
}

class MermaidRenderer {
public:
    struct Limits {
        // Weight of the outcomes kept in memory; one heavier outcome is still kept, alone.
        std::size_t weight = 96u << 20;
        std::size_t pdfs = 24;
    };

    // Where drawings are kept between runs.
    struct DiskStorage {
        MermaidDiagramCache cache;
        // Asked before each write.
        std::function<bool()> savesToDisk;
        // Dates the entries' last use.
        const Clock& clock;
        // Tells whether a stored PNG still makes a picture.
        const platform::PictureCodec& codec;
    };

    MermaidRenderer(platform::MermaidDrawer& drawer, Executor& mainQueue, Limits limits,
                    std::optional<DiskStorage> disk);
    MermaidRenderer(platform::MermaidDrawer& drawer, Executor& mainQueue, Limits limits)
        : MermaidRenderer(drawer, mainQueue, limits, std::nullopt) {}
    MermaidRenderer(platform::MermaidDrawer& drawer, Executor& mainQueue)
        : MermaidRenderer(drawer, mainQueue, Limits{}, std::nullopt){};
    ~MermaidRenderer();
    MermaidRenderer(const MermaidRenderer&) = delete;
    MermaidRenderer& operator=(const MermaidRenderer&) = delete;

    // The program's renderer over the platform's drawer and the program's disk cache, as its
    // composition root built it (it writes to disk while the assistant keeps its session
    // history); read before that, the program stops with a line naming this accessor.
    static MermaidRenderer& shared();

    // The finished outcome of exactly this request, from memory, else from disk (then kept in
    // memory), marked as recently used; none when it was never kept. Never starts a drawing.
    std::optional<MermaidOutcome> cachedOutcome(const MermaidRequest& request);

    // The outcome of `request`: the cached one, else that of the drawing of the same request
    // under way, else that of a new drawing.
    void outcome(const MermaidRequest& request, std::function<void(const MermaidOutcome&)> done);

    // The diagram as a one-page PDF: the kept one, else a PDF-only drawing's; none when no PDF
    // could be made.
    void pdf(const MermaidRequest& request,
             std::function<void(const std::optional<std::string>&)> done);

    // How many drawings were started (cache misses that found no drawing under way).
    std::size_t drawingsStarted() const { return drawingsStarted_; }

private:
    using Answers = std::vector<std::function<void(const MermaidOutcome&)>>;
    using PdfAnswers = std::vector<std::function<void(const std::optional<std::string>&)>>;
    struct Entry {
        MermaidRequest request;
        MermaidOutcome outcome;
    };
    struct PdfEntry {
        MermaidRequest request;
        std::string pdf;
    };

    void drawn(const MermaidRequest& request,
               Result<platform::MermaidDrawn, platform::MermaidDrawFailure> result,
               std::chrono::steady_clock::time_point started);
    void pdfDrawn(const MermaidRequest& request,
                  Result<platform::MermaidDrawn, platform::MermaidDrawFailure> result);
    std::optional<MermaidOutcome> outcomeFromDisk(const MermaidRequest& request);
    void remember(const MermaidRequest& request, MermaidOutcome outcome);
    void rememberPdf(const MermaidRequest& request, std::string pdf);
    void saveToDisk(const MermaidRequest& request, const MermaidOutcome& outcome,
                    const std::string& pdf);
    MermaidDiagramCache::Keys keysOf(const MermaidRequest& request);

    platform::MermaidDrawer& drawer_;
    Executor& mainQueue_;
    Limits limits_;
    std::optional<DiskStorage> disk_;
    std::optional<std::string> fingerprint_;
    std::list<Entry> recency_;  // most recent first
    std::unordered_map<MermaidRequest, std::list<Entry>::iterator, MermaidRequestHash> cache_;
    std::size_t cachedWeight_ = 0;
    std::list<PdfEntry> pdfRecency_;  // most recent first
    std::unordered_map<MermaidRequest, std::list<PdfEntry>::iterator, MermaidRequestHash> pdfs_;
    std::unordered_map<MermaidRequest, Answers, MermaidRequestHash> inFlight_;
    std::unordered_map<MermaidRequest, PdfAnswers, MermaidRequestHash> pdfsInFlight_;
    std::size_t drawingsStarted_ = 0;
    // Tells the drawer's late answers whether the renderer still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
