#!/usr/bin/env python3
"""Writes the expected exported pages that tst_export_pages compares with.

Every literal line, caption and printed title below was typed from the page
layout tables by hand; nothing here is taken from the C++ code or its output.
Run it from any folder after changing a .fields file or a layout:

    python3 tests/export/data/make_expected_pages.py

For each fixture NAME.fields it writes NAME_design1.html, NAME_design2.html
and NAME_design3.html beside this script: UTF-8 text whose lines end in
CR LF, exactly the page text before it is converted to windows-1256.
"""

import pathlib

HERE = pathlib.Path(__file__).resolve().parent

TATWEEL = "\u0640"
DQ = '"'

# Captions of CVLab(0..22) as the window shows them, tatweels included.
CVLAB = {
    0: "رقم الهاتف :",
    1: "رقم الفاكس:",
    2: "البريد الإلكتروني:",
    3: "معلومات شخصية",
    4: "الحالة الإجتماعية:",
    5: "الجنسيــــــــــــة:",
    6: "تاريخ الميلاد :",
    7: "مكـــان الميـــلاد:",
    8: "المستـــوى التعليمي:",
    9: "المؤهــــلات العلمية:",
    10: "الخبــــرات العملـية:",
    11: "المهارات المكتسبة:",
    12: "اللغـــــــــــــــة الأم:",
    13: "الهـــــــوايات :",
    14: "الــهــــــــــــــدف:",
    15: "الجوائز المسلمـــه:",
    16: "المعرفين:",
    17: "اللغـــة الإنجليـــزية:",
    18: "لغــــــات أخــــرى:",
    19: "رقم الجـوال:",
    20: "النـداء الآلي:",
}

COMBO_ITEMS = [" ", "أعزب", "متزوج"]
OPTION_CAPTIONS = ["ضعيف", "جيد", "جيد جداً", "ممتاز"]

# Section titles as printed (cleaned captions).
TITLE_PERSONAL = "معلومات شخصية :"
TITLE_QUALIFICATIONS = "المؤهلات العلمية :"
TITLE_EXPERIENCE = "الخبرات العملية :"
TITLE_EDUCATION = "المستوى التعليمي :"
TITLE_SKILLS = "المهارات المكتسبة :"
TITLE_MOTHER_TONGUE = "اللغة الأم :"
TITLE_ENGLISH = "اللغة الإنجليزية :"
TITLE_OTHER_LANGUAGES = "لغات أخرى :"
TITLE_OBJECTIVE = "الهدف :"
TITLE_AWARDS = "الجوائز المسلمه :"
TITLE_REFEREES = "المعرفين :"
TITLE_HOBBIES = "الهوايات" + "  " + ":"

REFEREE_SEPARATOR = "  /  هاتف رقم : "
CONTACT_SEPARATOR = "  *  "

SITE_LATIN = "CV Designer"
SITE_ARABIC = "مصمم السيرة"


def trim(text):
    return text.strip(" ")


def remove_mada(text):
    text = trim(text.replace(TATWEEL, ""))
    if text.endswith(":"):
        text = text[:-1] + " : "
    return trim(text)


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


def read_fields(path):
    text = [""] * 33
    combo = 0
    option = None
    for line in path.read_text(encoding="utf-8").split("\n"):
        if not line or line.startswith("#"):
            continue
        key, rest = line.split("|", 1)
        if key == "combo":
            combo = int(rest)
        elif key == "option":
            option = None if rest == "none" else int(rest)
        else:
            assert rest.endswith("|"), line
            text[int(key)] = rest[:-1]
    return text, combo, option


class Page:
    def __init__(self):
        self.lines = []

    def add(self, line):
        self.lines.append(line)

    def text(self):
        return "".join(line + "\r\n" for line in self.lines)


def head(page, owner):
    english = "      Welcome to our site " + SITE_LATIN + " " * 13
    arabic = "   أهلاً وسهلاً بكم في موقعنا " + SITE_ARABIC + " " * 12
    page.add("<HTML><HEAD><TITLE>" + "السيرة الذاتية ل" + owner + "</TITLE>")
    page.add("<META http-equiv=Content-Type content=" + DQ + "text/html; charset=windows-1256" + DQ + ">")
    page.add("<META content=" + DQ + "Morvane" + DQ + " name=GENERATOR>")
    page.add("<META content=Morvane.Generator name=ProgId></HEAD><body>")
    page.add("<SCRIPT language=JavaScript><!--")
    page.add("var count = 0; var text = " + DQ + english + arabic + DQ + ";")
    page.add("scroll();")
    page.add("function scroll ()")
    page.add("{")
    page.add("   window.status = text.substring(count, text.length) + text.substring(0, count)")
    page.add("   if (count < text.length)")
    page.add("      count ++;")
    page.add("   else")
    page.add("      count = 0;")
    page.add("   setTimeout (" + DQ + "scroll()" + DQ + ", 250);")
    page.add("}")
    page.add("// --></SCRIPT>")


