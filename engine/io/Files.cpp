/*
 * Reads and writes whole files through POSIX calls. Both logging readers and the quiet one go
 * through ReadInto, which reports an outcome and an error text and leaves logging to its caller.
 * Both writers go through AtomicWrite, whose order matters: write the temporary file, flush it,
 * close it, rename it over the target, then flush the folder. The read cap and the rename hook are
 * process-wide settings held in function-local statics.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {

// The extra is 1 for the dot, 5 for ".tmp-", 10 for the pid, 1 for the dash and 10 for the
// counter, 27 in all. With the 255-byte limit that common file systems put on a name, checked
// names may have at most 228 bytes.
static_assert(Paths::kMaxNameBytes + Files::kTemporaryNameExtra <= 255,
              "every name the name check accepts must leave room for the temporary name of a write");

namespace {
std::function<void(const std::string&)>& BeforeRenameHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// Takes the reason from errno, so no other system call may come between the failure and this call
// unless errno is restored first.
void LogErrno(const std::string& what, const std::string& path) {
    Log::Error(what + " " + path + ": " + std::strerror(errno));
}

std::atomic<size_t>& ReadCap() {
    static std::atomic<size_t> cap{Files::kDefaultReadCap};
    return cap;
}

std::string ErrnoText(const std::string& path, int e) { return "Cannot read " + path + ": " + std::strerror(e); }

enum class ReadOutcome { Read, Missing, Failed };

// Reads the whole file into `out`, at most `maxBytes`; logs nothing, so any thread may call it.
template <class Buffer>
ReadOutcome ReadInto(const std::string& path, size_t maxBytes, Buffer& out, std::string& error) {
    // O_NONBLOCK: a pipe or device under the name must not hang the game; it is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing parent folder also gives ENOENT and so counts as Missing, not as an error.
        if (errno == ENOENT) return ReadOutcome::Missing;
        error = ErrnoText(path, errno);
        return ReadOutcome::Failed;
    }
    // Every failure after the open leaves through here, so the descriptor is closed once. The
    // callers build the message first, while errno still belongs to the failed call.
    auto fail = [&](std::string message) {
        error = std::move(message);
        ::close(fd);
        out = Buffer();  // a partial read is dropped with its memory
        return ReadOutcome::Failed;
    };
    auto tooLarge = [&] {
        return fail("Cannot read " + path + ": larger than the read cap of " + std::to_string(maxBytes) + " bytes");
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(ErrnoText(path, errno));
    // Folders can be opened read-only, so they are refused here with their own error text; pipes,
    // sockets and devices get EINVAL.
    if (!S_ISREG(st.st_mode)) return fail(ErrnoText(path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL));
    // The size is checked before anything is allocated (a sparse file may claim terabytes).
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
    try {
        out.clear();
        out.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        for (;;) {
            // An unchanged file comes here too once it is fully read, since only a read of 0 bytes
            // proves the end. A 100-byte file fills its buffer, grows it to 4196 (if the cap
            // allows), reads 0 and is cut back to 100.
            if (got == out.size()) {  // the file grew since fstat
                // At the cap the buffer may not grow, so one spare byte is read to tell a file of
                // exactly maxBytes, which is accepted, from a larger one.
                if (got >= maxBytes) {
                    char probe;
                    ssize_t n = ::read(fd, &probe, 1);
                    if (n < 0 && errno == EINTR) continue;
                    if (n < 0) return fail(ErrnoText(path, errno));
                    if (n > 0) return tooLarge();
                    break;
                }
                out.resize(std::min(maxBytes, out.size() + 4096));
            }
            ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            // A signal interrupted the read before any data came; got is unchanged, so the same
            // read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return fail(ErrnoText(path, errno));
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        // Drops the unused tail, also when the file shrank after fstat.
        out.resize(got);
    } catch (const std::exception&) {  // bad_alloc: the file does not fit in memory now
        return fail("Cannot read " + path + ": out of memory for " + std::to_string(st.st_size) + " bytes");
    }
    ::close(fd);
    return ReadOutcome::Read;
}

template <class Buffer>
std::optional<Buffer> ReadLogged(const std::string& path) {
    Buffer out;
    std::string error;
    // A missing file and a failed read both give nullopt; only the failure is logged.
    switch (ReadInto(path, Files::readCap(), out, error)) {
        case ReadOutcome::Read: return out;
        case ReadOutcome::Missing: return std::nullopt;
        case ReadOutcome::Failed: break;
    }
    Log::Error(error);
    return std::nullopt;
}

// A write may take fewer bytes than asked, so the loop moves on by what was taken until nothing is
// left. A size of 0 succeeds at once, which gives an empty file.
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
    // "a.txt" gives ".", "/a.txt" gives "/" and "save/a.txt" gives "save".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened, so a failure here does not turn the write into
    // a failed one.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool AtomicWrite(const std::string& path, const uint8_t* data, size_t size) {
    static std::atomic<unsigned> counter{0};
    size_t slash = path.find_last_of('/');
    // Without a slash, slash + 1 wraps to 0 below, so the folder prefix is empty. "save/slot"
    // becomes something like "save/.slot.tmp-42-0".
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) {
        Log::Error("Cannot write " + path + ": the path names a folder");
        return false;
    }
    // Hidden, and unique per process and call, in the target's own folder (rename stays atomic). It
    // adds at most kTemporaryNameExtra bytes: ".", ".tmp-", a pid and a counter of 10 digits each, "-".
    std::string temp = path.substr(0, slash + 1) + "." + base + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++);
    // O_EXCL refuses a name already in use, so another file is never overwritten. The failure path
    // below does not unlink, because this call created nothing.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogErrno("Cannot write", path);
        return false;
    }
    bool ok = WriteFully(fd, data, size) && ::fsync(fd) == 0;
    // The reason is kept here because close and the later calls may change errno before it is
    // logged.
    int savedErrno = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && BeforeRenameHook()) BeforeRenameHook()(temp);
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    // Whatever step failed, the target keeps its old content and the temporary file is removed.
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
    // Follows symbolic links, so a link to a regular file counts and a dangling link does not.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> Files::ReadAllText(const std::string& path) { return ReadLogged<std::string>(path); }

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
    return ReadLogged<std::vector<uint8_t>>(path);
}

Files::ReadResult Files::ReadQuietly(const std::string& path, size_t maxBytes) {
    ReadResult r;
    // A missing file gets an error text as well, so ok() is false for it and callers need not test
    // both fields.
    r.missing = ReadInto(path, maxBytes, r.bytes, r.error) == ReadOutcome::Missing;
    if (r.missing) r.error = ErrnoText(path, ENOENT);
    return r;
}

void Files::SetReadCap(size_t bytes) { ReadCap() = bytes; }
size_t Files::readCap() { return ReadCap(); }

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return AtomicWrite(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return AtomicWrite(path, bytes.data(), bytes.size());
}

bool Files::Delete(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself: a link to a folder is not taken for a folder, and unlink
    // removes the link, not what it points to.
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
