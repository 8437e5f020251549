// Merging two consecutive entries with equal entry keys, and the entry writer.
#pragma once

#include <span>
#include <string>

namespace lex {

// Merges line (the later entry) into Words[L][n - 1]; n goes back by one and Words[L][n]
// holds the merged line.
void MergeEntry(int L, const std::string& line, int& n);
// The same merge of line into the entry line earlier, whichever table holds it; the merged
// line is left in CurWord[0].
void MergeWithEarlier(int L, const std::string& line, const std::string& earlier);

// Cleans the synonym and antonym lists of slot S and writes its entry line into CurWord[S].
void BuildEntryLine(int S, int L);

// Adds word to list[0..lastIndex] unless it is blank or already there.
void AddUnique(const std::string& word, std::span<std::string> list);

// Clears repeated strings and moves the rest to the front.
void CompactList(std::span<std::string> list);

} // namespace lex
