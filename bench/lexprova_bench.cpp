// The test program's question draws and checks on two 16000-entry dictionaries: the draw of
// a word, synonym, antonym and sentence question, and the check of an answer that is not
// the expected one (the word test then looks the choice up in the answer language).
// Argument "alike" 0: the generated pair whose word types and categories are drawn for each
// entry on its own, so that about one entry in a hundred and fifty can be asked and a draw
// looks up that many translations; 1: the pair whose translations, synonyms and antonyms
// are entries of the same type and categories, as in a dictionary made for the tests.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "dictionary.h"
#include "dictionary_generator.h"
#include "random_below.h"
#include "sentence_test.h"
#include "sentences.h"
#include "syn_ant_test.h"
#include "test_state.h"
#include "word_test.h"

namespace {

struct TestFolders {
    lexbench::GeneratedFolder independent, alike;
    std::filesystem::path root;

    TestFolders() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lexbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        root = tmpl;
        lexbench::DictionaryShape shape;
        independent = lexbench::WriteProgramFolder((root / "independent").string(), shape);
        shape.linkedAlike = true;
        alike = lexbench::WriteProgramFolder((root / "alike").string(), shape);
    }
    ~TestFolders() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

const lexbench::GeneratedFolder& Folder(bool alike) {
    static TestFolders f;
    return alike ? f.alike : f.independent;
}

// 500 sentences of English with one to three gaps, levels 1 to 11, a category and a type
// for most of them.
void SetSentences() {
    std::mt19937 rng(20240611);
    lex::Sentences[1].assign(1, std::string());
    for (int n = 1; n <= lex::MaxSentences; ++n) {
        std::string text = "Part one of sentence " + std::to_string(n);
        const int gaps = 1 + static_cast<int>(rng() % 3);
        for (int g = 1; g <= gaps; ++g) {
            text += lex::SepItem;
            for (int k = 1; k <= 5; ++k) {
                if (k > 1) text += lex::SepAlt;
                text += "option" + std::to_string(k);
            }
            text += lex::SepItem;
            text += " and then part " + std::to_string(g + 1);
        }
        const auto field = [&](int n) { return n ? std::to_string(n) : std::string(); };
        lex::Sentences[1].push_back(std::to_string(1 + rng() % 11) + lex::SepField + text +
                                    lex::SepField + field(rng() % 4 ? 1 + rng() % 120 : 0) +
                                    lex::SepField + lex::SepField +
                                    field(rng() % 4 ? 1 + rng() % 25 : 0));
    }
    lex::SentCount[1] = lex::MaxSentences;
    lex::UsedSent[1].assign(lex::MaxSentences + 1, false);
}

// Both dictionaries loaded for the pair English-Russian, interface language English; the
// word test asks English, the others ask English too.
void LoadPair(bool alike) {
    lexbench::PreparePair(Folder(alike));
    lex::LoadDictionary(1);
    lex::LoadDictionary(11);
    SetSentences();
    lex::SrcLang = 1;
    lex::TgtLang = 11;
}

// The marks are cleared before each draw so that every draw sees the whole dictionary.
void ClearMarks() {
    lex::UsedWord[1].assign(lex::UsedWord[1].size(), false);
    lex::UsedSyn[1].assign(lex::UsedSyn[1].size(), false);
    lex::UsedAnt[1].assign(lex::UsedAnt[1].size(), false);
    lex::UsedSent[1].assign(lex::UsedSent[1].size(), false);
}

// A RandomBelow that counts its calls: one per attempt or candidate drawn.
struct CountingRandom {
    std::mt19937 g{20240611};
    long calls = 0;
    lex::RandomBelow Function() {
        return [this](int n) {
            ++calls;
            return lex::RandomNumberBelow(g, n);
        };
    }
};

void BM_WordGenRec(benchmark::State& state) {
    LoadPair(state.range(0) != 0);
    CountingRandom random;
    const auto below = random.Function();
    long asked = 0;
    for (auto _ : state) {
        ClearMarks();
        const lex::WordQuestion q = lex::DrawWordQuestion({}, below);
        asked += q.asked;
        benchmark::DoNotOptimize(q.items.data());
    }
    state.counters["asked"] =
        benchmark::Counter(static_cast<double>(asked), benchmark::Counter::kAvgIterations);
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(random.calls), benchmark::Counter::kAvgIterations);
}

