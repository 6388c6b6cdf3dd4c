#!/usr/bin/python3
"""How much of a whole JSON Resume document comes back out of the program,
and how long cvtool takes with full CVs. Not run by CI.

For each document (*.json) of DOCS it imports the document into a fresh
program folder (`cvtool --folder DIR import-json FILE`) and counts:
- words: the document's words (runs of letters, marks and digits, tatweels
  and bidi marks left out, compared case-folded and NFKC-normalised) from
  every string value of the document except its top-level `meta` and
  `$schema` and the addresses of pictures (`basics.image`,
  `basics.picture`, any `data:` address). A word counts each time the
  document holds it, as often as the output holds it too (a word the
  document holds 12 times and the output 4 times counts 4). The outputs:
  `cvtool export-json 1` (the words of its strings, the record's own layer
  `meta["x-cv-designer"]` left out), the design-5 PDF
  (`cvtool pdf 1 --design 5`, read with `pdftotext`) and, for a CV written
  mostly in Arabic script, the design-4 PDF;
- core facts: the owner's name, e-mail and phone, every work entry's
  employer (`name`, or the old `company`) and position, every education
  institution, skill name and language name. A fact comes back when its
  words stand in the output one after another;
- English level: a document whose `languages` name no English (in any of
  the usual names) must get no English level from the outputs: an
  `export-json` languages entry naming English with a fluency, or
  "English"/"الإنجليزية" followed by a level word in a PDF's text (words
  the document itself writes so, as in a summary, left aside), is listed.
A document cvtool refuses counts as nothing back.

For every document that names English it also prints the level the document
gives and the level the outputs state.

Then it times, with its own clock and in turns (A, B, A, B ...; the ratio
taken pair by pair, medians quoted), `import-json` of the first 25
documents one after another into a fresh folder, `cvtool list` of that
folder (ten times a sample), and `import-json` of one file holding those documents as an array,
for CVTOOL and for the BASELINE cvtool (for example today's main beside a
new build). Each cvtool finds its `cvtool-pdf` beside itself.

Usage: bench/full_cv_words.py CVTOOL DOCS [--baseline CVTOOL_B] [--runs N]
                              [--no-pdf] [--verbose]
  --baseline  the second cvtool of the timings (without it: no timings)
  --runs      timed runs of each command (default 11)
  --no-pdf    words of export-json only (no WebEngine needed)
  --verbose   the words and facts each document lost
Run with /usr/bin/python3. Needs poppler-utils (pdftotext).
"""

import collections
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
import unicodedata

# Marks inside words: the tatweel, zero-width (non-)joiners and spaces.
MARKS = re.compile("[\u0640\u200b-\u200d\ufeff]")
# Direction marks: pdftotext puts embeddings (U+202A-U+202E) around each run
# of the other direction, with no space between a run and the next word, and
# the pages end a right-to-left value with a left-to-right mark: each one
# ends a word.
DIRECTION_MARKS = re.compile("[\u200e\u200f\u202a-\u202e\u2066-\u2069]")
# Scripts written without spaces: pdftotext's line ends cut their runs.
UNSPACED = re.compile(r"(?<=[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff])\n+"
                      r"(?=[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff])")
ENGLISH_NAMES = ("english", "anglais", "englisch", "inglés", "ingles", "inglese", "inglês",
                 "engels", "angielski", "ingilizce", "английский", "англійська", "英語", "英语",
                 "英文", "영어", "انگلیسی", "الإنجليزية", "الانجليزية", "الإنكليزية",
                 "الانكليزية", "إنجليزي", "انجليزي")
# Words that state a level: the program's own captions, CEFR and the usual words.
LEVEL_WORDS = {"ضعيف", "جيد", "جداً", "جدا", "ممتاز", "basic", "good", "very", "excellent",
               "native", "fluent", "proficient", "advanced", "intermediate", "elementary",
               "beginner", "a1", "a2", "b1", "b2", "c1", "c2"}
PICTURE_KEYS = ("image", "picture")
TIMED_DOCUMENTS = 25


def normal(text):
    text = DIRECTION_MARKS.sub(" ", MARKS.sub("", text))
    return unicodedata.normalize("NFKC", text).casefold()


def is_ideographic(c):
    """Han, kana and the like: scripts written without spaces between words."""
    o = ord(c)
    return (0x3040 <= o <= 0x30FF or 0x3400 <= o <= 0x4DBF or 0x4E00 <= o <= 0x9FFF
            or 0xF900 <= o <= 0xFAFF or 0x20000 <= o <= 0x2FFFF or 0x31F0 <= o <= 0x31FF
            or 0xFF66 <= o <= 0xFF9D)


