#include "export/one_column_design.h"

#include "export/direction_runs.h"
#include "export/html_export.h"
#include "platform/text.h"
#include "store/cv_catalogue.h"
#include "store/cv_versions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

namespace cv::html {

namespace {

using namespace Qt::StringLiterals;

constexpr QChar kTatweel(0x0640);

// The address lines, and each referee's name and telephone.
constexpr int kAddressFields[] = {kAddressLine1Field, kAddressLine2Field, kAddressLine3Field};
constexpr int kRefereeFields[][2] = {{kReferee1NameField, kReferee1TelephoneField},
                                     {kReferee2NameField, kReferee2TelephoneField}};

// The heading of the languages section, which no caption of the window
// names: mother tongue, English and other languages each have their own.
constexpr QStringView kLanguagesHeading = u"اللغات";
// The title: owner name, this piece, "السيرة الذاتية" (the CV).
constexpr QStringView kTitleSeparator = u" – ";
constexpr QStringView kTitleWords = u"السيرة الذاتية";
// Between the address lines, and between a referee's name and telephone.
constexpr QStringView kListComma = u"، ";

// The English page's own words: its title, and a heading or label for each
// caption of the window that it shows.
constexpr QStringView kEnglishTitleWords = u"Curriculum Vitae";
constexpr QStringView kEnglishLanguagesHeading = u"Languages";
constexpr QStringView kEnglishListComma = u", ";

QString englishCaption(int lab) {
    switch (lab) {
    case kTelephoneLab:
        return u"Telephone"_s;
    case kFaxLab:
        return u"Fax"_s;
    case kEmailLab:
        return u"Email"_s;
    case kPersonalLab:
        return u"Personal details"_s;
    case kMaritalStatusLab:
        return u"Marital status"_s;
    case kNationalityLab:
        return u"Nationality"_s;
    case kBirthDateLab:
        return u"Date of birth"_s;
    case kBirthPlaceLab:
        return u"Place of birth"_s;
    case kEducationLab:
        return u"Education"_s;
    case kQualificationsLab:
        return u"Certificates"_s;
    case kExperienceLab:
        return u"Experience"_s;
    case kSkillsLab:
        return u"Skills"_s;
    case kMotherTongueLab:
        return u"Mother tongue"_s;
    case kHobbiesLab:
        return u"Interests"_s;
    case kObjectiveLab:
        return u"Objective"_s;
    case kAwardsLab:
        return u"Awards"_s;
    case kRefereesLab:
        return u"References"_s;
    case kEnglishLab:
        return u"English"_s;
    case kOtherLanguagesLab:
        return u"Other languages"_s;
    case kMobileLab:
        return u"Mobile"_s;
    case kPagerLab:
        return u"Pager"_s;
    case kRefereeTelephoneLab:
        return u"Telephone"_s;
    default:
        return {};
    }
}

// The marital status in English, by list index; the list's blank item (and
// an index the list does not have) gives nothing.
QString englishMaritalStatus(int comboIndex) {
    switch (comboIndex) {
    case 1:
        return u"Single"_s;
    case 2:
        return u"Married"_s;
    default:
        return {};
    }
}

// The style sheet, one rule a line. Screen sizes in rem, print sizes in pt;
// line heights without a unit, so that a wrapped line never overlaps the
// next whatever face draws it.
constexpr QStringView kStyleStart[] = {
    u"*{box-sizing:border-box}",
    u"html{-webkit-text-size-adjust:100%;text-size-adjust:100%}",
};
// The body: Arabic in Amiri (design 4); Latin in Liberation Serif, Arabic
// values in Noto Naskh Arabic (design 5).
constexpr QStringView kArabicBodyRule =
    u"body{margin:0;background:#fff;color:#1d232a;font-family:\"Amiri\",\"Noto Naskh "
    u"Arabic\",serif;font-size:1.1875rem;line-height:1.7;overflow-wrap:anywhere}";
constexpr QStringView kEnglishBodyRule =
    u"body{margin:0;background:#fff;color:#1d232a;font-family:\"Liberation Serif\",\"Noto "
    u"Naskh Arabic\",\"DejaVu Serif\",serif;font-size:1.125rem;line-height:1.6;"
    u"overflow-wrap:anywhere}";
// The same bodies for a page drawn from a full CV, which may hold any
// script: after the faces above, Noto Serif and Noto Sans for Cyrillic and
// Greek letters (Amiri and Noto Naskh Arabic have none), and the Noto CJK
// faces for Chinese, Japanese and Korean; each CJK face has the letters of
// all three.
constexpr QStringView kArabicFullCvBodyRule =
    u"body{margin:0;background:#fff;color:#1d232a;font-family:\"Amiri\",\"Noto Naskh "
    u"Arabic\",\"Noto Serif\",\"Noto Sans\",\"Noto Serif CJK JP\",\"Noto Serif CJK KR\","
    u"\"Noto Serif CJK SC\",\"Noto Serif CJK TC\",\"Noto Sans CJK JP\",serif;"
    u"font-size:1.1875rem;line-height:1.7;overflow-wrap:anywhere}";
constexpr QStringView kEnglishFullCvBodyRule =
    u"body{margin:0;background:#fff;color:#1d232a;font-family:\"Liberation Serif\",\"Noto "
    u"Naskh Arabic\",\"Noto Serif\",\"Noto Sans\",\"Noto Serif CJK JP\",\"Noto Serif CJK "
    u"KR\",\"Noto Serif CJK SC\",\"Noto Serif CJK TC\",\"Noto Sans CJK JP\",\"DejaVu "
    u"Serif\",serif;font-size:1.125rem;line-height:1.6;overflow-wrap:anywhere}";
constexpr QStringView kStyleLines[] = {
    u"main{max-width:70ch;margin:0 auto;padding:3rem 1.5rem 4rem}",
    u"header{padding-bottom:1rem;border-bottom:2px solid #0f5e6e}",
    u"h1{margin:0;font-size:2.4rem;line-height:1.35;font-weight:700}",
    u".contact{margin:.6rem 0 0;padding:0;list-style:none;font-size:1rem}",
    u".address{margin:.2rem 0 0;font-size:1rem;color:#56606b}",
    u".label{color:#56606b}",
    u"h2{margin:1.6rem 0 .5rem;padding-bottom:.1rem;border-bottom:1px solid #dde1e5;"
    u"font-size:1.35rem;line-height:1.4;font-weight:700;color:#0f5e6e;break-after:avoid}",
    u"section p{margin:0}",
    u"section ul{margin:0;padding:0;padding-inline-start:1.1em;list-style:square}",
    u"section li{margin:0 0 .25rem}",
    u"section li::marker{color:#0f5e6e}",
    // The contact items and the labelled rows flow as words in one line,
    // wrapping as text does, a dot between two of them: a text tool reading
    // a print then takes them in their order, where items set apart side by
    // side would read as columns. Each item brings the dot before it; the
    // list clips the dot of an item that starts a line.
    u"section .pairs{padding-inline-start:0;list-style:none}",
    u".contact,section .pairs{overflow-x:clip}",
    u".contact li,section .pairs li{display:inline-block;max-width:100%;margin:0;"
    u"margin-inline:-1em 1em}",
    u".contact li::before,section .pairs li::before{content:\"\\00B7\";display:inline-block;"
    u"width:1em;text-align:center;color:#0f5e6e}",
    u"li,p{break-inside:avoid}",
    u"@page{size:A4;margin:15mm}",
    u"@media (max-width:480px){body{font-size:1.0625rem}main{padding:1.75rem 1rem 2.5rem}"
    u"h1{font-size:1.9rem}h2{margin-top:1.3rem}}",
    u"@media print{body{font-size:10.5pt;line-height:1.4}main{max-width:none;padding:0}"
    u"header{padding-bottom:5pt}h1{font-size:22pt}.contact,.address{font-size:9.5pt}"
    u".contact{margin-top:4pt}.address{margin-top:1pt}h2{margin:9pt 0 2pt;font-size:12pt}"
    u"section li{margin:0}}",
};

// The rules a full CV adds: the photo beside the name, the title under it,
// and the entries (a job, a study ...), each a heading line, a line of
// details and its texts. An entry stays on one printed page where it fits
// on one, and its heading stays with it; a section's heading stays with its
// first entry (the h2 rule above).
constexpr QStringView kFullCvStyleLines[] = {
    u"header.with-photo{display:flex;align-items:center;gap:1.25rem}",
    u".photo{flex:none;width:7.5rem;height:7.5rem;border-radius:50%;object-fit:cover}",
    u".who{flex:1;min-width:0}",
    u".headline{margin:.2rem 0 0;font-size:1.2rem;color:#0f5e6e}",
    u".entry{margin:0 0 .8rem;break-inside:avoid}",
    u"h3{margin:0;font-size:1.1rem;line-height:1.4;font-weight:700;break-after:avoid}",
    u".details{color:#56606b;font-size:.95rem}",
    u".entry p+p,.entry p+ul{margin-top:.2rem}",
    u"@media print{.photo{width:26mm;height:26mm}.headline{font-size:12pt;margin-top:1pt}"
    u"h3{font-size:10.5pt}.details{font-size:9.5pt}.entry{margin-bottom:5pt}"
    u".entry p+p,.entry p+ul{margin-top:1pt}}",
};

// The page text as it is built, one whole line at a time, each ended by LF.
class PageTextLines {
public:
    explicit PageTextLines(qsizetype expectedChars) { m_text.reserve(expectedChars); }

