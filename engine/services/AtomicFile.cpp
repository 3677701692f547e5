#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         const BeforeReplace& beforeReplace) {
    // The target is a regular file or absent; a link or a folder in its place is not replaced.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            error = path + " is a symbolic link";
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            error = path + " is not a regular file";
            return false;
        }
    } else if (errno != ENOENT) {
        error = "cannot look at " + path + ": " + ErrnoText(errno);
        return false;
    }
    // A fresh temporary file: one left by a crash goes first (unlink removes a link, not its target),
    // and O_EXCL with O_NOFOLLOW makes sure the file opened is the one just created.
    const std::string temp = path + ".tmp";
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        error = "cannot create " + temp + ": " + ErrnoText(errno);
        return false;
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot create " + temp + ": " + ErrnoText(errno);
        return false;
    }
    // Write and sync; the mode is set again in case the umask widened or narrowed it.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        error = "cannot write " + temp + ": " + ErrnoText(writeError);
        ::unlink(temp.c_str());
        return false;
    }
    if (beforeReplace && !beforeReplace(temp)) {
        error = "the write of " + path + " was stopped before the file was replaced";
        ::unlink(temp.c_str());
        return false;
    }
    // Rename over the target, then sync the folder so that the rename reaches the disc.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + ErrnoText(errno);
        ::unlink(temp.c_str());
        return false;
    }
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
