#include "office/office_cv.h"

#include "export/direction_runs.h"
#include "export/one_column_design.h"
#include "resume/cv_json_resume.h"
#include "store/cv_catalogue.h"
#include "store/cv_versions.h"

#include <QChar>
#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace cv::office {

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kRightToLeftEmbedding(0x202B);
constexpr QChar kPopDirection(0x202C);

// The words of each language that the window has no caption for.
struct OwnWords {
    QString title;
    QString languages;
    QString volunteer;
    QString projects;
    QString publications;
    QString profiles;
    QString website;
    QString present; // the end of an open-ended entry
    QString listComma;
    QString labelMark; // after a label
};

const OwnWords& ownWords(Language language) {
    static const OwnWords arabic{
        u"السيرة الذاتية"_s,        u"اللغات"_s, u"العمل التطوعي"_s, u"المشاريع"_s, u"المنشورات"_s,
        u"الحسابات على الإنترنت"_s, u"الموقع"_s, u"الآن"_s,          u"، "_s,       u": "_s};
    static const OwnWords english{
        u"Curriculum Vitae"_s, u"Languages"_s, u"Volunteering"_s, u"Projects"_s, u"Publications"_s,
        u"Profiles"_s,         u"Website"_s,   u"present"_s,      u", "_s,       u": "_s};
    return language == Language::Arabic ? arabic : english;
}

// Between an entry's title parts, the two ends of a date range and the
// contact items.
const QString kTitleDash = u" – "_s;
const QString kContactDot = u" · "_s;
// How the record's document marks the mother tongue among the languages.
const QString kMotherTongueFluency = u"اللغة الأم"_s;

bool isLatinLetter(QChar c) {
    return c.direction() == QChar::DirL;
}

// Whether the first letter of a direction in the text is a right-to-left
// one (the rule of a paragraph that takes its direction from its text).
bool startsRightToLeft(const QString& text) {
    for (QChar c : text) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirL)
            return false;
        if (d == QChar::DirR || d == QChar::DirAL)
            return true;
    }
    return false;
}

// Builds one paragraph from pieces, each split into runs of its direction.
class ParagraphBuilder {
public:
    ParagraphBuilder(ParagraphStyle style, bool rightToLeft) : m_rightToLeft(rightToLeft) {
        m_paragraph.style = style;
    }

    bool isEmpty() const { return m_paragraph.runs.isEmpty(); }

    // A text read in the direction of its letters: a right-to-left text in
    // a left-to-right paragraph, and the Latin runs of a right-to-left text
    // in a right-to-left one, become runs of their own.
    ParagraphBuilder& value(const QString& text) {
        if (text.isEmpty())
            return *this;
        if (!m_rightToLeft && startsRightToLeft(text)) {
            // An Arabic value in a left-to-right paragraph reads right to
            // left as a whole, inside an embedding, its Latin runs as they
            // stand in an Arabic paragraph.
            m_rightToLeft = true;
            add(QString(kRightToLeftEmbedding), true);
            value(text);
            add(QString(kPopDirection), true);
            m_rightToLeft = false;
            return *this;
        }
        if (m_rightToLeft) {
            if (!holdsRightToLeftLetter(text)) {
                if (std::any_of(text.begin(), text.end(), isLatinLetter))
                    return leftToRight(text);
                add(text, true);
                return *this;
            }
            qsizetype written = 0;
            for (const TextSpan& span : latinRunsOf(text)) {
                add(text.sliced(written, span.start - written), true);
                leftToRight(text.sliced(span.start, span.end - span.start));
                written = span.end;
            }
            add(text.sliced(written), true);
            return *this;
        }
        qsizetype written = 0;
        for (const TextSpan& span : rightToLeftRunsOf(text)) {
            add(text.sliced(written, span.start - written), false);
            add(text.sliced(span.start, span.end - span.start), true);
            written = span.end;
        }
        add(text.sliced(written), false);
        return *this;
    }