    void add(QStringView line) {
        m_text += line;
        m_text += u'\n';
    }
    void add(std::initializer_list<QStringView> pieces) {
        for (QStringView piece : pieces)
            m_text += piece;
        m_text += u'\n';
    }
    QString take() { return std::exchange(m_text, QString()); }

private:
    QString m_text;
};

// A text of the screen as the page shows it: tatweels left out (they only
// stretch a word, and a text tool would not find the word with them), every
// control character as a space (no line break of a value may split the
// page's lines, and a browser drops some of them), spaces at both ends
// trimmed. An empty result means the value is empty.
QString shownText(const QString& typed) {
    QString text;
    text.reserve(typed.size());
    for (QChar c : typed) {
        if (c == kTatweel)
            continue;
        text += isControlCharacter(c) ? QChar(u' ') : c;
    }
    return trimSpaces(text);
}

// A caption of the window as a heading or a label: shown as above, without
// its trailing colon.
QString shownCaption(const QString& caption) {
    QString text = shownText(caption);
    if (text.endsWith(u':')) {
        text.chop(1);
        text = trimSpaces(text);
    }
    return text;
}

QString escaped(QStringView text) {
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A right-to-left value with each Latin run in a left-to-right <bdi>, so
// that signs at a run's edges stay with it ("C++" would otherwise show as
// "++C" at the end of an Arabic line).
QString withLatinRunsIsolated(QStringView text) {
    QString out;
    qsizetype written = 0;
    for (const TextSpan& run : latinRunsOf(text)) {
        out += escaped(text.sliced(written, run.start - written));
        out += u"<bdi dir=\"ltr\">";
        out += escaped(text.sliced(run.start, run.end - run.start));
        out += u"</bdi>";
        written = run.end;
    }
    out += escaped(text.sliced(written));
    return out;
}

enum class Reading { FromLetters, LeftToRight };

// A shown value isolated in a <bdi> with its direction. FromLetters gives
// right to left for a value with a right-to-left letter, its Latin runs
// isolated in turn, and left to right for one without (a Latin value, or
// digits and signs such as "2012 - 2016").
QString isolated(const QString& shown, Reading reading) {
    if (reading == Reading::FromLetters && holdsRightToLeftLetter(shown))
        return u"<bdi dir=\"rtl\">"_s + withLatinRunsIsolated(shown) + u"</bdi>"_s;
    return u"<bdi dir=\"ltr\">"_s + escaped(shown) + u"</bdi>"_s;
}

QString labelSpan(const QString& caption) {
    return u"<span class=\"label\">"_s + escaped(shownCaption(caption)) + u":</span>"_s;
}

// A label and its value; empty when the value is.
struct Pair {
    QString caption;
    QString typed;
    Reading reading = Reading::FromLetters;
};

// rtlEndMark: a value read right to left is followed by a left-to-right
// mark, which draws nothing. On a left-to-right page a text tool reading
// the PDF (pdftotext) takes the white space and the dot after an Arabic
// value into that value's right-to-left run and so joins the value to the
// next label ("سعوديDate of birth"); the mark ends the run at the value.
QString pairItem(const Pair& pair, bool rtlEndMark) {
    const QString shown = shownText(pair.typed);
    if (shown.isEmpty())
        return {};
    const bool endMark =
        rtlEndMark && pair.reading == Reading::FromLetters && holdsRightToLeftLetter(shown);
    return u"<li>"_s + labelSpan(pair.caption) + u' ' + isolated(shown, pair.reading) +
           (endMark ? u"&lrm;</li>"_s : u"</li>"_s);
}

QStringList pairItems(std::initializer_list<Pair> pairs, bool rtlEndMark = false) {
    QStringList items;
    for (const Pair& pair : pairs) {
        QString item = pairItem(pair, rtlEndMark);
        if (!item.isEmpty())
            items << std::move(item);
    }
    return items;
}

// One entry line per field that holds something.
QStringList fieldItems(const CvScreen& screen, std::span<const int> fields) {
    QStringList items;
    for (int k : fields) {
        const QString shown = shownText(screen.text[k]);
        if (!shown.isEmpty())
            items << u"<li>"_s + isolated(shown, Reading::FromLetters) + u"</li>"_s;
    }
    return items;
}

// The words of a page in its language: Arabic (design 4) takes the
// window's captions, English (design 5) its own words.
struct Wording {
    bool english = false;

    QString caption(const CvScreen& screen, int lab) const {
        return english ? englishCaption(lab) : shownCaption(screen.cvLab[lab]);
    }
    QString languagesHeading() const {
        return (english ? kEnglishLanguagesHeading : kLanguagesHeading).toString();
    }
    QStringView listComma() const { return english ? kEnglishListComma : kListComma; }
    QString englishLevel(const CvScreen& screen) const {
        return english ? optionCaptionInEnglish(screen.englishLevel())
                       : screen.optionCaption[screen.englishLevel()];
    }
    QString maritalStatus(const CvScreen& screen) const {
        return english ? englishMaritalStatus(screen.comboIndex) : screen.comboText;
    }
    // A marital status as a full CV writes it: the English page gives the
    // window's two list items in English words, any other text as it is.
    QString maritalStatus(const QString& written) const {
        if (english) {
            const QString shown = shownText(written);
            for (int i = 1; i < kComboItemCount; ++i) {
                if (shown == comboItemText(i))
                    return englishMaritalStatus(i);
            }
        }
        return written;
    }
};

// A referee: the name, then the labelled telephone; either may be missing.
QString refereeItem(const CvScreen& screen, const Wording& words, int nameField,
                    int telephoneField) {
    const QString name = shownText(screen.text[nameField]);
    const QString telephone = shownText(screen.text[telephoneField]);
    if (name.isEmpty() && telephone.isEmpty())
        return {};
    QString item = u"<li>"_s;
    if (!name.isEmpty())
        item += isolated(name, Reading::FromLetters);
    if (!name.isEmpty() && !telephone.isEmpty())
        item += words.listComma();
    if (!telephone.isEmpty()) {
        item += labelSpan(words.caption(screen, kRefereeTelephoneLab)) + u' ' +
                isolated(telephone, Reading::LeftToRight);
    }
    return item + u"</li>"_s;
}

// A section: its heading, then the container's opening line, the entries
// and the closing line. Nothing when there are no entries.
void writeSection(PageTextLines& out, const QString& heading, QStringView open,
                  const QStringList& entries, QStringView close) {
    if (entries.isEmpty())
        return;
    out.add(u"<section>");
    out.add({u"<h2>", escaped(heading), u"</h2>"});
    if (!open.isEmpty())
        out.add(open);
    for (const QString& entry : entries)
        out.add(entry);
    if (!close.isEmpty())
        out.add(close);
    out.add(u"</section>");
}

// Entries that are lines of one item of the CV (education, experience ...).
void writeListSection(PageTextLines& out, const CvScreen& screen, const Wording& words,
                      int captionLab, std::span<const int> fields) {
    writeSection(out, words.caption(screen, captionLab), u"<ul>", fieldItems(screen, fields),
                 u"</ul>");
}

// A single field written as a paragraph (the objective, the skills).
void writeParagraphSection(PageTextLines& out, const CvScreen& screen, const Wording& words,
                           int captionLab, int field) {
    const QString shown = shownText(screen.text[field]);
    QStringList entries;
    if (!shown.isEmpty())
        entries << u"<p>"_s + isolated(shown, Reading::FromLetters) + u"</p>"_s;
    writeSection(out, words.caption(screen, captionLab), {}, entries, {});
}

// The English page marks the end of its Arabic values (see pairItem).
void writePairSection(PageTextLines& out, const Wording& words, const QString& heading,
                      std::initializer_list<Pair> pairs) {
    writeSection(out, heading, u"<ul class=\"pairs\">", pairItems(pairs, words.english), u"</ul>");
}

void writeHead(PageTextLines& out, const Wording& words, const QString& name, bool fullCv) {
    out.add(u"<!DOCTYPE html>");
    out.add(words.english ? u"<html lang=\"en\" dir=\"ltr\">" : u"<html lang=\"ar\" dir=\"rtl\">");
    out.add(u"<head>");
    out.add(u"<meta charset=\"utf-8\">");
    out.add(u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    const QStringView titleWords = words.english ? kEnglishTitleWords : kTitleWords;
    if (name.isEmpty())
        out.add({u"<title>", titleWords, u"</title>"});
    else
        out.add({u"<title>", escaped(name), kTitleSeparator, titleWords, u"</title>"});
    out.add(u"<style>");
    for (QStringView line : kStyleStart)
        out.add(line);
    if (fullCv)
        out.add(words.english ? kEnglishFullCvBodyRule : kArabicFullCvBodyRule);
    else
        out.add(words.english ? kEnglishBodyRule : kArabicBodyRule);
    for (QStringView line : kStyleLines)
        out.add(line);
    if (fullCv) {
        for (QStringView line : kFullCvStyleLines)
            out.add(line);
    }
    out.add(u"</style>");
    out.add(u"</head>");
}

// The name, the contact line (numbers and e-mail) and the address.
void writeHeader(PageTextLines& out, const CvScreen& screen, const Wording& words,
                 const QString& name) {
    out.add(u"<header>");
    out.add({u"<h1>", isolated(name, Reading::FromLetters), u"</h1>"});

    const auto caption = [&](int lab) { return words.caption(screen, lab); };
    const QStringList contact = pairItems({
        {caption(kTelephoneLab), screen.text[kTelephoneField], Reading::LeftToRight},
        {caption(kMobileLab), screen.text[kMobileField], Reading::LeftToRight},
        {caption(kEmailLab), screen.text[kEmailField], Reading::LeftToRight},
        {caption(kFaxLab), screen.text[kFaxField], Reading::LeftToRight},
        {caption(kPagerLab), screen.text[kPagerField], Reading::LeftToRight},
    });
    if (!contact.isEmpty()) {
        out.add(u"<ul class=\"contact\">");
        for (const QString& item : contact)
            out.add(item);
        out.add(u"</ul>");
    }

    QString address;
    for (int k : kAddressFields) {
        const QString shown = shownText(screen.text[k]);
        if (shown.isEmpty())
            continue;
        if (!address.isEmpty())
            address += words.listComma();
        address += isolated(shown, Reading::FromLetters);
    }
    if (!address.isEmpty())
        out.add({u"<p class=\"address\">", address, u"</p>"});
    out.add(u"</header>");
}

void writeReferees(PageTextLines& out, const CvScreen& screen, const Wording& words) {
    QStringList items;
    for (const auto& referee : kRefereeFields) {
        QString item = refereeItem(screen, words, referee[0], referee[1]);
        if (!item.isEmpty())
            items << std::move(item);
    }
    writeSection(out, words.caption(screen, kRefereesLab), u"<ul>", items, u"</ul>");
}

// Room for the page: the fixed markup and every field a few times over.
qsizetype expectedOneColumnPageChars(const CvScreen& screen) {
    qsizetype fieldChars = 0;
    for (const QString& t : screen.text)
        fieldChars += t.size();
    return 8 * 1024 + 2 * fieldChars;
}

// The whole page of the one-column design in the language of the words.
QString oneColumnPageIn(const cv::CvScreen& screen, const Wording& words) {
    PageTextLines out(expectedOneColumnPageChars(screen));
    const QString name = shownText(screen.text[kOwnerNameField]);
    writeHead(out, words, name, false);
    out.add(u"<body>");
    out.add(u"<main>");
    writeHeader(out, screen, words, name);
    const auto caption = [&](int lab) { return words.caption(screen, lab); };
    // What an employer reads first: the aim, then work, study and skills.
    writeParagraphSection(out, screen, words, kObjectiveLab, kObjectiveField);
    writeListSection(out, screen, words, kExperienceLab, kExperienceFields);
    writeListSection(out, screen, words, kEducationLab, kEducationFields);
    writeListSection(out, screen, words, kQualificationsLab, kQualificationFields);
    writeParagraphSection(out, screen, words, kSkillsLab, kSkillsField);
    writePairSection(out, words, words.languagesHeading(),
                     {
                         {caption(kMotherTongueLab), screen.text[kMotherTongueField]},
                         {caption(kEnglishLab), words.englishLevel(screen)},
                         {caption(kOtherLanguagesLab), screen.text[kOtherLanguagesField]},
                     });
    writeListSection(out, screen, words, kAwardsLab, kAwardFields);
    writePairSection(out, words, caption(kPersonalLab),
                     {
                         {caption(kMaritalStatusLab), words.maritalStatus(screen)},
                         {caption(kNationalityLab), screen.text[kNationalityField]},
                         {caption(kBirthDateLab), screen.text[kBirthDateField]},
                         {caption(kBirthPlaceLab), screen.text[kBirthPlaceField]},
                     });
    writeListSection(out, screen, words, kHobbiesLab, kHobbyFields);
    writeReferees(out, screen, words);
    out.add(u"</main>");
    out.add(u"</body>");
    out.add(u"</html>");
    return out.take();
}

// ---- The page of a full CV -------------------------------------------------

// A word of the page that no caption of the window gives, in both languages.
struct PageWord {
    QStringView arabic;
    QStringView english;
};
constexpr PageWord kSummaryWord{u"الملخص", u"Summary"};
constexpr PageWord kProfilesWord{u"الروابط", u"Profiles"};
constexpr PageWord kVolunteerWord{u"العمل التطوعي", u"Volunteering"};
constexpr PageWord kPublicationsWord{u"المنشورات", u"Publications"};
constexpr PageWord kProjectsWord{u"المشاريع", u"Projects"};
constexpr PageWord kWebsiteWord{u"الموقع", u"Website"};
constexpr PageWord kScoreWord{u"المعدل", u"Score"};
constexpr PageWord kRoleWord{u"الدور", u"Role"};
// The heading of what else basics holds.
constexpr PageWord kMoreWord{u"معلومات أخرى", u"More"};
// What an entry that has started and not ended runs until.
constexpr PageWord kPresentWord{u"الآن", u"present"};
// The photo's alternative text, before the owner name.
constexpr PageWord kPhotoWord{u"صورة", u"Photo of"};

// Between an entry's details, and between the two dates of a range.
constexpr QStringView kDetailSeparator = u" · ";
constexpr QStringView kDateSeparator = u" – ";

QString wordIn(const Wording& words, const PageWord& word) {
    return (words.english ? word.english : word.arabic).toString();
}

// A text of the document as it is written: a string, or a number in the
// digits JSON gives; anything else is no text.
QString writtenText(const QJsonObject& object, QStringView key) {
    const QJsonValue value = object.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return value.toVariant().toString();
    return {};
}

// The same, as the page shows it.
QString documentText(const QJsonObject& object, QStringView key) {
    return shownText(writtenText(object, key));
}

// Every text a value holds, the leaves of its objects and lists in order,
// as the page shows them.
void leafTexts(const QJsonValue& value, QStringList& out) {
    if (value.isString() || value.isDouble()) {
        const QString shown =
            shownText(value.isString() ? value.toString() : value.toVariant().toString());
        if (!shown.isEmpty())
            out << shown;
    } else if (value.isArray()) {
        for (const QJsonValue& v : value.toArray())
            leafTexts(v, out);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            leafTexts(it.value(), out);
    }
}

// The texts of a list of the document (highlights, keywords ...), as the
// page shows them, empty ones left out. An item that is an object or a list
// of its own (a highlight written as a topic with its points) is drawn as
// every text it holds, in order, so that none of them is left off.
QStringList documentTexts(const QJsonObject& object, QStringView key) {
    QStringList texts;
    for (const QJsonValue& value : object.value(key).toArray()) {
        QStringList parts;
        leafTexts(value, parts);
        const QString text = parts.join(u" · "_s);
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

// The objects of a section of the document, in its order.
QList<QJsonObject> documentEntries(const QJsonObject& document, QStringView key) {
    QList<QJsonObject> entries;
    for (const QJsonValue& value : document.value(key).toArray()) {
        if (value.isObject())
            entries << value.toObject();
    }
    return entries;
}

// A long text as paragraphs: one for each of its lines that holds something.
QStringList paragraphsOf(const QString& written) {
    QStringList paragraphs;
    for (const QString& line : written.split(u'\n')) {
        const QString shown = shownText(line);
        if (!shown.isEmpty())
            paragraphs << shown;
    }
    return paragraphs;
}

// A key of the document as a label: "releaseDate" as "Release date",
// "x-period" as "Period".
QString keyLabel(const QString& key) {
    const QString k = key.startsWith(u"x-"_s) ? key.mid(2) : key;
    QString label;
    for (qsizetype i = 0; i < k.size(); ++i) {
        const QChar c = k.at(i);
        if (c == u'-' || c == u'_')
            label += u' ';
        else if (c.isUpper() && i > 0 && k.at(i - 1).isLower())
            label += u' ' + c.toLower();
        else
            label += c;
    }
    if (!label.isEmpty())
        label[0] = label.at(0).toUpper();
    return label;
}

// The keys of an object that its section does not draw (keys of the
// owner's own, or of another program), one paragraph each, "Label: text,
// text", so that nothing the owner wrote is left off the page.
QStringList otherKeysOf(const QJsonObject& object, std::initializer_list<QStringView> drawn,
                        const Wording& words) {
    QStringList paragraphs;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (std::find(drawn.begin(), drawn.end(), QStringView(it.key())) != drawn.end())
            continue;
        QStringList texts;
        leafTexts(it.value(), texts);
        if (!texts.isEmpty())
            paragraphs << keyLabel(it.key()) + u": "_s + texts.join(words.listComma());
    }
    return paragraphs;
}

// A shown value that stands in a line beside others, isolated in its
// direction. On the English page a value read right to left is followed by
// a left-to-right mark, as in pairItem: a text tool reading the PDF then
// ends the value's run at the value, instead of joining it to the next
// value or label.
QString inlineValue(const QString& shown, Reading reading, const Wording& words) {
    const bool endMark =
        words.english && reading == Reading::FromLetters && holdsRightToLeftLetter(shown);
    return isolated(shown, reading) + (endMark ? u"&lrm;"_s : QString());
}

// Shown values, each isolated in its direction, joined by the list comma.
QString joinedValues(const QStringList& shown, const Wording& words,
                     Reading reading = Reading::FromLetters) {
    QString joined;
    for (const QString& value : shown) {
        if (value.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += words.listComma();
        joined += inlineValue(value, reading, words);
    }
    return joined;
}

// The dates of an entry as the document writes them: "start – end", an
// entry without its end running until today, or the one date it has.
QString datesOf(const QJsonObject& entry, QStringView startKey, QStringView endKey,
                const Wording& words) {
    const QString start = documentText(entry, startKey);
    const QString end = endKey.isEmpty() ? QString() : documentText(entry, endKey);
    if (start.isEmpty() && end.isEmpty())
        return {};
    const auto value = [&words](const QString& shown) {
        return inlineValue(shown, Reading::FromLetters, words);
    };
    if (start.isEmpty())
        return value(end);
    if (endKey.isEmpty())
        return value(start);
    return value(start) + kDateSeparator.toString() +
           value(end.isEmpty() ? wordIn(words, kPresentWord) : end);
}

// An entry of a section: its heading line (values joined by the list
// comma), its line of details (markup, a dot between two), its paragraphs
// and its list.
struct EntryParts {
    explicit EntryParts(const Wording& pageWords) : words(pageWords) {}

    const Wording& words;
    QStringList title;
    QStringList details;
    QStringList paragraphs;
    QStringList items;

    void addDetail(const QString& shown, Reading reading = Reading::FromLetters) {
        if (!shown.isEmpty())
            details << inlineValue(shown, reading, words);
    }
    void addDetailMarkup(const QString& markup) {
        if (!markup.isEmpty())
            details << markup;
    }
    void addLabelledDetail(const QString& caption, const QString& shown,
                           Reading reading = Reading::FromLetters) {
        if (!shown.isEmpty())
            details << labelSpan(caption) + u' ' + inlineValue(shown, reading, words);
    }
};

// The entry's lines, in a block that prints on one page; empty when the
// entry holds nothing.
QString entryMarkup(const EntryParts& entry, const Wording& words) {
    QStringList lines;
    const QString title = joinedValues(entry.title, words);
    if (!title.isEmpty())
        lines << u"<h3>"_s + title + u"</h3>"_s;
    if (!entry.details.isEmpty())
        lines << u"<p class=\"details\">"_s + entry.details.join(kDetailSeparator) + u"</p>"_s;
    for (const QString& paragraph : entry.paragraphs)
        lines << u"<p>"_s + isolated(paragraph, Reading::FromLetters) + u"</p>"_s;
    if (!entry.items.isEmpty()) {
        lines << u"<ul>"_s;
        for (const QString& item : entry.items)
            lines << u"<li>"_s + isolated(item, Reading::FromLetters) + u"</li>"_s;
        lines << u"</ul>"_s;
    }
    if (lines.isEmpty())
        return {};
    return u"<div class=\"entry\">\n"_s + lines.join(u'\n') + u"\n</div>"_s;
}

EntryParts workEntry(const QJsonObject& job, const Wording& words) {
    EntryParts entry(words);
    QString employer = documentText(job, u"name");
    if (employer.isEmpty())
        employer = documentText(job, u"company"); // the key of older documents
    entry.title = {documentText(job, u"position"), employer};
    entry.addDetail(documentText(job, u"location"));
    entry.addDetailMarkup(datesOf(job, u"startDate", u"endDate", words));
    entry.addDetail(documentText(job, u"url"), Reading::LeftToRight);
    entry.paragraphs =
        paragraphsOf(writtenText(job, u"description")) + paragraphsOf(writtenText(job, u"summary"));
    entry.items = documentTexts(job, u"highlights");
    return entry;
}

EntryParts volunteerEntry(const QJsonObject& work, const Wording& words) {
    EntryParts entry(words);
    entry.title = {documentText(work, u"position"), documentText(work, u"organization")};
    entry.addDetailMarkup(datesOf(work, u"startDate", u"endDate", words));
    entry.addDetail(documentText(work, u"url"), Reading::LeftToRight);
    entry.paragraphs = paragraphsOf(writtenText(work, u"summary"));
    entry.items = documentTexts(work, u"highlights");
    return entry;
}

EntryParts educationEntry(const QJsonObject& study, const Wording& words) {
    EntryParts entry(words);
    entry.title = {documentText(study, u"studyType"), documentText(study, u"area"),
                   documentText(study, u"institution")};
    entry.addDetailMarkup(datesOf(study, u"startDate", u"endDate", words));
    entry.addLabelledDetail(wordIn(words, kScoreWord), documentText(study, u"score"));
    entry.addDetail(documentText(study, u"url"), Reading::LeftToRight);
    entry.items = documentTexts(study, u"courses");
    return entry;
}

EntryParts certificateEntry(const QJsonObject& certificate, const Wording& words) {
    EntryParts entry(words);
    entry.title = {documentText(certificate, u"name")};
    entry.addDetail(documentText(certificate, u"issuer"));
    entry.addDetailMarkup(datesOf(certificate, u"date", {}, words));
    entry.addDetail(documentText(certificate, u"url"), Reading::LeftToRight);
    return entry;
}

EntryParts awardEntry(const QJsonObject& award, const Wording& words) {
    EntryParts entry(words);
    entry.title = {documentText(award, u"title")};
    entry.addDetail(documentText(award, u"awarder"));
    entry.addDetailMarkup(datesOf(award, u"date", {}, words));
    entry.paragraphs = paragraphsOf(writtenText(award, u"summary"));
    return entry;
}

EntryParts publicationEntry(const QJsonObject& publication, const Wording& words) {
    EntryParts entry(words);
    entry.title = {documentText(publication, u"name")};
    entry.addDetail(documentText(publication, u"publisher"));
    entry.addDetailMarkup(datesOf(publication, u"releaseDate", {}, words));
    entry.addDetail(documentText(publication, u"url"), Reading::LeftToRight);
    entry.paragraphs = paragraphsOf(writtenText(publication, u"summary"));
    return entry;
}

EntryParts projectEntry(const QJsonObject& project, const Wording& words) {
    EntryParts entry(words);
    entry.title = {documentText(project, u"name")};
    entry.addDetail(documentText(project, u"entity"));
    entry.addDetail(documentText(project, u"type"));
    const QStringList roles = documentTexts(project, u"roles");
    if (!roles.isEmpty())
        entry.details << labelSpan(wordIn(words, kRoleWord)) + u' ' + joinedValues(roles, words);
    entry.addDetailMarkup(datesOf(project, u"startDate", u"endDate", words));
    entry.addDetail(documentText(project, u"url"), Reading::LeftToRight);
    entry.paragraphs = paragraphsOf(writtenText(project, u"description"));
    const QStringList keywords = documentTexts(project, u"keywords");
    if (!keywords.isEmpty())
        entry.paragraphs << keywords.join(words.listComma());
    entry.items = documentTexts(project, u"highlights");
    return entry;
}

EntryParts referenceEntry(const QJsonObject& referee, const CvScreen& screen,
                          const Wording& words) {
    EntryParts entry(words);
    entry.title = {documentText(referee, u"name")};
    entry.addLabelledDetail(words.caption(screen, kRefereeTelephoneLab),
                            documentText(referee, u"x-phone"), Reading::LeftToRight);
    entry.paragraphs = paragraphsOf(writtenText(referee, u"reference"));
    return entry;
}

// A section of entries, each drawn by makeEntry.
template <typename MakeEntry>
void writeEntrySection(PageTextLines& out, const QString& heading, const QJsonObject& document,
                       QStringView key, const Wording& words,
                       std::initializer_list<QStringView> drawn, MakeEntry makeEntry) {
    QStringList entries;
    for (const QJsonObject& object : documentEntries(document, key)) {
        EntryParts entry = makeEntry(object);
        entry.paragraphs << otherKeysOf(object, drawn, words);
        QString markup = entryMarkup(entry, words);
        if (!markup.isEmpty())
            entries << std::move(markup);
    }
    writeSection(out, heading, {}, entries, {});
}

// A one-line item: its name, what qualifies it (a level, a fluency) and
// its keywords, "Python (Advanced): Django، NumPy"; empty when all three are.
QString lineItem(const QString& name, const QString& qualifier, const QStringList& keywords,
                 const Wording& words) {
    QString item;
    if (!name.isEmpty())
        item += inlineValue(name, Reading::FromLetters, words);
    if (!qualifier.isEmpty()) {
        const QString value = inlineValue(qualifier, Reading::FromLetters, words);
        item += item.isEmpty() ? value : u" ("_s + value + u')';
    }
    if (!keywords.isEmpty()) {
        if (!item.isEmpty())
            item += u": "_s;
        item += joinedValues(keywords, words);
    }
    return item.isEmpty() ? QString() : u"<li>"_s + item + u"</li>"_s;
}

// A section of one-line items.
template <typename MakeItem>
void writeLineSection(PageTextLines& out, const QString& heading, const QJsonObject& document,
                      QStringView key, MakeItem makeItem) {
    QStringList items;
    for (const QJsonObject& object : documentEntries(document, key)) {
        QString item = makeItem(object);
        if (!item.isEmpty())
            items << std::move(item);
    }
    writeSection(out, heading, u"<ul>", items, u"</ul>");
}

// The photo as an image with its bytes in the page, when they are a JPEG or
// PNG picture (told by their first bytes); the alternative text names the
// owner.
QString photoMarkup(const WholeCv& cv, const Wording& words, const QString& name) {
    if (!cv.photo)
        return {};
    const QByteArray& bytes = cv.photo->bytes;
    QString type;
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        type = u"image/png"_s;
    else if (bytes.startsWith("\xff\xd8\xff"))
        type = u"image/jpeg"_s;
    else
        return {};
    QString alt = wordIn(words, kPhotoWord);
    if (!name.isEmpty())
        alt += u' ' + name;
    return u"<img class=\"photo\" src=\"data:"_s + type + u";base64,"_s +
           QString::fromLatin1(bytes.toBase64()) + u"\" alt=\""_s + escaped(alt) + u"\">"_s;
}

// The name, the title, the contact line and the address of the document,
// the photo beside them.
void writeDocumentHeader(PageTextLines& out, const WholeCv& cv, const QJsonObject& basics,
                         const Wording& words, const QString& name) {
    const QString photo = photoMarkup(cv, words, name);
    if (photo.isEmpty()) {
        out.add(u"<header>");
    } else {
        out.add(u"<header class=\"with-photo\">");
        out.add(photo);
        out.add(u"<div class=\"who\">");
    }
    out.add({u"<h1>", isolated(name, Reading::FromLetters), u"</h1>"});
    const QString label = documentText(basics, u"label");
    if (!label.isEmpty())
        out.add({u"<p class=\"headline\">", isolated(label, Reading::FromLetters), u"</p>"});

    const auto caption = [&](int lab) { return words.caption(cv.screen, lab); };
    const auto written = [&basics](QStringView key) { return writtenText(basics, key); };
    const QStringList contact = pairItems({
        {caption(kTelephoneLab), written(u"x-telephone"), Reading::LeftToRight},
        {caption(kMobileLab), written(u"phone"), Reading::LeftToRight},
        {caption(kEmailLab), written(u"email"), Reading::LeftToRight},
        {caption(kFaxLab), written(u"x-fax"), Reading::LeftToRight},
        {caption(kPagerLab), written(u"x-pager"), Reading::LeftToRight},
        {wordIn(words, kWebsiteWord), written(u"url"), Reading::LeftToRight},
    });
    if (!contact.isEmpty()) {
        out.add(u"<ul class=\"contact\">");
        for (const QString& item : contact)
            out.add(item);
        out.add(u"</ul>");
    }

    // The address lines, then the place.
    const QJsonObject location = basics.value(u"location").toObject();
    QStringList place = paragraphsOf(writtenText(location, u"address"));
    for (QStringView key : {u"postalCode", u"city", u"region", u"countryCode"})
        place << documentText(location, key);
    const QString address = joinedValues(place, words);
    if (!address.isEmpty())
        out.add({u"<p class=\"address\">", address, u"</p>"});
    if (!photo.isEmpty())
        out.add(u"</div>");
    out.add(u"</header>");
}

// The profiles, "network: user name، address" each.
void writeProfiles(PageTextLines& out, const QJsonObject& basics, const Wording& words) {
    QStringList items;
    for (const QJsonObject& profile : documentEntries(basics, u"profiles")) {
        const QString network = documentText(profile, u"network");
        QString values = joinedValues({documentText(profile, u"username")}, words);
        const QString url = documentText(profile, u"url");
        if (!url.isEmpty()) {
            if (!values.isEmpty())
                values += words.listComma();
            values += inlineValue(url, Reading::LeftToRight, words);
        }
        if (network.isEmpty() && values.isEmpty())
            continue;
        if (network.isEmpty())
            items << u"<li>"_s + values + u"</li>"_s;
        else if (values.isEmpty())
            items << u"<li>"_s + isolated(network, Reading::FromLetters) + u"</li>"_s;
        else
            items << u"<li>"_s + labelSpan(network) + u' ' + values + u"</li>"_s;
    }
    writeSection(out, wordIn(words, kProfilesWord), u"<ul>", items, u"</ul>");
}

// Room for the page: the fixed markup, the document's text a few times over
// and the photo in base 64.
qsizetype expectedDocumentPageChars(const WholeCv& cv, const QJsonObject& document) {
    const qsizetype documentChars = QJsonDocument(document).toJson(QJsonDocument::Compact).size();
    const qsizetype photoChars = cv.photo ? cv.photo->bytes.size() * 4 / 3 + 256 : 0;
    return 16 * 1024 + 3 * documentChars + photoChars;
}

// The whole page of a full CV in the language of the words.
QString documentPageIn(const WholeCv& cv, const QJsonObject& document, const Wording& words) {
    PageTextLines out(expectedDocumentPageChars(cv, document));
    const CvScreen& screen = cv.screen;
    const QJsonObject basics = document.value(u"basics").toObject();
    QString name = documentText(basics, u"name");
    if (name.isEmpty())
        name = shownText(screen.text[kOwnerNameField]);
    writeHead(out, words, name, true);
    out.add(u"<body>");
    out.add(u"<main>");
    writeDocumentHeader(out, cv, basics, words, name);
    writeProfiles(out, basics, words);

    const auto caption = [&](int lab) { return words.caption(screen, lab); };
    const auto written = [&basics](QStringView key) { return writtenText(basics, key); };
    writePairSection(
        out, words, caption(kPersonalLab),
        {
            {caption(kMaritalStatusLab), words.maritalStatus(written(u"x-maritalStatus"))},
            {caption(kNationalityLab), written(u"x-nationality")},
            {caption(kBirthDateLab), written(u"x-birthDate")},
            {caption(kBirthPlaceLab), written(u"x-birthPlace")},
        });

    QStringList summary;
    for (const QString& paragraph : paragraphsOf(written(u"summary")))
        summary << u"<p>"_s + isolated(paragraph, Reading::FromLetters) + u"</p>"_s;
    writeSection(out, wordIn(words, kSummaryWord), {}, summary, {});

    const auto entriesOf = [&](const QString& heading, QStringView key,
                               std::initializer_list<QStringView> drawn, auto makeEntry) {
        writeEntrySection(out, heading, document, key, words, drawn,
                          [&](const QJsonObject& o) { return makeEntry(o, words); });
    };
    entriesOf(caption(kExperienceLab), u"work",
              {u"name", u"company", u"position", u"location", u"startDate", u"endDate", u"url",
               u"description", u"summary", u"highlights"},
              workEntry);
    entriesOf(
        wordIn(words, kVolunteerWord), u"volunteer",
        {u"position", u"organization", u"startDate", u"endDate", u"url", u"summary", u"highlights"},
        volunteerEntry);
    entriesOf(caption(kEducationLab), u"education",
              {u"studyType", u"area", u"institution", u"startDate", u"endDate", u"score", u"url",
               u"courses"},
              educationEntry);
    entriesOf(caption(kQualificationsLab), u"certificates", {u"name", u"issuer", u"date", u"url"},
              certificateEntry);
    entriesOf(caption(kAwardsLab), u"awards", {u"title", u"awarder", u"date", u"summary"},
              awardEntry);
    entriesOf(wordIn(words, kPublicationsWord), u"publications",
              {u"name", u"publisher", u"releaseDate", u"url", u"summary"}, publicationEntry);
    entriesOf(wordIn(words, kProjectsWord), u"projects",
              {u"name", u"entity", u"type", u"roles", u"startDate", u"endDate", u"url",
               u"description", u"keywords", u"highlights"},
              projectEntry);

    writeLineSection(out, caption(kSkillsLab), document, u"skills", [&](const QJsonObject& o) {
        return lineItem(documentText(o, u"name"), documentText(o, u"level"),
                        documentTexts(o, u"keywords"), words);
    });
    // Each language with its fluency as the document gives it, and none
    // where it gives none.
    writeLineSection(
        out, words.languagesHeading(), document, u"languages", [&](const QJsonObject& o) {
            return lineItem(documentText(o, u"language"), documentText(o, u"fluency"), {}, words);
        });
    writeLineSection(out, caption(kHobbiesLab), document, u"interests", [&](const QJsonObject& o) {
        return lineItem(documentText(o, u"name"), {}, documentTexts(o, u"keywords"), words);
    });
    writeEntrySection(out, caption(kRefereesLab), document, u"references", words,
                      {u"name", u"x-phone", u"reference"},
                      [&](const QJsonObject& o) { return referenceEntry(o, screen, words); });

    // What else the owner wrote: the keys of basics no part of the page
    // draws, then the sections of their own (kept under meta), each under
    // its key.
    QStringList more;
    for (const QString& paragraph :
         otherKeysOf(basics,
                     {u"name", u"label", u"image", u"email", u"phone", u"url", u"summary",
                      u"location", u"profiles", u"x-telephone", u"x-fax", u"x-pager",
                      u"x-nationality", u"x-birthDate", u"x-birthPlace", u"x-maritalStatus"},
                     words))
        more << u"<p>"_s + isolated(paragraph, Reading::FromLetters) + u"</p>"_s;
    writeSection(out, wordIn(words, kMoreWord), {}, more, {});
    const QJsonObject own = document.value(u"meta").toObject().value(u"x-top-level").toObject();
    for (auto it = own.constBegin(); it != own.constEnd(); ++it) {
        QStringList entries;
        const QJsonArray list =
            it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
        for (const QJsonValue& value : list) {
            EntryParts entry(words);
            if (value.isObject())
                entry.paragraphs = otherKeysOf(value.toObject(), {}, words);
            else
                leafTexts(value, entry.paragraphs);
            QString markup = entryMarkup(entry, words);
            if (!markup.isEmpty())
                entries << std::move(markup);
        }
        writeSection(out, keyLabel(it.key()), {}, entries, {});
    }
    out.add(u"</main>");
    out.add(u"</body>");
    out.add(u"</html>");
    return out.take();
}

// The page of a whole CV: of its document when it has one, of its screen
// otherwise.
// A CV with a version in each language is drawn from the version in the
// page's language alone.
QString wholeCvPageIn(const WholeCv& whole, const Wording& words) {
    const WholeCv cv = drawnVersionIn(whole, words.english ? resume::CvLanguage::English
                                                           : resume::CvLanguage::Arabic);
    if (cv.document)
        return documentPageIn(cv, *cv.document, words);
    return oneColumnPageIn(cv.screen, words);
}

} // namespace

QString oneColumnPage(const cv::CvScreen& screen) {
    return oneColumnPageIn(screen, Wording{false});
}

QByteArray oneColumnBytes(const cv::CvScreen& screen) {
    return oneColumnPage(screen).toUtf8();
}

QString oneColumnPage(const cv::WholeCv& cv) {
    return wholeCvPageIn(cv, Wording{false});
}

QByteArray oneColumnBytes(const cv::WholeCv& cv) {
    return oneColumnPage(cv).toUtf8();
}

QString englishPage(const cv::CvScreen& screen) {
    return oneColumnPageIn(screen, Wording{true});
}

QByteArray englishBytes(const cv::CvScreen& screen) {
    return englishPage(screen).toUtf8();
}

QString englishPage(const cv::WholeCv& cv) {
    return wholeCvPageIn(cv, Wording{true});
}

QByteArray englishBytes(const cv::WholeCv& cv) {
    return englishPage(cv).toUtf8();
}

QString shownValue(const QString& typed) {
    return shownText(typed);
}

QString captionHeading(const QString& caption) {
    return shownCaption(caption);
}

QString englishCaptionOf(int lab) {
    return englishCaption(lab);
}

QString englishMaritalStatusOf(int comboIndex) {
    return englishMaritalStatus(comboIndex);
}

} // namespace cv::html
