#!/usr/bin/env python3
"""Writes the small program folder tests/data/lexprova used by the test program's window
tests: the word-list fixture's dictionaries (English A, Russian B) and categories, interface
texts with the test program's messages, levels and sentence types, English and Russian
sentence files and one test set; and a small Thai dictionary (Thai's own font and code
page) for a program of the pair English-Thai. Run it again after a change."""
import os

import make_lexlista_fixture as lista

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "lexprova")
F, I, G, A = "\x11", "\x12", "\x13", "\x14"

MSG_EN = dict(lista.MSG_EN)
MSG_EN.update({4: "Word", 7: "Test", 13: "Another", 14: "Right", 15: "Wrong", 16: "Asked",
               17: "Check", 39: "(all types)", 42: " sentences", 45: "Choose",
               50: "Test - Sentences", 60: "Level",
               61: "No more questions match these filters.", 63: "Synonym",
               66: "Antonym", 79: "Reset", 96: "- title", 100: "Test sets", 101: "Status",
               102: "Answered", 103: "Finished", 104: "Not started", 105: "In progress",
               107: "Choose the two languages and a test set, then press Start."})
MSG_RU = dict(lista.MSG_RU)
MSG_RU.update({4: "слово", 7: "Тест", 10: "словарный запас", 11: "словарь", 13: "Другое",
               14: "Верно", 15: "Неверно", 16: "Задано", 17: "Проверить",
               39: "(все типы)", 42: ": предложения", 45: "Выберите",
               50: "Тест - предложения", 60: "Уровень",
               61: "Больше нет вопросов с этими фильтрами.", 63: "Синоним",
               66: "Антоним", 79: "Сброс", 96: "- название", 100: "Наборы тестов",
               101: "Состояние", 102: "Отвечено", 103: "Завершён", 104: "Не начат",
               105: "В процессе",
               107: "Выберите два языка и набор тестов, затем нажмите Начало."})
LEVELS_EN = ["beginner", "intermediate", "advanced"]
LEVELS_RU = ["начальный", "средний", "продвинутый"]
SENT_TYPES_EN = ["statement", "question", "negation"]
SENT_TYPES_RU = ["утверждение", "вопрос", "отрицание"]

# Sentences: level, text parts and gaps (a gap is a list of options, the right one
# first), categories, sentence types.
# What the test program's fixture adds to entries of the word-list fixture: synonyms of
# English entries; further English translations, synonyms and antonyms of Russian ones.
EN_SYN = {"large": ["big"], "huge": ["big"]}
RU_MORE = {
    "большой": (["huge"], ["огромный"], []),
    "огромный": ([], ["большой"], []),
}

# Thai entries: word, type, categories, synonyms, antonyms, English translations; and the
# Thai translation of each English entry that has one.
TH = [
    ("หมี", 1, [2], [], [], ["bear"]),
    ("นก", 1, [2], [], [], ["bird"]),
    ("แมว", 1, [2], [], [], ["cat"]),
    ("วัว", 1, [2], [], [], ["cow"]),
    ("สุนัข", 1, [2], [], [], ["dog"]),
    ("ปลา", 1, [1, 2], [], [], ["fish"]),
    ("ม้า", 1, [2], [], [], ["horse"]),
    ("หนู", 1, [2], [], [], ["mouse"]),
    ("ใหญ่", 3, [], ["โต"], ["เล็ก"], ["big"]),
    ("โต", 3, [], ["ใหญ่"], [], ["large"]),
    ("เล็ก", 3, [], [], ["ใหญ่"], ["small"]),
    ("ร้อน", 3, [], [], ["เย็น"], ["hot"]),
    ("เย็น", 3, [], [], ["ร้อน"], ["cold"]),
]
EN_TH = {tr[0]: w for w, _, _, _, _, tr in TH}


def thai_in_cp1251(word):
    """A Thai word as the characters of its cp874 bytes read as cp1251, so that a line of
    the English file, written in cp1251, holds the word in Thai's own code page."""
    return word.encode("cp874").decode("cp1251")

