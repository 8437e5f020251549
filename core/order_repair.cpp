#include "order_repair.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "dictionary.h"
#include "entry.h"
#include "host.h"
#include "identity.h"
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

} // namespace

void CheckOrder(int L) {
    SaveEntries();
    const int count = WordCount[L];
    if (count > 1) {
        bool outOfOrder = false;
        std::string next = EntryKey(L, Words[L][count]);
        for (int i = count - 1; i >= 1; --i) {
            std::string key = EntryKey(L, Words[L][i]);
            if (key > next) {
                outOfOrder = true;
                break;
            }
            next = std::move(key);
        }
        if (outOfOrder) SortDictionary(L);
    }
    NeedsSort[L] = false;
    RestoreEntries();
}

// A stable merge sort by entry key, each key computed once: equal keys keep their order,
// so the result is the order that repeated exchanges of out-of-order neighbours give.
// Pass 1 computes the keys; every further pass merges runs twice as long as the last.
void SortDictionary(int L) {
    std::array<std::string, EntrySlots> savedCur, savedWord;
    for (int T = 1; T <= LangCount; ++T) {
        savedCur[T] = CurWord[T];
        savedWord[T] = EntryWord[T];
    }

    const int count = WordCount[L];
    SortProgress progress(SplashShown && Splash != nullptr);
    progress.Start(L, count);

    std::vector<std::string> key(count + 1);
    for (int i = 1; i <= count; ++i) {
        key[i] = EntryKey(L, Words[L][i]);
        progress.Step(1, i, count);
    }

    std::vector<int32_t> order(count), merged(count);
    for (int i = 0; i < count; ++i)
        order[i] = i + 1;
    int pass = 1;
    for (int width = 1; width < count; width *= 2) {
        ++pass;
        for (int lo = 0; lo < count; lo += 2 * width) {
            const int mid = std::min(lo + width, count), hi = std::min(lo + 2 * width, count);
            int a = lo, b = mid, out = lo;
            while (a < mid && b < hi)
                merged[out++] = key[order[b]] < key[order[a]] ? order[b++] : order[a++];
            while (a < mid)
                merged[out++] = order[a++];
            while (b < hi)
                merged[out++] = order[b++];
            progress.Step(pass, hi, count);
        }
        order.swap(merged);
    }

    std::vector<std::string> sorted(count);
    for (int i = 0; i < count; ++i)
        sorted[i] = std::move(Words[L][order[i]]);
    for (int i = 0; i < count; ++i)
        Words[L][i + 1] = std::move(sorted[i]);

    for (int T = 1; T <= LangCount; ++T)
        CurWord[T] = savedCur[T];
    LoadEntry(L);
    for (int T = 1; T <= LangCount; ++T)
        EntryWord[T] = savedWord[T];
}

} // namespace lex
