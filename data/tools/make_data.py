#!/usr/bin/env python3
"""Writes the sample program folder data/ from the UTF-8 sources beside this script.

    python3 data/tools/make_data.py          # (re)write the files in data/
    python3 data/tools/make_data.py --check  # compare data/ with what would be written

Every file is 8-bit text in its language's code page with CR LF line ends. Before writing,
the data is checked the way the programs will use it: dictionaries in entry-key order,
every translation, synonym and antonym an entry of its language with the same word type
and categories, enough words of every type for ten answer choices, sentences with one to
three gaps, test sets that can be answered in every pair of English, Dutch and Russian.
"""

import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the data folder free of caches

import lexicon  # noqa: E402
import sentences  # noqa: E402
import test_sets  # noqa: E402
import ui_texts as ui  # noqa: E402

DATA = Path(__file__).resolve().parent.parent
SEP_FIELD, SEP_ITEM, SEP_GROUP, SEP_ALT = "\x11", "\x12", "\x13", "\x14"
DICT_LANGS = ["en", "nl", "ru"]
LANG_NUM = {code: i + 1 for i, code in enumerate(ui.CODES)}
TYPE_NUM = {key: i + 1 for i, key in enumerate(ui.WORD_TYPE_KEYS)}
CAT_NUM = {key: i + 1 for i, key in enumerate(ui.CATEGORY_KEYS)}
SENT_TYPE_NUM = {key: i + 1 for i, key in enumerate(ui.SENT_TYPE_KEYS)}
KIND_NUM = {"word": 1, "sentence": 2, "synonym": 3, "antonym": 4}
# Message numbers the two programs show, with English and Russian wording required.
SHOWN_MESSAGES = [1, 2, 4, 7, 9, 10, 11, 13, 14, 15, 16, 17, 22, 28, 39, 42, 45, 50, 56, 60,
                  61, 62, 63, 65, 66, 68, 73, 74, 79, 93, 96, 100, 101, 102, 103, 104, 105,
                  107, 114, 118, 119, 124, 125, 126, 127, 128]


class DataError(Exception):
    pass


def fail(message):
    raise DataError(message)


def encode(code, text):
    if code == "ru" and ("ё" in text or "Ё" in text):
        fail(f"ru: write е for ё: {text!r}")
    try:
        return text.encode(ui.FONTS[code][0])
    except UnicodeEncodeError:
        fail(f"{code}: not in code page {ui.FONTS[code][0]}: {text!r}")


def crlf_lines(lines):
    return b"".join(line + b"\r\n" for line in lines)


# ---------------------------------------------------------------- keys, as the core has them

FOLD = {}
for base, chars in (("A", "ÄÁÀÂÃäáàâã"), ("C", "Çç"), ("E", "ËÉÈÊëéèê"), ("I", "ÏÍÌÎïíìî"),
                    ("O", "ÖÓÒÕÔöóòõô"), ("S", "ß"), ("U", "ÜÚÙÛüúùû")):
    for ch in chars:
        FOLD[ch.encode("cp1252")[0]] = ord(base)
PREFIXES = {1: [(b"BE ", 4), (b"(BE) ", 6)], 2: [(b"ZICH ", 6), (b"(ZICH) ", 8)],
            3: [(b"SICH ", 6), (b"(SICH) ", 8)],
            4: [(b"SE ", 4), (b"(SE) ", 6), (b"S'", 3), (b"(S') ", 6)]}


def sort_key(lang, text):
    """The sort key of an 8-bit text of language number lang."""
    start = 0
    if text[:1] == b"(":
        p = text.find(b")")
        if p >= 0 and len(text) > p + 2:
            start = p + 1
            if text[start:start + 1] == b" ":
                start += 1
    word = text[start:]
    for i, ch in enumerate(word):
        if ch in (17, 18, 19):
            word = word[:i]
            break
    if word and all(48 <= ch <= 57 for ch in word):
        return word.rjust(16, b"0") if len(word) < 16 else b""
    word = bytes(ch - 32 if 97 <= ch <= 122 else ch for ch in word)  # TransLang 0 everywhere
    key_start = 0
    for prefix, min_len in PREFIXES.get(lang, []):
        if len(word) >= min_len and word.startswith(prefix):
            key_start = len(prefix)
            break
    if ui.FONTS[ui.CODES[lang - 1]][2] > 100:
        return word
    out = bytearray()
    for ch in word[key_start:]:
        if ch < 65:
            continue
        out.append(FOLD.get(ch, ch))
    return bytes(out)


