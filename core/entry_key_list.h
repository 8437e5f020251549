// The entry keys of a table, kept end to end in one buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lex {

// Keys at positions 1..Count(), so that holding the keys of a whole dictionary costs no
// allocation per key. Each position also carries whether the sort key of its whole line
// differs from that of its headword field (LineKeyDiffers in sort_key.h), which the word
// lookup needs to know.
class EntryKeyList {
  public:
    // Sets the key of position i, which is either the last position or the one after it;
    // setting the last position replaces its key.
    void Set(int i, std::string_view key, bool lineKeyDiffers) {
        Truncate(i - 1);
        bytes_.append(key);
        end_.push_back(static_cast<uint32_t>(bytes_.size()));
        differs_.push_back(lineKeyDiffers);
    }
    // Keeps positions 1..count.
    void Truncate(int count) {
        if (count < 0 || count >= Count()) return;
        end_.resize(static_cast<size_t>(count) + 1);
        differs_.resize(static_cast<size_t>(count) + 1);
        bytes_.resize(end_.back());
    }
    // Empties the list, keeping its storage.
    void Clear() { Truncate(0); }
    // Makes room for count keys of about keyLength characters.
    void Reserve(int count, size_t keyLength) {
        end_.reserve(static_cast<size_t>(count) + 1);
        differs_.reserve(static_cast<size_t>(count) + 1);
        bytes_.reserve(static_cast<size_t>(count) * keyLength);
    }
    std::string_view operator[](int i) const {
        return std::string_view(bytes_).substr(end_[i - 1], end_[i] - end_[i - 1]);
    }
    bool LineKeyDiffers(int i) const { return differs_[i] != 0; }
    int Count() const { return static_cast<int>(end_.size()) - 1; }
    void Swap(EntryKeyList& other) noexcept {
        bytes_.swap(other.bytes_);
        end_.swap(other.end_);
        differs_.swap(other.differs_);
    }

  private:
    std::string bytes_;
    std::vector<uint32_t> end_{0}; // end_[i]: where key i ends; end_[0] = 0
    std::vector<uint8_t> differs_{0};
};

} // namespace lex
