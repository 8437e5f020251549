#include "instance_block.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lex {

namespace {

constexpr char kRequest[] = "raise\n";

// A folder (not a link) of this user that nobody else can enter.
bool PrivateFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// Opens (creating it when missing) the lock file without following a link; -1 when it
// cannot be opened or is not a regular file.
int OpenLockFile(const std::string& path) {
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Asks the instance behind the socket to come forward; false when nobody answered.
bool SendRequest(const std::string& socketPath) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(socketPath));
    if (!socket.waitForConnected(1000)) return false;
    socket.write(kRequest);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}

} // namespace

InstanceBlock::InstanceBlock(QObject* parent) : QObject(parent) {}

InstanceBlock::~InstanceBlock() {
    Close();
}

std::string InstanceBlock::RuntimeFolder() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR");
        xdg && xdg[0] == '/' && PrivateFolder(xdg))
        return xdg;
    const std::string folder = "/tmp/lexmoria-" + std::to_string(::geteuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "";
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return "";
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return "";
    return folder;
}

std::string InstanceBlock::BlockName(const std::string& exePath) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray(exePath.data(), static_cast<qsizetype>(exePath.size())),
                                 QCryptographicHash::Sha256);
    return "lexmoria-" + hash.toHex().left(32).toStdString();
}

std::string InstanceBlock::LockPath(const std::string& exePath, int slot) {
    return RuntimeFolder() + "/" + BlockName(exePath) + "-" + std::to_string(slot) + ".lock";
}

std::string InstanceBlock::SocketPath(const std::string& exePath, int slot) {
    return RuntimeFolder() + "/" + BlockName(exePath) + "-" + std::to_string(slot) + ".sock";
}

InstanceBlock::Outcome InstanceBlock::Open(const std::string& exePath, int maximum) {
    Close();
    if (RuntimeFolder().empty()) return Outcome::Failed;
    if (maximum < 1) maximum = 1;
    for (int slot = 1; slot <= maximum; ++slot) {
        const int fd = OpenLockFile(LockPath(exePath, slot));
        if (fd < 0) return Outcome::Failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lockFd_ = fd;
            Listen(SocketPath(exePath, slot));
            return Outcome::Registered;
        }
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK) return Outcome::Failed;
    }
    // Every slot is held. The instance that took its slot last is most likely the one in
    // the highest slot; one that holds its lock but does not listen yet gets a moment.
    for (int round = 0; round < 20; ++round) {
        for (int slot = maximum; slot >= 1; --slot)
            if (SendRequest(SocketPath(exePath, slot))) return Outcome::Yielded;
        QThread::msleep(25);
    }
    return Outcome::Yielded;
}

void InstanceBlock::Listen(const std::string& socketPath) {
    const QString path = QString::fromStdString(socketPath);
    // A socket left behind by an instance that crashed: this slot's lock is ours, so
    // nobody else listens there.
    QLocalServer::removeServer(path);
    server_ = new QLocalServer(this);
    connect(server_, &QLocalServer::newConnection, this, &InstanceBlock::OnNewConnection);
    if (!server_->listen(path)) {
        // Without the socket this instance still runs; it just cannot be asked forward.
        delete server_;
        server_ = nullptr;
    }
}

void InstanceBlock::OnNewConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto check = [this, socket] {
            if (socket->canReadLine()) {
                if (socket->readLine(64) == kRequest) emit activationRequested();
                socket->disconnectFromServer();
            } else if (socket->bytesAvailable() > 64) {
                socket->abort();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, check);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        check();
    }
}

void InstanceBlock::Close() {
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

} // namespace lex
