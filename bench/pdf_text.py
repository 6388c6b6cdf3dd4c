#!/usr/bin/env python3
"""What a reader of the program's PDFs gets back, and whether any line prints
over another, for the CVs of a data file. Not run by CI.

For each design it makes `cvtool pdf 1 --design D` of the folder's first CV
and reports:
- words: the share of the words of every field (runs of letters, marks and
  digits, tatweels left out) that pdftotext's text holds, found by search,
  and found as whole tokens of that text (bidi marks removed from both);
- every time: the share of the fields' words counted each time a field
  holds one that come back as whole tokens as often (a word the fields
  hold 12 times and the text 4 times as a token counts 4);
- overlaps: pairs of lines, as `pdftotext -bbox-layout` lays them out, on the
  same page whose boxes share more than a quarter of a line's height and
  more than a point of width;
- the PDF's page count, and the pages on which pdftotext finds no text
  (a margin or a rule pushed onto a page of its own).

Usage: bench/pdf_text.py CVTOOL FOLDER [DESIGN ...]   (default designs 1 to 5)
The fields are read back with `cvtool show 1`, so the folder's data file is
all it needs. Needs poppler-utils.
"""

import collections
import re
import subprocess
import sys
import unicodedata

MARKS = re.compile("[\u0640\u200e\u200f\u202a-\u202e\u2066-\u2069]")


def words_of(text):
    text = MARKS.sub("", text)
    out, word = [], ""
    for c in text:
        if unicodedata.category(c)[0] in "LMN":
            word += c
        elif word:
            out.append(word)
            word = ""
    if word:
        out.append(word)
    return out


def fields(cvtool, folder):
    shown = subprocess.run([cvtool, "--folder", folder, "show", "1"], capture_output=True,
                           check=True, text=True).stdout
    texts = []
    for line in shown.splitlines():
        parts = line.split("\t")
        if len(parts) >= 3 and parts[0].isdigit():
            texts.append(parts[2])
    return texts


def overlaps(pdf):
    layout = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], capture_output=True,
                            text=True).stdout
    count = 0
    for page in layout.split("<page ")[1:]:
        boxes = [tuple(float(v) for v in m.groups()) for m in re.finditer(
            r'<line xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)"', page)]
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                width = min(a[2], b[2]) - max(a[0], b[0])
                height = min(a[3], b[3]) - max(a[1], b[1])
                if width > 1 and height > 0.25 * min(a[3] - a[1], b[3] - b[1]):
                    count += 1
    return count


def blank_pages(pdf, pages):
    blank = []
    for page in range(1, pages + 1):
        text = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-enc", "UTF-8",
                               pdf, "-"], capture_output=True, text=True).stdout
        if not MARKS.sub("", text).strip():
            blank.append(page)
    return blank


def main():
    cvtool, folder = sys.argv[1], sys.argv[2]
    designs = sys.argv[3:] or ["1", "2", "3", "4", "5"]
    wanted = [w for t in fields(cvtool, folder) for w in words_of(t)]
    print(f"{len(wanted)} words in the fields of CV 1")
    for design in designs:
        pdf = f"{folder}/bench-pdf-text-{design}.pdf"
        subprocess.run([cvtool, "--folder", folder, "pdf", "1", "--design", design, "-o", pdf],
                       check=True, capture_output=True)
        text = MARKS.sub("", subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"],
                                            capture_output=True, text=True).stdout)
        tokens = set(words_of(text))
        counted = collections.Counter(words_of(text))
        every = sum(min(n, counted[w]) for w, n in collections.Counter(wanted).items())
        searched = [w for w in wanted if w in text]
        whole = [w for w in wanted if w in tokens]
        missing = [w for w in wanted if w not in text]
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        pages = int(re.search(r"Pages:\s+(\d+)", info).group(1))
        blank = blank_pages(pdf, pages)
        blank_note = f" ({' '.join(map(str, blank))})" if blank else ""
        missing_note = f"; not found: {' '.join(missing)}" if missing else ""
        print(f"design {design}: words found {len(searched)}/{len(wanted)} "
              f"({100 * len(searched) / len(wanted):.1f}%), whole tokens {len(whole)}/"
              f"{len(wanted)} ({100 * len(whole) / len(wanted):.1f}%), every time {every}/"
              f"{len(wanted)} ({100 * every / len(wanted):.1f}%), overlapping line pairs "
              f"{overlaps(pdf)}, pages {pages}, blank pages {len(blank)}{blank_note}"
              f"{missing_note}")

if __name__ == "__main__":
    main()