    // A text that reads left to right whatever its letters: numbers, an
    // e-mail, an address on the web.
    ParagraphBuilder& leftToRight(const QString& text) {
        if (text.isEmpty())
            return *this;
        if (!m_rightToLeft) {
            add(text, false);
            return *this;
        }
        QString marked = text;
        if (!isLatinLetter(marked.front()))
            marked.prepend(kLeftToRightMark);
        if (!isLatinLetter(marked.back()))
            marked.append(kLeftToRightMark);
        add(marked, false);
        return *this;
    }

    // The program's own words (labels, separators): in the paragraph's
    // direction.
    ParagraphBuilder& words(const QString& text) {
        add(text, m_rightToLeft && !std::any_of(text.begin(), text.end(), isLatinLetter));
        return *this;
    }

    Paragraph take() { return std::exchange(m_paragraph, Paragraph{m_paragraph.style, {}}); }

private:
    void add(const QString& text, bool rightToLeft) {
        if (text.isEmpty())
            return;
        if (!m_paragraph.runs.isEmpty() && m_paragraph.runs.back().rightToLeft == rightToLeft) {
            m_paragraph.runs.back().text += text;
            return;
        }
        m_paragraph.runs.append({text, rightToLeft});
    }

    bool m_rightToLeft;
    Paragraph m_paragraph;
};

// A part of a line: a value, or a text that reads left to right.
struct Part {
    QString text;
    bool leftToRight = false;
};