def visible(codes, hidden):
    kept = [c for c in codes if c not in hidden]
    return kept + [0] * (5 - len(kept))


def entry_key(lang, line, hidden):
    fields = line.split(SEP_FIELD.encode())
    fields += [b""] * (20 - len(fields))
    head = sort_key(lang, fields[0]).strip(bytes(range(33)))
    head = head[:30] if len(head) >= 30 else head.ljust(30, b" ")
    wtype = fields[1].rjust(3, b"0") if len(fields[1]) < 2 else fields[1]
    f3 = b"0" if (not fields[3] or fields[3][0] < 32) else fields[3]
    slots = []
    if fields[2] > b" ":
        for code in fields[2].split(SEP_ITEM.encode()):
            if len(slots) == 5:
                break
            if int(code) in hidden:
                continue
            slots.append(code)
    slots += [b""] * (5 - len(slots))
    return head + wtype + f3 + b"".join(s.rjust(2, b"0") for s in slots)


# ---------------------------------------------------------------- interface texts

def hidden_categories(code):
    return {i + 1 for i, name in enumerate(ui.CATEGORIES[code]) if name.startswith("*")}


def check_ui_tables():
    tables = (("LD", ui.LANG_NAMES, 11), ("WT", ui.WORD_TYPES, len(ui.WORD_TYPE_KEYS)),
              ("TL", ui.LEVELS, None), ("ST", ui.SENT_TYPES, len(ui.SENT_TYPE_KEYS)),
              ("C", ui.CATEGORIES, len(ui.CATEGORY_KEYS)))
    for tag, table, rows in tables:
        counts = {len(table[code]) for code in ui.CODES}
        if len(counts) != 1 or (rows and counts != {rows}):
            fail(f"{tag}: every language needs the same rows ({counts})")
        for code in ui.CODES:
            names = table[code]
            if any(not n.strip() for n in names):
                fail(f"{tag} {code}: empty row")
            folded = [n.upper() if tag == "C" else n for n in names]
            if len(set(folded)) != len(folded):
                fail(f"{tag} {code}: two rows with the same name")
    reference = [n.startswith("**") for n in ui.CATEGORIES["en"]]
    for code in ui.CODES:
        if hidden_categories(code) != hidden_categories("en") or \
                [n.startswith("**") for n in ui.CATEGORIES[code]] != reference:
            fail(f"C {code}: hidden categories differ from English")
    for n in SHOWN_MESSAGES:
        for code in ("en", "ru"):
            if not ui.MESSAGES[code].get(n, "").strip():
                fail(f"M{n:03d} {code}: missing")
    for code, msgs in ui.MESSAGES.items():
        for n in (125, 126):
            if n in msgs and "<lang>" not in msgs[n]:
                fail(f"M{n} {code}: no <lang>")
        if 128 in msgs and msgs[128].count("\\n") < 2:
            fail(f"M128 {code}: needs \\n line breaks")
        if any(n > ui.MESSAGE_ROWS for n in msgs):
            fail(f"{code}: message beyond row {ui.MESSAGE_ROWS}")
    for n, text in ui.MESSAGES["en"].items():
        if not text.isascii():
            fail(f"M{n} en: English messages stand in for every language and must be ASCII")


