#include "match_wildcard.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lex {

namespace {

constexpr size_t None = std::string_view::npos;

// A member of a set at pattern[i]: a range when "-" and another character follow it.
bool IsRange(std::string_view pat, size_t i) {
    return i + 2 < pat.size() && pat[i + 1] == '-';
}

bool Takes(std::string_view pat, size_t i, unsigned char ch) {
    const auto lo = static_cast<unsigned char>(pat[i]);
    const auto hi = static_cast<unsigned char>(IsRange(pat, i) ? pat[i + 2] : pat[i]);
    return ch >= lo && ch <= hi;
}

size_t NextMember(std::string_view pat, size_t i) {
    return i + (IsRange(pat, i) ? 3 : 1);
}

// Where the members of the set at pattern[p] begin (after "[" or "[^"); None for a set that
// can never match because "[" is followed by the end, "[" or "]".
size_t FirstMember(std::string_view pat, size_t p, bool& negated) {
    size_t q = p + 1;
    negated = false;
    if (q >= pat.size() || pat[q] == '[' || pat[q] == ']') return None;
    if (pat[q] == '^') {
        negated = true;
        ++q;
    }
    return q;
}

// Where matching goes on after the set at pattern[p] when it takes ch; None when it does
// not. Members are read up to a "]" that stands where a member would begin. A matched set
// ends at the first "]" from its matched member on (a range "A-]" ends it with its own
// "]"); a negated set ends at the "]" that ended its members. No such "]": no match.
size_t AfterSet(std::string_view pat, size_t p, unsigned char ch) {
    bool negated = false;
    size_t i = FirstMember(pat, p, negated);
    if (i == None) return None;
    for (; i < pat.size() && pat[i] != ']'; i = NextMember(pat, i)) {
        if (!Takes(pat, i, ch)) continue;
        if (negated) return None;
        const size_t close = pat.find(']', i);
        return close == None ? None : close + 1;
    }
    return negated && i < pat.size() ? i + 1 : None;
}

// Where matching goes on after the token at pattern[p] (no "*") when it takes ch.
size_t Step(std::string_view pat, size_t p, char ch) {
    switch (pat[p]) {
    case '?':
        return p + 1;
    case '[':
        return AfterSet(pat, p, static_cast<unsigned char>(ch));
    default:
        return pat[p] == ch ? p + 1 : None;
    }
}

// Whether each set that a match can reach goes on at one place whichever character it
// takes. A set's end depends on the character only when a range ending in "]" is followed
// by further members and a "]" after them: "[0-]ab]" goes on after its first "]" for "5"
// and after its second for "a", and the "*" in "[0-]*]" is a member for one character and a
// "*" of the pattern for another.
bool FixedTokens(std::string_view pat) {
    size_t p = 0;
    while (p < pat.size()) {
        if (pat[p] != '[') {
            ++p;
            continue;
        }
        bool negated = false;
        size_t i = FirstMember(pat, p, negated);
        if (i == None) return true; // the set never matches: nothing after it is reached
        size_t rangeClose = None;   // the "]" that ended the first range ending in one
        for (; i < pat.size() && pat[i] != ']'; i = NextMember(pat, i)) {
            if (negated) continue;
            if (rangeClose != None) {
                // A member after it that a "]" follows ends the set elsewhere.
                if (pat.find(']', i) != None) return false;
                break;
            }
            if (IsRange(pat, i) && pat[i + 2] == ']') rangeClose = i + 2;
        }
        if (!negated && rangeClose != None) {
            p = rangeClose + 1;
        } else if (i < pat.size()) {
            p = i + 1;
        } else {
            return true; // no closing "]": the set never matches
        }
    }
    return true;
}

// The match when every token but "*" takes one character at a fixed place in the pattern:
// tokens are matched in turn, and on a mismatch the last "*" takes one character more and
// matching starts again after it. A failed attempt never needs an earlier "*": whatever an
// earlier "*" could take, the last one can take as well. Time at most pattern times text,
// no memory.
bool MatchFixed(std::string_view text, std::string_view pat) {
    size_t p = 0, t = 0;
    size_t starP = None, starT = 0;
    for (;;) {
        if (p < pat.size() && pat[p] == '*') {
            if (p + 1 == pat.size()) return true;
            starP = p++;
            starT = t;
            continue;
        }
        if (p == pat.size()) {
            if (t == text.size()) return true;
        } else if (t < text.size()) {
            const size_t next = Step(pat, p, text[t]);
            if (next != None) {
                p = next;
                ++t;
                continue;
            }
        }
        if (starP == None || starT == text.size()) return false;
        p = starP + 1;
        t = ++starT;
    }
}

// The match of any pattern: the set of places in the pattern that a match can be at after
// each character of the text. A "*" stays a place and makes the place after it one too.
// Time pattern times text, memory a few words per pattern character.
class AnyPlaceMatcher {
  public:
    explicit AnyPlaceMatcher(std::string_view pat)
        : pat_(pat), now_(pat.size() + 1), next_(pat.size() + 1), taking_(pat.size() + 1),
          close_(pat.size() + 1) {
        close_[pat.size()] = None;
        for (size_t i = pat.size(); i-- > 0;)
            close_[i] = pat[i] == ']' ? i : close_[i + 1];
    }

    bool Match(std::string_view text) {
        const size_t end = pat_.size();
        std::fill(now_.begin(), now_.end(), 0);
        now_[0] = 1;
        SpreadStars(now_);
        for (const char c : text) {
            FindTakingMembers(static_cast<unsigned char>(c));
            std::fill(next_.begin(), next_.end(), 0);
            for (size_t p = 0; p < end; ++p) {
                if (!now_[p]) continue;
                const size_t to = pat_[p] == '*'   ? p
                                  : pat_[p] == '[' ? AfterSet(p)
                                                   : Step(pat_, p, c);
                if (to != None) next_[to] = 1;
            }
            SpreadStars(next_);
            now_.swap(next_);
        }
        return now_[end] != 0;
    }

  private:
    void SpreadStars(std::vector<uint8_t>& places) const {
        for (size_t p = 0; p < pat_.size(); ++p)
            if (places[p] && pat_[p] == '*') places[p + 1] = 1;
    }

    // taking_[i]: for the character at hand, the first member from pattern[i] on (reading
    // members as a set does) that takes it, or the "]" or end that stops the reading.
    void FindTakingMembers(unsigned char ch) {
        taking_[pat_.size()] = pat_.size();
        for (size_t i = pat_.size(); i-- > 0;) {
            if (pat_[i] == ']')
                taking_[i] = i;
            else
                taking_[i] = Takes(pat_, i, ch) ? i : taking_[NextMember(pat_, i)];
        }
    }

    // AfterSet for the character of FindTakingMembers, in constant time.
    size_t AfterSet(size_t p) const {
        bool negated = false;
        const size_t first = FirstMember(pat_, p, negated);
        if (first == None) return None;
        const size_t m = taking_[first];
        if (m == pat_.size()) return None;
        if (pat_[m] == ']') return negated ? m + 1 : None;
        if (negated || close_[m] == None) return None;
        return close_[m] + 1;
    }

    std::string_view pat_;
    std::vector<uint8_t> now_, next_;
    std::vector<size_t> taking_;
    std::vector<size_t> close_; // close_[i]: the first "]" at or after i
};

} // namespace

bool MatchWildcard(std::string_view text, std::string_view pattern) {
    if (FixedTokens(pattern)) return MatchFixed(text, pattern);
    return AnyPlaceMatcher(pattern).Match(text);
}

} // namespace lex
