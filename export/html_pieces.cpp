#include "export/html_pieces.h"

#include "platform/text.h"

#include <array>

namespace cv::html {

namespace {

constexpr QChar kTatweel(0x0640);

struct ContactItems {
    QString telephone, fax, mobile, pager, email;
};

ContactItems contactItems(const CvScreen& screen) {
    return {
        contactItem(screen.cvLab[kTelephoneLab], screen.text[kTelephoneField]),
        contactItem(screen.cvLab[kFaxLab], screen.text[kFaxField]),
        contactItem(screen.cvLab[kMobileLab], screen.text[kMobileField]),
        contactItem(screen.cvLab[kPagerLab], screen.text[kPagerField]),
        contactItem(screen.cvLab[kEmailLab], screen.text[kEmailField]),
    };
}

// One cell of the top contact block: opening, text line, closing.
void writeTopContactCell(PageLines& out, QStringView width, QStringView text) {
    out.add({u"   <td width=\"", width, u"\" valign=center style='padding:5pt 0cm 5pt 0cm'>"});
    out.add(u"    <p class=MsoNormal align=left dir=RTL "
            u"style='text-align:right;line-height:0pt;mso-line-height-rule:exactly'>");
    out.add(u"    <span lang=AR-SA style='font-size:8.0pt; font-family:\"Arial\"'>");
    out.add(text);
    out.add(u"    <o:p></o:p></span></p></td>");
}

// The items of one row of the end-of-page block, "  *  " between them.
QString joinedByContactSeparator(std::initializer_list<QString> items) {
    QString row;
    for (const QString& item : items) {
        if (&item != items.begin())
            row += kContactSeparator;
        row += item;
    }
    return row;
}

// One row of the end-of-page contact block: a single centred cell.
void writeEndOfPageContactRow(PageLines& out, QStringView text) {
    out.add(u"<tr>");
    out.add(u"   <td width=\"100%\" valign=center style='padding:5pt 0cm 5pt 0cm'>");
    out.add(u"    <p class=MsoNormal align=center dir=RTL "
            u"style='text-align:center;line-height:0pt;mso-line-height-rule:exactly'>");
    out.add(u"    <span lang=AR-SA style='font-size:8.0pt; font-family:\"Arial\"'>");
    out.add(text);
    out.add(u"    <o:p></o:p></span></p></td>");
    out.add(u" </tr>");
}

} // namespace

QString ownerName(const CvScreen& screen) {
    return trimSpaces(screen.text[kOwnerNameField]);
}

QString Remove_Mada(const QString& txt) {
    QString text = txt;
    text.remove(kTatweel);
    text = trimSpaces(text);
    if (text.endsWith(u':')) {
        text.chop(1);
        text += u" : ";
    }
    return trimSpaces(text);
}

void Write_Head_Informations_2html(PageLines& out, const QString& ownerName) {
    out.add({u"<HTML><HEAD><TITLE>", u"السيرة الذاتية ل", ownerName, u"</TITLE>"});
    out.add(u"<META http-equiv=Content-Type content=\"text/html; charset=windows-1256\">");
    out.add(u"<META content=\"Morvane\" name=GENERATOR>");
    out.add(u"<META content=Morvane.Generator name=ProgId></HEAD><body>");
    out.add(u"<SCRIPT language=JavaScript><!--");
    // The welcome text: the English piece (6 spaces before the greeting, 13
    // after the site name), then the Arabic piece (3 before, 12 after).
    out.add({u"var count = 0; var text = \"", u"      Welcome to our site ", kSiteNameLatin,
             u"             ", u"   أهلاً وسهلاً بكم في موقعنا ", kSiteNameArabic, u"            ",
             u"\";"});
    out.add(u"scroll();");
    out.add(u"function scroll ()");
    out.add(u"{");
    out.add(u"   window.status = text.substring(count, text.length) + text.substring(0, count)");
    out.add(u"   if (count < text.length)");
    out.add(u"      count ++;");
    out.add(u"   else");
    out.add(u"      count = 0;");
    out.add(u"   setTimeout (\"scroll()\", 250);");
    out.add(u"}");
    out.add(u"// --></SCRIPT>");
}

void Html_Start_Tbl_Lin1(PageLines& out) {
    out.add(u" <tr>");
    out.add(u"   <td width=\"30%\" valign=center style='padding:5.65pt 0cm 8.5pt 0.2cm'>");
    out.add(u"    <p class=MsoNormal align=left dir=RTL "
            u"style='text-align:left;line-height:7.0pt;mso-line-height-rule:exactly'>");
    out.add(
        u"    <span lang=AR-SA style='font-size:20.0pt; font-family:\"Traditional Arabic\"'><B>");
}

void Html_Start_Tbl_Lin2(PageLines& out) {
    out.add(u"    </B><o:p></o:p></span></p>");
    out.add(u"   </td>");
    out.add(u"    <td width=\"70%\" valign=center style='padding:5.65pt 0cm 8.5pt 5.0pt'>");
    out.add(u"     <p class=MsoNormal align=right dir=RTL "
            u"style='text-align:right;line-height:7.0pt;mso-line-height-rule:exactly'>");
    out.add(u"     <span dir=RTL lang=AR-SA style='font-size:16.0pt; "
            u"font-family:\"Traditional Arabic\"'><FONT color=#0000ff>");
}

void Html_End_Tbl_Lins(PageLines& out) {
    out.add(u"     </FONT><o:p></o:p></span></p>");
    out.add(u"   </td>");
    out.add(u" </tr>");
}

void writeRow(PageLines& out, QStringView caption, QStringView value) {
    Html_Start_Tbl_Lin1(out);
    out.add(caption);
    Html_Start_Tbl_Lin2(out);
    out.add(value);
    Html_End_Tbl_Lins(out);
}

void writeTitleRow(PageLines& out, QStringView caption) {
    Html_Start_Tbl_Lin1(out);
    out.add(caption);
    Html_Start_Tbl_Lin2(out);
    Html_End_Tbl_Lins(out);
}

void writeValueRow(PageLines& out, QStringView value) {
    Html_Start_Tbl_Lin1(out);
    Html_Start_Tbl_Lin2(out);
    out.add(value);
    Html_End_Tbl_Lins(out);
}

void writeRowRun(PageLines& out, std::span<const QString> items, int first, int last) {
    const auto slotCount = qsizetype(items.size());
    for (int k = first; k <= last && k + 1 < slotCount; k += 2)
        writeRow(out, items[k], items[k + 1]);
}

void writeTableStart(PageLines& out) {
    out.add(u"<div align=left dir=RTL>");
    out.add(u"<table border=0 cellspacing=0 cellpadding=0 width=620");
    out.add(u" style='width=\"100%\"; mso-cellspacing:0cm;mso-padding-alt:0cm 0cm 0cm 0cm'>");
}

void writeTableEnd(PageLines& out) {
    out.add(u"</table>");
    out.add(u"</div>");
}

void writeThinRule(PageLines& out) {
    out.add(u"<hr size=1 width=\"100%\" align=center>");
}

void writeWhiteRule(PageLines& out) {
    out.add(u"<hr color=#ffffff size=1 width=\"100%\" align=center>");
}

QString titleText(const QString& caption) {
    return Remove_Mada(caption);
}

QString labelledEntry(const QString& caption, const QString& value) {
    return Remove_Mada(caption + u' ' + trimSpaces(value));
}

QString fieldEntry(const QString& text) {
    return Remove_Mada(trimSpaces(text));
}

QString englishLevelEntry(const CvScreen& screen) {
    return Remove_Mada(screen.optionCaption[screen.englishLevel()]);
}

QString refereeEntry(const QString& name, const QString& telephone) {
    const QString cleanName = Remove_Mada(trimSpaces(name));
    const QString cleanTelephone = Remove_Mada(trimSpaces(telephone));
    const qsizetype padding = qMax<qsizetype>(0, kRefereeNameWidth - cleanName.size());
    QString entry;
    entry.reserve(cleanName.size() + padding + kRefereeSeparator.size() + cleanTelephone.size());
    entry += cleanName;
    entry += QString(padding, u' ');
    entry += kRefereeSeparator;
    entry += cleanTelephone;
    return entry;
}

QString contactItem(const QString& caption, const QString& value) {
    return Remove_Mada(caption + trimSpaces(value));
}

void Write_2html_User_Address_Informations(PageLines& out, const CvScreen& screen) {
    const ContactItems items = contactItems(screen);
    // Five rows of three cells: an empty first cell, the labelled item in the
    // middle, the trimmed address line (or nothing) last.
    const std::array<std::array<QString, 3>, 5> rows = {{
        {QString(), items.telephone, trimSpaces(screen.text[kAddressLine1Field])},
        {QString(), items.fax, trimSpaces(screen.text[kAddressLine2Field])},
        {QString(), items.mobile, trimSpaces(screen.text[kAddressLine3Field])},
        {QString(), items.pager, QString()},
        {QString(), items.email, QString()},
    }};
    constexpr std::array<QStringView, 3> widths = {u"30%", u"40%", u"30%"};

    out.add(u"<div align=left dir=RTL>");
    out.add(u"<table border=0 cellspacing=0 cellpadding=0 width=600>");
    for (const auto& cells : rows) {
        out.add(u"<tr>");
        for (std::size_t c = 0; c < cells.size(); ++c)
            writeTopContactCell(out, widths[c], cells[c]);
        out.add(u" </tr>");
    }
    out.add(u"</table>");
    out.add(u"</div>");
}

void Write_2html_User_Address_Informations_in_EOPage(PageLines& out, const CvScreen& screen) {
    const ContactItems items = contactItems(screen);
    // Here the address lines are cleaned too; each item is cleaned before
    // the items of a row are joined, and the joined row is left as it is.
    const QString addressRow = joinedByContactSeparator({
        Remove_Mada(screen.text[kAddressLine1Field]),
        Remove_Mada(screen.text[kAddressLine2Field]),
        Remove_Mada(screen.text[kAddressLine3Field]),
    });
    const QString numbersRow = joinedByContactSeparator({items.telephone, items.fax, items.mobile});
    const QString pagerAndEmailRow = joinedByContactSeparator({items.pager, items.email});

    out.add(u"<div align=center dir=RTL>");
    out.add(u"<table border=0 cellspacing=0 cellpadding=0 width=600>");
    writeEndOfPageContactRow(out, addressRow);
    writeEndOfPageContactRow(out, numbersRow);
    writeEndOfPageContactRow(out, pagerAndEmailRow);
    out.add(u"</table>");
    out.add(u"</div>");
}

} // namespace cv::html
