// The word list's work on two 16000-entry dictionaries: building the rows under the
// filters, finding the row of typed first letters, and building the detail lines of a
// headword with several entries.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core_state.h"
#include "detail_lines.h"
#include "dictionary.h"
#include "dictionary_generator.h"
#include "identity.h"
#include "key_index.h"
#include "logs.h"
#include "text.h"
#include "text_file.h"
#include "ui_texts.h"
#include "word_list.h"

namespace {

struct ListFolder {
    lexbench::GeneratedFolder g;
    std::filesystem::path root;

    ListFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lexbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        root = tmpl;
        g = lexbench::WriteProgramFolder((root / "list").string(), lexbench::DictionaryShape{});
    }
    ~ListFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

const lexbench::GeneratedFolder& Folder() {
    static ListFolder f;
    return f.g;
}

// Both dictionaries loaded for the pair English-Russian, interface language English, the
// list's filters off.
void LoadPair() {
    const auto& g = Folder();
    lexbench::PreparePair(g);
    lex::LoadDictionary(1);
    lex::LoadDictionary(11);
    lex::ResetWordList();
    lex::ResetDetailLines();
}

// The plain baseline: read every line of A's file and split it at character 17.
void ReadAndSplitA() {
    std::array<std::string, 20> parts;
    lex::TextFileReader reader(Folder().dictionaryA);
    std::string_view line;
    while (reader.ReadLine(line)) {
        lex::SplitString(line, lex::SepField, parts);
        benchmark::DoNotOptimize(parts[0].data());
    }
}

// The list rebuilt under each kind of filter, reported also as a multiple of a read and
// split of A's file ("x_read_split").
void BM_BuildListRows(benchmark::State& state) {
    LoadPair();
    const int kind = static_cast<int>(state.range(0));
    lex::TypeFilter = kind == 1 ? 1 : 0;
    lex::CatFilter = kind == 2 ? 1 : 0;
    lex::CatFilterText = kind == 2 ? lex::CatName[1][1] : std::string();
    lex::SearchText = kind == 3 ? "*A*E*" : std::string();
    using Clock = std::chrono::steady_clock;
    double work = 0, base = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ReadAndSplitA();
        const auto t1 = Clock::now();
        lex::BuildListRows();
        const auto t2 = Clock::now();
        base += std::chrono::duration<double>(t1 - t0).count();
        work += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["rows"] = static_cast<double>(lex::ListRows.size());
    state.counters["x_read_split"] = work / base;
}

// One typed letter after another: the start box's scan for each prefix of a headword
// from the far end of the list.
void BM_FindStartRowPerLetter(benchmark::State& state) {
    LoadPair();
    lex::BuildListRows();
    const std::string word = lex::ListRows[lex::ListRows.size() * 9 / 10];
    const int gridRows = static_cast<int>(lex::ListRows.size());
    size_t letters = 0;
    for (auto _ : state) {
        for (size_t n = 1; n <= word.size(); ++n)
            benchmark::DoNotOptimize(lex::FindStartRow(word.substr(0, n), gridRows));
        letters += word.size();
    }
    state.counters["per_letter"] = benchmark::Counter(
        static_cast<double>(letters), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A headword with four entries (each with its translations, synonyms and antonyms looked
// up in the other dictionary or its own).
void BM_BuildWordLines(benchmark::State& state) {
    LoadPair();
    const int32_t first = lex::WordCount[1] / 2;
    lex::CurWord[1] = lex::Words[1][first];
    lex::LoadEntry(1);
    const std::string head = lex::EntryWord[1];
    for (int32_t k = first + 1; k < first + 4; ++k) {
        std::string& line = lex::Words[1][k];
        line = head + line.substr(line.find(lex::SepField));
    }
    // The table changed after its load: the index is built again (the load's keys no longer
    // describe it).
    lex::BuildIndex(1);
    for (auto _ : state) {
        lex::ClearDetailLines();
        lex::BuildWordLines(first);
        benchmark::DoNotOptimize(lex::LineCount);
    }
    state.counters["lines"] = lex::LineCount;
}

} // namespace

BENCHMARK(BM_BuildListRows)
    ->ArgName("filter") // 0 none, 1 word type, 2 category, 3 search pattern
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_FindStartRowPerLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildWordLines)->Unit(benchmark::kMicrosecond);