def ui_file(code):
    num = LANG_NUM[code]
    page, font, charset = ui.FONTS[code]
    english = ui.ENGLISH_NAMES[num - 1]
    page_name = {"cp1252": "Windows-1252", "cp1251": "Windows-1251", "cp874": "Windows-874",
                 "gbk": "Windows-936 (GBK)"}[page]
    lines = [
        f"# Lexmoria interface texts: {english} (language {num})",
        f"# 8-bit text in {page_name}, lines end in CR LF; lines beginning with # are comments.",
        "# Written by data/tools/make_data.py from its UTF-8 sources.",
    ]
    if code == "hi":
        lines.append("# Devanagari has no 8-bit Windows code page, so the Hindi texts are romanised.")
    lines += [f"FONTNAME={font}", f"FONTCHAR={charset}", "TRANSLANG=0",
              "# Language names 1 to 11"]
    lines += [f"LD{i + 1:02d},{name}" for i, name in enumerate(ui.LANG_NAMES[code])]
    lines.append("# Word types")
    lines += [f"WT{i + 1:02d},{name}" for i, name in enumerate(ui.WORD_TYPES[code])]
    lines.append("# Levels")
    lines += [f"TL{i + 1:02d},{name}" for i, name in enumerate(ui.LEVELS[code])]
    lines.append("# Sentence types")
    lines += [f"ST{i + 1:02d},{name}" for i, name in enumerate(ui.SENT_TYPES[code])]
    lines += ["# Categories: a leading * hides a category from the entry keys and the lookups;",
              "# ** hides it too and shows it as a note in the word detail view."]
    lines += [f"C{i + 1:03d},{name}" for i, name in enumerate(ui.CATEGORIES[code])]
    lines += ["# Messages: message n is the n-th M line with text after its first comma;",
              "# a text of a single blank takes the English message."]
    msgs = ui.MESSAGES.get(code, {})
    for n in range(1, ui.MESSAGE_ROWS + 1):
        text = msgs.get(n) or (ui.UNUSED_TEXT if code == "en" else " ")
        lines.append(f"M{n:03d},{text}")
    return crlf_lines(encode(code, line) for line in lines)


# ---------------------------------------------------------------- dictionaries

WORD_RE = re.compile(r"^(?P<word>[^{}\[\]]+?)\s*(?P<tags>(\{\w+\})*)\s*(\[(?P<variant>[^\]]*)\])?$")


class Meaning:
    def __init__(self, ident, wtype, cats, level, words, antonym):
        self.ident, self.wtype, self.cats, self.level = ident, wtype, cats, level
        self.words = words  # code -> [(word, tags, variant)]
        self.antonym = antonym


def parse_meanings():
    meanings = {}
    for raw in lexicon.MEANINGS.splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        parts = [p.strip() for p in line.split("|")]
        head = parts[0].split()
        if len(head) != 4 or len(parts) not in (4, 5):
            fail(f"lexicon: cannot read {line!r}")
        ident, wtype, cats, level = head
        if ident in meanings or wtype not in TYPE_NUM:
            fail(f"lexicon: {line!r}")
        cat_keys = cats.split(",")
        if any(c not in CAT_NUM for c in cat_keys):
            fail(f"lexicon: unknown category in {line!r}")
        words = {}
        for code, text in zip(DICT_LANGS, parts[1:4]):
            words[code] = []
            for item in text.split(";"):
                m = WORD_RE.match(item.strip())
                if not m:
                    fail(f"lexicon: cannot read word {item!r}")
                word = m.group("word").strip()
                if code == "en" and wtype == "v":
                    word = "(to) " + word
                tags = re.findall(r"\{(\w+)\}", m.group("tags"))
                if any(t not in ui.TAG_CATEGORIES for t in tags):
                    fail(f"lexicon: unknown tag in {item!r}")
                words[code].append((word, tags, m.group("variant") or ""))
        meanings[ident] = Meaning(ident, wtype, cat_keys, int(level), words,
                                  parts[4] if len(parts) == 5 else None)
    for m in meanings.values():
        if m.antonym:
            other = meanings.get(m.antonym)
            if not other or other.wtype != m.wtype or other.cats != m.cats:
                fail(f"lexicon: antonym {m.antonym} of {m.ident} needs the same type and categories")
    return meanings


