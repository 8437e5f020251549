/*
 * Fills the tables of interface texts from one file per language and keeps them as shared globals.
 * LoadUITexts sets defaults, then LoadFile passes the lines through HandleLine, which takes font
 * settings or finds the line's tag, and StoreText puts the text into that tag's table. A text's
 * row is its place among the stored lines of its tag, so the line order in the files matters. Msg
 * reads the result for UiLang.
 */
#include "ui_texts.h"

#include <algorithm>

#include "errors.h"
#include "identity.h"
#include "text.h"
#include "text_file.h"

namespace lex {

TextTable<MsgRows> UIText;
TextTable<LangNameRows> LangName;
TextTable<WordTypeRows> WordTypeName;
TextTable<LevelRows> LevelName;
TextTable<SentTypeRows> SentTypeName;
TextTable<CatRows> CatName;
std::array<std::array<bool, NumLangs + 1>, CatRows + 1> CatHidden{};
TextTable<GRows> GText;
TextTable<ARows> AText;

// Language first, then row, the reverse of the text tables; the loader fills a language's records
// from slot 1.
std::array<std::vector<TranRec>, NumLangs + 1> TrlRecs;
std::array<int, NumLangs + 1> TrlCount{};

std::array<std::string, NumLangs + 1> FontName;
std::array<int32_t, NumLangs + 1> FontCharset{};
std::array<int32_t, NumLangs + 1> TransLang{};
std::array<std::string, NumLangs + 1> LangSuffix;

int LangCount = 0;
int MsgCount = 0;
int CatCount = 0;
int WordTypeCount = 0;
int LevelCount = 0;
int SentTypeCount = 0;
bool UITextsLoaded = false;

namespace {

const std::string DefaultFontName = "MS Sans Serif";

// The tags of the text lines, in the order in which a line's first characters are tried.
enum Tag { TagLD, TagWT, TagST, TagTL, TagG, TagA, TagC, TagM, TagTRL, TagCount, TagNone };

// Case counts here, unlike in the settings. One letter is enough for G, A, C and M, so any line
// that starts with one of them gets that tag.
Tag TagOf(std::string_view line) {
    const std::string_view two = line.substr(0, 2);
    if (two == "LD") return TagLD;
    if (two == "WT") return TagWT;
    if (two == "ST") return TagST;
    if (two == "TL") return TagTL;
    switch (line.empty() ? '\0' : line[0]) {
    case 'G':
        return TagG;
    case 'A':
        return TagA;
    case 'C':
        return TagC;
    case 'M':
        return TagM;
    default:
        break;
    }
    // Three letters, so that a TRANSLANG= line with a comma in it is not taken for a record.
    if (line.substr(0, 3) == "TRL") return TagTRL;
    return TagNone;
}

// Rows of each tag's table; a file's lines beyond them are ignored and not counted.
constexpr std::array<int, TagCount> TagRows = {
    LangNameRows, WordTypeRows, SentTypeRows, LevelRows, GRows, ARows, CatRows, MsgRows, TrlRows};

bool StartsNoCase(std::string_view line, std::string_view key) {
    return line.size() >= key.size() && EqualsNoCaseAscii(line.substr(0, key.size()), key);
}

// One "TRL" text: fields separated by TAB, the number fields read when not blank. The
// record is filled field by field, so a number that cannot be converted leaves what was
// read before it.
void ReadTranRec(std::string_view text, int k, TranRec& rec) {
    // A short line keeps these defaults for its missing fields: "12", TAB, "abc" gives Id 12,
    // Text1 "abc" and Flag2 1.
    rec = TranRec{0, "", 0, "", 1, "", 0};
    std::array<std::string_view, 20> f;
    SplitView(text, '\t', f);
    rec.Id = IsBlank(f[0]) ? k : StrToInt(f[0]);
    if (!IsBlank(f[1])) rec.Text1.assign(f[1]);
    if (!IsBlank(f[2])) rec.Flag1 = StrToByte(f[2]);
    if (!IsBlank(f[3])) rec.Text2.assign(f[3]);
    if (!IsBlank(f[4])) rec.Flag2 = StrToByte(f[4]);
    if (!IsBlank(f[5])) rec.Text3.assign(f[5]);
    if (!IsBlank(f[6])) rec.Flag3 = StrToByte(f[6]);
}

void StoreText(Tag tag, int k, int L, std::string_view text) {
    switch (tag) {
    case TagLD:
        LangName[k][L].assign(text);
        break;
    case TagWT:
        WordTypeName[k][L].assign(text);
        break;
    case TagST:
        SentTypeName[k][L].assign(text);
        break;
    case TagTL:
        LevelName[k][L].assign(text);
        break;
    case TagG:
        GText[k][L].assign(text);
        break;
    case TagA:
        AText[k][L].assign(text);
        break;
    case TagM:
        UIText[k][L].assign(text);
        break;
    case TagC: {
        // A leading star only sets CatHidden and is not part of the name: "*Verb" is stored as
        // "Verb".
        const bool hidden = !text.empty() && text[0] == '*';
        CatName[k][L].assign(hidden ? text.substr(1) : text);
        CatHidden[k][L] = hidden;
        break;
    }
    case TagTRL:
        TrlCount[L] = k;
        if (TrlRecs[L].size() < static_cast<size_t>(k) + 1) TrlRecs[L].resize(k + 1);
        ReadTranRec(text, k, TrlRecs[L][k]);
        break;
    default:
        break;
    }
}

void HandleLine(std::string_view line, int L, std::array<int, TagCount>& rows) {
    if (!line.empty() && line[0] == '#') return;
    if (StartsNoCase(line, "FONTCHAR=")) FontCharset[L] = StrToInt(line.substr(9));
    if (StartsNoCase(line, "FONTNAME=")) FontName[L].assign(line.substr(9));
    if (StartsNoCase(line, "TRANSLANG=")) TransLang[L] = StrToInt(line.substr(10));

    const size_t comma = line.find(',');
    // A line without text after its comma uses up no row, so the next one with this tag takes its
    // place.
    if (comma == std::string_view::npos || comma + 1 == line.size()) return;
    const Tag tag = TagOf(line);
    // TagNone must be ruled out first, as it lies beyond both arrays. TagRows has to list its
    // sizes in the order of the Tag values.
    if (tag == TagNone || rows[tag] >= TagRows[tag]) return;
    // The number written in a line is not read: "M7,Yes" as the first M line goes to row 1. Commas
    // after the first stay in the text.
    StoreText(tag, ++rows[tag], L, line.substr(comma + 1));
}

void LoadFile(int L) {
    const std::string name = ExePath + "Lexmoria.C" + TwoDigits(L);
    if (!FileExists(name)) return;
    std::array<int, TagCount> rows{};
    TrlCount[L] = 0;
    TextFileReader file(name);
    std::string_view line;
    // FontCharset[L] is looked up for each line, so a FONTCHAR= line takes effect for those after
    // it.
    while (file.ReadLine(line))
        AtLine(name, file.LineNumber(), FontCharset[L], [&] { HandleLine(line, L, rows); });
    // These two grow to the largest count of any language; the next three hold those of the file
    // loaded last.
    MsgCount = std::max(MsgCount, rows[TagM]);
    CatCount = std::max(CatCount, rows[TagC]);
    WordTypeCount = rows[TagWT];
    LevelCount = rows[TagTL];
    SentTypeCount = rows[TagST];
}

} // namespace

void LoadUITexts() {
    if (UITextsLoaded) return;
    UITextsLoaded = true;
    for (int L = 1; L <= NumLangs; ++L) {
        LangSuffix[L] = (L == 2 || L == 3) ? "e " : " ";
        FontName[L] = DefaultFontName;
        FontCharset[L] = 0;
        TransLang[L] = 0;
        TrlCount[L] = 0;
    }
    LangCount = 0;
    CatCount = 0;
    // The files come first: the fill below needs the texts of language 1 and the final MsgCount.
    for (int L = 1; L <= NumLangs; ++L)
        LoadFile(L);
    LangCount = NumLangs;
    // Messages missing in a language are shown in English.
    for (int L = 2; L <= NumLangs; ++L)
        for (int n = 1; n <= MsgCount; ++n)
            if (IsBlank(UIText[n][L])) UIText[n][L] = UIText[n][1];
}

const std::string& Msg(int n) {
    static const std::string none;
    if (n < 1 || n > MsgRows || UiLang < 1 || UiLang > NumLangs) return none;
    return UIText[n][UiLang];
}

void ResetUITexts() {
    // Gives each element the empty value of its type; the default font name returns only with the
    // next LoadUITexts.
    auto reset = [](auto& table) {
        for (auto& row : table)
            row = {};
    };
    reset(UIText);
    reset(LangName);
    reset(WordTypeName);
    reset(LevelName);
    reset(SentTypeName);
    reset(CatName);
    reset(CatHidden);
    reset(GText);
    reset(AText);
    reset(TrlRecs);
    reset(TrlCount);
    reset(FontName);
    reset(FontCharset);
    reset(TransLang);
    reset(LangSuffix);
    LangCount = MsgCount = CatCount = WordTypeCount = LevelCount = SentTypeCount = 0;
    UITextsLoaded = false;
}

} // namespace lex