def start_lin1(page):
    page.add(" <tr>")
    page.add("   <td width=" + DQ + "30%" + DQ + " valign=center style='padding:5.65pt 0cm 8.5pt 0.2cm'>")
    page.add("    <p class=MsoNormal align=left dir=RTL style='text-align:left;line-height:7.0pt;mso-line-height-rule:exactly'>")
    page.add("    <span lang=AR-SA style='font-size:20.0pt; font-family:" + DQ + "Traditional Arabic" + DQ + "'><B>")


def start_lin2(page):
    page.add("    </B><o:p></o:p></span></p>")
    page.add("   </td>")
    page.add("    <td width=" + DQ + "70%" + DQ + " valign=center style='padding:5.65pt 0cm 8.5pt 5.0pt'>")
    page.add("     <p class=MsoNormal align=right dir=RTL style='text-align:right;line-height:7.0pt;mso-line-height-rule:exactly'>")
    page.add("     <span dir=RTL lang=AR-SA style='font-size:16.0pt; font-family:" + DQ + "Traditional Arabic" + DQ + "'><FONT color=#0000ff>")


def end_lins(page):
    page.add("     </FONT><o:p></o:p></span></p>")
    page.add("   </td>")
    page.add(" </tr>")


def row(page, caption, value):
    start_lin1(page)
    page.add(caption)
    start_lin2(page)
    page.add(value)
    end_lins(page)


def title_row(page, caption):
    start_lin1(page)
    page.add(caption)
    start_lin2(page)
    end_lins(page)


def value_row(page, value):
    start_lin1(page)
    start_lin2(page)
    page.add(value)
    end_lins(page)


def table_start(page):
    page.add("<div align=left dir=RTL>")
    page.add("<table border=0 cellspacing=0 cellpadding=0 width=620")
    page.add(" style='width=" + DQ + "100%" + DQ + "; mso-cellspacing:0cm;mso-padding-alt:0cm 0cm 0cm 0cm'>")


def table_end(page):
    page.add("</table>")
    page.add("</div>")


def thin_rule(page):
    page.add("<hr size=1 width=" + DQ + "100%" + DQ + " align=center>")


def white_rule(page):
    page.add("<hr color=#ffffff size=1 width=" + DQ + "100%" + DQ + " align=center>")


def contact_items(text):
    return {
        "telephone": remove_mada(CVLAB[0] + trim(text[3])),
        "fax": remove_mada(CVLAB[1] + trim(text[4])),
        "mobile": remove_mada(CVLAB[19] + trim(text[32])),
        "pager": remove_mada(CVLAB[20] + trim(text[7])),
        "email": remove_mada(CVLAB[2] + trim(text[5])),
    }


def top_contact_block(page, text):
    items = contact_items(text)
    rows = [
        ("", items["telephone"], trim(text[0])),
        ("", items["fax"], trim(text[1])),
        ("", items["mobile"], trim(text[2])),
        ("", items["pager"], ""),
        ("", items["email"], ""),
    ]
    page.add("<div align=left dir=RTL>")
    page.add("<table border=0 cellspacing=0 cellpadding=0 width=600>")
    for cells in rows:
        page.add("<tr>")
        for width, cell in zip(("30%", "40%", "30%"), cells):
            page.add("   <td width=" + DQ + width + DQ + " valign=center style='padding:5pt 0cm 5pt 0cm'>")
            page.add("    <p class=MsoNormal align=left dir=RTL style='text-align:right;line-height:0pt;mso-line-height-rule:exactly'>")
            page.add("    <span lang=AR-SA style='font-size:8.0pt; font-family:" + DQ + "Arial" + DQ + "'>")
            page.add(cell)
            page.add("    <o:p></o:p></span></p></td>")
        page.add(" </tr>")
    page.add("</table>")
    page.add("</div>")


def end_of_page_contact_block(page, text):
    items = contact_items(text)
    sep = CONTACT_SEPARATOR
    rows = [
        remove_mada(text[0]) + sep + remove_mada(text[1]) + sep + remove_mada(text[2]),
        items["telephone"] + sep + items["fax"] + sep + items["mobile"],
        items["pager"] + sep + items["email"],
    ]
    page.add("<div align=center dir=RTL>")
    page.add("<table border=0 cellspacing=0 cellpadding=0 width=600>")
    for row_text in rows:
        page.add("<tr>")
        page.add("   <td width=" + DQ + "100%" + DQ + " valign=center style='padding:5pt 0cm 5pt 0cm'>")
        page.add("    <p class=MsoNormal align=center dir=RTL style='text-align:center;line-height:0pt;mso-line-height-rule:exactly'>")
        page.add("    <span lang=AR-SA style='font-size:8.0pt; font-family:" + DQ + "Arial" + DQ + "'>")
        page.add(row_text)
        page.add("    <o:p></o:p></span></p></td>")
        page.add(" </tr>")
    page.add("</table>")
    page.add("</div>")


def referee(name, telephone):
    name = remove_mada(trim(name))
    return name + " " * max(0, 50 - utf16_length(name)) + REFEREE_SEPARATOR + remove_mada(trim(telephone))