// A text as the documents hold it: shown as the pages show it, and every
// character that XML cannot carry (a lone surrogate, U+FFFE, U+FFFF) as the
// replacement character.
QString shown(const QString& typed) {
    QString text = html::shownValue(typed);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString textOf(const QJsonObject& object, const QString& key) {
    const QJsonValue v = object.value(key);
    return v.isString() ? shown(v.toString()) : QString();
}

// Every text a value holds, the leaves of its objects and lists in order,
// shown, the empty ones left out.
void leavesOf(const QJsonValue& value, QStringList& out) {
    if (value.isString() || value.isDouble()) {
        const QString text =
            shown(value.isString() ? value.toString() : value.toVariant().toString());
        if (!text.isEmpty())
            out << text;
    } else if (value.isArray()) {
        for (const QJsonValue& v : value.toArray())
            leavesOf(v, out);
    } else if (value.isObject()) {
        const QJsonObject o = value.toObject();
        for (auto it = o.constBegin(); it != o.constEnd(); ++it)
            leavesOf(it.value(), out);
    }
}

// The texts of a list, shown, the empty ones left out; an item that is an
// object or a list (a highlight written as a topic with its points) as
// every text it holds, as the pages draw it.
QStringList textsOf(const QJsonObject& object, const QString& key) {
    QStringList out;
    for (const QJsonValue& v : object.value(key).toArray()) {
        QStringList parts;
        leavesOf(v, parts);
        const QString text = parts.join(u" · "_s);
        if (!text.isEmpty())
            out << text;
    }
    return out;
}

// A text's lines as shown, the empty ones left out.
QStringList linesOf(const QJsonObject& object, const QString& key) {
    const QJsonValue v = object.value(key);
    if (!v.isString())
        return {};
    QStringList out;
    for (const QString& line : v.toString().split(u'\n')) {
        const QString text = shown(line);
        if (!text.isEmpty())
            out << text;
    }
    return out;
}

QList<QJsonObject> entriesOf(const QJsonObject& document, const QString& key) {
    QList<QJsonObject> out;
    for (const QJsonValue& v : document.value(key).toArray()) {
        if (v.isObject())
            out << v.toObject();
    }
    return out;
}

class Drawing {
public:
    Drawing(const QJsonObject& document, const CvScreen& screen, Language language)
        : m_document(document), m_screen(screen), m_language(language),
          m_words(ownWords(language)) {}

    OfficeCv draw() {
        m_cv.language = m_language;
        const QJsonObject basics = m_document.value(u"basics"_s).toObject();
        const QString name = textOf(basics, u"name"_s);
        m_cv.title = name.isEmpty() ? m_words.title : name + kTitleDash + m_words.title;
        writeHeader(basics, name);
        writeSummary(basics);
        writeEntries(caption(kExperienceLab), u"work"_s, [this](const QJsonObject& e) {
            return Entry{{textOf(e, u"position"_s), textOf(e, u"name"_s)},
                         {{dateRange(e, u"startDate"_s, u"endDate"_s)},
                          {textOf(e, u"location"_s)},
                          {textOf(e, u"url"_s), true}},
                         linesOf(e, u"summary"_s),
                         textsOf(e, u"highlights"_s)};
        });
        writeEntries(m_words.volunteer, u"volunteer"_s, [this](const QJsonObject& e) {
            return Entry{
                {textOf(e, u"position"_s), textOf(e, u"organization"_s)},
                {{dateRange(e, u"startDate"_s, u"endDate"_s)}, {textOf(e, u"url"_s), true}},
                linesOf(e, u"summary"_s),
                textsOf(e, u"highlights"_s)};
        });
        writeEntries(m_words.projects, u"projects"_s, [this](const QJsonObject& e) {
            QStringList paragraphs = linesOf(e, u"description"_s);
            const QStringList keywords = textsOf(e, u"keywords"_s);
            if (!keywords.isEmpty())
                paragraphs << keywords.join(m_words.listComma);
            return Entry{{textOf(e, u"name"_s)},
                         {{dateRange(e, u"startDate"_s, u"endDate"_s)},
                          {textsOf(e, u"roles"_s).join(m_words.listComma)},
                          {textOf(e, u"entity"_s)},
                          {textOf(e, u"type"_s)},
                          {textOf(e, u"url"_s), true}},
                         paragraphs,
                         textsOf(e, u"highlights"_s)};
        });
        writeEntries(caption(kEducationLab), u"education"_s, [this](const QJsonObject& e) {
            const QString degree =
                joined({textOf(e, u"studyType"_s), textOf(e, u"area"_s)}, u" "_s);
            return Entry{{degree, textOf(e, u"institution"_s)},
                         {{dateRange(e, u"startDate"_s, u"endDate"_s)},
                          {textOf(e, u"score"_s)},
                          {textOf(e, u"url"_s), true}},
                         {},
                         textsOf(e, u"courses"_s)};
        });
        writeLines(caption(kQualificationsLab), u"certificates"_s, [](const QJsonObject& e) {
            return QList<Part>{{textOf(e, u"name"_s)},
                               {textOf(e, u"issuer"_s)},
                               {textOf(e, u"date"_s)},
                               {textOf(e, u"url"_s), true}};
        });
        writeSkills();
        writeLanguages();
        writeEntries(caption(kAwardsLab), u"awards"_s, [](const QJsonObject& e) {
            return Entry{{textOf(e, u"title"_s)},
                         {{textOf(e, u"awarder"_s)}, {textOf(e, u"date"_s)}},
                         linesOf(e, u"summary"_s),
                         {}};
        });
        writeEntries(m_words.publications, u"publications"_s, [](const QJsonObject& e) {
            return Entry{{textOf(e, u"name"_s)},
                         {{textOf(e, u"publisher"_s)},
                          {textOf(e, u"releaseDate"_s)},
                          {textOf(e, u"url"_s), true}},
                         linesOf(e, u"summary"_s),
                         {}};
        });
        writeProfiles(basics);
        writePersonal(basics);
        writeLines(caption(kHobbiesLab), u"interests"_s, [this](const QJsonObject& e) {
            return QList<Part>{{textOf(e, u"name"_s)},
                               {textsOf(e, u"keywords"_s).join(m_words.listComma)}};
        });
        writeReferences();
        return std::move(m_cv);
    }

private:
    struct Entry {
        QStringList title; // joined by a dash
        QList<Part> details;
        QStringList paragraphs;
        QStringList bullets;
    };

    QString caption(int lab) const {
        return m_language == Language::English ? html::englishCaptionOf(lab)
                                               : html::captionHeading(m_screen.cvLab[lab]);
    }

    static QString joined(const QStringList& parts, const QString& separator) {
        QStringList kept;
        for (const QString& p : parts) {
            if (!p.isEmpty())
                kept << p;
        }
        return kept.join(separator);
    }

    QString dateRange(const QJsonObject& e, const QString& startKey, const QString& endKey) const {
        const QString start = textOf(e, startKey);
        const QString end = textOf(e, endKey);
        if (start.isEmpty())
            return end;
        return start + kTitleDash + (end.isEmpty() ? m_words.present : end);
    }

    ParagraphBuilder builder(ParagraphStyle style) const {
        return ParagraphBuilder(style, m_cv.rightToLeft());
    }

    void add(ParagraphBuilder& b) {
        if (!b.isEmpty())
            m_cv.paragraphs << b.take();
    }

    void paragraph(ParagraphStyle style, const QString& text) {
        ParagraphBuilder b = builder(style);
        b.value(text);
        add(b);
    }

    // The parts that hold something, separated by the list comma.
    void addParts(ParagraphBuilder& b, const QList<Part>& parts, const QString& separator) {
        bool first = true;
        for (const Part& part : parts) {
            if (part.text.isEmpty())
                continue;
            if (!first)
                b.words(separator);
            first = false;
            if (part.leftToRight)
                b.leftToRight(part.text);
            else
                b.value(part.text);
        }
    }

    static bool anyText(const QList<Part>& parts) {
        return std::any_of(parts.begin(), parts.end(),
                           [](const Part& p) { return !p.text.isEmpty(); });
    }

    // A section's heading goes in once its first paragraph does.
    void heading(const QString& text, bool& written) {
        if (written)
            return;
        written = true;
        paragraph(ParagraphStyle::Heading1, text);
    }

    template <typename Make>
    void writeEntries(const QString& title, const QString& key, Make make) {
        bool headed = false;
        for (const QJsonObject& object : entriesOf(m_document, key)) {
            const Entry e = make(object);
            const QString entryTitle = joined(e.title, kTitleDash);
            const bool details =
                anyText(e.details) || !e.paragraphs.isEmpty() || !e.bullets.isEmpty();
            if (entryTitle.isEmpty() && !details)
                continue;
            heading(title, headed);
            if (!details) {
                paragraph(ParagraphStyle::ListBullet, entryTitle);
                continue;
            }
            paragraph(ParagraphStyle::Heading2, entryTitle);
            ParagraphBuilder line = builder(ParagraphStyle::Body);
            addParts(line, e.details, m_words.listComma);
            add(line);
            for (const QString& p : e.paragraphs)
                paragraph(ParagraphStyle::Body, p);
            for (const QString& b : e.bullets)
                paragraph(ParagraphStyle::ListBullet, b);
        }
    }

    template <typename Make> void writeLines(const QString& title, const QString& key, Make make) {
        QList<QList<Part>> lines;
        for (const QJsonObject& object : entriesOf(m_document, key))
            lines << make(object);
        writePartLines(title, lines);
    }

    void writePartLines(const QString& title, const QList<QList<Part>>& lines) {
        bool headed = false;
        for (const QList<Part>& parts : lines) {
            if (!anyText(parts))
                continue;
            heading(title, headed);
            ParagraphBuilder b = builder(ParagraphStyle::ListBullet);
            addParts(b, parts, m_words.listComma);
            add(b);
        }
    }

    // A label and its value as one line's parts; nothing without a value.
    void labelled(ParagraphBuilder& b, const QString& label, const QString& value,
                  bool leftToRight) {
        b.words(label + m_words.labelMark);
        if (leftToRight)
            b.leftToRight(value);
        else
            b.value(value);
    }

    void writeHeader(const QJsonObject& basics, const QString& name) {
        paragraph(ParagraphStyle::Title, name);
        paragraph(ParagraphStyle::Body, textOf(basics, u"label"_s));

        struct Contact {
            QString label;
            QString value;
        };
        const QList<Contact> contacts = {
            {caption(kTelephoneLab), textOf(basics, u"x-telephone"_s)},
            {caption(kMobileLab), textOf(basics, u"phone"_s)},
            {caption(kEmailLab), textOf(basics, u"email"_s)},
            {caption(kFaxLab), textOf(basics, u"x-fax"_s)},
            {caption(kPagerLab), textOf(basics, u"x-pager"_s)},
            {m_words.website, textOf(basics, u"url"_s)},
        };
        ParagraphBuilder line = builder(ParagraphStyle::Body);
        for (const Contact& c : contacts) {
            if (c.value.isEmpty())
                continue;
            if (!line.isEmpty())
                line.words(kContactDot);
            labelled(line, c.label, c.value, true);
        }
        add(line);

        const QJsonObject location = basics.value(u"location"_s).toObject();
        QList<Part> address;
        for (const QString& l : linesOf(location, u"address"_s))
            address << Part{l};
        for (const char* key : {"postalCode", "city", "region", "countryCode"})
            address << Part{textOf(location, QString::fromLatin1(key))};
        ParagraphBuilder where = builder(ParagraphStyle::Body);
        addParts(where, address, m_words.listComma);
        add(where);
    }

    void writeSummary(const QJsonObject& basics) {
        bool headed = false;
        for (const QString& line : linesOf(basics, u"summary"_s)) {
            heading(caption(kObjectiveLab), headed);
            paragraph(ParagraphStyle::Body, line);
        }
    }

    void writeSkills() {
        QList<QList<Part>> lines;
        for (const QJsonObject& e : entriesOf(m_document, u"skills"_s)) {
            lines << QList<Part>{{textOf(e, u"name"_s)},
                                 {textOf(e, u"level"_s)},
                                 {textsOf(e, u"keywords"_s).join(m_words.listComma)}};
        }
        writePartLines(caption(kSkillsLab), lines);
    }

    // The English level of a fluency: the window's option captions (as
    // shown on this CV's screen or as stored) or their English words.
    std::optional<int> englishLevelOf(const QString& fluency) const {
        for (int i = 0; i < kOptionCount; ++i) {
            if (fluency == shown(m_screen.optionCaption[size_t(i)]) ||
                fluency == shown(optionCaption(i)) || fluency == optionCaptionInEnglish(i))
                return i;
        }
        return std::nullopt;
    }

    // A language as the pages show the record's: the mother tongue, English
    // with its level and the other languages under the window's captions
    // (design 5 gives the level in English); any other language with its
    // fluency.
    void writeLanguages() {
        static const QStringList englishNames = {u"الإنجليزية"_s, u"English"_s};
        bool headed = false;
        for (const QJsonObject& e : entriesOf(m_document, u"languages"_s)) {
            const QString language = textOf(e, u"language"_s);
            const QString fluency = textOf(e, u"fluency"_s);
            if (language.isEmpty() && fluency.isEmpty())
                continue;
            heading(m_words.languages, headed);
            ParagraphBuilder b = builder(ParagraphStyle::ListBullet);
            const std::optional<int> level =
                englishNames.contains(language) ? englishLevelOf(fluency) : std::nullopt;
            if (fluency == kMotherTongueFluency && !language.isEmpty()) {
                labelled(b, caption(kMotherTongueLab), language, false);
            } else if (level) {
                labelled(b, caption(kEnglishLab),
                         m_language == Language::English
                             ? optionCaptionInEnglish(*level)
                             : shown(m_screen.optionCaption[size_t(*level)]),
                         false);
            } else if (fluency.isEmpty()) {
                labelled(b, caption(kOtherLanguagesLab), language, false);
            } else {
                b.value(language);
                if (!language.isEmpty())
                    b.words(m_words.labelMark);
                b.value(fluency);
            }
            add(b);
        }
    }

    void writeProfiles(const QJsonObject& basics) {
        QList<QList<Part>> lines;
        for (const QJsonObject& e : entriesOf(basics, u"profiles"_s)) {
            lines << QList<Part>{{textOf(e, u"network"_s)},
                                 {textOf(e, u"username"_s), true},
                                 {textOf(e, u"url"_s), true}};
        }
        writePartLines(m_words.profiles, lines);
    }

    void writePersonal(const QJsonObject& basics) {
        const std::pair<int, const char*> items[] = {
            {kMaritalStatusLab, "x-maritalStatus"},
            {kNationalityLab, "x-nationality"},
            {kBirthDateLab, "x-birthDate"},
            {kBirthPlaceLab, "x-birthPlace"},
        };
        bool headed = false;
        for (const auto& [lab, key] : items) {
            QString value = textOf(basics, QString::fromLatin1(key));
            // Design 5 gives the list's marital status in English, as its
            // page does.
            if (lab == kMaritalStatusLab && m_language == Language::English &&
                value == shown(m_screen.comboText) &&
                !html::englishMaritalStatusOf(m_screen.comboIndex).isEmpty())
                value = html::englishMaritalStatusOf(m_screen.comboIndex);
            if (value.isEmpty())
                continue;
            heading(caption(kPersonalLab), headed);
            ParagraphBuilder b = builder(ParagraphStyle::ListBullet);
            labelled(b, caption(lab), value, false);
            add(b);
        }
    }

    void writeReferences() {
        bool headed = false;
        for (const QJsonObject& e : entriesOf(m_document, u"references"_s)) {
            const QString name = textOf(e, u"name"_s);
            const QString reference = textOf(e, u"reference"_s);
            const QString phone = textOf(e, u"x-phone"_s);
            if (name.isEmpty() && reference.isEmpty() && phone.isEmpty())
                continue;
            heading(caption(kRefereesLab), headed);
            ParagraphBuilder b = builder(ParagraphStyle::ListBullet);
            addParts(b, {{name}, {reference}}, m_words.listComma);
            if (!phone.isEmpty()) {
                if (!b.isEmpty())
                    b.words(m_words.listComma);
                labelled(b, caption(kRefereeTelephoneLab), phone, true);
            }
            add(b);
        }
    }

    const QJsonObject& m_document;
    const CvScreen& m_screen;
    Language m_language;
    const OwnWords& m_words;
    OfficeCv m_cv;
};

quint32 bigEndian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

} // namespace

