/*
 * Draws bounded random numbers, by default from one generator shared by the whole program.
 */
#include "random_below.h"

namespace lex {

int RandomNumberBelow(std::mt19937& g, int n) {
    // The distribution requires its upper bound not to be below 0.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(g);
}

RandomBelow RandomFrom(std::mt19937& g) {
    return [&g](int n) { return RandomNumberBelow(g, n); };
}

std::mt19937& ProgramGenerator() {
    static std::mt19937 generator;
    return generator;
}

void SeedProgramGenerator(uint32_t seed) {
    ProgramGenerator().seed(seed);
}

} // namespace lex