def personal_entries(text, combo):
    return [
        remove_mada(CVLAB[4] + " " + trim(COMBO_ITEMS[combo])),
        remove_mada(CVLAB[5] + " " + trim(text[8])),
        remove_mada(CVLAB[6] + " " + trim(text[9])),
        remove_mada(CVLAB[7] + " " + trim(text[10])),
    ]


def field(text, k):
    return remove_mada(trim(text[k]))


def english_level(option):
    return remove_mada(OPTION_CAPTIONS[0 if option is None else option])


def sections(text, combo, option):
    """The twelve sections as (title, entries) in page order."""
    f = lambda k: field(text, k)
    return [
        (TITLE_PERSONAL, personal_entries(text, combo)),
        (TITLE_QUALIFICATIONS, [f(15), f(16)]),
        (TITLE_EXPERIENCE, [f(17), f(18)]),
        (TITLE_EDUCATION, [f(11), f(12), f(13), f(14)]),
        (TITLE_SKILLS, [f(19)]),
        (TITLE_MOTHER_TONGUE, [f(20)]),
        (TITLE_ENGLISH, [english_level(option)]),
        (TITLE_OTHER_LANGUAGES, [f(31)]),
        (TITLE_OBJECTIVE, [f(24)]),
        (TITLE_AWARDS, [f(25), f(26)]),
        (TITLE_REFEREES, [referee(text[27], text[28]), referee(text[29], text[30])]),
        (TITLE_HOBBIES, [f(21), f(22), f(23)]),
    ]


def banner_design1(page, owner):
    for _ in range(3):
        white_rule(page)
    page.add("<p align=right dir=RTL style='text-align:right;line-height:10pt'>")
    page.add("<b><FONT color=#0000ff><span lang=AR-SA dir=RTL style='font-size:36.0pt;font-family:" + DQ + "Traditional Arabic" + DQ)
    page.add("'>" + owner)
    page.add("</FONT></span></b></p>")
    page.add("<hr color=#000000 size=2 width=" + DQ + "100%" + DQ + " align=center>")
    for _ in range(5):
        white_rule(page)


def banner_design2(page, owner):
    page.add("<p align=center dir=RTL style='text-align:center;line-height:65pt'>")
    page.add("<U><B><FONT color=#0000ff><span lang=AR-SA dir=RTL style='font-size:36.0pt;font-family:" + DQ + "Traditional Arabic" + DQ)
    page.add("'>" + owner)
    page.add("</FONT></span></B></U></p>")
    white_rule(page)


def banner_design3(page, owner):
    page.add("<p align=center dir=RTL style='text-align:center;line-height:65pt'>")
    page.add("<I><B><FONT color=#0000ff><span lang=AR-SA dir=RTL style='font-size:36.0pt;font-family:" + DQ + "Traditional Arabic" + DQ)
    page.add("'>" + owner)
    page.add("</FONT></span></B></I></p>")
    for _ in range(3):
        page.add("<hr color=#ffffff size=3 width=" + DQ + "100%" + DQ + " align=center>")


def design_1_or_2(fields, design):
    text, combo, option = fields
    owner = trim(text[6])
    page = Page()
    head(page, owner)
    top_contact_block(page, text)
    (banner_design1 if design == 1 else banner_design2)(page, owner)
    for title, entries in sections(text, combo, option):
        table_start(page)
        # Every section of designs 1 and 2 is a run of full rows: the
        # title in the first row's caption cell, empty captions after it.
        for i, entry in enumerate(entries):
            row(page, title if i == 0 else "", entry)
        table_end(page)
        (thin_rule if design == 1 else white_rule)(page)
    page.add("</body></html>")
    return page


def design_3(fields):
    text, combo, option = fields
    owner = trim(text[6])
    page = Page()
    head(page, owner)
    banner_design3(page, owner)
    all_sections = sections(text, combo, option)
    for number, (title, entries) in enumerate(all_sections, start=1):
        table_start(page)
        title_row(page, title)
        table_end(page)
        thin_rule(page)
        table_start(page)
        for entry in entries:
            # Sections 10 to 12 (awards, referees, hobbies) are full rows
            # with an empty caption; the others are value rows.
            if number >= 10:
                row(page, "", entry)
            else:
                value_row(page, entry)
        table_end(page)
        if number < len(all_sections):
            white_rule(page)
            white_rule(page)
        else:
            thin_rule(page)
    end_of_page_contact_block(page, text)
    page.add("</body></html>")
    return page


def main():
    for fixture in sorted(HERE.glob("*.fields")):
        fields = read_fields(fixture)
        pages = {1: design_1_or_2(fields, 1), 2: design_1_or_2(fields, 2), 3: design_3(fields)}
        for design, page in pages.items():
            out = HERE / f"{fixture.stem}_design{design}.html"
            out.write_bytes(page.text().encode("utf-8"))
            print(f"{out.name}: {len(page.lines)} lines")


if __name__ == "__main__":
    main()
