// The single-instance block of one executable path: an exclusive lock on a file in the
// user's runtime folder, named from the path, and a local socket under the same name
// through which a later start asks the registered instance to come to the front. The
// kernel drops the lock when a process ends in any way, so a crash never blocks a start.
#pragma once

#include <QObject>
#include <string>
#include <vector>

class QLocalServer;

namespace lex {

class InstanceBlock : public QObject {
    Q_OBJECT
  public:
    enum class Outcome {
        Registered, // this instance holds a slot and listens for requests
        Yielded,    // every slot is held; the registered instance was asked forward
        Failed,     // the lock file could be neither created nor opened
    };

    explicit InstanceBlock(QObject* parent = nullptr);
    ~InstanceBlock() override;

    // Takes one of `maximum` slots (at least one) of the block of exePath. Needs the
    // application object (the socket is served by its event loop).
    Outcome Open(const std::string& exePath, int maximum);
    // Stops listening and gives the slot back; nothing when not registered.
    void Close();
    bool Registered() const { return lockFd_ >= 0; }

    // The folder of the block's files: $XDG_RUNTIME_DIR when it is a folder of this user's
    // that only the user can enter, else /tmp/lexmoria-<uid> (made so); "" when neither is.
    static std::string RuntimeFolder();
    // "lexmoria-" and a hash of the path's bytes: different paths (other case of letters,
    // a link, a copy) give different blocks.
    static std::string BlockName(const std::string& exePath);
    // Full paths of a slot's lock file and socket (slots count from 1).
    static std::string LockPath(const std::string& exePath, int slot);
    static std::string SocketPath(const std::string& exePath, int slot);

  signals:
    // A later start of the same executable asked this instance to come to the front.
    void activationRequested();

  private:
    void Listen(const std::string& socketPath);
    void OnNewConnection();

    int lockFd_ = -1;
    QLocalServer* server_ = nullptr;
};

} // namespace lex