def words_of(text):
    """Runs of letters, marks and digits. Chinese and Japanese have no spaces
    between words: each of their characters counts as a word of its own, as
    word counts of those languages do, so that a line wrapped in the middle
    of a sentence does not lose the sentence."""
    out, word = [], ""
    for c in normal(text):
        if is_ideographic(c):
            if word:
                out.append(word)
                word = ""
            out.append(c)
        elif unicodedata.category(c)[0] in "LMN":
            word += c
        elif word:
            out.append(word)
            word = ""
    if word:
        out.append(word)
    return out


def strings_of(value, path=()):
    """Every string value in document order, with the path of keys that leads to it."""
    if isinstance(value, str):
        yield path, value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield from strings_of(item, path + (key,))
    elif isinstance(value, list):
        for item in value:
            yield from strings_of(item, path + ("[]",))


def document_words(document):
    words = []
    for path, text in strings_of(document):
        if path and path[0] in ("meta", "$schema"):
            continue
        if text.startswith("data:") or (path[:1] == ("basics",) and path[-1] in PICTURE_KEYS):
            continue
        words += words_of(text)
    return words


def export_words(exported):
    words = []
    for path, text in strings_of(exported):
        if path[:2] in (("meta", "x-cv-designer"), ("$schema",)) or text.startswith("data:"):
            continue
        words += words_of(text)
    return words


def entries(document, section):
    items = document.get(section)
    return [i for i in items if isinstance(i, dict)] if isinstance(items, list) else []


def core_facts(document):
    basics = document.get("basics") if isinstance(document.get("basics"), dict) else {}
    facts = [("name", basics.get("name")), ("email", basics.get("email")),
             ("phone", basics.get("phone"))]
    for job in entries(document, "work"):
        facts += [("employer", job.get("name") or job.get("company")),
                  ("position", job.get("position"))]
    facts += [("institution", e.get("institution")) for e in entries(document, "education")]
    facts += [("skill", s.get("name")) for s in entries(document, "skills")]
    facts += [("language", language_name(entry)) for entry in entries(document, "languages")]
    return [(kind, words_of(text)) for kind, text in facts
            if isinstance(text, str) and words_of(text)]


def language_name(entry):
    """A languages entry's name: `language`, or `name` in documents of the old schema."""
    return entry.get("language") or entry.get("name")


def holds_run(tokens, run):
    first, n = run[0], len(run)
    return any(tokens[i:i + n] == run for i, t in enumerate(tokens) if t == first)


def names_english(text):
    text = normal(text or "")
    return any(name in text for name in ENGLISH_NAMES)


def english_level_in_text(tokens, document=()):
    """The first "English" followed by a level word within four words, up to that word,
    when the document's own words do not read so (a summary's "fluent English")."""
    for i, token in enumerate(tokens):
        if token in ("english", "الإنجليزية"):
            near = [j for j in range(i + 1, min(i + 5, len(tokens))) if tokens[j] in LEVEL_WORDS]
            if near and not holds_run(list(document), tokens[i:near[-1] + 1]):
                return " ".join(tokens[i:near[-1] + 1])
    return None


def arabic_script(words):
    letters = [c for w in words for c in w if unicodedata.category(c)[0] == "L"]
    arabic = sum(1 for c in letters if "\u0600" <= c <= "\u06ff" or "\u0750" <= c <= "\u077f")
    return bool(letters) and arabic > len(letters) / 2


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


def pdf_tokens(cvtool, folder, design):
    pdf = os.path.join(folder, f"bench-design-{design}.pdf")
    made = run([cvtool, "--folder", folder, "pdf", "1", "--design", str(design), "-o", pdf])
    if made.returncode != 0:
        return None, made.stderr.strip().splitlines()[-1:] or ["no PDF"]
    text = run(["pdftotext", "-enc", "UTF-8", pdf, "-"]).stdout
    return words_of(UNSPACED.sub("", normal(text))), None


class Score:
    def __init__(self):
        self.back = self.total = 0

    def add(self, back, total):
        self.back += back
        self.total += total

    def share(self):
        return 100.0 * self.back / self.total if self.total else float("nan")


def counted_back(wanted, tokens):
    have = collections.Counter(tokens)
    return sum(min(n, have[w]) for w, n in collections.Counter(wanted).items())


