// ScreenshotShelfService: what the user does later with a picture of the shelf (or the loose
// one): copy, paste, save, Save As, show, read its text, delete, clear the shelf, replace it after
// markup, drag it out, and its thumbnails and cards.

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "capture/screenshots/screenshot_file_name.h"
#include "capture/screenshots/screenshot_pictures.h"
#include "capture/screenshots/shelf/screenshot_shelf_service.h"
#include "capture/screenshots/shelf/screenshot_store.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "platform/files/file_chooser.h"
#include "platform/input/pasteboard.h"

namespace korvane {

namespace screenshot_shelf_actions {

const Logger& log() {
    static const Logger logger("app.korvane", "Screenshot");
    return logger;
}

}  // namespace screenshot_shelf_actions

void ScreenshotShelfService::withPicture(Uuid id,
                                         std::function<void(std::optional<std::string>)> done) {
    if (loose_ && loose_->record.id == id) {
        done(loose_->png);
        return;
    }
    const std::optional<ScreenshotRecord> found = shelf.get().record(id);
    if (!found) {
        done(std::nullopt);
        return;
    }
    environment_.store.data(
        *found, [alive = alive_, done = std::move(done)](std::optional<std::string> png) {
            if (*alive)
                done(std::move(png));
        });
}

void ScreenshotShelfService::loadPicture(
    const ScreenshotRecord& record, std::function<void(std::optional<ScreenshotPicture>)> done) {
    withPicture(record.id, [done = std::move(done)](std::optional<std::string> png) {
        if (!png) {
            done(std::nullopt);
            return;
        }
        done(ScreenshotPicture{std::vector<std::uint8_t>(png->begin(), png->end())});
    });
}

void ScreenshotShelfService::copyPicture(const std::string& png, Uuid id) {
    platform::Pasteboard& pasteboard = environment_.pasteboard;
    // Linux applications take PNG: no TIFF form is offered.
    pasteboard.write({{"image/png", png}, {kPasteboardSourceType, kPasteboardSource}});
    copied_ = Copied{id, pasteboard.changeCount()};
}

void ScreenshotShelfService::copyTextToPasteboard(const std::string& text) {
    environment_.pasteboard.write(
        {{"text/plain;charset=utf-8", text}, {kPasteboardSourceType, kPasteboardSource}});
    copied_.reset();
}

bool ScreenshotShelfService::isOnPasteboard(Uuid id) const {
    return copied_ && copied_->id == id &&
           copied_->changeCount == environment_.pasteboard.changeCount();
}

void ScreenshotShelfService::copy(Uuid id) {
    withPicture(id, [this, id](std::optional<std::string> png) {
        if (!png) {
            sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::unavailable});
            return;
        }
        copyPicture(*png, id);
        sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::copied});
    });
}

void ScreenshotShelfService::paste(Uuid id, std::function<void(bool pasted)> done) {
    withPicture(id, [this, id, done = std::move(done)](std::optional<std::string> png) {
        if (!png) {
            sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::unavailable});
            done(false);
            return;
        }
        copyPicture(*png, id);
        if (!environment_.canPostKeys()) {
            sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::copiedWithoutPaste});
            done(false);
            return;
        }
        environment_.postPaste();
        done(true);
    });
}

Result<SavedFile> ScreenshotShelfService::writeIntoUserFolder(
    const platform::PictureCodec& codec, const std::string& png, const ScreenshotRecord& record,
    const ScreenshotPreferences& preferences, SavedCopies& savedCopies) {
    const std::optional<std::string> data =
        preparedForSaving(codec, png, encodingOf(preferences.format), record.scale);
    Result<SavedFile> saved =
        data ? writeIntoFolder(*data, preferences.folder, screenshotFileName(record.date, {}),
                               extensionOf(preferences.format))
             : Result<SavedFile>(fail("failed", "The picture couldn't be encoded"));
    if (saved)
        savedCopies.written[record.id.toString()] = saved->identity;
    else
        screenshot_shelf_actions::log().error("Couldn't save a screenshot: {}",
                                              saved.error().message);
    return saved;
}

std::optional<ScreenshotReport> ScreenshotShelfService::takeInSave(
    Uuid id, const Result<SavedFile>& saved, const ScreenshotPreferences& preferences) {
    saving_.erase(id.toString());
    const bool deleted = trashWhenSaved_.erase(id.toString()) > 0;
    if (!saved)
        return isPermissionError(saved.error())
                   ? ScreenshotReport{.kind = ScreenshotReport::Kind::saveNotAllowed,
                                      .folder = folderDisplayName(preferences)}
                   : ScreenshotReport{.kind = ScreenshotReport::Kind::saveFailed};
    // A record deleted while its copy was written takes the copy to the trash, as a delete
    // after the save would have. One that fell off the shelf meanwhile leaves it, as always.
    if (deleted) {
        if (savedFileIdentity(saved->path) == saved->identity)
            environment_.recycle({saved->path});
        return std::nullopt;
    }
    if (std::optional<ScreenshotRecord> now = record(id)) {
        now->savedPath = saved->path.string();
        updateRecord(*now);
    }
    return std::nullopt;
}

