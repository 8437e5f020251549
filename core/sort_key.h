// The one collation of the system, the entry key built on it, and the short-list sort.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lex {

// Sort key of a word (or of a whole entry line: the key ends at the first character
// 17, 18 or 19) in language L (1..11).
std::string SortKey(int L, std::string_view text);
// The same into a caller's string, whose storage is reused (scans over many lines).
void SortKeyInto(int L, std::string_view text, std::string& key);

// Key of an entry line: headword part (30), word type, field 3, five category slots with
// the categories hidden in L left out.
std::string EntryKey(int L, std::string_view line);
// The same from the parts of a line that is already split: wordKey is SortKey(L, field 0),
// field1 to field3 the line's fields 1 to 3. The key goes into a caller's string, whose
// storage is reused.
void EntryKeyInto(int L, std::string_view wordKey, std::string_view field1, std::string_view field2,
                  std::string_view field3, std::string& key);

// Whether the sort key of a whole entry line differs from that of its field 0 (the headword
// field). Only a line that begins with "(" can: the leading note that the key drops is looked
// for in the whole text.
bool LineKeyDiffers(int L, std::string_view line);

// Sorts list[0..lastIndex] by sort key in place, each key once, blanks to the end
// (lastIndex = list.size() - 1).
void SortUniqueByKey(int L, std::span<std::string> list);

} // namespace lex
