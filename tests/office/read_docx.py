#!/usr/bin/python3
"""The second reader of the office tests: opens a Word file with python-docx
and prints, as JSON, its paragraph styles and, for each paragraph of the
body in order, its style's name, whether it is right to left (w:bidi on the
paragraph), whether it is an item of a bulleted list (its style's numbering
has the bullet format) and its text.

Usage: read_docx.py FILE.docx
"""

import json
import sys

import docx
from docx.enum.style import WD_STYLE_TYPE
from docx.oxml.ns import qn


def bulleted_numbering_ids(document):
    numbering = document.part.numbering_part.element
    bullet_abstracts = set()
    for abstract in numbering.findall(qn("w:abstractNum")):
        formats = abstract.findall(".//" + qn("w:numFmt"))
        if formats and formats[0].get(qn("w:val")) == "bullet":
            bullet_abstracts.add(abstract.get(qn("w:abstractNumId")))
    ids = set()
    for num in numbering.findall(qn("w:num")):
        if num.find(qn("w:abstractNumId")).get(qn("w:val")) in bullet_abstracts:
            ids.add(num.get(qn("w:numId")))
    return ids


def num_id_of(element):
    ppr = element.find(qn("w:pPr"))
    if ppr is None:
        return None
    num_pr = ppr.find(qn("w:numPr"))
    if num_pr is None or num_pr.find(qn("w:numId")) is None:
        return None
    return num_pr.find(qn("w:numId")).get(qn("w:val"))


def main():
    document = docx.Document(sys.argv[1])
    bullets = bulleted_numbering_ids(document)
    styles = [s.name for s in document.styles if s.type == WD_STYLE_TYPE.PARAGRAPH]
    paragraphs = []
    for p in document.paragraphs:
        ppr = p._p.pPr
        num_id = num_id_of(p._p) or num_id_of(p.style.element)
        paragraphs.append({
            "style": p.style.name,
            "bidi": ppr is not None and ppr.find(qn("w:bidi")) is not None,
            "bullet": num_id in bullets,
            "text": p.text,
        })
    section = document.sections[0]
    json.dump({
        "styles": styles,
        "paragraphs": paragraphs,
        "page": [section.page_width.mm, section.page_height.mm],
        "margins": [section.left_margin.mm, section.right_margin.mm, section.top_margin.mm,
                    section.bottom_margin.mm],
    }, sys.stdout, ensure_ascii=False)


main()
