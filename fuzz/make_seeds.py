#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target from the sample folder data/ and the test
fixtures in tests/data, one folder per target under the folder given as the argument."""
import glob
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = [os.path.join(ROOT, "data"), os.path.join(ROOT, "tests", "data", "lexlista")]
SEP_FIELD, SEP_GROUP = b"\x11", b"\x13"
# Seeds are kept small, so that the fuzzer mutates quickly around them.
DICT_LINES = 40


def files(pattern):
    found = []
    for folder in SOURCES:
        found += sorted(glob.glob(os.path.join(folder, pattern)))
    return found


def read(path):
    with open(path, "rb") as f:
        return f.read()


def lines(data):
    return data.replace(b"\r\n", b"\n").split(b"\n")


class Corpus:
    def __init__(self, base, target):
        self.folder = os.path.join(base, target)
        os.makedirs(self.folder, exist_ok=True)
        self.count = 0

    def add(self, data):
        self.count += 1
        with open(os.path.join(self.folder, "seed-%04d" % self.count), "wb") as f:
            f.write(data)


def head(data, n):
    return b"\r\n".join(lines(data)[:n]) + b"\r\n"


def main(base):
    dictionaries = [read(p) for p in files("Lexmoria.D[0-9][0-9]")]

    entry = Corpus(base, "entry_line_fuzz")
    seen = set()
    for data in dictionaries:
        for line in lines(data):
            if line.startswith(b"#") or not line or line in seen or len(seen) >= 300:
                continue
            seen.add(line)
            entry.add(line)

    load = Corpus(base, "dictionary_load_fuzz")
    for a in dictionaries:
        for b in dictionaries:
            load.add(head(a, DICT_LINES) + b"\0" + head(b, DICT_LINES))
    for data in dictionaries:
        # The same entries out of order, to reach the order repair.
        body = [l for l in lines(data)[:DICT_LINES] if l and not l.startswith(b"#")]
        load.add(b"\r\n".join(reversed(body)) + b"\0" + head(dictionaries[-1], 10))

    texts = Corpus(base, "ui_texts_fuzz")
    for folder in SOURCES:
        ui = [read(p) for p in sorted(glob.glob(os.path.join(folder, "Lexmoria.C[0-9][0-9]")))]
        for data in ui:
            texts.add(data)
        if ui:
            texts.add(b"\0".join(ui))

    sentences = Corpus(base, "sentences_fuzz")
    for p in files("Lexmoria.S[0-9][0-9]"):
        data = read(p)
        sentences.add(data)
        for i in range(0, len(lines(data)), 8):
            sentences.add(b"\r\n".join(lines(data)[i:i + 8]))

    tests = Corpus(base, "test_set_fuzz")
    for p in files("*.LXT"):
        tests.add(read(p))

    bounds = Corpus(base, "form_pos_fuzz")
    for value in [b"10,20,300,400", b"-5,0,640,480", b"10,,300,400", b"1", b"0,0,0,0,99",
                  b" 7, 8,9 ,10"]:
        bounds.add(value)

    settings = Corpus(base, "settings_file_fuzz")
    for value in [b"[Lexdualennl]\r\nLang=1\r\nLangA=1\r\nLangB=2\r\n[Lexlistaennl]\r\n"
                  b"ListMenu=10,20,640,480\r\n",
                  b"; comment\n[Other]\nkey = 'quoted' \n\n[Lexdualenru]\r\nLang=11",
                  b"[A]\r\nx=1\r\n[a]\r\nx=2\r\n"]:
        settings.add(value)

    wildcard = Corpus(base, "match_wildcard_fuzz")
    words = sorted(seen)[:40]
    patterns = [b"*", b"?", b"A*", b"*A*E*", b"[A-C]*", b"[^A]*", b"[A-]", b"[!-]]", b"*S?",
                b"H?US*", b"[GH]OUSE", b"*A*B\\x", b"[0-]ab]", b"*[0-]*]X"]
    for i, word in enumerate(words):
        wildcard.add(patterns[i % len(patterns)] + b"\n" + word.split(SEP_FIELD)[0].upper())
    for pattern in patterns:
        wildcard.add(pattern + b"\n" + b"HOUSE")


if __name__ == "__main__":
    main(sys.argv[1])
