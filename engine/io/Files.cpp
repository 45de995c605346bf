// Whole-file reads, atomic whole-file writes, folder listing and path joins.
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/DateTime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Reason(int err) { return std::strerror(err); }

// Closes a descriptor on every way out.
class Descriptor {
public:
    // Takes over the descriptor. A negative one from a failed open is accepted, so callers test
    // get() right after, and the destructor leaves it alone.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same number twice, and by then it might belong to another open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error close() gives (a late write error).
    int Close() {
        const int rc = ::close(fd_);
        // Cleared even when close() fails, so the destructor does not close the number a second
        // time.
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Writes everything, through short writes and interruptions; 0 or errno.
int WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // One write may take only part of the data: if 65536 of 100000 bytes go through, the next
        // round continues with the remaining 34464. A signal before the first byte gives EINTR,
        // and the same piece is tried again.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// A name in the target's own folder (so the rename stays on one file
// system), hidden, and unique within this process and among processes.
fs::path TemporaryPathFor(const fs::path& target) {
    // Atomic, so two threads saving the same file get different names. For save.json in process
    // 4321 the first is .save.json.tmp-4321-0.
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(counter++));
}

// Makes the rename itself durable. Some file systems cannot sync a folder
// (EINVAL); the new content is in place anyway.
void SyncFolder(const fs::path& dir) {
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) != 0 && errno != EINVAL)
        Debug::LogWarning("File: cannot flush folder " + dir.string() + " to disk: " + Reason(errno));
    ::close(fd);
}

// The shared way out for failed writes: removes the temporary file, logs, and returns false so
// that callers can return its result directly. Pass an empty `temp` when this call created none.
// The reason is built before the removal, which could change errno.
bool Fail(const fs::path& target, const fs::path& temp, const std::string& why) {
    std::error_code ec;
    if (!temp.empty()) fs::remove(temp, ec);
    Debug::LogError("File: cannot write " + target.string() + " (" + why + "); the old file is unchanged");
    return false;
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    // Changes A to Z only and ignores the locale, so extensions compare alike on every machine.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const fs::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        Debug::LogWarning("File: cannot open " + path.string() + ": " + Reason(errno));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    struct stat st{};
    // The size is only a hint that saves regrowing. The loop below reads until the end, so a file
    // whose size changes meanwhile is still read to its end.
    if (::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Debug::LogWarning("File: cannot read " + path.string() + ": " + Reason(errno));
            // Bytes read so far are dropped: the caller gets the whole file or nullopt. An empty
            // file is a success with an empty vector.
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

std::optional<std::string> File::ReadAllText(const fs::path& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    std::size_t start = 0;
    // Skips a UTF-8 byte order mark, which would otherwise stand as stray characters before the
    // text.
    if (bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF) start = 3;
    return std::string(bytes->begin() + static_cast<std::ptrdiff_t>(start), bytes->end());
}

bool File::WriteAllBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return WriteAllBytes(path, bytes.data(), bytes.size());
}

bool File::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteAllBytes(path, text.data(), text.size());
}

bool File::WriteAllBytes(const fs::path& path, const void* data, std::size_t size) {
    if (path.empty() || !path.has_filename()) return Fail(path, {}, "no file name");
    const fs::path temp = TemporaryPathFor(path);
    // O_EXCL makes the open fail if the name is already taken, so another writer's file is not
    // overwritten. For the same reason the failure below passes no temporary path to Fail.
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) return Fail(path, {}, "cannot create a temporary file there: " + Reason(errno));

    // A replaced file keeps its permissions.
    struct stat old{};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);

    if (int err = WriteFully(fd.get(), static_cast<const std::uint8_t*>(data), size))
        return Fail(path, temp, "writing failed: " + Reason(err));
    // Must come before the rename. Otherwise a power cut could leave the final name pointing at
    // content that never reached the disk.
    if (::fsync(fd.get()) != 0) return Fail(path, temp, "flushing to disk failed: " + Reason(errno));
    if (int err = fd.Close()) return Fail(path, temp, "closing failed: " + Reason(err));
    // Replaces the old file in one step, so a reader opening the path finds either the old content
    // or the new, not a mixture.
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return Fail(path, temp, "replacing the file failed: " + Reason(errno));
    SyncFolder(path.parent_path());
    return true;
}

