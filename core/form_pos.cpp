/*
 * Turns window bounds into one comma-separated settings value, left,top,width,height, and back;
 * parts the value lacks read as 0.
 */
#include "form_pos.h"

#include <array>

#include "errors.h"
#include "identity.h"
#include "text.h"

namespace lex {

TFormPos ListMenuPos, TestMenuPos, AboutPos, TestSetPos, TWordPos, TAntPos, TSynPos, TSntPos;

void ReadFormPos(const std::string& key, TFormPos& pos) {
    pos = TFormPos{};
    std::string value;
    if (IniFile) {
        try {
            value = IniFile->ReadString(ProgName, key, "");
        } catch (const std::exception&) {
            value.clear();
        }
    }
    // A null IniFile leaves value empty and returns here, so the handler below can dereference it;
    // a lone character such as 5 also counts as no bounds.
    if (value.size() < 2) return;
    std::array<std::string, 4> items;
    size_t item = 0;
    for (char c : value) {
        if (c == ',') {
            // A fourth comma ends the walk: 1,2,3,4,5 gives 1, 2, 3 and 4.
            if (++item >= items.size()) break;
        } else {
            items[item].push_back(c);
        }
    }
    int32_t* members[] = {&pos.Left, &pos.Top, &pos.Width, &pos.Height};
    for (size_t i = 0; i < items.size(); ++i) {
        // A blank part keeps its 0: 10,,300 gives Left 10, Top 0, Width 300.
        if (IsBlank(items[i])) continue;
        try {
            *members[i] = StrToInt(items[i]);
        } catch (LexError& e) {
            // The settings file is the system's own text file.
            e.SetPlace(IniFileName, IniFile->KeyLine(ProgName, key), SystemText);
            // Members converted before the failing one keep their new values.
            throw;
        }
    }
}

void WriteFormPos(const std::string& key, const TFormPos& pos) {
    if (!IniFile) return;
    IniFile->WriteString(ProgName, key,
                         std::to_string(pos.Left) + "," + std::to_string(pos.Top) + "," +
                             std::to_string(pos.Width) + "," + std::to_string(pos.Height));
}

void StoreFormPos(TFormPos& pos, int left, int top, int width, int height) {
    pos = TFormPos{left, top, width, height};
}

} // namespace lex
