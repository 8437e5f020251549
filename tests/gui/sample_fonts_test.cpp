// The sample program folder data/ names only installed fonts, and every text in it is
// valid in the code page its language's character-set number selects.

#include <QFontDatabase>
#include <QtTest>

#include <fstream>
#include <string>
#include <vector>

#include "code_page.h"
#include "entry.h"
#include "identity.h"
#include "logs.h"
#include "text.h"
#include "ui_texts.h"

using namespace lex;

namespace {

// A text of language L that displays without replacement characters.
bool Decodes(const std::string& bytes, int L) {
    // The check is for U+FFFD, so it rests on DecodeLang putting that character in place of bytes
    // it cannot map. Plain ASCII texts pass for nearly any code page.
    return !DecodeLang(bytes, L).contains(QChar::ReplacementCharacter);
}

std::vector<std::string> DictionaryLines(int L) {
    // The number is padded to two digits: language 1 gives Lexmoria.D01 and language 11 gives
    // Lexmoria.D11. Binary mode leaves a carriage return in place on every platform, so the loop
    // strips it itself.
    std::ifstream in(ExePath + "Lexmoria.D" + (L < 10 ? "0" : "") + std::to_string(L),
                     std::ios::binary);
    // If the file cannot be opened the loop never runs and the result is empty, which the caller
    // must check for.
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines beginning with "#R" are not entries and would only confuse LoadEntry.
        if (!line.starts_with("#R")) lines.push_back(line);
    }
    return lines;
}

} // namespace

class SampleFontsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        SetLogPaths("", "");
        // File names are appended to ExePath directly, so the closing slash is required, and the
        // path must stand before LoadUITexts runs.
        ExePath = std::string(LEX_SAMPLE_DATA_DIR) + "/";
        LoadUITexts();
        // The tests index their tables up to NumLangs. Failing here makes Qt Test skip the test
        // functions instead of letting them read entries that were not loaded.
        QCOMPARE(LangCount, NumLangs);
    }

    void everyFontIsInstalled() {
        QStringList installed;
        // Both sides are lowered, so a difference in case alone does not count as a missing font.
        for (const QString& family : QFontDatabase::families())
            installed << family.toLower();
        for (int L = 1; L <= NumLangs; ++L) {
            const QString font = QString::fromStdString(FontName[L]);
            QVERIFY2(!IsBlank(FontName[L]), qPrintable(QString::number(L)));
            QVERIFY2(installed.contains(font.toLower()),
                     qPrintable(font + " (language " + QString::number(L) + ") is not installed"));
        }
    }

    void everyTextDecodesInItsCodePage() {
        for (int L = 1; L <= NumLangs; ++L) {
            std::vector<std::string> texts;
            // In these tables the second index is the language the text is written in, and that
            // language picks the decoder. LangName[k][L] is therefore checked in L, not in k.
            for (int k = 1; k <= NumLangs; ++k)
                texts.push_back(LangName[k][L]);
            for (int k = 1; k <= WordTypeCount; ++k)
                texts.push_back(WordTypeName[k][L]);
            for (int k = 1; k <= LevelCount; ++k)
                texts.push_back(LevelName[k][L]);
            for (int k = 1; k <= SentTypeCount; ++k)
                texts.push_back(SentTypeName[k][L]);
            for (int k = 1; k <= CatCount; ++k)
                texts.push_back(CatName[k][L]);
            for (int n = 1; n <= MsgCount; ++n)
                texts.push_back(UIText[n][L]);
            for (const std::string& t : texts) {
                QVERIFY2(Decodes(t, L), qPrintable(QString::number(L) + ": " + DecodeLang(t, L)));
            }
        }
    }

    // Headwords, synonyms and antonyms in the dictionary's language, each translation in
    // the language of its group.
    void everyEntryDecodesInItsCodePages() {
        for (int L : {1, 2, 11}) {
            const std::vector<std::string> lines = DictionaryLines(L);
            // An absent or nearly empty dictionary would otherwise pass, since the loop below
            // would have little or nothing to check.
            QVERIFY(lines.size() > 400);
            for (const std::string& line : lines) {
                // LoadEntry is given only the language number. The line reaches it through
                // CurWord[L], and the parts come back in the global tables read below, which the
                // next line overwrites.
                CurWord[L] = line;
                LoadEntry(L);
                QVERIFY2(Decodes(EntryWord[L], L), qPrintable(DecodeLang(EntryWord[L], L)));
                for (int k = 1; k <= MaxSyn; ++k)
                    QVERIFY(Decodes(Synonyms[L][k], L));
                for (int k = 1; k <= MaxAnt; ++k)
                    QVERIFY(Decodes(Antonyms[L][k], L));
                // T is the language translated into. With L = 1 and T = 11 the translation is
                // decoded as language 11, while the headword in the failure message is still
                // decoded as language 1.
                for (int T = 1; T <= NumLangs; ++T) {
                    for (int k = 1; k <= MaxTrans; ++k) {
                        QVERIFY2(Decodes(Trans[L][T][k], T),
                                 qPrintable(DecodeLang(EntryWord[L], L) + " -> " +
                                            DecodeLang(Trans[L][T][k], T)));
                    }
                }
            }
        }
    }
};

QTEST_MAIN(SampleFontsTest)
#include "sample_fonts_test.moc"
