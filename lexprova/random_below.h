// "A random number below n" for the question draws: uniform in 0 .. n - 1, and 0 when n is 0
// (or less). The program has one generator, seeded once at start-up; the draws take the
// function as a parameter, so tests and benchmarks pass a generator seeded their own way.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace lex {

using RandomBelow = std::function<int(int n)>;

// A number below n from generator g.
int RandomNumberBelow(std::mt19937& g, int n);

// A RandomBelow drawing from g (which must outlive it).
RandomBelow RandomFrom(std::mt19937& g);

// The program's generator, and its seeding (done once, at start-up).
std::mt19937& ProgramGenerator();
void SeedProgramGenerator(uint32_t seed);

} // namespace lex
