#include "export/one_column_design.h"

#include "export/direction_runs.h"
#include "export/html_export.h"
#include "platform/text.h"
#include "store/cv_catalogue.h"

#include <QList>
#include <QStringList>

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

void writeHead(PageTextLines& out, const Wording& words, const QString& name) {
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
    out.add(words.english ? kEnglishBodyRule : kArabicBodyRule);
    for (QStringView line : kStyleLines)
        out.add(line);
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
    writeHead(out, words, name);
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

} // namespace

QString oneColumnPage(const cv::CvScreen& screen) {
    return oneColumnPageIn(screen, Wording{false});
}

QByteArray oneColumnBytes(const cv::CvScreen& screen) {
    return oneColumnPage(screen).toUtf8();
}

QString oneColumnPagePath(const QString& programFolder, const cv::CvScreen& screen) {
    return cv::programFolderWithSeparator(programFolder) +
           trimSpaces(screen.text[kOwnerNameField]) + kOneColumnEnding.toString();
}

bool isUsableOneColumnFileName(const QString& ownerName) {
    return isUsablePageFileName(ownerName, kOneColumnEnding.toString());
}

QString englishPage(const cv::CvScreen& screen) {
    return oneColumnPageIn(screen, Wording{true});
}

QByteArray englishBytes(const cv::CvScreen& screen) {
    return englishPage(screen).toUtf8();
}

QString englishPagePath(const QString& programFolder, const cv::CvScreen& screen) {
    return cv::programFolderWithSeparator(programFolder) +
           trimSpaces(screen.text[kOwnerNameField]) + kEnglishEnding.toString();
}

bool isUsableEnglishFileName(const QString& ownerName) {
    return isUsablePageFileName(ownerName, kEnglishEnding.toString());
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
