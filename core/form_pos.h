// Window bounds kept in the settings file (main windows) or in memory (other windows).
#pragma once

#include <cstdint>
#include <string>

namespace lex {

struct TFormPos {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

extern TFormPos ListMenuPos, TestMenuPos, AboutPos, TestSetPos, TWordPos, TAntPos, TSynPos,
    TSntPos;

void ReadFormPos(const std::string& key, TFormPos& pos);
void WriteFormPos(const std::string& key, const TFormPos& pos);
void StoreFormPos(TFormPos& pos, int left, int top, int width, int height);

} // namespace lex
