#!/usr/bin/env python3
"""Writes the small program folder tests/data/lexlista used by the word-list window tests:
interface texts of all eleven languages (English and Russian in full, the others only their
font), an English and a Russian dictionary in entry-key order. Run it again after a change."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "lexlista")
F, I, G = "\x11", "\x12", "\x13"

CATS = [  # (English, Russian); a leading ** hides a category and makes it a note
    ("Food and drink", "Еда и напитки"),
    ("Animals", "Животные"),
    ("Money", "Деньги"),
    ("**irregular", "**неправильный"),
    ("**informal", "**разговорный"),
    ("Time", "Время"),
    ("**plural only", "**только мн. ч."),
    ("*Archive", "*Архив"),
]
TYPES = [("noun", "существительное"), ("verb", "глагол"), ("adjective", "прилагательное"),
         ("adverb", "наречие")]
LANGS_EN = ["English", "Dutch", "German", "French", "Portuguese", "Thai", "Spanish", "Italian",
            "Chinese", "Hindi", "Russian"]
LANGS_RU = ["Английский", "Нидерландский", "Немецкий", "Французский", "Португальский",
            "Тайский", "Испанский", "Итальянский", "Китайский", "Хинди", "Русский"]
MSG_EN = {1: "File", 2: "Word list", 9: "Language", 10: "Vocabulary", 11: "Dictionary",
          22: "Type", 28: "Exit", 56: "Category", 62: "Synonyms", 65: "Antonyms",
          68: "Start", 73: "Help", 74: "About", 93: "no category", 114: "Exit the program?",
          118: "pattern", 119: "Search", 125: "Swap the languages: list the <lang> words",
          126: "Show the texts in <lang>", 127: "Type the first letters of a word",
          128: "Search pattern:\\n* any text\\n? any one character"}
MSG_RU = {1: "Файл", 2: "Список слов", 9: "Язык", 10: "Лексика", 11: "Словарь", 22: "Тип",
          28: "Выход", 56: "Категория", 62: "Синонимы", 65: "Антонимы", 68: "Начало",
          73: "Помощь", 74: "О программе", 93: "без категории", 114: "Выйти из программы?",
          118: "шаблон", 119: "Поиск", 125: "Поменять языки: список слов <LANG>",
          126: "Тексты на языке: <Lang>", 127: "Введите первые буквы слова",
          128: "Шаблон:\\n* любой текст\\n? один символ"}


def texts(names, types, cats, msgs, charset, blank):
    lines = ["# test texts", "FONTNAME=DejaVu Sans", "FONTCHAR=%d" % charset, "TRANSLANG=0"]
    lines += ["LD%02d,%s" % (k + 1, n) for k, n in enumerate(names)]
    lines += ["WT%02d,%s" % (k + 1, n) for k, n in enumerate(types)]
    lines += ["C%03d,%s" % (k + 1, n) for k, n in enumerate(cats)]
    lines += ["M%03d,%s" % (n, msgs.get(n, blank)) for n in range(1, 129)]
    return lines


# English entries: word, type, categories, synonyms, antonyms, Russian translations.
EN = [
    ("apple", 1, [1], [], [], ["яблоко"]),
    ("arm", 1, [], [], [], ["рука"]),
    ("autumn", 1, [6], [], [], ["осень"]),
    ("bank", 1, [3], [], [], ["банк"]),
    ("bank", 2, [3], [], [], ["класть в банк"]),
    ("bear", 1, [2], [], [], ["медведь"]),
    ("bed", 1, [], [], [], ["кровать"]),
    ("big", 3, [], ["large", "huge"], ["small"], ["большой"]),
    ("bird", 1, [2], [], [], ["птица"]),
    ("black", 3, [], [], [], ["чёрный"]),
    ("boat", 1, [], [], [], ["лодка"]),
    ("book", 1, [], [], [], ["книга"]),
    ("bread", 1, [1], [], [], ["хлеб"]),
    ("brother", 1, [], [], [], ["брат"]),
    ("buy", 2, [4], [], [], ["покупать", "купить"]),
    ("cake", 1, [1], [], [], ["торт", "пирог"]),
    ("car", 1, [], [], [], ["машина", "автомобиль"]),
    ("cat", 1, [2], [], [], ["кошка", "кот"]),
    ("chair", 1, [], [], [], ["стул"]),
    ("cheese", 1, [1], [], [], ["сыр"]),
    ("city", 1, [], [], [], ["город"]),
    ("cold", 3, [], [], ["hot"], ["холодный"]),
    ("cow", 1, [2], [], [], ["корова"]),
    ("cup", 1, [], [], [], ["чашка"]),
    ("day", 1, [6], [], [], ["день"]),
    ("dog", 1, [2], [], [], ["собака", "пёс"]),
    ("door", 1, [], [], [], ["дверь"]),
    ("egg", 1, [1], [], [], ["яйцо"]),
    ("eye", 1, [], [], [], ["глаз"]),
    ("fish", 1, [1, 2], [], [], ["рыба"]),
    ("flower", 1, [], [], [], ["цветок"]),
    ("fox", 1, [2], [], [], ["лиса"]),
    ("friend", 1, [], [], [], ["друг"]),
    ("garden", 1, [], [], [], ["сад"]),
    ("ghost", 1, [], [], [], []),  # no Russian translation: dropped by the load
    ("girl", 1, [], [], [], ["девочка"]),
    ("go", 2, [4], [], [], ["идти", "ехать"]),
    ("good", 3, [], [], [], ["хороший"]),
    ("green", 3, [], [], [], ["зелёный"]),
    ("hand", 1, [], [], [], ["рука"]),
    ("hat", 1, [], [], [], ["шапка"]),
    ("horse", 1, [2], [], [], ["лошадь"]),
    ("hot", 3, [], [], ["cold"], ["горячий"]),
    ("hour", 1, [6], [], [], ["час"]),
    ("house", 1, [], [], [], ["дом"]),
    ("huge", 3, [5], [], [], ["огромный"]),
    ("ice", 1, [], [], [], ["лёд"]),
    ("juice", 1, [1], [], [], ["сок"]),
    ("key", 1, [], [], [], ["ключ"]),
    ("king", 1, [], [], [], ["король"]),
    ("lake", 1, [], [], [], ["озеро"]),
    ("large", 3, [], [], [], ["большой"]),
    ("lemon", 1, [1], [], [], ["лимон"]),
    ("letter", 1, [], [], [], ["письмо", "буква"]),
    ("milk", 1, [1], [], [], ["молоко"]),
    ("money", 1, [3], [], [], ["деньги"]),
    ("month", 1, [6], [], [], ["месяц"]),
    ("moon", 1, [], [], [], ["луна"]),
    ("morning", 1, [6], [], [], ["утро"]),
    ("mouse", 1, [2], [], [], ["мышь"]),
    ("night", 1, [6], [], [], ["ночь"]),
    ("old", 3, [], [], ["young"], ["старый"]),
    ("price", 1, [3], [], [], ["цена"]),
    ("rain", 1, [], [], [], ["дождь"]),
    ("river", 1, [], [], [], ["река"]),
    ("run", 2, [4], [], [], ["бежать"]),
    ("salt", 1, [1], [], [], ["соль"]),
    ("sample", 1, [], ["s%02d" % k for k in range(1, 27)], [], ["образец"]),
    ("samples", 1, [], ["s%02d" % k for k in range(1, 28)], [], ["образцы"]),
    ("school", 1, [], [], [], ["школа"]),
    ("sea", 1, [], [], [], ["море"]),
    ("small", 3, [], [], ["big"], ["маленький"]),
    ("snow", 1, [], [], [], ["снег"]),
    ("sun", 1, [], [], [], ["солнце"]),
    ("table", 1, [], [], [], ["стол"]),
    ("tea", 1, [1], [], [], ["чай"]),
    ("time", 1, [6], [], [], ["время"]),
    ("tree", 1, [], [], [], ["дерево"]),
    ("water", 1, [1], [], [], ["вода"]),
    ("week", 1, [6], [], [], ["неделя"]),
    ("window", 1, [], [], [], ["окно"]),
    ("winter", 1, [6], [], [], ["зима"]),
    ("year", 1, [6], [], [], ["год"]),
    ("young", 3, [], [], ["old"], ["молодой"]),
    ("zebra", 1, [2, 8, 1, 3, 6], [], [], ["зебра"]),  # five categories
]

# Russian entries: word, type, categories, English translations.
RU = [
    ("банк", 1, [3], ["bank"]),
    ("большой", 3, [], ["big", "large"]),
    ("деньги", 1, [3, 7], ["money"]),
    ("идти", 2, [4, 5], ["go"]),
    ("кошка", 1, [2], ["cat"]),
    ("молоко", 1, [1], ["milk"]),
    ("огромный", 3, [5], ["huge"]),
    ("собака", 1, [2], ["dog"]),
    ("хлеб", 1, [1], ["bread"]),
    ("час", 1, [6], ["hour"]),
    ("яблоко", 1, [1], ["apple"]),
]


def entry(word, typ, cats, syn, ant, groups):
    trans = G.join(I.join(groups.get(t, [])) or (" " if t in groups else "")
                   for t in range(1, 12))
    fields = [word, str(typ), I.join(str(c) for c in cats), "", "", "", "", "1",
              I.join(syn) or " ", I.join(ant) or " ", trans]
    return F.join(fields) + F


def write(name, lines, codec, out=OUT):
    with open(os.path.join(out, name), "wb") as f:
        for line in lines:
            f.write(line.encode(codec) + b"\r\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write("Lexmoria.C01", texts(LANGS_EN, [t[0] for t in TYPES], [c[0] for c in CATS], MSG_EN,
                                0, "-"), "cp1252")
    write("Lexmoria.C11", texts(LANGS_RU, [t[1] for t in TYPES], [c[1] for c in CATS], MSG_RU,
                                204, " "), "cp1251")
    for L in range(2, 11):
        write("Lexmoria.C%02d" % L, ["# font only", "FONTNAME=DejaVu Sans"], "cp1252")
    en = [entry(w, t, c, s, a, {1: [" "], 11: tr} if tr else {1: [" "], 2: ["spook"]})
          for w, t, c, s, a, tr in EN]
    write("Lexmoria.D01", ["#R:%d" % len(en)] + en, "cp1251")
    ru = sorted(RU, key=lambda e: e[0].encode("cp1251"))
    write("Lexmoria.D11", ["#R:%d" % len(ru)] +
          [entry(w, t, c, [], [], {1: tr, 11: [" "]}) for w, t, c, tr in ru], "cp1251")


if __name__ == "__main__":
    main()
