#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::function<void(const std::string&)>& BeforeRenameHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void LogErrno(const std::string& what, const std::string& path) {
    Log::Error(what + " " + path + ": " + std::strerror(errno));
}

// Reads the whole file into `out`; false when it is missing (quietly) or unreadable (logged).
template <class Buffer>
bool ReadInto(const std::string& path, Buffer& out) {
    // O_NONBLOCK: a pipe or device under the name must not hang the game; it is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) LogErrno("Cannot read", path);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (st.st_mode != 0) errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;  // else fstat's own errno
        LogErrno("Cannot read", path);
        ::close(fd);
        return false;
    }
    out.clear();
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == out.size()) out.resize(out.size() + 4096);  // the file grew since fstat
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            LogErrno("Cannot read", path);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    ::close(fd);
    return true;
}

bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder entry of a rename, so the new name itself survives a power loss.
void SyncFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool AtomicWrite(const std::string& path, const uint8_t* data, size_t size) {
    static std::atomic<unsigned> counter{0};
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) {
        Log::Error("Cannot write " + path + ": the path names a folder");
        return false;
    }
    // Hidden, and unique per process and call, in the target's own folder (rename stays atomic).
    std::string temp = path.substr(0, slash + 1) + "." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogErrno("Cannot write", path);
        return false;
    }
    bool ok = WriteFully(fd, data, size) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && BeforeRenameHook()) BeforeRenameHook()(temp);
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        errno = savedErrno;
        LogErrno("Cannot write", path);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}
}  // namespace

bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    std::string text;
    if (!ReadInto(path, text)) return std::nullopt;
    return text;
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadInto(path, bytes)) return std::nullopt;
    return bytes;
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return AtomicWrite(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return AtomicWrite(path, bytes.data(), bytes.size());
}

bool Files::Delete(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) LogErrno("Cannot delete", path);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        Log::Error("Cannot delete " + path + ": it is a folder");
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        LogErrno("Cannot delete", path);
        return false;
    }
    return true;
}

void Files::SetBeforeRenameHook(std::function<void(const std::string&)> hook) { BeforeRenameHook() = std::move(hook); }

}  // namespace engine
