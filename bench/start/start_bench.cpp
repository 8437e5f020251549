// Start to the first idle moment: the word-list program on a generated pair of two
// 16000-entry dictionaries against a trivial Qt window of the same size, each started as a
// fresh process in the same way, alternately, reported as "x_trivial_window".
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictionary_generator.h"

extern char** environ;

namespace {

struct StartFolder {
    lexbench::GeneratedFolder g;
    std::filesystem::path root;
    std::string program; // the link that names the pair

    StartFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lexbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        root = tmpl;
        g = lexbench::WriteProgramFolder((root / "start").string(), lexbench::DictionaryShape{});
        // The program loads the interface texts of every language and checks their fonts.
        for (int L = 2; L <= 10; ++L) {
            std::ofstream out(g.folder + "Lexmoria.C" + (L < 10 ? "0" : "") + std::to_string(L),
                              std::ios::binary);
            for (const std::string& line : lexbench::InterfaceTextLines(L))
                out << line << "\r\n";
        }
        program = g.folder + "Lexlistaenru";
        std::filesystem::create_symlink(LEXBENCH_LIST_START, program);
    }
    ~StartFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

const StartFolder& Folder() {
    static StartFolder f;
    return f;
}

// Starts the program and gives the seconds until it reports its first idle moment, or a
// negative number when it does not within ten seconds (it is then ended).
double SecondsToIdle(const std::string& program, const char* window) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back("LEXBENCH_IDLE_FD=" + std::to_string(pipeFds[1]));
    env.push_back(std::string("LEXBENCH_IDLE_WINDOW=") + window);
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data());
    ::close(pipeFds[1]);
    double seconds = -1;
    if (spawned == 0) {
        pollfd p{pipeFds[0], POLLIN, 0};
        char done = 0;
        if (::poll(&p, 1, 10000) == 1 && ::read(pipeFds[0], &done, 1) == 1)
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        else
            ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    ::close(pipeFds[0]);
    return seconds;
}

void BM_StartToIdle(benchmark::State& state) {
    const StartFolder& f = Folder();
    double list = 0, trivial = 0;
    for (auto _ : state) {
        const double t = SecondsToIdle(LEXBENCH_TRIVIAL_WINDOW, "frmTrivial");
        const double l = SecondsToIdle(f.program, "frmListMenu");
        if (t < 0 || l < 0) {
            state.SkipWithError("a program did not come to its first idle moment");
            return;
        }
        trivial += t;
        list += l;
        state.SetIterationTime(l);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["list_ms"] = list / n * 1000;
    state.counters["trivial_ms"] = trivial / n * 1000;
    state.counters["x_trivial_window"] = list / trivial;
}

} // namespace

BENCHMARK(BM_StartToIdle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
