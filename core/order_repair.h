// The order check after a load and the stable sort of an out-of-order table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lex {

void CheckOrder(int L);
void SortDictionary(int L);

// The entry keys of a table at positions 1..Count(), kept end to end in one buffer, so
// that holding the keys of a whole dictionary costs no allocation per key.
class EntryKeyList {
  public:
    // Sets the key of position i, which is either the last position or the one after it;
    // setting the last position replaces its key.
    void Set(int i, std::string_view key);
    // Keeps positions 1..count.
    void Truncate(int count);
    std::string_view operator[](int i) const {
        return std::string_view(bytes_).substr(end_[i - 1], end_[i] - end_[i - 1]);
    }
    int Count() const { return static_cast<int>(end_.size()) - 1; }

  private:
    std::string bytes_;
    std::vector<uint32_t> end_{0}; // end_[i]: where key i ends; end_[0] = 0
};

// The same with the entry keys already at hand: keys[i] is EntryKey(L, Words[L][i]) for
// i = 1..WordCount[L] (the load computes them anyway).
void CheckOrder(int L, const EntryKeyList& keys);
void SortDictionary(int L, const EntryKeyList& keys);

} // namespace lex
