#include "order_repair.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dictionary.h"
#include "entry.h"
#include "host.h"
#include "identity.h"
#include "key_index.h"
#include "sort_key.h"
#include "ui_texts.h"

namespace lex {

namespace {

// How many steps of a pass go by between two progress reports.
constexpr int ReportEvery = 1024;

// The sort's progress in the splash window: the pass and the position reached in it.
class SortProgress {
  public:
    explicit SortProgress(bool shown) : shown_(shown) {}

    void Start(int L, int count) {
        ProgressMax = count;
        if (!shown_) return;
        Splash->SetBarMax(count);
        Splash->SetProgress1Font(FontName[UiLang], FontCharset[UiLang]);
        Splash->SetProgress1("Sorting " + LangName[L][UiLang] + " " + Msg(11) + "....");
        Splash->SetProgress2Font(FontName[UiLang], FontCharset[UiLang]);
        Splash->SetProgress2("");
        ProcessPendingMessages(true);
    }

    // Called with the position reached in the current pass; reports every ReportEvery steps
    // and at the end of the pass.
    void Step(int pass, int position, int count) {
        if (!shown_ || (position - lastReported_ < ReportEvery && position != count)) return;
        lastReported_ = position == count ? 0 : position;
        Splash->SetProgress2Font(FontName[UiLang], FontCharset[UiLang]);
        Splash->SetProgress2(std::to_string(pass) + "," + std::to_string(position));
        Splash->SetBarPos(position);
        ProcessPendingMessages();
    }

  private:
    bool shown_;
    int lastReported_ = 0;
};

struct SortItem {
    uint64_t head; // the key's first eight bytes, big-endian, zero-padded
    int32_t index; // position in Words[L]
};

// Comparing heads orders keys as comparing the keys byte by byte does, except that equal
// heads need the whole keys.
uint64_t KeyHead(std::string_view key) {
    uint64_t head = 0;
    for (size_t i = 0; i < 8; ++i)
        head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return head;
}

// The entry key of every entry of L, at positions 1..WordCount[L].
EntryKeyList KeysOf(int L) {
    EntryKeyList keys;
    for (int i = 1; i <= WordCount[L]; ++i)
        keys.Set(i, EntryKey(L, Words[L][i]), LineKeyDiffers(L, Words[L][i]));
    return keys;
}

// The sort's work tables, kept from one sort to the next.
struct SortWork {
    std::vector<SortItem> order, spare;
    std::vector<int32_t> from; // from[d]: the position whose line goes to position d
    EntryKeyList keys;
};

SortWork& Work() {
    static SortWork work;
    return work;
}

// Puts lines[1..count] into the order that from gives, moving each line once along the
// cycles of the permutation; from is used up.
template <class Line>
void Permute(std::vector<Line>& lines, std::vector<int32_t>& from, int count) {
    for (int d = 1; d <= count; ++d) {
        if (from[d] == d) continue;
        Line first = std::move(lines[d]);
        int at = d;
        while (from[at] != d) {
            const int next = from[at];
            lines[at] = std::move(lines[next]);
            from[at] = at;
            at = next;
        }
        lines[at] = std::move(first);
        from[at] = at;
    }
}

// A stable sort by entry key, each key computed once: equal keys keep their order, so the
// result is the order that repeated exchanges of out-of-order neighbours give. The entries
// are first put in the order of their keys' first eight bytes, one stable counting pass per
// byte from the last to the first; runs of entries whose first eight bytes agree are then
// sorted by their whole keys, stably. Then the keys and the lines are put in that order.
template <class Line> void SortTable(int L, EntryKeyList& key, std::vector<Line>& lines) {
    DropEntryKeys(L);
    std::array<std::string, EntrySlots> savedCur, savedWord;
    for (int T = 1; T <= LangCount; ++T) {
        savedCur[T] = CurWord[T];
        savedWord[T] = EntryWord[T];
    }

    const int count = WordCount[L];
    SortProgress progress(SplashShown && Splash != nullptr);
    progress.Start(L, count);

    SortWork& work = Work();
    std::vector<SortItem>& order = work.order;
    std::vector<SortItem>& spare = work.spare;
    order.resize(count);
    spare.resize(count);
    for (int i = 0; i < count; ++i)
        order[i] = SortItem{KeyHead(key[i + 1]), i + 1};

    int pass = 0;
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<int, 257> next{}; // next[b + 1]: how many items have byte b
        for (const SortItem& item : order)
            ++next[((item.head >> shift) & 0xFF) + 1];
        // A byte that all keys share changes no order.
        if (std::find(next.begin(), next.end(), count) != next.end()) continue;
        for (int b = 1; b <= 256; ++b)
            next[b] += next[b - 1];
        ++pass;
        // The pass in steps of ReportEvery entries, each followed by its report.
        for (int from = 0; from < count; from += ReportEvery) {
            const int to = std::min(count, from + ReportEvery);
            for (int i = from; i < to; ++i)
                spare[next[(order[i].head >> shift) & 0xFF]++] = order[i];
            progress.Step(pass, to, count);
        }
        order.swap(spare);
    }