class Entry:
    def __init__(self, word, wtype, cats, level):
        self.word, self.wtype, self.cats, self.level = word, wtype, cats, level
        self.variant = ""
        self.syn, self.ant = [], []
        self.trans = {code: [] for code in DICT_LANGS}

    def codes(self):
        return self.cats


def add_unique(target, words):
    for w in words:
        if w not in target:
            target.append(w)


def build_entries(meanings):
    hidden = hidden_categories("en")
    antonyms = {ident: [] for ident in meanings}
    for m in meanings.values():
        if m.antonym:
            add_unique(antonyms[m.ident], [m.antonym])
            add_unique(antonyms[m.antonym], [m.ident])
    entries = {code: {} for code in DICT_LANGS}
    for m in meanings.values():
        cats = [CAT_NUM[c] for c in m.cats]
        topics = tuple(c for c in cats if c not in hidden)
        for code in DICT_LANGS:
            for word, tags, variant in m.words[code]:
                # One entry per headword, type and visible categories: the entry key.
                e = entries[code].setdefault((word, m.wtype, topics),
                                             Entry(word, TYPE_NUM[m.wtype], [], m.level))
                add_unique(e.cats, cats)
                add_unique(e.cats, [CAT_NUM[ui.TAG_CATEGORIES[t]] for t in tags])
                e.variant = e.variant or variant
                add_unique(e.syn, [w for w, _, _ in m.words[code] if w != word])
                for other in antonyms[m.ident]:
                    add_unique(e.ant, [w for w, _, _ in meanings[other].words[code]])
                for target in DICT_LANGS:
                    if target != code:
                        add_unique(e.trans[target], [w for w, _, _ in m.words[target]])
    for code in DICT_LANGS:
        for e in entries[code].values():
            if len(e.cats) > 5:
                fail(f"{code} {e.word}: more than five categories")
            clash = set(e.syn) & set(e.ant)
            if clash:
                fail(f"{code} {e.word}: {clash} is synonym and antonym")
    return entries


def entry_line(code, e):
    enc = lambda t: encode(code, t).decode("latin-1")  # bytes carried in a str, 1:1
    head = enc(e.word) + (SEP_ITEM + enc(e.variant) if e.variant else "")
    groups = []
    for num in range(1, 12):
        target = ui.CODES[num - 1]
        words = e.trans.get(target, []) if target != code else []
        group = SEP_ITEM.join(encode(target, w).decode("latin-1") for w in words)
        groups.append(group if (group or num > 1) else " ")
    fields = [head, str(e.wtype), SEP_ITEM.join(str(c) for c in e.codes()), "", "", "", "",
              str(e.level), SEP_ITEM.join(enc(w) for w in e.syn) or " ",
              SEP_ITEM.join(enc(w) for w in e.ant) or " ", SEP_GROUP.join(groups)]
    return (SEP_FIELD.join(fields) + SEP_FIELD).encode("latin-1")


def check_dictionaries(entries, lines):
    hidden = hidden_categories("en")

    def lookup(code, word, wtype, codes):
        for e in entries[code].values():
            if e.word == word and e.wtype == wtype and \
                    visible(e.codes(), hidden) == visible(codes, hidden):
                return e
        return None

    for code in DICT_LANGS:
        num = LANG_NUM[code]
        keys = [entry_key(num, line, hidden) for line in lines[code]]
        if any(a >= b for a, b in zip(keys, keys[1:])):
            fail(f"{code}: entry keys not strictly ascending")
        sks = [sort_key(num, line) for line in lines[code]]
        if any(a > b for a, b in zip(sks, sks[1:])):
            fail(f"{code}: sort keys not ascending")
        for e in entries[code].values():
            for target in DICT_LANGS:
                if target == code:
                    continue
                if not e.trans[target]:
                    fail(f"{code} {e.word}: no translation into {target}")
                for w in e.trans[target]:
                    if not lookup(target, w, e.wtype, e.codes()):
                        fail(f"{code} {e.word}: translation {w} is no {target} entry alike")
            for w in e.syn + e.ant:
                if not lookup(code, w, e.wtype, e.codes()):
                    fail(f"{code} {e.word}: {w} is no entry alike")
        for wtype in TYPE_NUM.values():
            same = [e for e in entries[code].values() if e.wtype == wtype]
            if len({sort_key(num, encode(code, e.word)) for e in same}) < 11:
                fail(f"{code}: fewer than eleven headwords of type {wtype}")
            for target in DICT_LANGS:
                if target != code and len({e.trans[target][0] for e in same}) < 11:
                    fail(f"{code}: type {wtype} has too few distinct translations into {target}")


