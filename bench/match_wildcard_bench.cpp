// The search pattern's match against one long headword. Patterns that try every position
// after each "*" once took time growing with the square of the word (seconds for a word of
// 64000 bytes); each case here must stay within a bound per byte of the word at every word
// length, so that the time grows with the word alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "match_wildcard.h"

namespace {

// The bound: a few nanoseconds per byte are what a scan costs; this leaves room for any
// machine and any build, and is far below what trying every position costs.
constexpr double MaxNanosecondsPerByte = 100;

std::string Pattern(int kind) {
    switch (kind) {
    case 0:
        return "*A*B\\x";
    case 1: {
        std::string stars; // 500 "*" and a last character the word never holds
        for (int i = 0; i < 500; ++i)
            stars += "*A";
        return stars + "*B";
    }
    default:
        return "*[0-]*]X*B"; // sets whose end depends on the character
    }
}

void BM_MatchWildcardLongWord(benchmark::State& state) {
    const std::string word(static_cast<size_t>(state.range(0)), 'A');
    const std::string pattern = Pattern(static_cast<int>(state.range(1)));
    using Clock = std::chrono::steady_clock;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(lex::MatchWildcard(word, pattern));
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double perByte =
        seconds * 1e9 / static_cast<double>(state.iterations()) / static_cast<double>(word.size());
    state.counters["ns_per_byte"] = perByte;
    if (perByte > MaxNanosecondsPerByte) state.SkipWithError("slower than the bound per byte");
}

} // namespace

BENCHMARK(BM_MatchWildcardLongWord)
    ->ArgNames({"word", "pattern"}) // 0 "*A*B\x", 1 500 stars, 2 sets of two ends
    ->ArgsProduct({{16000, 64000, 256000, 1000000}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
