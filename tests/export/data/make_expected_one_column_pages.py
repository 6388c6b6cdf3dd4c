#!/usr/bin/env python3
"""Writes the expected one-column pages that tst_one_column_design and
tst_english_design compare with: design 4 (Arabic, right to left) and
design 5 (its English twin, left to right) of the CV fixtures.

As make_expected_pages.py does for designs 1 to 3, this is a model of the
pages written from their rules: the markup, the style sheet, the headings,
labels and English words below were typed from the page layout, and the
direction runs are found from the Unicode bidirectional classes by the rule
the pages follow; nothing is taken from the C++ code or its output. Run it
from any folder after changing a .fields file or the layout:

    python3 tests/export/data/make_expected_one_column_pages.py

It writes full_cv_design4.html, full_cv_design5.html, empty_cv_design4.html,
empty_cv_design5.html and english_cv_design5.html beside this script: UTF-8
text whose lines end in LF, byte for byte the page. With --check FOLDER it
writes them into FOLDER instead (for the test that compares them with the
committed pages).
"""

import pathlib
import sys
import unicodedata

from make_expected_pages import CVLAB, COMBO_ITEMS, OPTION_CAPTIONS, read_fields

HERE = pathlib.Path(__file__).resolve().parent

# The pages written, by fixture: which designs.
PAGES = {
    "full_cv": (4, 5),
    "empty_cv": (4, 5),
    "english_cv": (5,),
}

TATWEEL = "\u0640"

# CVLab(22), the referees' telephone caption, which the older designs do
# not print.
REFEREE_TELEPHONE_CAPTION = "رقم الهاتف"

# Field numbers of Text1(NN).
ADDRESS = (0, 1, 2)
TELEPHONE, FAX, EMAIL, OWNER, PAGER = 3, 4, 5, 6, 7
NATIONALITY, BIRTH_DATE, BIRTH_PLACE = 8, 9, 10
EDUCATION = (11, 12, 13, 14)
QUALIFICATIONS = (15, 16)
EXPERIENCE = (17, 18)
SKILLS = 19
MOTHER_TONGUE = 20
HOBBIES = (21, 22, 23)
OBJECTIVE = 24
AWARDS = (25, 26)
REFEREES = ((27, 28), (29, 30))
OTHER_LANGUAGES = 31
MOBILE = 32

# The English page's words for the captions it shows (by CVLab index).
ENGLISH_CAPTIONS = {
    0: "Telephone",
    1: "Fax",
    2: "Email",
    3: "Personal details",
    4: "Marital status",
    5: "Nationality",
    6: "Date of birth",
    7: "Place of birth",
    8: "Education",
    9: "Certificates",
    10: "Experience",
    11: "Skills",
    12: "Mother tongue",
    13: "Interests",
    14: "Objective",
    15: "Awards",
    16: "References",
    17: "English",
    18: "Other languages",
    19: "Mobile",
    20: "Pager",
    22: "Telephone",
}
ENGLISH_LEVELS = ["Basic", "Good", "Very good", "Excellent"]
ENGLISH_MARITAL = {1: "Single", 2: "Married"}

TITLE_WORDS = {False: "السيرة الذاتية", True: "Curriculum Vitae"}
LANGUAGES_HEADING = {False: "اللغات", True: "Languages"}
LIST_COMMA = {False: "، ", True: ", "}

STYLE_START = [
    '*{box-sizing:border-box}',
    'html{-webkit-text-size-adjust:100%;text-size-adjust:100%}',
]
ARABIC_BODY = (
    'body{margin:0;background:#fff;color:#1d232a;font-family:"Amiri","Noto Naskh Arab'
    'ic",serif;font-size:1.1875rem;line-height:1.7;overflow-wrap:anywhere}'
)
ENGLISH_BODY = (
    'body{margin:0;background:#fff;color:#1d232a;font-family:"Liberation Serif","Noto'
    ' Naskh Arabic","DejaVu Serif",serif;font-size:1.125rem;line-height:1.6;overflow-wrap:anywhere}'
)
STYLE_LINES = [
    'main{max-width:70ch;margin:0 auto;padding:3rem 1.5rem 4rem}',
    'header{padding-bottom:1rem;border-bottom:2px solid #0f5e6e}',
    'h1{margin:0;font-size:2.4rem;line-height:1.35;font-weight:700}',
    '.contact{margin:.6rem 0 0;padding:0;list-style:none;font-size:1rem}',
    '.address{margin:.2rem 0 0;font-size:1rem;color:#56606b}',
    '.label{color:#56606b}',
    'h2{margin:1.6rem 0 .5rem;padding-bottom:.1rem;border-bottom:1px solid #dde1e5;fo'
    'nt-size:1.35rem;line-height:1.4;font-weight:700;color:#0f5e6e;break-after:avoid}',
    'section p{margin:0}',
    'section ul{margin:0;padding:0;padding-inline-start:1.1em;list-style:square}',
    'section li{margin:0 0 .25rem}',
    'section li::marker{color:#0f5e6e}',
    'section .pairs{padding-inline-start:0;list-style:none}',
    '.contact,section .pairs{overflow-x:clip}',
    '.contact li,section .pairs li{display:inline-block;max-width:100%;margin:0;margi'
    'n-inline:-1em 1em}',
    '.contact li::before,section .pairs li::before{content:"\\00B7";display:inline-blo'
    'ck;width:1em;text-align:center;color:#0f5e6e}',
    'li,p{break-inside:avoid}',
    '@page{size:A4;margin:15mm}',
    '@media (max-width:480px){body{font-size:1.0625rem}main{padding:1.75rem 1rem 2.5r'
    'em}h1{font-size:1.9rem}h2{margin-top:1.3rem}}',
    '@media print{body{font-size:10.5pt;line-height:1.4}main{max-width:none;padding:0'
    '}header{padding-bottom:5pt}h1{font-size:22pt}.contact,.address{font-size:9.5pt}.'
    'contact{margin-top:4pt}.address{margin-top:1pt}h2{margin:9pt 0 2pt;font-size:12p'
    't}section li{margin:0}}',
]