std::string ScreenshotShelfService::folderDisplayName(
    const ScreenshotPreferences& preferences) const {
    const std::filesystem::path folder = preferences.folder.lexically_normal();
    const std::string name = folder.filename().string();
    return name.empty() ? folder.string() : name;
}

std::optional<std::filesystem::path> ScreenshotShelfService::ownSavedCopy(
    const SavedCopies& savedCopies, Uuid id, const std::optional<std::string>& savedPath) {
    if (!savedPath)
        return std::nullopt;
    const auto written = savedCopies.written.find(id.toString());
    if (written == savedCopies.written.end() || savedFileIdentity(*savedPath) != written->second)
        return std::nullopt;
    return std::filesystem::path(*savedPath);
}

void ScreenshotShelfService::save(Uuid id) {
    const std::optional<ScreenshotRecord> found = record(id);
    if (!found) {
        sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::unavailable});
        return;
    }
    // A save on its way gives the record its saved copy: a second one would write another file.
    if (saving_.contains(id.toString()))
        return;
    std::error_code error;
    if (found->savedPath && std::filesystem::exists(*found->savedPath, error)) {
        showInFinder(id);
        return;
    }
    saving_.insert(id.toString());
    withPicture(id, [this, id](std::optional<std::string> png) {
        const std::optional<ScreenshotRecord> current = record(id);
        if (!png || !current) {
            saving_.erase(id.toString());
            sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::unavailable});
            return;
        }
        pictureWork_.post([this, &codec = codec_, &mainQueue = mainQueue_, alive = alive_,
                           savedCopies = savedCopies_, png = std::move(*png), record = *current,
                           preferences = environment_.preferences()] {
            Result<SavedFile> saved =
                writeIntoUserFolder(codec, png, record, preferences, *savedCopies);
            mainQueue.post([this, alive, id = record.id, saved = std::move(saved), preferences] {
                if (!*alive)
                    return;
                if (const std::optional<ScreenshotReport> failed =
                        takeInSave(id, saved, preferences)) {
                    sendReport(*failed);
                    return;
                }
                if (this->record(id))
                    sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::saved,
                                                .folder = folderDisplayName(preferences)});
            });
        });
    });
}

void ScreenshotShelfService::saveAs(Uuid id) {
    withPicture(id, [this, id](std::optional<std::string> png) {
        const std::optional<ScreenshotRecord> current = record(id);
        if (!png || !current) {
            sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::unavailable});
            return;
        }
        const ScreenshotPreferences preferences = environment_.preferences();
        const std::string extension = extensionOf(preferences.format);
        platform::FileChooserRequest request;
        request.canCreateFolders = true;
        request.startFolder = preferences.folder;
        request.saving = true;
        request.suggestedName =
            safeFileName(screenshotFileName(current->date, {})) + "." + extension;
        request.saveExtension = extension;
        environment_.saveChooser.choose(request, [this, alive = alive_, id, png = std::move(*png),
                                                  format = preferences.format](
                                                     std::vector<std::filesystem::path> chosen) {
            if (!*alive || chosen.empty())
                return;
            const std::optional<ScreenshotRecord> now = record(id);
            if (!now)
                return;
            pictureWork_.post([this, &codec = codec_, &mainQueue = mainQueue_, alive,
                               savedCopies = savedCopies_, id, png = std::move(png), format,
                               scale = now->scale, destination = chosen.front()] {
                const std::optional<std::string> data =
                    preparedForSaving(codec, png, encodingOf(format), scale);
                if (!data)
                    return;
                const Result<void> written = writeFileAtomically(destination, *data);
                if (!written)
                    screenshot_shelf_actions::log().error("Couldn't save a screenshot: {}",
                                                          written.error().message);
                else if (const std::optional<SavedFileIdentity> identity =
                             savedFileIdentity(destination))
                    savedCopies->written[id.toString()] = *identity;
                mainQueue.post([this, alive, id, destination, wrote = bool(written)] {
                    if (!*alive)
                        return;
                    if (!wrote) {
                        sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::saveFailed});
                        return;
                    }
                    if (std::optional<ScreenshotRecord> current = record(id)) {
                        current->savedPath = destination.string();
                        updateRecord(*current);
                    }
                });
            });
        });
    });
}

void ScreenshotShelfService::showInFinder(Uuid id) {
    const std::optional<ScreenshotRecord> found = record(id);
    std::error_code error;
    if (!found || !found->savedPath || !std::filesystem::exists(*found->savedPath, error)) {
        sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::unavailable});
        return;
    }
    environment_.reveal({std::filesystem::path(*found->savedPath)});
}

