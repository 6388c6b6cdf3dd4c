#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into tests/fuzz/corpus/.

record/    one stored record each (1700 bytes of windows-1256, or fewer)
datafile/  whole data files
page/      the page target's input: a byte that picks the list item and the
           English level, then UTF-16LE field texts separated by U+FFFF
json_roundtrip/  one stored record each, as record/
json_import/     JSON texts: foreign JSON Resume documents, a document with
                 the exact layer, lists of them, and broken ones
full_cv_database/  databases of full CVs (CVDat.sqlite, pages of 512 bytes)
                 for the data file of two records that the target writes:
                 full CVs that pair, one edited in the editor, one of
                 another CV, a generation staged for this data file and one
                 for another, a database of another program, an empty file
Run it again after changing a seed; the files it writes are committed.
"""
import hashlib
import json
import os
import random
import sqlite3
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIELDS = os.path.join(HERE, "..", "export", "data", "full_cv.fields")


def full_cv():
    texts = [""] * 33
    with open(FIELDS, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith(("combo|", "option|")):
                continue
            key, rest = line.split("|", 1)
            texts[int(key)] = rest[:-1]
    return texts


def record(texts, code="13"):
    out = b""
    for text in texts + [code]:
        field = text.strip(" ").encode("cp1256", errors="replace")[:50]
        out += field.ljust(50, b" ")
    return out


def page_input(combo, level, texts):
    """level 4 sets no English level."""
    return bytes([combo + 3 * level]) + "\uffff".join(texts).encode("utf-16-le", errors="surrogatepass")


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    rng = random.Random(1256)
    cv = full_cv()
    cv_bmp = [t.replace("\U0001F4DA", "") for t in cv]  # the record holds no emoji
    full = record(cv_bmp, "22")
    empty = record([""] * 33, "03")

    write("record", "full", full)
    write("record", "empty", empty)
    write("record", "random", bytes(rng.randrange(256) for _ in range(1700)))
    write("record", "short", full[:333])

    write("datafile", "empty", b"")
    write("datafile", "one", full)
    write("datafile", "two-and-a-part", full + empty + b"x" * 300)
    write("datafile", "one-byte-short", full[:1699])

    write("page", "full", page_input(2, 2, cv))
    write("page", "empty", page_input(0, 3, [""] * 33))
    odd = list(cv)
    odd[6] = "  Žofia \U0001F600 ٣٤ "
    odd[19] = "C++ & <b>&#65;</b> \x1a \ud800 \udfff end"
    odd[21] = "line\r\nbreak"
    write("page", "odd-characters", page_input(1, 4, odd))

    write("json_roundtrip", "full", full)
    write("json_roundtrip", "empty", empty)
    write("json_roundtrip", "random", bytes(rng.randrange(256) for _ in range(1700)))
    odd_record = bytearray(full)
    odd_record[0:10] = b"   \tindent"  # spaces at the start and a tab
    odd_record[150:160] = b"ext. 12 +9"  # letters in the telephone field
    write("json_roundtrip", "odd-bytes", bytes(odd_record))

    foreign = {
        "basics": {
            "name": "Richard Hendriks", "email": "richard@example.com",
            "phone": "+966 (50) ٥٥٥-4321", "summary": "Richard hopes to win the contest " * 3,
            "x-maritalStatus": "single",
            "location": {"address": "2712 Broadway St\nSuite 5", "city": "الرياض",
                         "countryCode": "SA"},
            "profiles": [{"network": "Twitter"}],
        },
        "work": [{"position": "CEO", "name": "Pied Piper", "startDate": "2013-12-01"}] * 3,
        "education": [{"institution": "جامعة الملك سعود", "area": "Accounting"}, "E2"],
        "skills": [{"name": "Web", "keywords": ["HTML", "CSS"]}, "Excel"],
        "languages": ["French", {"language": "English", "fluency": "Fluent"},
                      {"language": "العربية", "fluency": "اللغة الأم"}],
        "interests": [{"name": "Chess", "keywords": ["Openings"]}],
        "references": [{"name": "Erlich", "x-phone": "050\t123"}, {"name": "Jared"},
                       {"name": "Gilfoyle"}],
    }
    write("json_import", "foreign", json.dumps(foreign, ensure_ascii=False).encode("utf-8"))
    layer_fields = [f.decode("cp1256").rstrip(" ") for f in
                    (full[i:i + 50] for i in range(0, 1700, 50))]
    layered = {"basics": {"name": layer_fields[6]},
               "meta": {"x-cv-designer": {"version": 1, "fields": layer_fields}}}
    write("json_import", "exact-layer", json.dumps(layered, ensure_ascii=False).encode("utf-8"))
    write("json_import", "list", json.dumps([foreign, layered, 5, {"basics": {"phone": 12}}],
                                            ensure_ascii=False).encode("utf-8"))
    write("json_import", "broken", b'{"basics": {"name": "\xd8\xb3", "email" }}')
    write("json_import", "single-value", b"42")
    write("json_import", "no-basics",
          b'{"name": "Sara Ali", "work": [{"position": "Accountant"}], "theme": "dark"}')
    # The long full CV of the tests of designs 4 and 5, every section of it.
    with open(os.path.join(HERE, "..", "support", "long_cv.h"), encoding="utf-8") as f:
        header = f.read()
    start = header.index('R"json(') + len('R"json(')
    write("json_import", "long-full-cv", header[start:header.index(')json"')].encode("utf-8"))

    full_cv_database_corpus()


# The database of full CVs as full_cv_database.cpp makes it.
DATABASE_SCHEMA = """
CREATE TABLE state (only INTEGER PRIMARY KEY CHECK (only = 1), generation INTEGER NOT NULL,
                    pending INTEGER, pending_hash BLOB);
