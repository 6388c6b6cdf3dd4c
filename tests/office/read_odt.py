#!/usr/bin/python3
"""The second reader of the office tests: opens an OpenDocument text with
odfpy and prints, as JSON, the writing mode of each named paragraph style,
the bullet character of each list style, and, for each paragraph and
heading of the text in order, its style's name, whether it stands in a list
item (and the list's style) and its text.

Usage: read_odt.py FILE.odt
"""

import json
import sys

from odf import teletype
from odf.namespaces import STYLENS, TEXTNS
from odf.opendocument import load
from odf.style import ParagraphProperties, Style
from odf.text import ListLevelStyleBullet, ListStyle


def writing_mode(style):
    for props in style.getElementsByType(ParagraphProperties):
        mode = props.getAttrNS(STYLENS, "writing-mode")
        if mode:
            return mode
    return None


def walk(node):
    """Every element under node, in the order of the text."""
    yield node
    for child in node.childNodes:
        if child.nodeType == child.ELEMENT_NODE:
            yield from walk(child)


def main():
    document = load(sys.argv[1])
    styles = {}
    for style in document.styles.getElementsByType(Style):
        if style.getAttrNS(STYLENS, "family") == "paragraph":
            styles[style.getAttrNS(STYLENS, "name")] = writing_mode(style)
    list_styles = {}
    for list_style in document.styles.getElementsByType(ListStyle):
        chars = [b.getAttrNS(TEXTNS, "bullet-char")
                 for b in list_style.getElementsByType(ListLevelStyleBullet)]
        list_styles[list_style.getAttrNS(STYLENS, "name")] = chars
    paragraphs = []
    for element in walk(document.text):
        if element.qname not in ((TEXTNS, "p"), (TEXTNS, "h")):
            continue
        parent = element.parentNode
        in_list = parent.qname == (TEXTNS, "list-item")
        paragraphs.append({
            "style": element.getAttrNS(TEXTNS, "style-name"),
            "in_list": in_list,
            "list_style": parent.parentNode.getAttrNS(TEXTNS, "style-name") if in_list else None,
            "text": teletype.extractText(element),
        })
    json.dump({"styles": styles, "list_styles": list_styles, "paragraphs": paragraphs},
              sys.stdout, ensure_ascii=False)


main()