bool File::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<fs::path> File::MoveAside(const fs::path& path, std::string* why) {
    const DateTime now = DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string base = path.string() + ".corrupt-" + stamp;
    std::string target = base;
    std::error_code ec;
    // Renaming onto an existing file would replace it, so a free name is sought:
    // save.json.corrupt-20240305-140709, then the same with -2, -3 and so on. symlink_status makes
    // a link with a missing target count as taken too.
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        if (why) *why = ec.message();
        return std::nullopt;
    }
    return fs::path(target);
}

bool File::Delete(const fs::path& path) {
    std::error_code ec;
    // Looks at the link itself, so a link to a folder is removed as a link and not refused as a
    // folder. A path that is already gone counts as deleted.
    const auto status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (status.type() == fs::file_type::directory) {
        Debug::LogWarning("File: not deleting " + path.string() + ": it is a folder");
        return false;
    }
    // remove() gives false without an error when the file vanished since the check; that is a
    // success too.
    if (!fs::remove(path, ec) && ec) {
        Debug::LogWarning("File: cannot delete " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool Directory::Exists(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

bool Directory::CreateDirectory(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::error_code checkError;
    // Judged by the result and not by the error, so a folder that was already there, or that
    // another process made meanwhile, counts as success.
    if (fs::is_directory(dir, checkError)) return true;
    Debug::LogWarning("Directory: cannot create " + dir.string() + ": " + (ec ? ec.message() : "a file is in the way"));
    return false;
}

std::vector<std::string> Directory::GetFiles(const fs::path& dir, std::string_view ext) {
    std::string wanted = LowerAscii(ext);
    // "png", ".png" and "PNG" all select the same files; an empty extension selects every regular
    // file.
    if (!wanted.empty() && wanted.front() != '.') wanted.insert(wanted.begin(), '.');
    std::vector<std::string> files;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    if (ec) {
        Debug::LogWarning("Directory: cannot list " + dir.string() + ": " + ec.message());
        return files;
    }
    for (; it != end; it.increment(ec)) {
        // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
        // listing or being reported as its failure.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (!wanted.empty() && LowerAscii(it->path().extension().string()) != wanted) continue;
        files.push_back(it->path().string());
    }
    // A failed increment turns the iterator into the end one, so the loop stops and the files
    // found up to then are still returned.
    if (ec) Debug::LogWarning("Directory: listing " + dir.string() + " stopped early: " + ec.message());
    // The system lists entries in no set order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Path::Combine(std::string_view a, std::string_view b) {
    // Returning the other part as it is avoids the trailing slash that joining with an empty path
    // adds. An absolute `b` replaces `a`: "data" with "/tmp/x" gives "/tmp/x".
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    return (fs::path(a) / fs::path(b)).string();
}

std::string Path::Combine(std::string_view a, std::string_view b, std::string_view c) {
    return Combine(Combine(a, b), c);
}

std::string Path::GetFileName(std::string_view path) { return fs::path(path).filename().string(); }

// Only the last extension goes: "a.tar.gz" gives "a.tar", and GetExtension gives ".gz" with its
// dot.
std::string Path::GetFileNameWithoutExtension(std::string_view path) { return fs::path(path).stem().string(); }

std::string Path::GetExtension(std::string_view path) { return fs::path(path).extension().string(); }

// A bare file name gives an empty string, and "a/b/" gives "a/b".
std::string Path::GetDirectoryName(std::string_view path) { return fs::path(path).parent_path().string(); }

}  // namespace engine
