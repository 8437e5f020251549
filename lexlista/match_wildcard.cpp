#include "match_wildcard.h"

#include <cstdint>
#include <vector>

namespace lex {

namespace {

// The match is defined recursively over (pattern position, text position). Results are
// remembered per position pair, so patterns with many "*" stay linear in the number of pairs
// instead of exploding on long headwords.
class Matcher {
  public:
    Matcher(std::string_view text, std::string_view pattern)
        : text_(text), pat_(pattern), memo_((pattern.size() + 1) * (text.size() + 1), 0) {}

    bool Match(size_t p, size_t t) {
        int8_t& m = memo_[p * (text_.size() + 1) + t];
        if (m == 0) m = Compute(p, t) ? 1 : -1;
        return m > 0;
    }

  private:
    bool Compute(size_t p, size_t t) {
        if (p >= pat_.size()) return t >= text_.size();
        const char c = pat_[p];
        if (c == '*') {
            if (p + 1 == pat_.size()) return true;
            for (size_t i = t; i < text_.size(); ++i)
                if (Match(p + 1, i)) return true;
            return Match(p + 1, text_.size());
        }
        if (c == '?') {
            if (t >= text_.size()) return false;
            return Match(p + 1, t + 1);
        }
        if (c == '[') return MatchSet(p, t);
        if (t >= text_.size() || text_[t] != c) return false;
        return Match(p + 1, t + 1);
    }

    // A set "[...]" or "[^...]" of single characters and ranges "a-z".
    bool MatchSet(size_t p, size_t t) {
        size_t q = p + 1;
        if (q >= pat_.size() || pat_[q] == '[' || pat_[q] == ']') return false;
        const bool negated = pat_[q] == '^';
        if (negated) ++q;
        if (t >= text_.size()) return false;
        const auto ch = static_cast<unsigned char>(text_[t]);

        bool member = false;
        size_t matchedAt = 0;
        size_t i = q;
        while (i < pat_.size() && pat_[i] != ']') {
            if (i + 2 < pat_.size() && pat_[i + 1] == '-') {
                const auto lo = static_cast<unsigned char>(pat_[i]);
                const auto hi = static_cast<unsigned char>(pat_[i + 2]);
                if (!member && ch >= lo && ch <= hi) {
                    member = true;
                    matchedAt = i;
                }
                i += 3;
            } else {
                if (!member && ch == static_cast<unsigned char>(pat_[i])) {
                    member = true;
                    matchedAt = i;
                }
                ++i;
            }
        }
        if (i >= pat_.size()) return false; // no closing "]": the set never matches
        if (member == negated) return false;

        // The set ends at the first "]" from the matched member on (so a range whose last
        // character is "]" closes the set itself); a negated set ends where its reading did.
        size_t close = i;
        if (!negated) {
            close = matchedAt;
            while (pat_[close] != ']')
                ++close;
        }
        return Match(close + 1, t + 1);
    }

    std::string_view text_;
    std::string_view pat_;
    std::vector<int8_t> memo_;
};

} // namespace

bool MatchWildcard(std::string_view text, std::string_view pattern) {
    Matcher m(text, pattern);
    return m.Match(0, 0);
}

} // namespace lex
