// The order check after a load and the stable sort of an out-of-order table.
#pragma once

namespace lex {

void CheckOrder(int L);
void SortDictionary(int L);

} // namespace lex
