/*
 * Replaces a file in one step by writing a neighbour and renaming it over the target. Once the
 * temporary file exists, the first failure sets `ok` to false, which skips the steps after it but
 * not closing the descriptor and removing that file.
 */
#include "artwork/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace artwork {
namespace {

std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of nothing sets no errno, so one is given here for the caller's message.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                         std::string& error) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Errno("cannot create a file");
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Errno("cannot write");
    // mkostemp creates the file as 0600, which would shut out readers other than the owner.
    if (ok && ::fchmod(fd, 0644) != 0) ok = false, error = Errno("cannot set permissions");
    // The data must be on disk before the rename, or a power cut could leave the target's name on
    // an incomplete file.
    if (ok && ::fsync(fd) != 0) ok = false, error = Errno("cannot sync");
    if (::close(fd) != 0 && ok) ok = false, error = Errno("cannot close");
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0)
        ok = false, error = Errno("cannot rename");
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);  // the rename itself survives a power cut
        ::close(dir);
    }
    return true;
}

}  // namespace artwork
