#include "replace_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors.h"

namespace lex {

namespace {

constexpr size_t kRandomDigits = 8;
constexpr std::string_view kTempEnd = ".tmp";
constexpr std::string_view kHexDigits = "0123456789abcdef";

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    throw InOutError("Cannot write file \"" + path + "\": " + reason);
}

[[noreturn]] void Fail(const std::string& path, int err) {
    Refuse(path, std::strerror(err));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path with every link and every "." and ".." resolved; empty when it cannot be.
std::string RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool IsInside(const std::string& path, const std::string& folder) {
    const std::string prefix = folder == "/" ? folder : folder + "/";
    return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0;
}

// A file descriptor that closes itself.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now; false when the close reports an error.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

// The file a write of a path replaces: its real folder and name, and what it is now.
struct Target {
    std::string folder;
    std::string name;
    bool exists = false;
    struct stat st {};
};

Target Resolve(const std::string& path) {
    Target t{FolderOf(path), NameOf(path), false, {}};
    if (::lstat(path.c_str(), &t.st) != 0) {
        if (errno == ENOENT) return t;
        Fail(path, errno);
    }
    t.exists = true;
    if (S_ISLNK(t.st.st_mode)) {
        // Written through only to a regular file inside the folder that holds the link, so
        // that a link placed there cannot make the program rewrite any file elsewhere.
        const std::string real = RealPath(path);
        const std::string folder = RealPath(t.folder);
        if (real.empty() || folder.empty() || !IsInside(real, folder) ||
            ::stat(real.c_str(), &t.st) != 0 || !S_ISREG(t.st.st_mode))
            Refuse(path, "a link may only lead to a file inside the program folder");
        t.folder = FolderOf(real);
        t.name = NameOf(real);
    }
    if (!S_ISREG(t.st.st_mode)) Refuse(path, "it is not a regular file");
    // A file marked read-only is meant not to change, also for a user (root) whom the
    // system would let write it anyway.
    if ((t.st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Refuse(path, "the file is read-only");
    const std::string real = t.folder + "/" + t.name;
    if (::faccessat(AT_FDCWD, real.c_str(), W_OK, AT_EACCESS) != 0) Fail(path, errno);
    return t;
}

std::string RandomDigits() {
    std::random_device rd;
    std::string digits;
    unsigned bits = 0;
    for (size_t i = 0; i < kRandomDigits; ++i) {
        if (i % 8 == 0) bits = rd();
        digits += kHexDigits[bits & 15u];
        bits >>= 4;
    }
    return digits;
}

// Opens an existing leftover without blocking on it and without write permission where
// possible; -1 when it cannot be opened at all.
int OpenLeftover(int dir, const char* entry) {
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::openat(dir, entry, O_RDONLY | flags);
    return fd >= 0 || errno != EACCES ? fd : ::openat(dir, entry, O_WRONLY | flags);
}

// Removes the temporary files of earlier writes of name that no running write holds: a
// write keeps its temporary file locked until it is renamed, and the system drops the lock
// when the writing process dies, so only the leftovers of killed writes can be locked here.
void RemoveLeftovers(int dir, const std::string& name) {
    const int copy = ::fcntl(dir, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return;
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
        ::close(copy);
        return;
    }
    while (const dirent* e = ::readdir(listing)) {
        if (!IsTemporaryNameOf(e->d_name, name)) continue;
        Fd leftover(OpenLeftover(dir, e->d_name));
        struct stat st {};
        if (leftover.get() < 0 || ::fstat(leftover.get(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::flock(leftover.get(), LOCK_EX | LOCK_NB) == 0) ::unlinkat(dir, e->d_name, 0);
    }
    ::closedir(listing);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Creates and locks a fresh temporary file for name in dir; its mode is owner-only while
// it is written. newMode receives the permissions a new file gets in this folder.
int CreateTemporary(int dir, const std::string& name, const std::string& path, std::string& tmp,
                    mode_t& newMode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = "." + name + "." + RandomDigits() + std::string(kTempEnd);
        const int fd =
            ::openat(dir, tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            Fail(path, errno);
        }
        struct stat mine {
        }, named{};
        bool ok = ::fstat(fd, &mine) == 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
                  ::flock(fd, LOCK_EX) == 0;
        const int err = errno;
        if (!ok) {
            ::unlinkat(dir, tmp.c_str(), 0);
            ::close(fd);
            Fail(path, err);
        }
        // Another write of the same file may have taken the fresh file for a leftover and
        // removed it before it was locked: then start again under a new name.
        if (::fstatat(dir, tmp.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFile(mine, named)) {
            ::close(fd);
            continue;
        }
        newMode = mine.st_mode & 0777;
        return fd;
    }
    Fail(path, EEXIST);
}

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool IsTemporaryNameOf(std::string_view entry, std::string_view fileName) {
    if (fileName.empty() || entry.size() != fileName.size() + 2 + kRandomDigits + kTempEnd.size())
        return false;
    if (entry[0] != '.' || entry.substr(1, fileName.size()) != fileName ||
        entry[fileName.size() + 1] != '.' || !entry.ends_with(kTempEnd))
        return false;
    const std::string_view digits = entry.substr(fileName.size() + 2, kRandomDigits);
    return digits.find_first_not_of(kHexDigits) == std::string_view::npos;
}

void CheckReplaceable(const std::string& path) {
    Resolve(path);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    const Target t = Resolve(path);
    Fd dir(::open(t.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) Fail(path, errno);
    RemoveLeftovers(dir.get(), t.name);

    std::string tmp;
    mode_t mode = 0;
    Fd file(CreateTemporary(dir.get(), t.name, path, tmp, mode));
    bool ok = WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    if (ok && t.exists) {
        // The new file keeps the old one's owner and group where the system allows it (it
        // does for root, and for a group of the user's own); it keeps its permission bits
        // in any case. Set-user and set-group bits are not carried over.
        struct stat mine {};
        if (::fstat(file.get(), &mine) == 0 &&
            (mine.st_uid != t.st.st_uid || mine.st_gid != t.st.st_gid))
            (void)!::fchown(file.get(), t.st.st_uid, t.st.st_gid);
        mode = t.st.st_mode & 0777;
    }
    // Renamed while still locked, so that no other write takes it for a leftover.
    ok = ok && ::fchmod(file.get(), mode) == 0 &&
         ::renameat(dir.get(), tmp.c_str(), dir.get(), t.name.c_str()) == 0;
    if (!ok) {
        const int err = errno;
        ::unlinkat(dir.get(), tmp.c_str(), 0);
        Fail(path, err);
    }
    file.Close();
    // Makes the rename itself durable.
    ::fsync(dir.get());
}

} // namespace lex