def dictionary_files(entries):
    hidden = hidden_categories("en")
    lines = {}
    for code in DICT_LANGS:
        num = LANG_NUM[code]
        made = [entry_line(code, e) for e in entries[code].values()]
        made.sort(key=lambda line: entry_key(num, line, hidden))
        lines[code] = made
    check_dictionaries(entries, lines)
    files = {}
    for code in DICT_LANGS:
        files[f"Lexmoria.D{LANG_NUM[code]:02d}"] = crlf_lines(
            [f"#R:{len(lines[code])}".encode()] + lines[code])
    return files, lines


# ---------------------------------------------------------------- sentences

GAP_RE = re.compile(r"\[([^\]]*)\]")


def parse_sentences(code, block):
    parsed = []
    for raw in block.splitlines():
        line = raw.strip()
        if not line:
            continue
        level, cats, types, text = [p.strip() for p in line.split("|", 3)]
        cat_nums = [CAT_NUM[c] for c in cats.split(",") if c]
        type_nums = [SENT_TYPE_NUM[t] for t in types.split(",") if t]
        gaps = GAP_RE.findall(text)
        if re.search(r"\S\[|\]\S", text):
            fail(f"{code} sentence: a gap needs a blank or the text's edge on each side: {line!r}")
        # The test shows one blank between a gap and the text around it.
        parts = [p.strip() for p in GAP_RE.split(text)[0::2]]
        if not 1 <= len(gaps) <= 3 or len(cat_nums) > 2 or len(type_nums) > 2:
            fail(f"{code} sentence: {line!r}")
        for gap in gaps:
            options = gap.split("/")
            if not 2 <= len(options) <= 5 or len(set(options)) != len(options) or \
                    any(not o.strip() or o != o.strip() for o in options):
                fail(f"{code} sentence gap [{gap}]")
        body = ""
        for i, part in enumerate(parts):
            body += part
            if i < len(gaps):
                body += SEP_ITEM + gaps[i].replace("/", SEP_ALT) + SEP_ITEM
        parsed.append((int(level), cat_nums, type_nums, body))
    if not 30 <= len(parsed) <= 60:
        fail(f"{code}: {len(parsed)} sentences")
    return parsed


def sentence_file(code, parsed):
    out = []
    for level, cats, types, body in parsed:
        cats = cats + [0] * (2 - len(cats))
        types = types + [0] * (2 - len(types))
        fields = [str(level), body] + [str(n) if n else "" for n in cats + types]
        out.append(encode(code, SEP_FIELD.join(fields)))
    return crlf_lines(out)


# ---------------------------------------------------------------- test sets

def askable(entries, kind, src, tgt, wtype, need, skip, level):
    """The number of entries of src that a test item of this kind can ask."""
    hidden = hidden_categories("en")
    count = 0
    for e in entries[src].values():
        codes = e.codes()
        if (wtype and e.wtype != wtype) or (level and e.level != level) or \
                any(c in codes for c in skip) or any(c not in codes for c in need):
            continue
        if kind == "word":
            answer = e.trans[tgt][0]
            found = [f for f in entries[tgt].values() if f.word == answer and
                     f.wtype == e.wtype and visible(f.codes(), hidden) == visible(codes, hidden)]
            count += bool(found) and answer != e.word
        else:
            count += bool(e.syn if kind == "synonym" else e.ant)
    return count


