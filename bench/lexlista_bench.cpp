// The word list's work on two 16000-entry dictionaries: building the rows under the
// filters, finding the row of typed first letters, and building the detail lines of a
// headword with several entries. The row build, the start letters and the fill of the
// list's view also at 4000 to 256000 entries per language: the last two must not grow with
// the dictionary.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
#include "word_grid.h"
#include "word_list.h"

namespace {

struct ListFolder {
    lexbench::GeneratedFolder g;
    std::filesystem::path root;

    explicit ListFolder(int entries) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lexbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        root = tmpl;
        lexbench::DictionaryShape shape;
        shape.entries = entries;
        g = lexbench::WriteProgramFolder((root / "list").string(), shape);
    }
    ~ListFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

// A generated pair of entries per language, made once per size.
const lexbench::GeneratedFolder& Folder(int entries = 16000) {
    static std::map<int, std::unique_ptr<ListFolder>> folders;
    auto& f = folders[entries];
    if (!f) f = std::make_unique<ListFolder>(entries);
    return f->g;
}

// The size whose pair is loaded as generated (0: none, or changed since).
int loadedEntries = 0;

// Both dictionaries loaded for the pair English-Russian, interface language English, the
// list's filters off.
void LoadPair(int entries = 16000) {
    if (loadedEntries != entries) {
        const auto& g = Folder(entries);
        lexbench::PreparePair(g);
        lex::LoadDictionary(1);
        lex::LoadDictionary(11);
        loadedEntries = entries;
    }
    lex::ResetWordList();
    lex::ResetDetailLines();
}

// The application object the list's view needs, on the offscreen platform unless another
// is asked for. It lives until the process ends.
void NeedApplication() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "lexbench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The time of one step of a benchmark over the sizes as a multiple of the same step at
// 4000 entries in this run (the sizes run from 4000 up): the counter "x_4000". 0 when the
// 4000-entry run was left out.
double TimesAt4000(const std::string& series, int entries, double seconds) {
    static std::map<std::string, double> at4000;
    if (entries == 4000) at4000[series] = seconds;
    const auto it = at4000.find(series);
    return it != at4000.end() && it->second > 0 ? seconds / it->second : 0;
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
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

// One typed letter after another: the start box's search for each prefix of sixteen
// headwords spread over the list, at the size of state.range(0) entries per language.
void BM_FindStartRowPerLetter(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    LoadPair(entries);
    lex::BuildListRows();
    std::vector<std::string> words;
    for (size_t i = 0; i < 16; ++i)
        words.push_back(lex::ListRows[(lex::ListRows.size() - 1) * (2 * i + 1) / 32]);
    const int gridRows = static_cast<int>(lex::ListRows.size());
    size_t letters = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        for (const std::string& word : words) {
            for (size_t n = 1; n <= word.size(); ++n)
                benchmark::DoNotOptimize(lex::FindStartRow(word.substr(0, n), gridRows));
            letters += word.size();
        }
    }
    const double perLetter = Since(start) / static_cast<double>(letters);
    state.counters["rows"] = gridRows;
    state.counters["x_4000"] = TimesAt4000("letter", entries, perLetter);
    state.counters["per_letter"] = benchmark::Counter(
        static_cast<double>(letters), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The rows of the list built without filters (every entry of A read once), by size.
void BM_BuildListRowsBySize(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    LoadPair(entries);
    const auto start = Clock::now();
    for (auto _ : state) {
        lex::BuildListRows();
        benchmark::DoNotOptimize(lex::ListRows.data());
    }
    const double perBuild = Since(start) / static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(lex::ListRows.size());
    state.counters["x_4000"] = TimesAt4000("rows", entries, perBuild);
}

// The list's view filled with the rows of a build, as the main window's build does: the
// model's reset, the current row and the top row set; with state.range(1) set, also the
// visible rows painted.
void BM_ListFill(benchmark::State& state) {
    NeedApplication();
    const int entries = static_cast<int>(state.range(0));
    const bool paint = state.range(1) != 0;
    LoadPair(entries);
    lex::BuildListRows();
    lex::TWordGrid grid(nullptr, 318, 14);
    grid.resize(325, 433);
    grid.show();
    QApplication::processEvents();
    const int last = static_cast<int>(lex::ListRows.size()) - 1;
    int jump = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        grid.BeginFill();
        grid.EndFill(lex::FontCharset[1]);
        // Alternately at the top and near the end of the list.
        const int row = (jump++ % 2) ? last - 10 : 0;
        grid.setCurrentCell(row, 0);
        grid.SetTopRow(row <= 5 ? 0 : row - 5);
        if (paint) grid.viewport()->repaint();
    }
    const double perFill = Since(start) / static_cast<double>(state.iterations());
    state.counters["rows"] = grid.rowCount();
    state.counters["x_4000"] = TimesAt4000(paint ? "fill+paint" : "fill", entries, perFill);
}

// A headword with four entries (each with its translations, synonyms and antonyms looked
// up in the other dictionary or its own).
void BM_BuildWordLines(benchmark::State& state) {
    LoadPair();
    const int32_t first = lex::WordCount[1] / 2;
    lex::CurWord[1] = lex::Words[1][first];
    lex::LoadEntry(1);
    const std::string head = lex::EntryWord[1];
    loadedEntries = 0; // the entries are changed below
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
BENCHMARK(BM_FindStartRowPerLetter)
    ->ArgName("entries")
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Arg(256000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildListRowsBySize)
    ->ArgName("entries")
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Arg(256000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFill)
    ->ArgNames({"entries", "paint"})
    ->ArgsProduct({{4000, 16000, 64000, 256000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildWordLines)->Unit(benchmark::kMicrosecond);
