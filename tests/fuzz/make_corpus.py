#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into tests/fuzz/corpus/.

record/    one stored record each (1700 bytes of windows-1256, or fewer)
datafile/  whole data files
page/      the page target's input: a byte that picks the list item and the
           English level, then UTF-16LE field texts separated by U+FFFF
json_roundtrip/  one stored record each, as record/
json_import/     JSON texts: foreign JSON Resume documents, a document with
                 the exact layer, lists of them, and broken ones
Run it again after changing a seed; the files it writes are committed.
"""
import json
import os
import random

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


if __name__ == "__main__":
    main()