def test_set_files(entries, sentence_sets):
    files = {}
    for s in test_sets.SETS:
        skip = [CAT_NUM[c] for c in s["skip"]]
        items = []
        for number, (kind, direction, wtype, need, result) in enumerate(s["items"], 1):
            need_nums = [CAT_NUM[c] for c in need]
            type_num = TYPE_NUM[wtype] if wtype else 0
            if kind == "sentence":
                for code, parsed in sentence_sets.items():
                    ok = [p for p in parsed if (not s["level"] or p[0] == s["level"]) and
                          all(c in p[1] for c in need_nums) and not any(c in p[1] for c in skip)]
                    if len(ok) < 2:
                        fail(f"{s['name']} item {number}: too few {code} sentences")
            else:
                pairs = [(a, b) for a in DICT_LANGS for b in DICT_LANGS
                         if (a != b) == (kind == "word")]
                for src, tgt in pairs:
                    n = askable(entries, kind, src, tgt, type_num, need_nums, skip, s["level"])
                    if n < 2:
                        fail(f"{s['name']} item {number}: {n} questions {src}-{tgt}")
            items.append(SEP_FIELD.join(
                ["R", str(number), "0", str(KIND_NUM[kind]), str(direction), "T",
                 str(type_num), SEP_GROUP.join(str(c) for c in need_nums), "", str(result)]))
        right = sum(1 for i in s["items"] if i[4] == 1)
        wrong = sum(1 for i in s["items"] if i[4] == 2)
        desc = SEP_GROUP.join(encode(ui.CODES[i], d).decode("latin-1")
                              for i, d in enumerate(s["desc"]))
        header = SEP_FIELD.join(["H", s["title"], "0", str(s["level"]),
                                 SEP_GROUP.join(str(c) for c in skip), desc,
                                 str(len(items)), str(right), str(wrong)])
        files[s["name"] + ".LXT"] = crlf_lines(
            line.encode("latin-1") for line in [header] + items)
    return files


# ---------------------------------------------------------------- the folder

README_TXT = """Lexlista and Lexprova: fonts
============================

The interface texts name one font per language. Both programs refuse to start while one
of them is missing. On Debian the fonts come with these packages:

  DejaVu Sans           fonts-dejavu-core   (English, Dutch, German, French, Portuguese,
                                             Spanish, Italian, Russian)
  Loma                  fonts-thai-tlwg     (Thai)
  WenQuanYi Micro Hei   fonts-wqy-microhei  (Chinese)
  Lohit Devanagari      fonts-lohit-deva    (Hindi)

  sudo apt-get install fonts-dejavu-core fonts-thai-tlwg fonts-wqy-microhei fonts-lohit-deva

Another font can be named in the FONTNAME= line of the language's file Lexmoria.Cnn.
"""


def build_all():
    check_ui_tables()
    files = {f"Lexmoria.C{LANG_NUM[code]:02d}": ui_file(code) for code in ui.CODES}
    entries = build_entries(parse_meanings())
    dict_files, _ = dictionary_files(entries)
    files.update(dict_files)
    sentence_sets = {"en": parse_sentences("en", sentences.ENGLISH),
                     "ru": parse_sentences("ru", sentences.RUSSIAN)}
    files["Lexmoria.S01"] = sentence_file("en", sentence_sets["en"])
    files["Lexmoria.S11"] = sentence_file("ru", sentence_sets["ru"])
    files.update(test_set_files(entries, sentence_sets))
    files["README.TXT"] = crlf_lines(l.encode("ascii") for l in README_TXT.splitlines())
    return files, entries


def main(argv):
    try:
        files, entries = build_all()
    except DataError as e:
        print(f"make_data: {e}", file=sys.stderr)
        return 1
    if "--check" in argv:
        stale = [name for name, data in files.items()
                 if not (DATA / name).exists() or (DATA / name).read_bytes() != data]
        for name in stale:
            print(f"make_data: {name} differs from its sources", file=sys.stderr)
        return 1 if stale else 0
    for name, data in sorted(files.items()):
        (DATA / name).write_bytes(data)
    counts = ", ".join(f"{code} {len(entries[code])}" for code in DICT_LANGS)
    print(f"make_data: wrote {len(files)} files; entries: {counts}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