QString Paragraph::text() const {
    QString all;
    for (const Run& run : runs)
        all += run.text;
    return all;
}

std::optional<std::pair<int, int>> pictureSize(const QByteArray& bytes) {
    // PNG: the signature, then the IHDR chunk with width and height.
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.size() >= 24 && bytes.mid(12, 4) == "IHDR") {
        const quint32 w = bigEndian(bytes, 16, 4);
        const quint32 h = bigEndian(bytes, 20, 4);
        if (w > 0 && h > 0 && w < 65536 && h < 65536)
            return std::pair{int(w), int(h)};
        return std::nullopt;
    }
    // JPEG: the segments after the start marker, up to a start of frame.
    if (!bytes.startsWith("\xff\xd8"))
        return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes.at(at)) != 0xFF)
            return std::nullopt;
        const quint8 marker = quint8(bytes.at(at + 1));
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const qsizetype length = bigEndian(bytes, at + 2, 2);
        if (length < 2)
            return std::nullopt;
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > bytes.size())
                return std::nullopt;
            const quint32 h = bigEndian(bytes, at + 5, 2);
            const quint32 w = bigEndian(bytes, at + 7, 2);
            if (w == 0 || h == 0)
                return std::nullopt;
            return std::pair{int(w), int(h)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

OfficeCv officeCvOfDocument(const QJsonObject& document, const CvScreen& screen,
                            Language language) {
    return Drawing(document, screen, language).draw();
}

OfficeCv officeCvOf(const WholeCv& whole, Language language) {
    // The version in the document's language, as its design's page draws.
    const WholeCv cv =
        drawnVersionIn(whole, language == Language::English ? resume::CvLanguage::English
                                                            : resume::CvLanguage::Arabic);
    OfficeCv drawn = officeCvOfDocument(
        cv.document ? *cv.document : resume::resumeFromRecord(cv.record), cv.screen, language);
    if (cv.photo) {
        // The kind comes from the bytes themselves, which the file's part
        // name and content type must match.
        if (const auto size = pictureSize(cv.photo->bytes)) {
            const bool png = cv.photo->bytes.startsWith("\x89PNG");
            drawn.photo = Picture{cv.photo->bytes, png ? u"image/png"_s : u"image/jpeg"_s,
                                  size->first, size->second};
        }
    }
    return drawn;
}

} // namespace cv::office
