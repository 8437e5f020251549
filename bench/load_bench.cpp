// Loading two 16000-entry dictionaries (in order and shuffled) against a plain read of the
// same files split at the field separator; building the key index; looking words up.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core_state.h"
#include "dictionary.h"
#include "dictionary_generator.h"
#include "entry.h"
#include "identity.h"
#include "key_index.h"
#include "logs.h"
#include "sort_key.h"
#include "text.h"
#include "text_file.h"
#include "ui_texts.h"

namespace {

// One generated folder per order, made once and removed at exit.
struct Folders {
    lexbench::GeneratedFolder inOrder, shuffled;
    std::filesystem::path root;

    Folders() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lexbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        root = tmpl;
        lexbench::DictionaryShape shape;
        inOrder = lexbench::WriteProgramFolder((root / "ordered").string(), shape);
        shape.shuffled = true;
        shuffled = lexbench::WriteProgramFolder((root / "shuffled").string(), shape);
    }
    ~Folders() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

Folders& TheFolders() {
    static Folders f;
    return f;
}

void LoadPair() {
    lex::LoadDictionary(1);
    lex::LoadDictionary(11);
}

// The plain baseline: read every line of both files and split it at character 17.
void ReadAndSplit(const lexbench::GeneratedFolder& g) {
    std::array<std::string, 20> parts;
    for (const std::string* path : {&g.dictionaryA, &g.dictionaryB}) {
        lex::TextFileReader reader(*path);
        std::string_view line;
        while (reader.ReadLine(line)) {
            lex::SplitString(line, lex::SepField, parts);
            benchmark::DoNotOptimize(parts[0].data());
        }
    }
}

// Runs work once per iteration and reports its time, and as "x_read_split" its time as a
// multiple of a read-and-split of the same folder run right before it in every iteration,
// so that a machine that is busier at one moment than at another skews both alike.
template <class Work>
void AgainstReadAndSplit(benchmark::State& state, const lexbench::GeneratedFolder& g, Work work) {
    using Clock = std::chrono::steady_clock;
    double workSeconds = 0, baseSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ReadAndSplit(g);
        const auto t1 = Clock::now();
        work();
        const auto t2 = Clock::now();
        const std::chrono::duration<double> base = t1 - t0, took = t2 - t1;
        baseSeconds += base.count();
        workSeconds += took.count();
        state.SetIterationTime(took.count());
    }
    state.counters["x_read_split"] = workSeconds / baseSeconds;
}

// The work every entry line needs whatever the load does around it: one parse, one entry
// key and one sort key, on the lines of both files read as the baseline reads them.
void ParseAndKey(const lexbench::GeneratedFolder& g) {
    for (const auto& [path, L] : {std::pair{&g.dictionaryA, 1}, std::pair{&g.dictionaryB, 11}}) {
        lex::TextFileReader reader(*path);
        std::string_view line;
        while (reader.ReadLine(line)) {
            lex::CurWord[L].assign(line);
            lex::LoadEntry(L);
            benchmark::DoNotOptimize(lex::EntryKey(L, line));
            benchmark::DoNotOptimize(lex::SortKey(L, lex::EntryWord[L]));
        }
    }
}

void BM_ParseAndKey(benchmark::State& state) {
    const auto& g = TheFolders().shuffled;
    lexbench::PreparePair(g);
    AgainstReadAndSplit(state, g, [&g] { ParseAndKey(g); });
}

void BM_ReadAndSplit(benchmark::State& state, bool shuffled) {
    const auto& g = shuffled ? TheFolders().shuffled : TheFolders().inOrder;
    for (auto _ : state)
        ReadAndSplit(g);
}

// Whether the tables of both languages hold the entry lines of their files in file order:
// for a file in order, that there was nothing to sort.
bool LoadedInFileOrder(const lexbench::GeneratedFolder& g) {
    for (const auto& [path, L] : {std::pair{&g.dictionaryA, 1}, std::pair{&g.dictionaryB, 11}}) {
        lex::TextFileReader reader(*path);
        std::string_view line;
        int32_t i = 0;
        while (reader.ReadLine(line)) {
            if (line.starts_with("#R")) continue;
            if (++i > lex::WordCount[L] || lex::Words[L][i] != line) return false;
        }
        if (i != lex::WordCount[L]) return false;
    }
    return true;
}

void BM_LoadPair(benchmark::State& state, bool shuffled) {
    const auto& g = shuffled ? TheFolders().shuffled : TheFolders().inOrder;
    lexbench::PreparePair(g);
    if (!shuffled) {
        LoadPair();
        if (!LoadedInFileOrder(g)) {
            state.SkipWithError("a file written in order was sorted by the load");
            return;
        }
    }
    AgainstReadAndSplit(state, g, LoadPair);
    state.counters["entries"] = lex::WordCount[1] + lex::WordCount[11];
}

void BM_BuildIndex(benchmark::State& state) {
    lexbench::PreparePair(TheFolders().inOrder);
    LoadPair();
    for (auto _ : state)
        lex::BuildIndex(1);
}

// Random headwords of A, each looked up with its entry's word type and categories, as the
// detail view and the tests look words up.
void BM_FindWord(benchmark::State& state) {
    lexbench::PreparePair(TheFolders().inOrder);
    LoadPair();
    std::mt19937 rng(5);
    std::vector<lex::BriefEntry> wanted(4096);
    for (auto& w : wanted)
        lex::ParseEntryBrief(lex::Words[1][1 + rng() % lex::WordCount[1]], w);
    size_t next = 0;
    int64_t found = 0;
    for (auto _ : state) {
        const lex::BriefEntry& w = wanted[next++ % wanted.size()];
        int index = 0;
        lex::FindWord(w.word, w.type, 0, 1, index, w.codes[1], w.codes[2], w.codes[3], w.codes[4],
                      w.codes[5]);
        found += index > 0;
        benchmark::DoNotOptimize(index);
    }
    state.counters["found_share"] =
        static_cast<double>(found) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK_CAPTURE(BM_ReadAndSplit, in_order, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPair, in_order, false)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_ReadAndSplit, shuffled, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPair, shuffled, true)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ParseAndKey)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindWord)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
