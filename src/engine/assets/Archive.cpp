/*
 * Unpacks and writes zips in memory through libzip, and hashes bytes. `ReadArchive` first checks
 * the paths and stated sizes of all files, and only then unpacks them in several lanes;
 * `WriteArchive` applies the same checks, adds the files and takes the result out of the buffer
 * that closing has filled. Sources do not copy the bytes they are given, so those must outlive the
 * archives that use them. libzip takes over a reference only on success, which `Open` and
 * `AddEntry` balance with `zip_source_keep`.
 */
#include "engine/assets/Archive.h"

#include "engine/async/Workers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <fmt/format.h>
#include <memory>
#include <numeric>
#include <openssl/sha.h>
#include <zip.h>

namespace plinth::inline engine {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;
using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// Every entry is dated 1 January 1980, the earliest that a zip can say.
constexpr zip_uint16_t EntryTime = 0, EntryDate = 1 << 5 | 1;
constexpr zip_uint32_t CompressionLevel = 6;
constexpr std::size_t HashBytes = 16;
constexpr std::size_t ReadBytes = 64 << 10;
constexpr std::size_t MostLanes = 6;

void CheckPath(std::string_view path) {
    // The added slashes let one search find a bad part at either end: "../a" becomes "/../a/", and
    // an empty path or a leading slash shows as "//". A name such as "a..b" passes.
    const std::string enclosed = fmt::format("/{}/", path);
    for (std::string_view forbidden : {"//", "/./", "/../", "\\", ":"})
        if (enclosed.find(forbidden) != std::string::npos)
            throw ArchiveError(fmt::format("'{}' is not a path inside the archive", path));
}

void CheckLimits(std::size_t files, std::size_t bytes) {
    if (files > MaxArchiveFiles || bytes > MaxArchiveBytes)
        throw ArchiveError(fmt::format("over {} files or {} MB", MaxArchiveFiles, MaxArchiveBytes >> 20));
}

ZipSource SourceOf(std::string_view bytes) {
    ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source)
        throw std::bad_alloc();
    return source;
}

Zip Open(const ZipSource& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Zip zip(zip_open_from_source(source.get(), flags, &error), zip_discard);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip)
        throw ArchiveError(reason);

    zip_source_keep(source.get());  // The archive has taken over one reference.
    return zip;
}

std::string ReadEntry(zip_t* zip, const zip_stat_t& entry) {
    const ZipFile file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    std::string bytes;
    // The stated size may be a lie, so memory is taken as the bytes come. The last, empty read compares the checksum.
    std::array<char, ReadBytes> block;
    zip_int64_t count = -1;
    // Stops at most one block past the stated size. `count` stays -1 if the entry could not be
    // opened and ends at 0 when the data ran out without an error, so an empty entry passes.
    while (file && bytes.size() <= entry.size && (count = zip_fread(file.get(), block.data(), block.size())) > 0)
        bytes.append(block.data(), count);

    if (count != 0 || bytes.size() != entry.size)
        throw ArchiveError(fmt::format("'{}' is damaged", entry.name));
    bytes.shrink_to_fit();
    return bytes;
}

std::vector<std::string> ReadEntries(std::string_view bytes, const std::vector<zip_stat_t>& entries) {
    std::vector<std::string> contents(entries.size());
    // Largest first, each lane taking the next that is left, so that the lanes end together.
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return entries[i].size; });
    std::atomic<std::size_t> next = 0;
    ParallelFor(std::min(entries.size(), MostLanes), [&](std::size_t) {
        // Threads cannot share an open archive.
        const Zip zip = Open(SourceOf(bytes), ZIP_RDONLY);
        // Each position is handed out once, so the lanes write to different elements of `contents`
        // and need no lock. Results land at the entry's own index, not in order of size.
        for (std::size_t at = next++; at < order.size(); at = next++)
            contents[order[at]] = ReadEntry(zip.get(), entries[order[at]]);
    });
    return contents;
}

void AddEntry(zip_t* zip, const std::string& path, std::string_view bytes) {
    const ZipSource source = SourceOf(bytes);
    const zip_int64_t index = zip_file_add(zip, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        throw ArchiveError(fmt::format("'{}': {}", path, zip_strerror(zip)));
    zip_source_keep(source.get());

    const bool compressed = path.ends_with(".png") || path.ends_with(".jpg");
    zip_set_file_compression(zip, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, compressed ? 0 : CompressionLevel);
    // Without a fixed time libzip would date the entry by the clock, and the same files would give
    // different bytes.
    zip_file_set_dostime(zip, index, EntryTime, EntryDate, 0);
}

std::string ContentOf(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
        throw ArchiveError(zip_error_strerror(zip_source_error(source)));

    std::string bytes(stat.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

ArchiveFiles ReadArchive(std::string_view bytes) {
    if (bytes.empty())
        throw ArchiveError("the archive is empty");

    const Zip zip = Open(SourceOf(bytes), ZIP_RDONLY);
    const auto count = std::size_t(zip_get_num_entries(zip.get(), 0));
    std::size_t total = 0;
    std::vector<zip_stat_t> entries;
    for (std::size_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0)
            throw ArchiveError(zip_strerror(zip.get()));
        // Folders are skipped, yet they still count towards the limit on files below.
        if (std::string_view(entry.name).ends_with('/'))
            continue;

        CheckPath(entry.name);
        // Capping each size keeps a huge stated one from wrapping `total` round; the cap is one
        // over the limit, so such an entry still fails.
        total += std::min<zip_uint64_t>(entry.size, MaxArchiveBytes + 1);
        CheckLimits(count, total);
        entries.push_back(entry);
    }

    // `entries` holds names that belong to `zip`, which must stay open until they have been copied
    // into `files`.
    std::vector<std::string> contents = ReadEntries(bytes, entries);
    ArchiveFiles files;
    for (std::size_t i = 0; i < entries.size(); ++i)
        files.emplace(entries[i].name, std::move(contents[i]));
    return files;
}

std::string WriteArchive(const ArchiveFiles& files) {
    const ZipSource output = SourceOf({});
    Zip zip = Open(output, ZIP_TRUNCATE);
    std::size_t total = 0;
    // The map yields its paths in sorted order, which the sameness of the output depends on.
    for (const auto& [path, bytes] : files) {
        CheckPath(path);
        CheckLimits(files.size(), total += bytes.size());
        AddEntry(zip.get(), path, bytes);
    }

    // The entries are read and compressed here, not in `AddEntry`, so the bytes in `files` must
    // last until now. On failure `zip` still owns the archive and discards it.
    if (zip_close(zip.get()) != 0)
        throw ArchiveError(zip_strerror(zip.get()));
    std::ignore = zip.release();  // Closing has freed it.
    return ContentOf(output.get());
}

std::string ContentHash(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Takes the first 16 of the digest's 32 bytes, at two digits each.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + HashBytes, ""));
}

}  // namespace plinth::inline engine
