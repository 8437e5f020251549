#include <QProcess>
#include <QtTest>
#include <csignal>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

#include "instance_block.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// One process of the probe program, started under a given path.
class Probe {
  public:
    Probe(const std::string& path, const QProcessEnvironment& env) {
        process_.setProcessEnvironment(env);
        process_.setProgram(QString::fromStdString(path));
        process_.start();
    }
    ~Probe() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Waits until the probe has said line (or has ended without saying it).
    bool Says(const QString& line) {
        for (int i = 0; i < 600 && !Lines().contains(line); ++i) {
            if (process_.state() == QProcess::NotRunning) break;
            process_.waitForReadyRead(100);
        }
        return Lines().contains(line);
    }
    // Waits for the end; the exit code, or -1 for a crash or when it does not end.
    int ExitCode() {
        if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(60000)) return -1;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    QStringList Lines() {
        output_ += QString::fromUtf8(process_.readAllStandardOutput());
        return output_.split('\n', Qt::SkipEmptyParts);
    }
    void Tell(const char* line) {
        process_.write(line);
        process_.waitForBytesWritten();
    }
    void KillHard() {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished();
    }

  private:
    QProcess process_;
    QString output_;
};

} // namespace

// Real processes of one program: the guard lets one instance run per executable path.
class PrevInstTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void secondStartBringsTheFirstForwardAndEnds();
    void anotherPathRunsBeside();
    void aKilledInstanceDoesNotBlockTheNextStart();
    void anEndedInstanceLetsTheNextStartRun();
    void aLockFileThatCannotBeOpenedEndsTheStart();
    void runtimeFolderMustBePrivate();

  private:
    std::unique_ptr<lextest::TempDir> runtime_, programs_;
    std::string runtimeFolder_, program_, link_;
    QProcessEnvironment env_;
};

void PrevInstTest::init() {
    runtime_ = std::make_unique<lextest::TempDir>(); // made 0700, as a runtime folder is
    programs_ = std::make_unique<lextest::TempDir>();
    program_ = programs_->File("Lexlistaennl");
    link_ = programs_->File("Lexlistafrde");
    fs::copy_file(LEX_PREV_INST_PROBE, program_);
    fs::create_symlink(program_, link_);
    const std::string folder = runtime_->File("");
    runtimeFolder_ = folder.substr(0, folder.size() - 1);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeFolder_));
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtimeFolder_));
    env_.insert("QT_QPA_PLATFORM", "offscreen");
}

void PrevInstTest::cleanup() {
    programs_.reset();
    runtime_.reset();
}

void PrevInstTest::secondStartBringsTheFirstForwardAndEnds() {
    Probe first(program_, env_);
    QVERIFY(first.Says("registered"));

    Probe second(program_, env_);
    QCOMPARE(second.ExitCode(), 0);
    QCOMPARE(second.Lines(), QStringList({"ended"}));
    QVERIFY(first.Says("activated"));

    // The first instance still counts alone: a third start yields as well.
    first.Tell("minimise\n");
    QVERIFY(first.Says("minimised"));
    Probe third(program_, env_);
    QCOMPARE(third.ExitCode(), 0);
    QCOMPARE(third.Lines(), QStringList({"ended"}));
    QTRY_COMPARE(first.Lines().count("activated"), 2);
}

void PrevInstTest::anotherPathRunsBeside() {
    Probe first(program_, env_);
    QVERIFY(first.Says("registered"));
    Probe throughLink(link_, env_);
    QVERIFY(throughLink.Says("registered"));
    // Each path's second start finds its own instance.
    Probe again(link_, env_);
    QCOMPARE(again.ExitCode(), 0);
    QVERIFY(throughLink.Says("activated"));
    QVERIFY(!first.Lines().contains("activated"));
}

void PrevInstTest::aKilledInstanceDoesNotBlockTheNextStart() {
    {
        Probe first(program_, env_);
        QVERIFY(first.Says("registered"));
        first.KillHard();
    }
    // Its socket file is left behind; the next instance takes over the name anyway.
    QVERIFY(fs::exists(lex::InstanceBlock::SocketPath(program_, 1)));
    Probe next(program_, env_);
    QVERIFY(next.Says("registered"));
    Probe later(program_, env_);
    QCOMPARE(later.ExitCode(), 0);
    QVERIFY(next.Says("activated"));
}

void PrevInstTest::anEndedInstanceLetsTheNextStartRun() {
    {
        Probe first(program_, env_);
        QVERIFY(first.Says("registered"));
        first.Tell("quit\n");
        QCOMPARE(first.ExitCode(), 0);
    }
    QVERIFY(!fs::exists(lex::InstanceBlock::SocketPath(program_, 1)));
    Probe next(program_, env_);
    QVERIFY(next.Says("registered"));
}

void PrevInstTest::aLockFileThatCannotBeOpenedEndsTheStart() {
    // A link in the lock file's place is never followed, and the start ends silently.
    const std::string lock = lex::InstanceBlock::LockPath(program_, 1);
    const std::string elsewhere = programs_->File("victim");
    fs::create_symlink(elsewhere, lock);
    Probe probe(program_, env_);
    QCOMPARE(probe.ExitCode(), 0);
    QCOMPARE(probe.Lines(), QStringList({"ended"}));
    QVERIFY(!fs::exists(elsewhere));

    // So does a folder in its place.
    fs::remove(lock);
    fs::create_directory(lock);
    Probe again(program_, env_);
    QCOMPARE(again.ExitCode(), 0);
    QCOMPARE(again.Lines(), QStringList({"ended"}));
}

void PrevInstTest::runtimeFolderMustBePrivate() {
    QCOMPARE(lex::InstanceBlock::RuntimeFolder(), runtimeFolder_);
    // A runtime folder others can enter is not used; the private folder under /tmp is.
    ::chmod(runtimeFolder_.c_str(), 0755);
    const std::string fallback = lex::InstanceBlock::RuntimeFolder();
    QCOMPARE(fallback, "/tmp/lexmoria-" + std::to_string(::geteuid()));
    struct stat st {};
    QCOMPARE(::lstat(fallback.c_str(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0700u);
}

QTEST_GUILESS_MAIN(PrevInstTest)
#include "prev_inst_test.moc"
