// The word list of language A under the word-type, category and search filters, and the
// start-letters jump. GUI-free: the main window shows `ListRows` in its grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lex {

// Filter state of the list (cleared by the main window's creation).
extern int TypeFilter;              // 0 = every word type
extern uint8_t CatFilter;           // 0 = every category
extern std::string CatFilterText;   // the category's name as chosen, or "<" + message 93 + ">"
extern std::string SearchText;      // the search pattern as typed; blank = no search
extern std::vector<int32_t> RowMap; // RowMap[r] = entry number of row r
extern bool ListBuilt;
extern int32_t FilterPassCount; // entries that passed all three filters in the last build

// The headwords of the rows of the last build (row r = ListRows[r]).
extern std::vector<std::string> ListRows;

// Rebuilds ListRows, RowMap and FilterPassCount from the entries of LangA.
void BuildListRows();

// The row for the start letters: the first row whose sort key, cut to the length of the
// text's key, compares at or above it; -1 when none qualifies. Rows of the grid past the
// listed ones are empty and qualify only for an empty key.
int FindStartRow(const std::string& text, int gridRowCount);

// Empties the filters, the search and the list (program start).
void ResetWordList();

} // namespace lex