def measure(cvtool, path, with_pdf, verbose, pooled):
    name = os.path.basename(path)
    with open(path, encoding="utf-8-sig") as f:
        document = json.load(f)
    wanted = document_words(document)
    facts = core_facts(document)
    arabic = arabic_script(wanted)
    row = {"name": name, "words": len(wanted), "facts": len(facts), "arabic": arabic}
    with tempfile.TemporaryDirectory(prefix="bench-full-cv-") as folder:
        imported = run([cvtool, "--folder", folder, "import-json", path])
        row["notes"] = len([line for line in imported.stderr.splitlines() if line.strip()])
        row["imported"] = imported.returncode == 0
        outputs = {}
        if row["imported"]:
            exported = json.loads(run([cvtool, "--folder", folder, "export-json", "1"],
                                      check=True).stdout)
            outputs["json"] = export_words(exported)
            row["json_english"] = next(
                (f"{e.get('language')}: {e.get('fluency')}" for e in entries(exported, "languages")
                 if names_english(e.get("language")) and e.get("fluency")), None)
            if with_pdf:
                for design in ([5, 4] if arabic else [5]):
                    tokens, failed = pdf_tokens(cvtool, folder, design)
                    if failed:
                        row[f"pdf{design}_failed"] = failed[0]
                    outputs[f"pdf{design}"] = tokens or []
        else:
            row["refusal"] = (imported.stderr.strip().splitlines() or ["refused"])[-1]
    kinds = ["json"] + (["pdf5", "pdf4"] if arabic else ["pdf5"]) if with_pdf else ["json"]
    for kind in kinds:
        tokens = outputs.get(kind, [])
        back = counted_back(wanted, tokens)
        found = [holds_run(tokens, run_) for _, run_ in facts]
        row[kind] = 100.0 * back / len(wanted) if wanted else float("nan")
        row[kind + "_facts"] = 100.0 * sum(found) / len(facts) if facts else float("nan")
        pooled[kind].add(back, len(wanted))
        distinct = set(wanted)
        pooled[kind + "_distinct"].add(len(distinct & set(tokens)), len(distinct))
        pooled[kind + "_facts"].add(sum(found), len(facts))
        if verbose:
            have = collections.Counter(tokens)
            lost = collections.Counter(wanted) - have
            row.setdefault("lost", {})[kind] = (
                " ".join(sorted(lost, key=lambda w: -lost[w])[:40]),
                [f"{k} \"{' '.join(r)}\"" for (k, r), ok in zip(facts, found) if not ok])
    given = [e for e in entries(document, "languages") if names_english(language_name(e))]
    if given:
        level = given[0].get("fluency") or given[0].get("level")
        row["english_given"] = f"{language_name(given[0])}: {level}"
        row["english_out"] = [f"export-json {row.get('json_english')}"] + [
            f"{kind} {english_level_in_text(outputs.get(kind, []))}"
            for kind in ("pdf5", "pdf4") if kind in outputs]
    if not given:
        stated = []
        if row.get("json_english"):
            stated.append(f"export-json: {row['json_english']}")
        for kind in ("pdf5", "pdf4"):
            level = english_level_in_text(outputs.get(kind, []), wanted)
            if level:
                stated.append(f"{kind}: {level}")
        row["english_stated"] = stated
    return row


def timed(commands, runs):
    """Each (prepare, command) pair run `runs` times in turns after one warm-up; the wall
    seconds of the command alone."""
    seconds = [[] for _ in commands]
    for turn in range(runs + 1):
        for i, (prepare, command) in enumerate(commands):
            prepare()
            start = time.perf_counter()
            command()
            if turn:
                seconds[i].append(time.perf_counter() - start)
    return seconds


def import_all(cvtool, documents, folder):
    def empty():
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))

    def go():
        for path in documents:
            run([cvtool, "--folder", folder, "import-json", path])
    return empty, go


LISTS_A_SAMPLE = 10  # a list takes a few milliseconds: one sample times ten


def list_folder(cvtool, folder):
    def go():
        for _ in range(LISTS_A_SAMPLE):
            run([cvtool, "--folder", folder, "list"], check=True)
    return (lambda: None), go


def report_times(label, a, b):
    ratios = [x / y for x, y in zip(a, b)]
    print(f"  {label}: new {statistics.median(a) * 1000:.1f} ms (min {min(a) * 1000:.1f}, max "
          f"{max(a) * 1000:.1f}), baseline {statistics.median(b) * 1000:.1f} ms (min "
          f"{min(b) * 1000:.1f}, max {max(b) * 1000:.1f}), ratio new/baseline "
          f"{statistics.median(ratios):.2f} (pairs {min(ratios):.2f}-{max(ratios):.2f})")


