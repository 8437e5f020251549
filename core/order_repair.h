// The order check after a load and the stable sort of an out-of-order table.
#pragma once

#include <string_view>
#include <vector>

#include "entry_key_list.h"

namespace lex {

void CheckOrder(int L);
void SortDictionary(int L);

// The same with the entry keys already at hand: keys[i] is EntryKey(L, Words[L][i]) for
// i = 1..WordCount[L] (the load computes them anyway). A sort puts the keys in the table's
// new order too, so that they describe the table afterwards.
void CheckOrder(int L, EntryKeyList& keys);
void SortDictionary(int L, EntryKeyList& keys);

// The same for a table that the load holds as lines[1..WordCount[L]] before it goes into
// Words[L]: the lines and their keys are sorted together.
void CheckOrder(int L, EntryKeyList& keys, std::vector<std::string_view>& lines);

} // namespace lex
