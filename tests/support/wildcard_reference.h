// The wildcard rule of the search window written down as plainly as it reads: whether the
// rest of the pattern from position p matches the rest of the text from position t, for
// every pair of positions, from the ends backwards. A "*" matches when the rest after it
// matches from here or from any later position of the text, which is: from here, or the
// "*" itself from the next position. Time and memory grow with pattern times text, so it
// serves only to check the matcher on short texts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lextest {

class WildcardReference {
  public:
    WildcardReference(std::string_view text, std::string_view pattern)
        : text_(text), pat_(pattern), match_((pattern.size() + 1) * (text.size() + 1), 0) {}

    bool Match() {
        for (size_t t = text_.size() + 1; t-- > 0;)
            for (size_t p = pat_.size() + 1; p-- > 0;)
                match_[Cell(p, t)] = Compute(p, t);
        return At(0, 0);
    }

  private:
    size_t Cell(size_t p, size_t t) const { return p * (text_.size() + 1) + t; }
    // Only pairs with a later text position, or the same one and a later pattern position,
    // are asked for, and those are known already.
    bool At(size_t p, size_t t) const { return match_[Cell(p, t)] != 0; }

    bool Compute(size_t p, size_t t) const {
        if (p == pat_.size()) return t == text_.size();
        const char c = pat_[p];
        if (c == '*') {
            if (p + 1 == pat_.size()) return true;
            return At(p + 1, t) || (t < text_.size() && At(p, t + 1));
        }
        if (c == '?') return t < text_.size() && At(p + 1, t + 1);
        if (c == '[') return Set(p, t);
        return t < text_.size() && text_[t] == c && At(p + 1, t + 1);
    }

    // Members are read up to the next "]" at a member's start; a member followed by "-" and
    // another character is a range. A matched set goes on after the first "]" from the
    // matched member on; a negated set after the "]" that ended its members.
    bool Set(size_t p, size_t t) const {
        size_t q = p + 1;
        if (q == pat_.size() || pat_[q] == '[' || pat_[q] == ']') return false;
        const bool negated = pat_[q] == '^';
        if (negated) ++q;
        if (t == text_.size()) return false;
        const auto ch = static_cast<unsigned char>(text_[t]);
        size_t i = q;
        while (i < pat_.size() && pat_[i] != ']') {
            const bool range = i + 2 < pat_.size() && pat_[i + 1] == '-';
            const auto lo = static_cast<unsigned char>(pat_[i]);
            const auto hi = static_cast<unsigned char>(range ? pat_[i + 2] : pat_[i]);
            if (ch >= lo && ch <= hi) {
                if (negated) return false;
                size_t close = i;
                while (close < pat_.size() && pat_[close] != ']')
                    ++close;
                return close < pat_.size() && At(close + 1, t + 1);
            }
            i += range ? 3 : 1;
        }
        return negated && i < pat_.size() && At(i + 1, t + 1);
    }

    std::string_view text_;
    std::string_view pat_;
    std::vector<int8_t> match_;
};

} // namespace lextest
