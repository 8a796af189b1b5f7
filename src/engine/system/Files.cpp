/*
 * Reads and replaces whole files, finds the share folder and keeps temporary folders. Reading
 * reports failure as an empty result, while writing and creating throw a filesystem error that
 * carries the system's code.
 */
#include "engine/system/Files.h"

#include <dlfcn.h>
#include <fstream>
#include <link.h>
#include <unistd.h>

namespace plinth::inline engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowSystemError(int code, const char* action, const fs::path& path) {
    throw fs::filesystem_error(action, path, std::error_code(code, std::generic_category()));
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // A write may take only part of the bytes, so the loop goes on with the rest. When a
        // signal interrupts it, the result -1 counts as 0 and the same bytes are tried again.
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return {};

    std::string bytes(size, '\0');
    // Also fails if the file has shrunk since its size was read.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size)))
        return {};
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());

    // The draft lies beside the target, since rename replaces a file in one step only within a
    // file system. mkstemp fills in the X's in place.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0)
        ThrowSystemError(errno, "Cannot create", path);

    const bool written = WriteAll(file, bytes);
    // Closing comes first so that the descriptor is released even after a failed write; the rename
    // happens only if both succeeded.
    if (close(file) != 0 || !written || rename(draft.c_str(), path.c_str()) != 0) {
        // Saved now, as unlink may change errno.
        const int code = errno;
        unlink(draft.c_str());
        ThrowSystemError(code, "Cannot write", path);
    }
}

fs::path ShareDirectory() {
    // A shared library has a name in the loader's list; the program itself has none.
    Dl_info info{};
    link_map* module = nullptr;
    dladdr1(reinterpret_cast<void*>(&ShareDirectory), &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP);
    const fs::path file = module && *module->l_name ? module->l_name : "/proc/self/exe";
    // Resolves links, then goes up from the file's folder: "/opt/x/lib/e.so" gives "/opt/x/share".
    return fs::canonical(file).parent_path().parent_path() / "share";
}

TemporaryDirectory::TemporaryDirectory() {
    std::string name = fs::temp_directory_path() / "plinth-XXXXXX";
    if (!mkdtemp(name.data()))
        ThrowSystemError(errno, "Cannot create", name);
    path = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Taking an error code keeps remove_all from throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace plinth::inline engine