def shown(typed):
    """A typed text as the page shows it: no tatweel, control characters as
    spaces, the spaces at both ends trimmed."""
    out = []
    for c in typed:
        if c == TATWEEL:
            continue
        out.append(" " if ord(c) < 0x20 or ord(c) == 0x7F else c)
    return "".join(out).strip(" ")


def shown_caption(caption):
    text = shown(caption)
    if text.endswith(":"):
        text = text[:-1].strip(" ")
    return text


def escaped(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def bidi(c):
    return unicodedata.bidirectional(c)


def right_to_left(c):
    return bidi(c) in ("R", "AL")


def holds_right_to_left_letter(text):
    return any(right_to_left(c) for c in text)


CLAUSE_MARKS = ",:;!?،؛؟"


def joins_latin_run(c, before):
    """Whether a sign touching a Latin run belongs to it: neither a letter, a
    digit, a space nor a separator; a dot only before the run; never a mark
    that ends a clause."""
    if bidi(c) in ("L", "R", "AL", "EN", "AN", "WS", "S", "B"):
        return False
    if c == ".":
        return before
    return c not in CLAUSE_MARKS


def latin_runs(text):
    """The Latin runs of a right-to-left text: from a Latin letter to the last
    Latin letter or digit (or a mark right after it) before the next
    right-to-left letter, widened by the signs that belong to it."""
    runs = []
    taken = 0
    i = 0
    n = len(text)
    while i < n:
        if bidi(text[i]) != "L":
            i += 1
            continue
        last = i
        nxt = i + 1
        while nxt < n and not right_to_left(text[nxt]):
            d = bidi(text[nxt])
            if d in ("L", "EN") or (d == "NSM" and nxt == last + 1):
                last = nxt
            nxt += 1
        first = i
        while first > taken and joins_latin_run(text[first - 1], True):
            first -= 1
        end = last + 1
        while end < nxt and joins_latin_run(text[end], False):
            end += 1
        runs.append((first, end))
        taken = end
        i = nxt
    return runs


def with_latin_runs_isolated(text):
    out = ""
    written = 0
    for start, end in latin_runs(text):
        out += escaped(text[written:start]) + '<bdi dir="ltr">' + escaped(text[start:end]) + "</bdi>"
        written = end
    return out + escaped(text[written:])


def isolated(value, by_letters=True):
    if by_letters and holds_right_to_left_letter(value):
        return '<bdi dir="rtl">' + with_latin_runs_isolated(value) + "</bdi>"
    return '<bdi dir="ltr">' + escaped(value) + "</bdi>"


class Cv:
    def __init__(self, fields, english):
        self.text, self.combo, self.option = fields
        self.english = english

    def caption(self, lab):
        if self.english:
            return ENGLISH_CAPTIONS[lab]
        if lab == 22:
            return shown_caption(REFEREE_TELEPHONE_CAPTION)
        return shown_caption(CVLAB[lab])

    def field(self, k):
        return shown(self.text[k])

    def english_level(self):
        level = self.option if self.option is not None else 0
        return ENGLISH_LEVELS[level] if self.english else OPTION_CAPTIONS[level]

    def marital_status(self):
        if self.english:
            return ENGLISH_MARITAL.get(self.combo, "")
        return COMBO_ITEMS[self.combo]


def label(caption):
    return '<span class="label">' + escaped(shown_caption(caption)) + ":</span>"


def pair(caption, typed, by_letters, end_mark):
    """A labelled value; None when the value is empty. On the English page a
    value read right to left ends with a left-to-right mark."""
    value = shown(typed)
    if not value:
        return None
    mark = "&lrm;" if end_mark and by_letters and holds_right_to_left_letter(value) else ""
    return "<li>" + label(caption) + " " + isolated(value, by_letters) + mark + "</li>"


def section(lines, heading, opening, entries, closing):
    entries = [e for e in entries if e]
    if not entries:
        return
    lines.append("<section>")
    lines.append("<h2>" + escaped(heading) + "</h2>")
    if opening:
        lines.append(opening)
    lines.extend(entries)
    if closing:
        lines.append(closing)
    lines.append("</section>")


def list_section(lines, cv, lab, fields):
    entries = ["<li>" + isolated(cv.field(k)) + "</li>" for k in fields if cv.field(k)]
    section(lines, cv.caption(lab), "<ul>", entries, "</ul>")


def paragraph_section(lines, cv, lab, k):
    entries = ["<p>" + isolated(cv.field(k)) + "</p>"] if cv.field(k) else []
    section(lines, cv.caption(lab), None, entries, None)


def pair_section(lines, cv, heading, pairs):
    entries = [pair(caption, typed, True, cv.english) for caption, typed in pairs]
    section(lines, heading, '<ul class="pairs">', entries, "</ul>")


def referee(cv, name_field, telephone_field):
    name = cv.field(name_field)
    telephone = cv.field(telephone_field)
    if not name and not telephone:
        return None
    item = "<li>"
    if name:
        item += isolated(name)
    if name and telephone:
        item += LIST_COMMA[cv.english]
    if telephone:
        item += label(cv.caption(22)) + " " + isolated(telephone, False)
    return item + "</li>"


def page(fields, english):
    cv = Cv(fields, english)
    name = cv.field(OWNER)
    lines = ["<!DOCTYPE html>",
             '<html lang="en" dir="ltr">' if english else '<html lang="ar" dir="rtl">',
             "<head>",
             '<meta charset="utf-8">',
             '<meta name="viewport" content="width=device-width, initial-scale=1">']
    title = TITLE_WORDS[english]
    lines.append("<title>" + (escaped(name) + " – " + title if name else title) + "</title>")
    lines.append("<style>")
    lines.extend(STYLE_START)
    lines.append(ENGLISH_BODY if english else ARABIC_BODY)
    lines.extend(STYLE_LINES)
    lines += ["</style>", "</head>", "<body>", "<main>", "<header>"]
    lines.append("<h1>" + isolated(name) + "</h1>")

    # The contact line: numbers and e-mail, each read left to right.
    contact = [pair(cv.caption(lab), cv.text[k], False, False)
               for lab, k in ((0, TELEPHONE), (19, MOBILE), (2, EMAIL), (1, FAX), (20, PAGER))]
    contact = [c for c in contact if c]
    if contact:
        lines.append('<ul class="contact">')
        lines.extend(contact)
        lines.append("</ul>")
    address = LIST_COMMA[english].join(isolated(cv.field(k)) for k in ADDRESS if cv.field(k))
    if address:
        lines.append('<p class="address">' + address + "</p>")
    lines.append("</header>")

    # What an employer reads first: the aim, then work, study and skills.
    paragraph_section(lines, cv, 14, OBJECTIVE)
    list_section(lines, cv, 10, EXPERIENCE)
    list_section(lines, cv, 8, EDUCATION)
    list_section(lines, cv, 9, QUALIFICATIONS)
    paragraph_section(lines, cv, 11, SKILLS)
    pair_section(lines, cv, LANGUAGES_HEADING[english], [
        (cv.caption(12), cv.text[MOTHER_TONGUE]),
        (cv.caption(17), cv.english_level()),
        (cv.caption(18), cv.text[OTHER_LANGUAGES]),
    ])
    list_section(lines, cv, 15, AWARDS)
    pair_section(lines, cv, cv.caption(3), [
        (cv.caption(4), cv.marital_status()),
        (cv.caption(5), cv.text[NATIONALITY]),
        (cv.caption(6), cv.text[BIRTH_DATE]),
        (cv.caption(7), cv.text[BIRTH_PLACE]),
    ])
    list_section(lines, cv, 13, HOBBIES)
    section(lines, cv.caption(16), "<ul>", [referee(cv, *r) for r in REFEREES], "</ul>")
    lines += ["</main>", "</body>", "</html>"]
    return "".join(line + "\n" for line in lines)


def main():
    folder = HERE
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        folder = pathlib.Path(sys.argv[2])
    elif len(sys.argv) != 1:
        sys.exit("usage: make_expected_one_column_pages.py [--check FOLDER]")
    for fixture, designs in PAGES.items():
        fields = read_fields(HERE / (fixture + ".fields"))
        for design in designs:
            out = folder / f"{fixture}_design{design}.html"
            out.write_bytes(page(fields, design == 5).encode("utf-8"))


if __name__ == "__main__":
    main()