    const auto byKey = [&key](const SortItem& x, const SortItem& y) {
        return key[x.index] < key[y.index];
    };
    ++pass;
    for (int lo = 0; lo < count;) {
        int hi = lo + 1;
        while (hi < count && order[hi].head == order[lo].head)
            ++hi;
        if (hi - lo > 1) std::stable_sort(order.begin() + lo, order.begin() + hi, byKey);
        progress.Step(pass, hi, count);
        lo = hi;
    }

    work.keys.Clear();
    work.from.resize(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        work.keys.Set(i + 1, key[order[i].index], key.LineKeyDiffers(order[i].index));
        work.from[i + 1] = order[i].index;
    }
    key.Swap(work.keys);
    Permute(lines, work.from, count);

    for (int T = 1; T <= LangCount; ++T)
        CurWord[T] = savedCur[T];
    LoadEntry(L);
    for (int T = 1; T <= LangCount; ++T)
        EntryWord[T] = savedWord[T];
}

// The order check of a table and its keys, the sort when a pair of neighbours is out of
// order; the parsed entries as they were.
template <class Line> void CheckTable(int L, EntryKeyList& keys, std::vector<Line>& lines) {
    const int count = WordCount[L];
    SaveEntries();
    bool outOfOrder = false;
    for (int i = count - 1; i >= 1 && !outOfOrder; --i)
        outOfOrder = keys[i] > keys[i + 1];
    if (outOfOrder) SortTable(L, keys, lines);
    NeedsSort[L] = false;
    RestoreEntries();
}

} // namespace

void CheckOrder(int L) {
    EntryKeyList keys = KeysOf(L);
    CheckTable(L, keys, Words[L]);
}

void CheckOrder(int L, EntryKeyList& keys) {
    if (keys.Count() < WordCount[L]) return CheckOrder(L); // keys missing: compute them all
    CheckTable(L, keys, Words[L]);
}

void CheckOrder(int L, EntryKeyList& keys, std::vector<std::string_view>& lines) {
    if (keys.Count() < WordCount[L]) {
        keys.Clear();
        for (int i = 1; i <= WordCount[L]; ++i)
            keys.Set(i, EntryKey(L, lines[i]), LineKeyDiffers(L, lines[i]));
    }
    CheckTable(L, keys, lines);
}

void SortDictionary(int L) {
    EntryKeyList keys = KeysOf(L);
    SortTable(L, keys, Words[L]);
}

void SortDictionary(int L, EntryKeyList& keys) {
    if (keys.Count() < WordCount[L]) return SortDictionary(L);
    SortTable(L, keys, Words[L]);
}

} // namespace lex