void BM_SynAntGenRec(benchmark::State& state) {
    LoadPair(state.range(0) != 0);
    const lex::SynAntKind& kind = state.range(1) == 0 ? lex::SynonymTest : lex::AntonymTest;
    CountingRandom random;
    const auto below = random.Function();
    long asked = 0;
    for (auto _ : state) {
        ClearMarks();
        const lex::SynAntQuestion q = lex::DrawSynAntQuestion(kind, {}, below);
        asked += q.asked;
        benchmark::DoNotOptimize(q.items.data());
    }
    state.counters["asked"] =
        benchmark::Counter(static_cast<double>(asked), benchmark::Counter::kAvgIterations);
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(random.calls), benchmark::Counter::kAvgIterations);
}

void BM_SentenceGenRec(benchmark::State& state) {
    LoadPair(state.range(0) != 0);
    CountingRandom random;
    const auto below = random.Function();
    // With a category and a type chosen, most attempts are rejected.
    lex::SentenceBoxes boxes;
    if (state.range(1) == 1) boxes = {.catIndex = 1, .cat = 7, .typeIndex = 1, .type = 3};
    long asked = 0;
    for (auto _ : state) {
        ClearMarks();
        const lex::SentenceQuestion q = lex::DrawSentence(boxes, below);
        asked += q.asked;
        benchmark::DoNotOptimize(q.parts.data());
    }
    state.counters["asked"] =
        benchmark::Counter(static_cast<double>(asked), benchmark::Counter::kAvgIterations);
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(random.calls), benchmark::Counter::kAvgIterations);
}

// A check of a choice other than the expected answer: the word test looks it up among the
// entries of the answer language and parses the entry found.
void BM_WordCheck(benchmark::State& state) {
    LoadPair(state.range(0) != 0);
    std::mt19937 g(20240611);
    lex::WordQuestion q;
    while (!q.asked)
        q = lex::DrawWordQuestion({}, lex::RandomFrom(g));
    const std::string choice = q.items.back() == q.answerWord ? q.items[1] : q.items.back();
    for (auto _ : state)
        benchmark::DoNotOptimize(lex::JudgeWordAnswer(q, choice).right);
}

void BM_SynAntCheck(benchmark::State& state) {
    LoadPair(state.range(0) != 0);
    std::mt19937 g(20240611);
    lex::SynAntQuestion q;
    while (!q.asked)
        q = lex::DrawSynAntQuestion(lex::SynonymTest, {}, lex::RandomFrom(g));
    const std::string choice = q.items.back() == q.answerWord ? q.items[0] : q.items.back();
    for (auto _ : state)
        benchmark::DoNotOptimize(lex::JudgeSynAntAnswer(lex::SynonymTest, q, choice).right);
}

void BM_SentenceCheck(benchmark::State& state) {
    LoadPair(state.range(0) != 0);
    std::mt19937 g(20240611);
    const lex::SentenceQuestion q = lex::DrawSentence({}, lex::RandomFrom(g));
    for (auto _ : state)
        benchmark::DoNotOptimize(lex::JudgeSentence(q, {"option2", "", ""}).rightAnswer.data());
}

// The bound on the choice draws at its worst: a question whose word type no other entry
// has draws and parses ten times the entries before it offers the answer alone.
void BM_ChoicesWithoutCandidates(benchmark::State& state) {
    LoadPair(true);
    std::mt19937 g(20240611);
    const auto below = lex::RandomFrom(g);
    const int count = lex::WordCount[1];
    const auto none = [&](std::string&) {
        lex::CurWord[1] = lex::Words[1][1 + below(count - 1)];
        lex::LoadEntry(1);
        return false;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            lex::DrawChoices(1, "answer", lex::ChoiceDrawLimit(count), none).size());
}

} // namespace

BENCHMARK(BM_WordGenRec)->ArgName("alike")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynAntGenRec)
    ->ArgNames({"alike", "antonym"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SentenceGenRec)
    ->ArgNames({"alike", "filtered"})
    ->ArgsProduct({{1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WordCheck)->ArgName("alike")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynAntCheck)->ArgName("alike")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SentenceCheck)->ArgName("alike")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChoicesWithoutCandidates)->Unit(benchmark::kMillisecond);
