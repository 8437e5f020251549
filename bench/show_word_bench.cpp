// Showing a word (the detail lines of a headword with the lookups of its translations,
// synonyms and antonyms) on generated pairs of 4000 to 256000 entries per language: the
// cost should not grow with the dictionary.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "detail_lines.h"
#include "dictionary.h"
#include "dictionary_generator.h"
#include "key_index.h"

namespace {

// One generated folder per size, made when first needed and removed at exit.
class SizedFolders {
  public:
    SizedFolders() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lexbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        root_ = tmpl;
    }
    ~SizedFolders() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const lexbench::GeneratedFolder& Of(int entries) {
        auto& g = made_[entries];
        if (!g) {
            lexbench::DictionaryShape shape;
            shape.entries = entries;
            g = std::make_unique<lexbench::GeneratedFolder>(lexbench::WriteProgramFolder(
                (root_ / ("pair" + std::to_string(entries))).string(), shape));
        }
        return *g;
    }

  private:
    std::filesystem::path root_;
    std::map<int, std::unique_ptr<lexbench::GeneratedFolder>> made_;
};

SizedFolders& Folders() {
    static SizedFolders f;
    return f;
}

// Both dictionaries of a generated pair loaded, English-Russian, interface language English.
void LoadPairOf(int entries) {
    const auto& g = Folders().Of(entries);
    lexbench::PreparePair(g);
    lex::LoadDictionary(1);
    lex::LoadDictionary(11);
    lex::ResetDetailLines();
}

// The detail lines of random headwords of A, as the word list shows them when a row is
// chosen. With "index_only" the lookups go by the sampled index alone, as without kept keys.
void BM_ShowWord(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    LoadPairOf(entries);
    if (state.range(1) != 0) {
        lex::DropEntryKeys(1);
        lex::DropEntryKeys(11);
    }
    std::mt19937 rng(7);
    std::vector<int32_t> rows(512);
    for (auto& r : rows)
        r = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(lex::WordCount[1]));
    size_t next = 0;
    int64_t lines = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        lex::ClearDetailLines();
        lex::BuildWordLines(rows[next++ % rows.size()]);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - t0;
        slowest = std::max(slowest, took.count());
        lines += lex::LineCount;
    }
    state.counters["entries"] = lex::WordCount[1];
    state.counters["slowest_us"] = slowest;
    state.counters["lines_per_word"] =
        static_cast<double>(lines) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_ShowWord)
    ->ArgNames({"entries", "index_only"})
    ->ArgsProduct({{4000, 16000, 64000, 256000}, {0}})
    ->Args({256000, 1})
    ->Unit(benchmark::kMicrosecond);
