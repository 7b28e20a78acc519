#include "tools/music/artwork_fetcher.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/http/url.h"
#include "platform/media/picture_codec.h"
#include "tools/music/artwork_catalog.h"
#include "tools/web/web_service_request.h"

namespace korvane {
namespace {

// The path of a file:// address, percent-decoded; none for another scheme, a host other than
// this machine, or a bad escape.
std::optional<std::filesystem::path> fileOf(std::string_view address) {
    constexpr std::string_view kScheme = "file://";
    if (address.substr(0, kScheme.size()) != kScheme)
        return std::nullopt;
    std::string_view rest = address.substr(kScheme.size());
    if (rest.substr(0, 9) == "localhost")
        rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/')
        return std::nullopt;
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '?' || rest[i] == '#')
            break;
        if (rest[i] != '%') {
            path.push_back(rest[i]);
            continue;
        }
        if (i + 2 >= rest.size())
            return std::nullopt;
        const std::string hex(rest.substr(i + 1, 2));
        char* end = nullptr;
        const long byte = std::strtol(hex.c_str(), &end, 16);
        if (end != hex.c_str() + 2 || byte == 0)
            return std::nullopt;
        path.push_back(static_cast<char>(byte));
        i += 2;
    }
    return std::filesystem::path(path);
}

std::optional<std::string> readArtworkFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kWebServiceBodyCap)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> readArtwork(const HttpClient& http, const std::string& address,
                                       const CancellationToken& token) {
    if (const auto file = fileOf(address))
        return readArtworkFile(*file);
    auto answer = getWebService(http, address, {}, token);
    if (!answer.ok() || answer->status != 200)
        return std::nullopt;
    return std::move(answer->body);
}

}  // namespace

std::optional<NowPlayingArtwork> decodeNowPlayingArtwork(const platform::PictureCodec& codec,
                                                         std::string_view bytes) {
    const auto stated = codec.headerSize(bytes);
    if (!stated || stated->width < 1 || stated->height < 1 ||
        static_cast<long long>(stated->width) * stated->height > ArtworkFetcher::kMostPixels)
        return std::nullopt;
    // The shown copy, and one pixel: the picture scaled down to its average colour.
    const std::array renditions{
        platform::PictureRendition{.longestSide = ArtworkFetcher::kLongestSide},
        platform::PictureRendition{.longestSide = 1},
    };
    auto rendered = codec.render(bytes, renditions);
    if (!rendered || rendered->renditions.size() != 2)
        return std::nullopt;
    NowPlayingArtwork artwork;
    artwork.width = rendered->renditions[0].size.width;
    artwork.height = rendered->renditions[0].size.height;
    artwork.png = std::move(rendered->renditions[0].bytes);
    if (const auto pixel = codec.decodedPixels(rendered->renditions[1].bytes);
        pixel && platform::pixelsAddUp(*pixel)) {
        const auto channel = [&](int i) { return static_cast<unsigned char>(pixel->bytes[i]); };
        artwork.accent = musicAccentOf(channel(2), channel(1), channel(0));
    }
    return artwork;
}

ArtworkFetcher::ArtworkFetcher(const HttpClient& http, const platform::PictureCodec& codec,
                               Executor& work, Executor& mainQueue)
    : http_(http), codec_(codec), work_(work), mainQueue_(mainQueue) {}

ArtworkFetcher::~ArtworkFetcher() {
    *alive_ = false;
}

void ArtworkFetcher::fetch(const std::string& address, CancellationToken token, Done done) {
    run([http = &http_,
         address](const CancellationToken& token) { return readArtwork(*http, address, token); },
        std::move(token), std::move(done));
}

void ArtworkFetcher::fetchFromCatalog(const NowPlayingTrack& track, const std::string& searchBase,
                                      CancellationToken token, Done done) {
    run(
        [http = &http_, track, searchBase](const CancellationToken& token) {
            return fetchCatalogArtwork(*http, searchBase, track, catalogCountry(), token);
        },
        std::move(token), std::move(done));
}

void ArtworkFetcher::run(std::function<std::optional<std::string>(const CancellationToken&)> read,
                         CancellationToken token, Done done) {
    work_.post([codec = &codec_, main = &mainQueue_, alive = alive_, read = std::move(read),
                token = std::move(token), done = std::move(done)]() mutable {
        std::optional<NowPlayingArtwork> artwork;
        if (!token.cancelled())
            if (const auto bytes = read(token))
                artwork = decodeNowPlayingArtwork(*codec, *bytes);
        main->post([alive, done = std::move(done), artwork = std::move(artwork)]() mutable {
            if (*alive)
                done(std::move(artwork));
        });
    });
}

}  // namespace korvane