void ScreenshotShelfService::copyText(Uuid id) {
    if (std::ranges::find(readingText.get(), id) != readingText.get().end())
        return;
    withPicture(id, [this, id](std::optional<std::string> png) {
        if (!png) {
            sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::unavailable});
            return;
        }
        std::vector<Uuid> reading = readingText.get();
        if (std::ranges::find(reading, id) != reading.end())
            return;
        reading.push_back(id);
        readingText.set(reading);
        environment_.readText(
            std::move(*png), [this, alive = alive_, id](std::optional<std::string> text) {
                if (!*alive)
                    return;
                std::vector<Uuid> left = readingText.get();
                std::erase(left, id);
                readingText.set(left);
                if (!text) {
                    sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::noText});
                    return;
                }
                copyTextToPasteboard(*text);
                sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::textCopied});
            });
    });
}

void ScreenshotShelfService::deleteScreenshot(Uuid id) {
    const std::optional<ScreenshotRecord> found = record(id);
    if (!found)
        return;
    if (saving_.contains(id.toString()))
        trashWhenSaved_.insert(id.toString());
    // Only the copy this service wrote, unchanged since: a file the user put there under the
    // same name stays. Checked on the picture work queue, after any rewrite asked before.
    pictureWork_.post([this, &mainQueue = mainQueue_, alive = alive_, savedCopies = savedCopies_,
                       id, savedPath = found->savedPath] {
        const std::optional<std::filesystem::path> saved =
            ownSavedCopy(*savedCopies, id, savedPath);
        savedCopies->written.erase(id.toString());
        if (saved)
            mainQueue.post([this, alive, saved = *saved] {
                if (*alive)
                    environment_.recycle({saved});
            });
    });
    if (loose_ && loose_->record.id == id)
        setLoose(std::nullopt);
    ScreenshotShelf now = shelf.get();
    if (const std::optional<ScreenshotRecord> removed = now.remove(id)) {
        environment_.store.removePictures({*removed});
        environment_.store.saveRecords(now.records);
        shelf.set(std::move(now));
    }
    forgetPictures(id);
    if (const auto* shown = preview.get()
                                ? std::get_if<ScreenshotPreview::Picture>(&preview.get()->value)
                                : nullptr;
        shown && shown->record.id == id)
        preview.set(std::nullopt);
    sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::deleted});
}

void ScreenshotShelfService::clearShelf() {
    const std::vector<ScreenshotRecord> records = shelf.get().records;
    shelf.set(ScreenshotShelf{});
    environment_.store.removePictures(records);
    environment_.store.saveRecords({});
    for (const ScreenshotRecord& gone : records) {
        forgetPictures(gone.id);
        if (const auto* shown = preview.get()
                                    ? std::get_if<ScreenshotPreview::Picture>(&preview.get()->value)
                                    : nullptr;
            shown && shown->record.id == gone.id)
            preview.set(std::nullopt);
    }
}

void ScreenshotShelfService::updateRecord(const ScreenshotRecord& updated) {
    if (loose_ && loose_->record.id == updated.id)
        loose_->record = updated;
    if (shelf.get().record(updated.id)) {
        ScreenshotShelf now = shelf.get();
        now.replace(updated);
        environment_.store.saveRecords(now.records);
        shelf.set(std::move(now));
    }
    if (const auto* shown = preview.get()
                                ? std::get_if<ScreenshotPreview::Picture>(&preview.get()->value)
                                : nullptr;
        shown && shown->record.id == updated.id)
        preview.set(ScreenshotPreview{ScreenshotPreview::Picture{updated}});
}

void ScreenshotShelfService::replacePicture(Uuid id, std::string png) {
    const std::optional<ScreenshotRecord> found = record(id);
    if (!found)
        return;
    const std::optional<ScreenshotShot> shot = decodeShot(png);
    if (!shot)
        return;
    const bool stillCopied = isOnPasteboard(id);
    ScreenshotRecord updated = *found;
    updated.pixelWidth = shot->pixelWidth;
    updated.pixelHeight = shot->pixelHeight;
    ++updated.revision;
    if (loose_ && loose_->record.id == id) {
        loose_->png = png;
        // The copy made for dragging out holds the old picture.
        removeLooseDragCopy(id);
    } else {
        environment_.store.savePicture(png, updated);
    }
    forgetPictures(id);
    updateRecord(updated);
    if (stillCopied || environment_.preferences().copiesToClipboard)
        copyPicture(png, id);
    // The saved copy is rewritten only while it is the file this service wrote.
    pictureWork_.post([this, &codec = codec_, &mainQueue = mainQueue_, alive = alive_,
                       savedCopies = savedCopies_, id, savedPath = found->savedPath,
                       scale = updated.scale, png = std::move(png)] {
        if (const std::optional<std::filesystem::path> saved =
                ownSavedCopy(*savedCopies, id, savedPath)) {
            const std::optional<std::string> data =
                preparedForSaving(codec, png, encodingOf(fileFormatOf(*saved)), scale);
            if (data && writeFileAtomically(*saved, *data))
                if (const std::optional<SavedFileIdentity> identity = savedFileIdentity(*saved))
                    savedCopies->written[id.toString()] = *identity;
        }
        std::optional<platform::EncodedPicture> made = screenshotThumbnail(codec, png);
        mainQueue.post([this, alive, id, made = std::move(made)] {
            if (*alive && made && record(id))
                thumbnails_[id.toString()] = *made;
        });
    });
}

