#!/usr/bin/python3
"""The words of a CV kept in two languages, through the PDF text of the
design of each language. Not run by CI.

For each pair ARABIC ENGLISH of JSON Resume documents it makes two fresh
program folders: in one the Arabic document is the CV (`import-json`) and
the English one its second version (`import-json --twin-of 1`), in the
other the other way round. In each it reads the text of design 4 (Arabic)
and design 5 (English) as an applicant tracking system reads it
(`cvtool text 1 --design D`) and counts:
- back: the words of the version in the design's language that the text
  gives back (words as bench/full_cv_words.py counts them: runs of letters,
  marks and digits, case-folded and NFKC-normalised, each as often as the
  document holds it);
- joined: of the words not back, those that stand in the text joined to
  a word of the other direction ("الموقعhttps"), as pdftotext joins the
  runs of two directions on one line;
- other: the words of the other version that the design's version does not
  hold and that stand in the text all the same (a mix of the two versions:
  must be 0).

Usage: bench/twin_words.py CVTOOL ARABIC.json ENGLISH.json [--verbose]
Run with /usr/bin/python3. cvtool finds its cvtool-pdf beside itself.
"""

import collections
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from full_cv_words import UNSPACED, counted_back, document_words, normal, run, words_of  # noqa: E402


def text_tokens(cvtool, folder, design):
    made = run([cvtool, "--folder", folder, "text", "1", "--design", str(design)])
    if made.returncode != 0:
        sys.exit(f"cvtool text 1 --design {design}: {made.stderr.strip()}")
    return words_of(UNSPACED.sub("", normal(made.stdout)))


def folder_with(cvtool, own, twin, folder):
    for args in (["import-json", own], ["import-json", twin, "--twin-of", "1"]):
        done = run([cvtool, "--folder", folder] + args)
        if done.returncode != 0:
            sys.exit(" ".join(args) + ": " + done.stderr.strip())


def main():
    args = [a for a in sys.argv[1:] if a != "--verbose"]
    verbose = "--verbose" in sys.argv
    if len(args) != 3:
        sys.exit(__doc__)
    cvtool, arabic, english = args
    words = {}
    for design, path in ((4, arabic), (5, english)):
        with open(path, encoding="utf-8") as f:
            words[design] = document_words(json.load(f))
    failed = False
    for own, twin, label in ((arabic, english, "Arabic CV with an English version"),
                             (english, arabic, "English CV with an Arabic version")):
        with tempfile.TemporaryDirectory() as folder:
            folder_with(cvtool, own, twin, folder)
            for design in (4, 5):
                tokens = text_tokens(cvtool, folder, design)
                wanted = words[design]
                back = counted_back(wanted, tokens)
                own_words = set(wanted)
                other = sorted({w for w in words[9 - design] if w not in own_words} & set(tokens))
                missing = collections.Counter(wanted) - collections.Counter(tokens)
                joined = sum(n for w, n in missing.items()
                             if any(w in t and w != t for t in tokens))
                print(f"{label}, design {design}: {back} of {len(wanted)} words back "
                      f"({100.0 * back / len(wanted):.1f}%; {joined} of the rest joined to a word "
                      f"of the other direction), {len(other)} words of the other version")
                if verbose and missing:
                    print("  missing: " + " ".join(sorted(missing.elements())))
                if other:
                    print("  of the other version: " + " ".join(other))
                failed = failed or bool(missing) or bool(other)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
