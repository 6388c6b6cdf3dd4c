#!/usr/bin/env python3
"""The Word and OpenDocument files of designs 4 and 5 against the PDF of the
same design, for a set of CVs. Not run by CI.

For each CV of the folder's data file and each of designs 4 and 5 it writes
`cvtool docx`, `cvtool odt` and `cvtool pdf`, converts every document to PDF
with LibreOffice headless (one start for all of them, a profile of its own),
and reports:
- words: the share of the words of the cvtool PDF (runs of letters, marks
  and digits; marks of direction, tatweels and Arabic vowel marks left out)
  that come back from the converted document, counted each time (a word the
  PDF holds 3 times and the document twice counts 2);
- time: the median time of `cvtool docx` and `cvtool odt` against the median
  time of `cvtool pdf` of the same CV and design, and their ratio.

Usage: bench/office_files.py CVTOOL [FOLDER]
Without FOLDER it makes one with a set of CVs of its own (Arabic, English,
mixed, short), added with `cvtool import-json`. RUNS (environment, default
5) sets how many times each command is timed. Needs poppler-utils and
libreoffice-writer-nogui.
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

MARKS = re.compile("[\u200e\u200f\u202a-\u202e\u2066-\u2069]")
DROPPED = re.compile("[\u0640\u064b-\u0652]")

CVS = [
    {"basics": {"name": "سارة عبدالله القحطاني", "email": "sara.qahtani@example.com",
                "phone": "+966 55 987 6543", "x-telephone": "011 234 5678",
                "summary": "مهندسة برمجيات في تطبيقات C++ و Qt",
                "location": {"address": "طريق الملك عبدالعزيز\nحي الملقا", "city": "الرياض"},
                "x-nationality": "سعودية", "x-birthDate": "1988-04-12", "x-birthPlace": "جدة"},
     "work": [{"position": "قائدة فريق تطوير في شركة علم", "startDate": "2021"},
              {"position": "مهندسة برمجيات في STC", "startDate": "2012", "endDate": "2021"}],
     "education": [{"studyType": "بكالوريوس", "area": "علوم الحاسب",
                    "institution": "جامعة الملك سعود"}],
     "certificates": [{"name": "Qt Certified Developer"}],
     "skills": [{"name": "C++ و Python و CMake"}],
     "languages": [{"language": "العربية", "fluency": "اللغة الأم"},
                   {"language": "English", "fluency": "Fluent"}],
     "interests": [{"name": "القراءة"}, {"name": "الرحلات"}],
     "awards": [{"title": "جائزة التميز التقني 2022"}],
     "references": [{"name": "د. خالد الزهراني", "x-phone": "0501112233"}]},
    {"basics": {"name": "John Michael Smith", "email": "john.smith@example.com",
                "phone": "+44 20 7946 0958", "summary": "Backend engineer who likes clean APIs",
                "location": {"address": "221B Baker Street\nMarylebone", "city": "London"}},
     "work": [{"position": "Senior Engineer", "name": "Acme Ltd", "startDate": "2019"}],
     "education": [{"studyType": "BSc", "area": "Computer Science",
                    "institution": "University of Leeds"}],
     "skills": [{"name": "Go, Rust, PostgreSQL"}],
     "languages": [{"language": "English", "fluency": "Native speaker"},
                   {"language": "Arabic", "fluency": "Good"}],
     "interests": [{"name": "Cycling"}]},
    {"basics": {"name": "محمد علي - Mohammed Ali", "email": "m.ali@example.org",
                "phone": "0555 123 456", "summary": "مطور واجهات React و TypeScript",
                "location": {"address": "ص.ب 4821 جدة"}},
     "work": [{"position": "مطور واجهات أمامية في شركة نون noon.com"}],
     "education": [{"institution": "جامعة الملك عبدالعزيز - هندسة الحاسب 2015"}],
     "skills": [{"name": "React, TypeScript, HTML5"}],
     "languages": [{"language": "العربية", "fluency": "اللغة الأم"},
                   {"language": "English", "fluency": "Very good"}]},
    {"basics": {"name": "فاطمة الزهراء", "phone": "0500000000",
                "summary": "أبحث عن عمل في مجال المحاسبة والمراجعة المالية"},
     "education": [{"institution": "بكالوريوس محاسبة - جامعة أم القرى"}],
     "languages": [{"language": "العربية", "fluency": "اللغة الأم"}]},
]


def words_of(text):
    text = DROPPED.sub("", MARKS.sub(" ", text)).replace("اهلل", "الله")
    return re.findall(r"[^\W_]+", text)


def run(args):
    return subprocess.run(args, capture_output=True, text=True)


def timed(args, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        result = run(args)
        times.append(time.perf_counter() - start)
        if result.returncode != 0:
            sys.exit("failed: %s\n%s" % (" ".join(args), result.stderr))
    return statistics.median(times)


def text_of(pdf):
    return run(["pdftotext", pdf, "-"]).stdout


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    cvtool = os.path.abspath(sys.argv[1])
    runs = int(os.environ.get("RUNS", "5"))
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    work = tempfile.mkdtemp(prefix="office-bench-")
    if len(sys.argv) > 2:
        folder = sys.argv[2]
    else:
        folder = os.path.join(work, "program")
        os.mkdir(folder)
        source = os.path.join(work, "cvs.json")
        with open(source, "w", encoding="utf-8") as f:
            json.dump(CVS, f, ensure_ascii=False)
        added = run([cvtool, "--folder", folder, "import-json", source])
        if added.returncode != 0:
            sys.exit(added.stderr)
    listed = run([cvtool, "--folder", folder, "list"]).stdout.splitlines()
    numbers = [line.split("\t")[0] for line in listed if line.endswith("\tcomplete")]

    documents = []
    rows = []
    for n in numbers:
        for design in ("4", "5"):
            base = os.path.join(work, "cv%s-%s" % (n, design))
            pdf_time = timed([cvtool, "--folder", folder, "pdf", n, "--design", design,
                              "-o", base + ".pdf"], runs)
            row = {"cv": n, "design": design, "pdf": base + ".pdf", "pdf_time": pdf_time}
            for kind in ("docx", "odt"):
                out = "%s-%s.%s" % (base, kind, kind)
                row[kind + "_time"] = timed([cvtool, "--folder", folder, kind, n, "--design",
                                             design, "-o", out], runs)
                row[kind] = out
                documents.append(out)
            rows.append(row)

    converted = os.path.join(work, "converted")
    start = time.perf_counter()
    conversion = run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"),
                      "--headless", "--convert-to", "pdf", "--outdir", converted] + documents)
    conversion_time = time.perf_counter() - start
    if conversion.returncode != 0 or "Error" in conversion.stdout + conversion.stderr:
        sys.exit("LibreOffice: " + conversion.stdout + conversion.stderr)

    print("cv design  words docx   words odt   pdf s   docx s (ratio)   odt s (ratio)")
    total = collections.Counter()
    for row in rows:
        expected = collections.Counter(words_of(text_of(row["pdf"])))
        shares = []
        for kind in ("docx", "odt"):
            name = os.path.splitext(os.path.basename(row[kind]))[0] + ".pdf"
            back = collections.Counter(words_of(text_of(os.path.join(converted, name))))
            found = sum(min(count, back[w]) for w, count in expected.items())
            all_words = sum(expected.values())
            total[kind + "_found"] += found
            total[kind + "_all"] += all_words
            shares.append(100.0 * found / all_words if all_words else 100.0)
        print("%2s %6s  %9.1f%%  %9.1f%%  %6.3f  %6.3f (%.3f)   %6.3f (%.3f)" % (
            row["cv"], row["design"], shares[0], shares[1], row["pdf_time"], row["docx_time"],
            row["docx_time"] / row["pdf_time"], row["odt_time"], row["odt_time"] / row["pdf_time"]))
    for kind in ("docx", "odt"):
        print("%s: %.1f%% of the PDF's words back (%d of %d)" % (
            kind, 100.0 * total[kind + "_found"] / total[kind + "_all"], total[kind + "_found"],
            total[kind + "_all"]))
    print("LibreOffice: %d documents converted in %.1f s" % (len(documents), conversion_time))
    print("files kept in", work)


main()