std::optional<std::filesystem::path> ScreenshotShelfService::fileURL(Uuid id) {
    const std::optional<ScreenshotRecord> found = record(id);
    if (!found)
        return std::nullopt;
    std::error_code error;
    if (found->savedPath && std::filesystem::exists(*found->savedPath, error))
        return std::filesystem::path(*found->savedPath);
    if (loose_ && loose_->record.id == id) {
        const Result<std::filesystem::path> temporary = environment_.temporaryFolder();
        if (!temporary)
            return std::nullopt;
        const std::filesystem::path file =
            *temporary / kLooseFolderName / id.toString() / safeFileName(found->fileName);
        if (std::filesystem::exists(file, error))
            return file;
        // A loose picture that could not be written has no file to drag.
        if (!writeFileAtomically(file, loose_->png,
                                 {.permissions = std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_write}))
            return std::nullopt;
        return file;
    }
    const std::optional<std::filesystem::path> stored = environment_.store.pictureFile(*found);
    if (!stored || !std::filesystem::exists(*stored, error))
        return std::nullopt;
    return stored;
}

std::optional<platform::EncodedPicture> ScreenshotShelfService::cachedThumbnail(Uuid id) const {
    const auto found = thumbnails_.find(id.toString());
    if (found == thumbnails_.end())
        return std::nullopt;
    return found->second;
}

void ScreenshotShelfService::thumbnail(
    Uuid id, std::function<void(std::optional<platform::EncodedPicture>)> done) {
    if (std::optional<platform::EncodedPicture> cached = cachedThumbnail(id)) {
        done(std::move(cached));
        return;
    }
    withPicture(id, [this, id, done = std::move(done)](std::optional<std::string> png) mutable {
        if (!png) {
            done(std::nullopt);
            return;
        }
        pictureWork_.post([this, &codec = codec_, &mainQueue = mainQueue_, alive = alive_, id,
                           png = std::move(*png), done = std::move(done)]() mutable {
            std::optional<platform::EncodedPicture> made = screenshotThumbnail(codec, png);
            mainQueue.post([this, alive, id, made = std::move(made),
                            done = std::move(done)]() mutable {
                if (!*alive)
                    return;
                const std::string key = id.toString();
                if (made && record(id) && !thumbnails_.contains(key))
                    thumbnails_[key] = *made;
                const auto cached = thumbnails_.find(key);
                done(cached != thumbnails_.end() ? std::optional(cached->second) : std::move(made));
            });
        });
    });
}

std::optional<platform::EncodedPicture> ScreenshotShelfService::cachedCard(
    const ScreenshotCardKey& key) const {
    const auto found = cards_.find(key);
    if (found == cards_.end())
        return std::nullopt;
    return found->second;
}

void ScreenshotShelfService::card(
    const ScreenshotCardKey& key,
    std::function<void(std::optional<platform::EncodedPicture>)> done) {
    if (std::optional<platform::EncodedPicture> cached = cachedCard(key)) {
        done(std::move(cached));
        return;
    }
    withPicture(
        key.id, [this, key, done = std::move(done)](std::optional<std::string> png) mutable {
            if (!png) {
                done(std::nullopt);
                return;
            }
            pictureWork_.post([this, &codec = codec_, &mainQueue = mainQueue_, alive = alive_, key,
                               png = std::move(*png), done = std::move(done)]() mutable {
                std::optional<platform::EncodedPicture> made =
                    renderCard(codec, png, key.fills, static_cast<double>(key.width),
                               static_cast<double>(key.height));
                mainQueue.post(
                    [this, alive, key, made = std::move(made), done = std::move(done)]() mutable {
                        if (!*alive)
                            return;
                        const std::optional<ScreenshotRecord> now = record(key.id);
                        if (made && now && now->revision == key.revision) {
                            if (cards_.size() >= kCardCacheLimit)
                                cards_.clear();
                            cards_[key] = *made;
                        }
                        done(std::move(made));
                    });
            });
        });
}

}  // namespace korvane
