"""The sample test sets (*.LXT).

Each item: (kind, direction, word type key or None, required category keys, result).
Kinds: "word", "sentence", "synonym", "antonym". Direction 1 asks from the run's
language 1 into language 2, direction 2 the other way round (the one-language tests use
the language the direction names). Result: 0 not done, 1 right, 2 done but wrong.
The descriptions are for interface languages 1 to 6 (en nl de fr po th).
"""

SETS = [
    {
        "name": "Basics",
        "title": "First words",
        "level": 0,
        "skip": [],
        "desc": ["beginners", "beginners", "Anfänger", "débutants", "iniciantes",
                 "ผู้เริ่มต้น"],
        "items": [
            ("word", 1, "n", ["food"], 0),
            ("word", 2, "n", ["animals"], 0),
            ("word", 1, "v", [], 0),
            ("synonym", 1, "a", [], 0),
            ("antonym", 1, "a", [], 0),
            ("sentence", 1, None, ["food"], 0),
            ("word", 2, "a", ["colours"], 0),
            ("antonym", 2, None, [], 0),
        ],
    },
    {
        "name": "Travel",
        "title": "On the road",
        "level": 0,
        "skip": ["health"],
        "desc": ["travel and town", "reizen en stad", "Reisen und Stadt", "voyages et ville",
                 "viagens e cidade", "การเดินทางและเมือง"],
        "items": [
            ("word", 1, "n", ["travel"], 1),
            ("word", 2, "n", ["town"], 2),
            ("sentence", 1, None, ["travel"], 1),
            ("antonym", 1, "v", ["travel"], 0),
            ("synonym", 2, None, [], 0),
            ("word", 1, "adv", ["time"], 0),
            ("sentence", 2, None, ["time"], 0),
        ],
    },
    {
        "name": "Review",
        "title": "A1 review",
        "level": 1,
        "skip": [],
        "desc": ["level A1 only", "alleen niveau A1", "nur Niveau A1", "niveau A1 seulement",
                 "só nível A1", "เฉพาะระดับ A1"],
        "items": [
            ("word", 1, "pron", ["gram"], 0),
            ("word", 2, "num", ["numbers"], 0),
            ("antonym", 1, "adv", [], 0),
            ("synonym", 1, "n", [], 0),
            ("sentence", 1, None, [], 0),
            ("word", 1, "expr", ["greet"], 0),
        ],
    },
]