def options(argv):
    positional, named, flags = [], {}, set()
    it = iter(argv)
    for arg in it:
        if arg in ("--baseline", "--runs"):
            named[arg] = next(it, None)
        elif arg in ("--no-pdf", "--verbose"):
            flags.add(arg)
        elif arg.startswith("-") or len(positional) == 2:
            sys.exit(__doc__)
        else:
            positional.append(arg)
    if len(positional) != 2 or None in named.values():
        sys.exit(__doc__)
    return positional, named, flags


def main():
    (cvtool, docs), named, flags = options(sys.argv[1:])
    cvtool = os.path.abspath(cvtool)
    documents = sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".json"))
    with_pdf = "--no-pdf" not in flags
    pooled = collections.defaultdict(Score)
    rows = [measure(cvtool, d, with_pdf, "--verbose" in flags, pooled) for d in documents]

    print(f"{len(rows)} documents; words back in % (export-json, design-5 PDF, design-4 PDF "
          f"for Arabic-script CVs), core facts back in % (same outputs)")
    print(f"{'document':58} {'words':>6} {'json':>6} {'pdf5':>6} {'pdf4':>6}   "
          f"{'facts':>5} {'json':>6} {'pdf5':>6} {'pdf4':>6} notes")
    for r in rows:
        def pc(key):
            return f"{r[key]:6.1f}" if key in r else f"{'':>6}"
        print(f"{r['name'][:58]:58} {r['words']:6d} {pc('json')} {pc('pdf5')} {pc('pdf4')}   "
              f"{r['facts']:5d} {pc('json_facts')} {pc('pdf5_facts')} {pc('pdf4_facts')} "
              f"{r['notes']:5d}" + ("" if r["imported"] else f"  refused: {r['refusal']}")
              + "".join(f"  {k}: {v}" for k, v in r.items() if k.endswith("_failed")))
        for kind, (words, facts) in r.get("lost", {}).items():
            print(f"    {kind} lost words: {words}")
            if facts:
                print(f"    {kind} lost facts: {'; '.join(facts)}")
    print("pooled:")
    for kind, label in (("json", "export-json"), ("pdf5", "design-5 PDF"),
                        ("pdf4", "design-4 PDF, Arabic-script CVs")):
        if kind in pooled:
            w, f = pooled[kind], pooled[kind + "_facts"]
            d = pooled[kind + "_distinct"]
            print(f"  {label}: words {w.back}/{w.total} ({w.share():.1f}%), core facts "
                  f"{f.back}/{f.total} ({f.share():.1f}%); distinct words of each document "
                  f"found at least once {d.back}/{d.total} ({d.share():.1f}%)")
    notes = sorted(r["notes"] for r in rows)
    print(f"  notes on standard error per import: median {statistics.median(notes)}, "
          f"max {notes[-1]}; refused {sum(not r['imported'] for r in rows)}")
    unasked = [r for r in rows if r.get("english_stated")]
    print(f"English level stated where the document named no English: {len(unasked)} of "
          f"{sum('english_stated' in r for r in rows)}")
    for r in unasked:
        print(f"  {r['name']}: {'; '.join(r['english_stated'])}")

    print("English as a document gives it, and as the outputs state it:")
    for r in rows:
        if "english_given" in r:
            print(f"  {r['name']}: \"{r['english_given']}\" -> {'; '.join(r['english_out'])}")

    if "--baseline" in named:
        baseline = os.path.abspath(named["--baseline"])
        runs = int(named.get("--runs") or 11)
        timed_docs = documents[:TIMED_DOCUMENTS]
        with tempfile.TemporaryDirectory(prefix="bench-full-cv-a-") as fa, \
                tempfile.TemporaryDirectory(prefix="bench-full-cv-b-") as fb:
            a, b = timed([import_all(cvtool, timed_docs, fa),
                          import_all(baseline, timed_docs, fb)], runs)
            print(f"times, {runs} runs each in turns, median wall time:")
            report_times(f"import-json of {len(timed_docs)} documents", a, b)
            a, b = timed([list_folder(cvtool, fa), list_folder(baseline, fb)], runs)
            report_times(f"list of {len(timed_docs)} CVs, {LISTS_A_SAMPLE} times", a, b)
            together = os.path.join(tempfile.gettempdir(), f"bench-full-cv-{os.getpid()}.json")
            with open(together, "w", encoding="utf-8") as f:
                json.dump([json.load(open(d, encoding="utf-8-sig")) for d in timed_docs], f,
                          ensure_ascii=False)
            try:
                a, b = timed([import_all(cvtool, [together], fa),
                              import_all(baseline, [together], fb)], runs)
                report_times(f"import-json of one file holding the {len(timed_docs)} "
                             "documents", a, b)
            finally:
                os.remove(together)


if __name__ == "__main__":
    main()