CREATE TABLE full_cv (id INTEGER PRIMARY KEY, record BLOB NOT NULL, document TEXT NOT NULL,
                      photo BLOB, photo_type TEXT);
CREATE TABLE placement (generation INTEGER NOT NULL, position INTEGER NOT NULL,
                        cv INTEGER NOT NULL REFERENCES full_cv (id),
                        PRIMARY KEY (generation, position));
"""


def fuzz_records():
    """The two records of the data file that fuzz_full_cv_database writes."""
    def one(name, address, job, code):
        texts = [""] * 33
        texts[6], texts[0], texts[17] = name, address, job
        return record(texts, code)
    return (one("Amal Saleh", "12 Olaya Street, Riyadh", "Nurse, King Fahd Hospital", "03"),
            one("Badr Naser", "4 Tahlia Street, Jeddah", "Welder, Gulf Yards", "12"))


def database(generation, rows, pending=None, pending_hash=None, application_id=0x43564453):
    """rows: (generation, position, record, document, photo) tuples."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "CVDat.sqlite")
        db = sqlite3.connect(path)
        db.execute("PRAGMA page_size = 512")
        db.execute("PRAGMA journal_mode = DELETE")
        db.executescript(DATABASE_SCHEMA)
        db.execute("INSERT INTO state VALUES (1, ?, ?, ?)", (generation, pending, pending_hash))
        for gen, position, rec, document, photo in rows:
            cursor = db.execute("INSERT INTO full_cv (record, document, photo, photo_type) "
                                "VALUES (?, ?, ?, ?)",
                                (rec, json.dumps(document, ensure_ascii=False), photo,
                                 "image/png" if photo else None))
            db.execute("INSERT INTO placement VALUES (?, ?, ?)",
                       (gen, position, cursor.lastrowid))
        db.execute("PRAGMA application_id = %d" % application_id)
        db.execute("PRAGMA user_version = 1")
        db.commit()
        db.close()
        with open(path, "rb") as f:
            return f.read()


def full_cv_database_corpus():
    first, second = fuzz_records()
    content = first + second
    amal = {
        "basics": {"name": "Amal Saleh", "summary": "Nurse of many years " * 4,
                   "location": {"address": "12 Olaya Street, Riyadh"}},
        "work": [{"position": "Nurse", "name": "King Fahd Hospital", "startDate": "2015-04",
                  "highlights": ["Ran the night ward", "Trained twelve nurses"]}],
        "languages": [{"language": "English", "fluency": "Excellent"}],
        "meta": {"x-top-level": {"theme": "even"}},
    }
    badr = {
        "basics": {"name": "Badr Naser", "summary": "لحام في أحواض السفن " * 3,
                   "location": {"address": "4 Tahlia Street, Jeddah"},
                   "x-maritalStatus": "Single"},
        "work": [{"position": "Welder", "name": "Gulf Yards", "startDate": "2010"},
                 {"position": "Fitter", "name": "Red Sea Docks"}],
        "languages": [{"language": "English", "fluency": "B1"}],
    }
    png = b"\x89PNG\r\n\x1a\n" + bytes(40)
    write("full_cv_database", "empty", b"")
    write("full_cv_database", "paired",
          database(1, [(1, 1, first, amal, png), (1, 2, second, badr, None)]))
    # The record the full CV was stored with differs from the data file's
    # in one field: the editor changed it.
    edited = bytearray(first)
    edited[0:23] = b"7 King Abdullah Road   "
    write("full_cv_database", "edited", database(1, [(1, 1, bytes(edited), amal, None)]))
    write("full_cv_database", "another-cv", database(1, [(1, 1, second, badr, None)]))
    staged = [(1, 1, first, amal, None), (2, 1, first, amal, None), (2, 2, second, badr, png)]
    write("full_cv_database", "staged-for-this-file",
          database(1, staged, 2, hashlib.sha256(content).digest()))
    write("full_cv_database", "staged-for-another-file",
          database(1, staged, 2, hashlib.sha256(first).digest()))
    write("full_cv_database", "another-program", database(1, [], application_id=0))


if __name__ == "__main__":
    main()