SENT_EN = [
    (1, ["I", ["am", "is", "are"], "hungry."], [1], [1]),
    (2, ["The", ["cat", "dog"], "sleeps and the", ["bird", "fish", "cow"], "sings."], [2],
     [1]),
    (1, ["Is it", ["cold", "hot"], "today?"], [6], [2]),
]
SENT_RU = [
    (1, ["Я", ["люблю", "любит"], "чай."], [1], [1]),
    (1, ["Это", ["не", "ни"], "собака."], [2], [3]),
]


def texts(names, types, levels, sent_types, cats, msgs, charset, blank):
    lines = lista.texts(names, types, cats, msgs, charset, blank)
    lines += ["TL%02d,%s" % (k + 1, n) for k, n in enumerate(levels)]
    lines += ["ST%02d,%s" % (k + 1, n) for k, n in enumerate(sent_types)]
    return lines


def sentence(level, parts, cats, types):
    text = "".join(I + A.join(p) + I if isinstance(p, list) else p for p in parts)
    cat = [str(c) for c in cats] + ["", ""]
    typ = [str(t) for t in types] + ["", ""]
    return F.join([str(level), text, cat[0], cat[1], typ[0], typ[1]])


def write(name, lines, codec):
    lista.write(name, lines, codec, OUT)


def main():
    os.makedirs(OUT, exist_ok=True)
    cats_en = [c[0] for c in lista.CATS]
    cats_ru = [c[1] for c in lista.CATS]
    write("Lexmoria.C01", texts(lista.LANGS_EN, [t[0] for t in lista.TYPES], LEVELS_EN,
                                SENT_TYPES_EN, cats_en, MSG_EN, 0, "-"), "cp1252")
    write("Lexmoria.C11", texts(lista.LANGS_RU, [t[1] for t in lista.TYPES], LEVELS_RU,
                                SENT_TYPES_RU, cats_ru, MSG_RU, 204, " "), "cp1251")
    for L in range(2, 11):
        font = ["FONTNAME=Loma", "FONTCHAR=222"] if L == 6 else ["FONTNAME=DejaVu Sans"]
        write("Lexmoria.C%02d" % L, ["# font only"] + font, "cp1252")

    def en_groups(w, tr):
        groups = {1: [" "], 11: tr} if tr else {1: [" "], 2: ["spook"]}
        if w in EN_TH:
            groups[6] = [thai_in_cp1251(EN_TH[w])]
        return groups
    en = [lista.entry(w, t, c, EN_SYN.get(w, s), a, en_groups(w, tr))
          for w, t, c, s, a, tr in lista.EN]
    write("Lexmoria.D01", ["#R:%d" % len(en)] + en, "cp1251")
    ru = sorted(lista.RU, key=lambda e: e[0].encode("cp1251"))
    ru_lines = []
    for w, t, c, tr in ru:
        more, syn, ant = RU_MORE.get(w, ([], [], []))
        ru_lines.append(lista.entry(w, t, c, syn, ant, {1: tr + more, 11: [" "]}))
    write("Lexmoria.D11", ["#R:%d" % len(ru)] + ru_lines, "cp1251")
    th = sorted(TH, key=lambda e: e[0].encode("cp874"))
    write("Lexmoria.D06", ["#R:%d" % len(th)] +
          [lista.entry(w, t, c, s, a, {1: tr, 6: [" "]}) for w, t, c, s, a, tr in th], "cp874")
    write("Lexmoria.S01", [sentence(*s) for s in SENT_EN], "cp1252")
    write("Lexmoria.S11", [sentence(*s) for s in SENT_RU], "cp1251")
    header = F.join(["H", "First words", "0", "0", "", G.join(["first words"] * 6), "2", "0",
                     "0"])
    items = [F.join(["R", "1", "0", "1", "1", "T", "1", "1", "", "0"]),
             F.join(["R", "2", "0", "3", "1", "T", "3", "", "", "0"])]
    write("Basics.LXT", [header] + items, "cp1252")


if __name__ == "__main__":
    main()
