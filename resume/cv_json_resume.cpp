#include "resume/cv_json_resume.h"

#include "platform/codepage.h"
#include "platform/text.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace cv::resume {

using namespace Qt::StringLiterals;

namespace {

// Record fields by meaning, in the words of the field catalogue.
enum Field : int {
    kAddress1 = kAddressLine1Field,
    kTelephone = kTelephoneField,
    kFax = kFaxField,
    kEmail = kEmailField,
    kName = kOwnerNameField,
    kPager = kPagerField,
    kNationality = kNationalityField,
    kBirthDate = kBirthDateField,
    kBirthPlace = kBirthPlaceField,
    kEducation1 = kEducationFields[0],
    kQualification1 = kQualificationFields[0],
    kWork1 = kExperienceFields[0],
    kSkills = kSkillsField,
    kMotherTongue = kMotherTongueField,
    kHobby1 = kHobbyFields[0],
    kObjective = kObjectiveField,
    kAward1 = kAwardFields[0],
    kReferee1Name = kReferee1NameField,
    kReferee1Phone = kReferee1TelephoneField,
    kReferee2Name = kReferee2NameField,
    kReferee2Phone = kReferee2TelephoneField,
    kOtherLanguages = kOtherLanguagesField,
    kMobile = kMobileField,
    kSelectionCode = kTextFieldCount,
};

constexpr int kAddressLines = 3;
constexpr int kEducationLines = int(std::size(kEducationFields));
constexpr int kQualificationLines = int(std::size(kQualificationFields));
constexpr int kWorkLines = int(std::size(kExperienceFields));
constexpr int kHobbyLines = int(std::size(kHobbyFields));
constexpr int kAwardLines = int(std::size(kAwardFields));

// Keys of basics for the fields the schema has no place for.
struct ExtraKey {
    QLatin1StringView key;
    int field;
};
constexpr std::array<ExtraKey, 6> kBasicsExtras = {{
    {QLatin1StringView("x-telephone"), kTelephone},
    {QLatin1StringView("x-fax"), kFax},
    {QLatin1StringView("x-pager"), kPager},
    {QLatin1StringView("x-nationality"), kNationality},
    {QLatin1StringView("x-birthDate"), kBirthDate},
    {QLatin1StringView("x-birthPlace"), kBirthPlace},
}};
constexpr QLatin1StringView kMaritalKey("x-maritalStatus");
constexpr QLatin1StringView kRefereePhoneKey("x-phone");
constexpr QLatin1StringView kLayerKey("x-cv-designer");
// Where the full CV keeps the top-level keys the schema does not know (the
// schema allows no other key at the top, and any key inside meta).
constexpr QLatin1StringView kTopLevelKey("x-top-level");

// The sections of the schema, in its order; any other top-level key is
// unknown to it.
const QStringList& schemaSections() {
    static const QStringList sections = {
        u"basics"_s,       u"work"_s,         u"volunteer"_s, u"education"_s, u"awards"_s,
        u"certificates"_s, u"publications"_s, u"skills"_s,    u"languages"_s, u"interests"_s,
        u"references"_s,   u"projects"_s,     u"meta"_s,
    };
    return sections;
}

// How the languages section marks the mother tongue and names English.
QString motherTongueFluency() {
    return u"اللغة الأم"_s;
}
QString englishLanguageName() {
    return u"الإنجليزية"_s;
}

// A name or a level word as it is compared: trimmed, in lower case, without
// the punctuation around it, its spaces and hyphens as one space.
QString comparable(const QString& text) {
    const auto isEdge = [](QChar c) { return c.isSpace() || c.isPunct(); };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isEdge(text.at(from)))
        ++from;
    while (to > from && isEdge(text.at(to - 1)))
        --to;
    QString out;
    out.reserve(to - from);
    bool gap = false;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = text.at(i);
        if (c.isSpace() || c == u'-' || c == u'_') {
            gap = true;
            continue;
        }
        if (gap)
            out += u' ';
        gap = false;
        out += c.toLower();
    }
    return out;
}

// English, by its name in the languages a CV is often written in.
const QSet<QString>& englishNames() {
    static const QSet<QString> names = {
        u"english"_s,
        u"english language"_s,
        u"anglais"_s,
        u"englisch"_s,
        u"inglés"_s,
        u"ingles"_s,
        u"inglese"_s,
        u"inglês"_s,
        u"engels"_s,
        u"angielski"_s,
        u"İngilizce"_s.toLower(),
        u"ingilizce"_s,
        u"английский"_s,
        u"английский язык"_s,
        u"англійська"_s,
        u"英語"_s,
        u"英语"_s,
        u"英文"_s,
        u"영어"_s,
        u"انگلیسی"_s,
        u"زبان انگلیسی"_s,
        u"الإنجليزية"_s,
        u"الانجليزية"_s,
        u"الإنكليزية"_s,
        u"الانكليزية"_s,
        u"الإنجليزيه"_s,
        u"اللغة الإنجليزية"_s,
        u"اللغة الانجليزية"_s,
        u"انجليزي"_s,
        u"إنجليزي"_s,
        u"انكليزي"_s,
    };
    return names;
}

// The English level of a fluency, by its words: the four option buttons,
// from "ضعيف" (0) to "ممتاز" (3). The table follows the CEFR: A1 and A2
// (beginner, elementary, basic) are weak, B1 (intermediate) good, B2 and
// C1 (upper intermediate, advanced, fluent) very good, C2 (proficient,
// native, bilingual) excellent.
const QHash<QString, int>& levelWords() {
    static const QHash<QString, int> words = [] {
        QHash<QString, int> w;
        const auto add = [&w](int level, std::initializer_list<const char16_t*> list) {
            for (const char16_t* word : list)
                w.insert(comparable(QString::fromUtf16(word)), level);
        };
        add(0,
            {u"weak", u"basic", u"beginner", u"elementary", u"elementary proficiency",
             u"pre intermediate", u"a1", u"a2", u"basic knowledge", u"notions",
             // French, German, Spanish, Italian, Russian
             u"débutant", u"debutant", u"élémentaire", u"elementaire", u"notions de base",
             u"anfänger", u"grundkenntnisse", u"grundlegend", u"básico", u"basico", u"principiante",
             u"elemental", u"base", u"elementare", u"начальный", u"базовый", u"элементарный",
             // Japanese, Chinese, Korean, Persian, Arabic
             u"初級", u"初级", u"入门", u"초급", u"기초", u"مبتدی", u"ابتدایی", u"مقدماتی",
             u"مبتدئ", u"مبتدأ", u"ضعيف", u"أساسي", u"اساسي"});
        add(1,
            {u"good", u"intermediate", u"limited working proficiency", u"conversational", u"b1",
             u"intermédiaire", u"intermediaire", u"mittelstufe", u"gut", u"gute kenntnisse",
             u"intermedio", u"средний", u"中級", u"中级", u"日常会話", u"중급", u"متوسط", u"جيد"});
        add(2, {u"very good",
                u"upper intermediate",
                u"advanced",
                u"fluent",
                u"professional working proficiency",
                u"business fluent",
                u"b2",
                u"c1",
                u"avancé",
                u"avance",
                u"courant",
                u"fortgeschritten",
                u"fließend",
                u"fliessend",
                u"sehr gut",
                u"sehr gute kenntnisse",
                u"verhandlungssicher",
                u"avanzado",
                u"fluido",
                u"avanzato",
                u"fluente",
                u"выше среднего",
                u"продвинутый",
                u"свободный",
                u"свободно",
                u"上級",
                u"流暢",
                u"ビジネスレベル",
                u"高级",
                u"流利",
                u"고급",
                u"유창",
                u"유창함",
                u"پیشرفته",
                u"روان",
                u"خوب",
                u"جيد جدا",
                u"جيد جداً",
                u"متقدم",
                u"بطلاقة",
                u"طلاقة",
                u"طليق"});
        add(3, {u"excellent",
                u"native",
                u"native speaker",
                u"bilingual",
                u"proficient",
                u"proficiency",
                u"full professional proficiency",
                u"native or bilingual proficiency",
                u"mother tongue",
                u"c2",
                u"natif",
                u"native",
                u"bilingue",
                u"langue maternelle",
                u"muttersprache",
                u"muttersprachlich",
                u"zweisprachig",
                u"nativo",
                u"nativa",
                u"bilingüe",
                u"lengua materna",
                u"madrelingua",
                u"родной",
                u"носитель языка",
                u"ネイティブ",
                u"母国語",
                u"母語",
                u"母语",
                u"원어민",
                u"모국어",
                u"عالی",
                u"زبان مادری",
                u"بومی",
                u"ممتاز",
                u"اللغة الأم",
                u"لغة أم"});
        return w;
    }();
    return words;
}

bool isMotherTongue(const QString& fluency) {
    const QString f = comparable(fluency);
    return f == comparable(motherTongueFluency()) || f == u"لغة أم"_s || f.contains(u"native"_s) ||
           f.contains(u"mother tongue"_s) || f == u"natif"_s || f == u"nativo"_s ||
           f == u"nativa"_s || f == u"muttersprachlich"_s || f == u"ネイティブ"_s ||
           f == u"원어민"_s || f == u"بومی"_s || f == u"langue maternelle"_s ||
           f == u"muttersprache"_s || f == u"lengua materna"_s || f == u"madrelingua"_s ||
           f == u"родной"_s || f == u"母語"_s || f == u"母语"_s || f == u"모국어"_s ||
           f == u"زبان مادری"_s;
}

void setText(QJsonObject& object, QLatin1StringView key, const QString& text) {
    if (!text.isEmpty())
        object.insert(key, text);
}

bool isArabicLetter(QChar c) {
    return c.isLetter() && c.script() == QChar::Script_Arabic;
}

bool holdsArabicLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), isArabicLetter);
}

// A name written in Latin letters only (at least one).
bool isLatinName(const QString& name) {
    bool anyLetter = false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char32_t c = name.at(i).isHighSurrogate() && i + 1 < name.size()
                               ? QChar::surrogateToUcs4(name.at(i), name.at(i + 1))
                               : name.at(i).unicode();
        if (c > 0xFFFF)
            ++i;
        if (!QChar::isLetter(c))
            continue;
        if (QChar::script(c) != QChar::Script_Latin)
            return false;
        anyLetter = true;
    }
    return anyLetter;
}

// "work[3].highlights[0]" as the kind of path it is: "work[*].highlights[*]".
QString pathKind(const QString& path) {
    QString kind;
    kind.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path.at(i) == u'[') {
            qsizetype j = i + 1;
            while (j < path.size() && path.at(j).isDigit())
                ++j;
            if (j > i + 1 && j < path.size() && path.at(j) == u']') {
                kind += u"[*]"_s;
                i = j;
                continue;
            }
        }
        kind += path.at(i);
    }
    return kind;
}

// ---------------------------------------------------------------------------
// Reading: one object of the document, the keys taken from it, and what is
// left of it for the full CV alone.

// What reading one document gathers besides the texts.
struct Log {
    // Where a JSON number stands in place of a text. Its digits cannot be
    // kept as written (JSON numbers are read as doubles), so the CV is
    // refused rather than stored with other digits.
    QStringList numbers;
    // Items the record has no place for, by kind of path, with a count.
    QMap<QString, qsizetype> onlyInFullCv;
    std::vector<ImportNote> notes;

    void notInRecord(const QString& path, qsizetype count = 1) {
        onlyInFullCv[pathKind(path)] += count;
    }
};

// The text of one JSON value at path: a string as it is, true/false
// written out; a number is logged, anything else left to the full CV, and
// both read as empty.
QString textOf(const QJsonValue& v, const QString& path, Log& log) {
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        log.numbers << path;
    else if (v.isBool())
        return v.toBool() ? u"true"_s : u"false"_s;
    else if (v.isArray() || v.isObject())
        log.notInRecord(path);
    return {};
}

class Reader {
public:
    Reader(const QJsonObject& object, QString path, Log& log)
        : m_object(object), m_path(std::move(path)), m_log(log) {}

    QString path() const { return m_path; }
    QString keyPath(const QString& key) const {
        return m_path.isEmpty() ? key : m_path + u'.' + key;
    }

    QString text(const QString& key) {
        m_used.insert(key);
        return textOf(m_object.value(key), keyPath(key), m_log);
    }

    // A list of texts, such as keywords.
    QStringList texts(const QString& key) {
        QStringList out;
        const QJsonArray values = array(key);
        for (qsizetype i = 0; i < values.size(); ++i)
            out << textOf(values.at(i), keyPath(key) + u'[' + QString::number(i) + u']', m_log);
        return out;
    }

    QJsonArray array(const QString& key) {
        m_used.insert(key);
        const QJsonValue v = m_object.value(key);
        if (v.isArray())
            return v.toArray();
        if (!v.isUndefined() && !v.isNull())
            m_log.notInRecord(keyPath(key));
        return {};
    }

    QJsonObject object(const QString& key) {
        m_used.insert(key);
        const QJsonValue v = m_object.value(key);
        if (v.isObject())
            return v.toObject();
        if (!v.isUndefined() && !v.isNull())
            m_log.notInRecord(keyPath(key));
        return {};
    }

    void skip(const QString& key) { m_used.insert(key); }

    // Every key not taken that holds something is the full CV's alone.
    void noteUnused() {
        for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it) {
            if (m_used.contains(it.key()))
                continue;
            const QJsonValue v = it.value();
            if (v.isNull() || (v.isString() && trimSpaces(v.toString()).isEmpty()) ||
                (v.isArray() && v.toArray().isEmpty()) || (v.isObject() && v.toObject().isEmpty()))
                continue;
            m_log.notInRecord(keyPath(it.key()));
        }
    }

private:
    QJsonObject m_object;
    QString m_path;
    Log& m_log;
    QSet<QString> m_used;
};

// Joins the non-empty, trimmed parts.
QString joined(const QStringList& parts, const QString& separator) {
    QStringList kept;
    for (const QString& p : parts) {
        const QString t = trimSpaces(p);
        if (!t.isEmpty())
            kept << t;
    }
    return kept.join(separator);
}

QString separatorFor(const QStringList& parts) {
    const bool arabic = std::any_of(parts.begin(), parts.end(), holdsArabicLetter);
    return arabic ? u"\u060C "_s : u", "_s;
}

// Joins the non-empty, trimmed parts of one field (degree, subject, school
// and year; city and country ...) with the Arabic comma when any of them
// holds an Arabic letter, with the Latin one otherwise.
QString joinedParts(const QStringList& parts) {
    return joined(parts, separatorFor(parts));
}

// A date range as a line shows it. An entry with a start and no end runs
// until today.
QString dateRange(const QString& start, const QString& end, bool arabicCv) {
    const QString s = trimSpaces(start);
    const QString e = trimSpaces(end);
    if (s.isEmpty())
        return e;
    if (e.isEmpty())
        return s + (arabicCv ? u" \u2013 الآن"_s : u" \u2013 present"_s);
    return s + u" - "_s + e;
}

// The text cut to at most width UTF-16 units at the last space within
// them, the separators and spaces before the cut removed; at width itself
// when the first word is longer (never inside a surrogate pair).
QString cutAtWord(const QString& text, qsizetype width) {
    if (text.size() <= width)
        return text;
    qsizetype cut = -1;
    for (qsizetype i = width; i > 0; --i) {
        if (text.at(i) == u' ') {
            cut = i;
            break;
        }
    }
    QString kept;
    if (cut > 0) {
        // The separators before the cut go with it.
        qsizetype end = cut;
        while (end > 0) {
            const QChar c = text.at(end - 1);
            if (!(c.isSpace() || c == u',' || c == QChar(0x060C) || c == u';' || c == u':' ||
                  c == QChar(0x2013) || c == u'-'))
                break;
            --end;
        }
        kept = text.left(end > 0 ? end : cut);
    } else {
        qsizetype n = width;
        if (n > 0 && text.at(n - 1).isHighSurrogate())
            --n;
        kept = text.left(n);
    }
    return kept;
}

// The characters of text that a numeric field refuses, in order; text keeps
// the others.
QString dropRefusedByNumericField(QString& text) {
    QString kept;
    QString dropped;
    for (QChar c : text) {
        if (numericFieldAccepts(c))
            kept += c;
        else
            dropped += c;
    }
    text = kept;
    return dropped;
}

// Arabic-Indic (U+0660..U+0669) and Persian (U+06F0..U+06F9) digits as the
// digits 0-9. Returns whether there were any.
bool westernDigits(QString& text) {
    bool any = false;
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669) {
            c = QChar(u'0' + (u - 0x0660));
            any = true;
        } else if (u >= 0x06F0 && u <= 0x06F9) {
            c = QChar(u'0' + (u - 0x06F0));
            any = true;
        }
    }
    return any;
}

// The Persian letters yeh, keheh and heh with yeh above as the Arabic
// letters a reader of the record expects. Returns whether there were any.
bool arabicLettersForPersian(QString& text) {
    bool any = false;
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0x06CC: // ی
            c = QChar(0x064A);
            any = true;
            break;
        case 0x06A9: // ک
            c = QChar(0x0643);
            any = true;
            break;
        case 0x06C0: // ۀ
            c = QChar(0x0647);
            any = true;
            break;
        default:
            break;
        }
    }
    return any;
}

// The distinct characters of text, each once, in order (a surrogate pair
// is one).
QString distinctCharacters(const QString& text) {
    QString out;
    QSet<QString> seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype n = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            n = 2;
        const QString c = text.mid(i, n);
        if (!seen.contains(c)) {
            seen.insert(c);
            out += c;
        }
        i += n - 1;
    }
    return out;
}

// What a record field went through on its way in, for one note a field.
struct FieldChanges {
    QString path;
    bool shortened = false;
    bool controls = false;
    bool persian = false;
    QStringList numberChanges;
    QString lettersLacking; // the distinct characters windows-1256 lacks
};

class Importer {
public:
    Importer() = default;

    // Puts a text of a foreign document into field k under the rules of a
    // record the window saves. path names where the text came from.
    void put(int k, const QString& value, const QString& path) {
        FieldChanges& c = m_changes[k];
        c.path = path;
        bool controls = false;
        QString t = controlCharactersToSpaces(value, &controls);
        c.controls = controls;
        if (k < kTextFieldCount && isNumericField(k))
            applyNumberRule(t, c);
        t = trimSpaces(t);
        if (t.size() > kFieldWidth) {
            t = cutAtWord(t, kFieldWidth);
            c.shortened = true;
        }
        store(k, t, c);
    }

    // Puts a line of parts and a date range into field k: when the line is
    // longer than a field, the other parts are cut (at a word) before the
    // dates are.
    void putLine(int k, const QStringList& before, const QString& range, const QStringList& after,
                 const QString& path) {
        QStringList all = before;
        all << range << after;
        const QString sep = separatorFor(all);
        const QString line = joined(all, sep);
        bool controls = false;
        const QString flat = trimSpaces(controlCharactersToSpaces(line, &controls));
        if (flat.size() <= kFieldWidth || trimSpaces(range).isEmpty()) {
            put(k, line, path);
            return;
        }
        FieldChanges& c = m_changes[k];
        c.path = path;
        c.controls = controls;
        c.shortened = true;
        const QString dates = trimSpaces(controlCharactersToSpaces(range));
        const QString head = trimSpaces(controlCharactersToSpaces(joined(before, sep)));
        QString t;
        const qsizetype room = kFieldWidth - dates.size() - sep.size();
        if (head.isEmpty() || room < 1)
            t = cutAtWord(head.isEmpty() ? dates : head + sep + dates, kFieldWidth);
        else
            t = cutAtWord(head, room) + sep + dates;
        store(k, t, c);
    }

    // Puts a field of the exact layer as it is: every character a record
    // can hold stays, spaces at its start included (those at its end are the
    // record's own fill). Only what a record cannot hold is changed, and
    // noted: text past the 50th character, characters windows-1256 lacks.
    void putExact(int k, const QString& value, const QString& path) {
        FieldChanges& c = m_changes[k];
        c.path = path;
        QString t = value;
        while (t.endsWith(u' '))
            t.chop(1);
        if (t.size() > kFieldWidth) {
            t = t.left(kFieldWidth);
            c.shortened = true;
        }
        noteStorage(t, c);
        m_fields[k] = t;
    }

    void setSelection(int comboIndex, int level) {
        m_fields[kSelectionCode] = QString::number(comboIndex) + QString::number(level);
    }

    void source(int k, FieldSource s) { m_sources[k] = std::move(s); }

    bool isEmpty(int k) const { return m_fields[k].isEmpty(); }

    CV_Record record() const {
        CV_Record r;
        for (int k = 0; k < kRecordFieldCount; ++k)
            r.field[k] = fitToWidth(m_fields[k], kFieldWidth);
        return r;
    }

    const FieldSources& sources() const { return m_sources; }

    // One note for each field that holds less than its text, and the tally.
    void finish(std::vector<ImportNote>& notes, ImportTally& tally) const {
        for (int k = 0; k < kRecordFieldCount; ++k) {
            const FieldChanges& c = m_changes[k];
            const QString& shown = m_fields[k];
            if (c.path.isEmpty())
                continue;
            bool less = false;
            if (c.shortened) {
                notes.push_back({ImportNote::Kind::Shortened, k, c.path, {}, shown, 0});
                less = true;
            }
            if (c.controls)
                notes.push_back({ImportNote::Kind::ControlCharacters, k, c.path, {}, {}, 0});
            if (!c.numberChanges.isEmpty())
                notes.push_back({ImportNote::Kind::NumberForm,
                                 k,
                                 c.path,
                                 c.numberChanges.join(u"; "_s),
                                 {},
                                 0});
            if (c.persian)
                notes.push_back({ImportNote::Kind::PersianLetters, k, c.path, {}, {}, 0});
            if (!c.lettersLacking.isEmpty()) {
                notes.push_back({ImportNote::Kind::LettersNotInCodePage, k, c.path,
                                 c.lettersLacking, decodeCp1256(encodeCp1256Record(shown)), 0});
                less = true;
            }
            if (shown.isEmpty() || k >= kTextFieldCount)
                continue;
            if (less)
                ++tally.shortenedInRecord;
            else
                ++tally.keptWhole;
        }
    }

private:
    void store(int k, QString t, FieldChanges& c) {
        c.persian = arabicLettersForPersian(t) || c.persian;
        noteStorage(t, c);
        m_fields[k] = t;
    }

    // A number field keeps the digits 0-9, "/", "-" and spaces. Foreign
    // numbers keep their digits and their international form: Arabic-Indic
    // and Persian digits become 0-9, and a leading "+" becomes "00" (the
    // form that a number field takes); anything else is dropped.
    void applyNumberRule(QString& t, FieldChanges& c) {
        if (westernDigits(t))
            c.numberChanges << u"digits"_s;
        // An extension at the end ("x12", "ext. 7") would run into the
        // number once its letters are dropped: it goes, named.
        static const QRegularExpression extension(
            u"(?<=[0-9 )])\\s*(?:ext\\.?|extension|x|#|تحويلة)\\s*[0-9]+\\s*$"_s,
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch ext = extension.match(t);
        if (ext.hasMatch()) {
            c.numberChanges << u"extension "_s + ext.captured().trimmed();
            t.truncate(ext.capturedStart());
        }
        // The "+" counts as leading after spaces and an opening bracket too:
        // "(+966) 50 ..." is "00966 50 ...".
        qsizetype first = 0;
        while (first < t.size() && (t.at(first) == u' ' || t.at(first) == u'('))
            ++first;
        if (first < t.size() && t.at(first) == u'+') {
            t.replace(first, 1, u"00"_s);
            c.numberChanges << u"plus"_s;
            // "+966 (0) 50 ...": the national 0 is not dialled after the
            // country code.
            static const QRegularExpression trunk(u" *\\(0\\) *"_s);
            if (t.contains(trunk)) {
                t.replace(trunk, u" "_s);
                c.numberChanges << u"trunk zero"_s;
            }
        }
        const QString dropped = dropRefusedByNumericField(t);
        if (!dropped.isEmpty())
            c.numberChanges << u"dropped "_s + distinctCharacters(dropped);
    }

    // The characters windows-1256 lacks, which the record stores as '?'.
    // Arabic-Indic and Persian digits it stores as the digits 0-9: nothing
    // of the text is lost there, only their form.
    static void noteStorage(const QString& t, FieldChanges& c) {
        const QString stored = decodeCp1256(encodeCp1256Record(t));
        if (stored == t)
            return;
        QString lacking;
        for (qsizetype i = 0; i < t.size() && i < stored.size(); ++i) {
            if (stored.at(i) == t.at(i))
                continue;
            const char16_t u = t.at(i).unicode();
            if ((u >= 0x0660 && u <= 0x0669) || (u >= 0x06F0 && u <= 0x06F9)) {
                if (!c.numberChanges.contains(u"digits"_s))
                    c.numberChanges << u"digits"_s;
                continue;
            }
            qsizetype n = 1;
            if (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
                n = 2;
            lacking += t.mid(i, n);
            i += n - 1;
        }
        c.lettersLacking = distinctCharacters(c.lettersLacking + lacking);
    }

    std::array<QString, kRecordFieldCount> m_fields;
    std::array<FieldChanges, kRecordFieldCount> m_changes;
    FieldSources m_sources;
};

// One line of a list entry: its parts, with the date range apart so that a
// line too long for its field keeps the dates whole.
struct Line {
    QStringList before;
    QString range;
    QStringList after;
};

// The line of a list entry that may be a plain text instead of an object:
// line makes the line of an object entry from its reader.
template <typename LineOf>
std::optional<Line> entryLine(const QJsonValue& entry, const QString& path, Log& log, LineOf line) {
    if (entry.isString())
        return Line{{entry.toString()}, {}, {}};
    if (entry.isDouble()) {
        log.numbers << path;
        return std::nullopt;
    }
    if (!entry.isObject()) {
        if (!entry.isNull())
            log.notInRecord(path);
        return std::nullopt;
    }
    Reader reader(entry.toObject(), path, log);
    const Line text = line(reader);
    reader.noteUnused();
    return text;
}

bool lineIsEmpty(const Line& line) {
    return trimSpaces(joined(line.before + QStringList{line.range} + line.after, u" "_s)).isEmpty();
}

// One line per entry of a list section, into the fields first .. first +
// count - 1; entries beyond are the full CV's alone.
template <typename LineOf>
void putLines(Importer& in, Log& log, Reader& top, const QString& section, int first, int count,
              LineOf line) {
    const QJsonArray entries = top.array(section);
    int next = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString path = section + u'[' + QString::number(i) + u']';
        const std::optional<Line> text = entryLine(entries.at(i), path, log, line);
        if (!text || lineIsEmpty(*text))
            continue;
        if (next >= count) {
            log.notInRecord(path);
            continue;
        }
        in.putLine(first + next, text->before, text->range, text->after, path);
        in.source(first + next, {FieldSource::Kind::Entry, section, int(i), {}});
        ++next;
    }
}

// "name (keyword, keyword)" of a skill or an interest.
QString nameWithKeywords(Reader& e) {
    const QString name = trimSpaces(e.text(u"name"_s));
    const QString words = joinedParts(e.texts(u"keywords"_s));
    if (words.isEmpty())
        return name;
    return name.isEmpty() ? words : name + u" ("_s + words + u")"_s;
}

// The country of an ISO 3166 code, in Arabic for an Arabic CV and in
// English otherwise; the code itself, noted, when Qt knows no such country
// or no Arabic name for it (Qt has Arabic names only for the countries where
// Arabic is spoken; the English name is taken then).
QString countryOf(const QString& code, bool arabicCv, const QString& path, Log& log) {
    const QString c = trimSpaces(code);
    if (c.isEmpty())
        return c;
    const QLocale::Territory territory = QLocale::codeToTerritory(c.toUpper());
    if (territory == QLocale::AnyTerritory) {
        log.notes.push_back({ImportNote::Kind::UnknownCountryCode, -1, path, c, {}, 0});
        return c;
    }
    const QString english = QLocale::territoryToString(territory);
    if (!arabicCv)
        return english;
    const QLocale arabic(QLocale::Arabic, territory);
    if (arabic.language() == QLocale::Arabic && arabic.territory() == territory)
        return arabic.nativeTerritoryName();
    log.notes.push_back({ImportNote::Kind::NoArabicCountryName, -1, path, c, english, 0});
    return english;
}

void mapBasics(Importer& in, Log& log, Reader& top, int& comboIndex, bool arabicCv) {
    Reader basics(top.object(u"basics"_s), u"basics"_s, log);
    const auto basicsKey = [&](int k, const QString& key) {
        const QString text = basics.text(key);
        in.put(k, text, u"basics."_s + key);
        if (!trimSpaces(text).isEmpty())
            in.source(k, {FieldSource::Kind::BasicsKey, key, -1, {}});
    };
    basicsKey(kName, u"name"_s);
    basicsKey(kEmail, u"email"_s);
    basicsKey(kMobile, u"phone"_s);
    basicsKey(kObjective, u"summary"_s);
    for (const ExtraKey& extra : kBasicsExtras)
        basicsKey(extra.field, extra.key);

    const QString marital = trimSpaces(basics.text(kMaritalKey));
    if (!marital.isEmpty()) {
        const QString m = marital.toLower();
        if (marital == comboItemText(1) || m == u"single"_s)
            comboIndex = 1;
        else if (marital == comboItemText(2) || m == u"married"_s)
            comboIndex = 2;
        else
            log.notes.push_back({ImportNote::Kind::UnknownMaritalStatus,
                                 -1,
                                 u"basics.x-maritalStatus"_s,
                                 marital,
                                 {},
                                 0});
    }

    // The address lines, then one line for the place.
    Reader location(basics.object(u"location"_s), u"basics.location"_s, log);
    QStringList lines;
    QStringList keys;
    const QString address = location.text(u"address"_s);
    for (const QString& part : address.split(u'\n')) {
        QString t = part;
        if (t.endsWith(u'\r'))
            t.chop(1);
        if (!trimSpaces(t).isEmpty()) {
            lines << t;
            keys << u"basics.location.address"_s;
        }
    }
    const QString postalCity =
        joined({location.text(u"postalCode"_s), location.text(u"city"_s)}, u" "_s);
    const QString region = location.text(u"region"_s);
    const QString country =
        countryOf(location.text(u"countryCode"_s), arabicCv, u"basics.location.countryCode"_s, log);
    const QString place = joinedParts({postalCity, region, country});
    if (!place.isEmpty()) {
        lines << place;
        keys << u"basics.location"_s;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < kAddressLines) {
            in.put(kAddress1 + int(i), lines.at(i), keys.at(i));
            in.source(kAddress1 + int(i), {FieldSource::Kind::Location, {}, -1, {}});
        } else {
            log.notInRecord(keys.at(i));
        }
    }
    location.noteUnused();
    basics.noteUnused();
}

void mapLanguages(Importer& in, Log& log, Reader& top, int& level) {
    const QJsonArray entries = top.array(u"languages"_s);
    QStringList others;
    QList<int> otherEntries;
    QString otherKey;
    QString englishKey;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString path = u"languages["_s + QString::number(i) + u']';
        QString language;
        QString fluency;
        if (entries.at(i).isString()) {
            language = entries.at(i).toString();
        } else if (entries.at(i).isDouble()) {
            log.numbers << path;
            continue;
        } else if (entries.at(i).isObject()) {
            Reader entry(entries.at(i).toObject(), path, log);
            language = entry.text(u"language"_s);
            fluency = entry.text(u"fluency"_s);
            entry.noteUnused();
        } else {
            if (!entries.at(i).isNull())
                log.notInRecord(path);
            continue;
        }
        if (trimSpaces(language).isEmpty()) {
            if (!trimSpaces(fluency).isEmpty())
                log.notInRecord(path + u".fluency"_s);
            continue;
        }
        const QString f = trimSpaces(fluency);
        if (namesEnglish(language)) {
            if (englishKey.isEmpty()) {
                englishKey = path;
                if (const auto l = englishLevelOfFluency(fluency))
                    level = *l;
                else if (f.isEmpty())
                    log.notes.push_back(
                        {ImportNote::Kind::NoEnglishLevel, -1, path, {}, optionCaption(level), 0});
                else
                    log.notes.push_back({ImportNote::Kind::UnknownEnglishLevel, -1,
                                         path + u".fluency"_s, f, optionCaption(level), 0});
                continue;
            }
            // The level has one place; a further English entry is kept with
            // the other languages.
        } else if (in.isEmpty(kMotherTongue) && isMotherTongue(fluency)) {
            in.put(kMotherTongue, language, path + u".language"_s);
            in.source(kMotherTongue, {FieldSource::Kind::MotherTongue, {}, int(i), {}});
            continue;
        }
        others << (f.isEmpty() ? trimSpaces(language)
                               : trimSpaces(language) + u" ("_s + f + u")"_s);
        otherEntries << int(i);
        otherKey = otherKey.isEmpty() ? path : otherKey;
    }
    if (!others.isEmpty()) {
        in.put(kOtherLanguages, joinedParts(others),
               others.size() == 1 ? otherKey : u"languages"_s);
        in.source(kOtherLanguages, {FieldSource::Kind::OtherLanguages, {}, -1, otherEntries});
    }
    // The record always holds one of the four levels, and the pages and
    // the export of the record show it as the CV's own: say that it was not
    // given (the full CV states none).
    if (englishKey.isEmpty())
        log.notes.push_back(
            {ImportNote::Kind::NoEnglishLevel, -1, u"languages"_s, {}, optionCaption(level), 0});
}

void mapReferences(Importer& in, Log& log, Reader& top) {
    const QJsonArray entries = top.array(u"references"_s);
    int next = 0;
    constexpr std::array<std::array<int, 2>, 2> kRows = {{
        {kReferee1Name, kReferee1Phone},
        {kReferee2Name, kReferee2Phone},
    }};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString path = u"references["_s + QString::number(i) + u']';
        if (!entries.at(i).isObject()) {
            if (!entries.at(i).isNull())
                log.notInRecord(path);
            continue;
        }
        Reader entry(entries.at(i).toObject(), path, log);
        const QString name = entry.text(u"name"_s);
        const QString phone = entry.text(kRefereePhoneKey);
        entry.noteUnused();
        if (trimSpaces(name).isEmpty() && trimSpaces(phone).isEmpty())
            continue;
        if (next >= int(kRows.size())) {
            log.notInRecord(path);
            continue;
        }
        in.put(kRows[next][0], name, path + u".name"_s);
        in.put(kRows[next][1], phone, path + u'.' + kRefereePhoneKey);
        in.source(kRows[next][0], {FieldSource::Kind::RefereeName, {}, int(i), {}});
        in.source(kRows[next][1], {FieldSource::Kind::RefereePhone, {}, int(i), {}});
        ++next;
    }
}

// The sections of the schema mapped onto the fields.
void mapSections(Importer& in, Log& log, const QJsonObject& document) {
    Reader top(document, QString(), log);
    top.skip(u"$schema"_s);
    top.skip(u"meta"_s);
    int comboIndex = 0;
    int level = CvScreen::atStartUp().englishLevel();
    const bool arabicCv =
        holdsArabicLetter(document.value(u"basics"_s).toObject().value(u"name"_s).toString());
    mapBasics(in, log, top, comboIndex, arabicCv);

    // An entry that runs until today says so in the language of its line.
    const auto range = [arabicCv](Reader& e, const QStringList& line) {
        const bool arabic = arabicCv || std::any_of(line.begin(), line.end(), holdsArabicLetter);
        return dateRange(e.text(u"startDate"_s), e.text(u"endDate"_s), arabic);
    };
    putLines(in, log, top, u"education"_s, kEducation1, kEducationLines, [&](Reader& e) {
        const QStringList before{e.text(u"studyType"_s), e.text(u"area"_s),
                                 e.text(u"institution"_s)};
        return Line{before, range(e, before), {e.text(u"score"_s)}};
    });
    putLines(in, log, top, u"certificates"_s, kQualification1, kQualificationLines, [](Reader& e) {
        return Line{{e.text(u"name"_s), e.text(u"issuer"_s)}, e.text(u"date"_s), {}};
    });
    putLines(in, log, top, u"work"_s, kWork1, kWorkLines, [&](Reader& e) {
        const QStringList before{e.text(u"position"_s), e.text(u"name"_s)};
        return Line{before, range(e, before), {}};
    });
    putLines(in, log, top, u"interests"_s, kHobby1, kHobbyLines, [](Reader& e) {
        return Line{{nameWithKeywords(e)}, {}, {}};
    });
    putLines(in, log, top, u"awards"_s, kAward1, kAwardLines, [](Reader& e) {
        return Line{{e.text(u"title"_s), e.text(u"awarder"_s)}, e.text(u"date"_s), {}};
    });

    // Every skill goes into the one skills field.
    {
        const QJsonArray entries = top.array(u"skills"_s);
        QStringList skills;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString path = u"skills["_s + QString::number(i) + u']';
            const auto line = entryLine(entries.at(i), path, log, [](Reader& e) {
                return Line{{nameWithKeywords(e)}, {}, {}};
            });
            if (line)
                skills << line->before;
        }
        const QString all = joinedParts(skills);
        if (!all.isEmpty()) {
            in.put(kSkills, all, entries.size() == 1 ? u"skills[0]"_s : u"skills"_s);
            in.source(kSkills, {FieldSource::Kind::AllSkills, {}, -1, {}});
        }
    }

    mapLanguages(in, log, top, level);
    mapReferences(in, log, top);
    top.noteUnused();
    in.setSelection(comboIndex, level);
}

// A document as the full CV keeps it: the old keys read as today's, the
// top-level keys the schema does not know under meta, without "$schema",
// the exact layer and a local or embedded photo (kept apart).
struct Normalized {
    QJsonObject document;
    QString imageReference;
    qsizetype unknownTopLevelKeys = 0;
};

// The entries of a section with the old key read as the new one, where the
// entry has no new one.
QJsonValue
renamedInEntries(const QJsonValue& section,
                 std::initializer_list<std::pair<QLatin1StringView, QLatin1StringView>> renames) {
    if (!section.isArray())
        return section;
    QJsonArray entries = section.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries.at(i).isObject())
            continue;
        QJsonObject entry = entries.at(i).toObject();
        bool changed = false;
        for (const auto& [from, to] : renames) {
            if (entry.contains(from) && !entry.contains(to)) {
                entry.insert(to, entry.value(from));
                entry.remove(from);
                changed = true;
            }
        }
        if (changed)
            entries.replace(i, entry);
    }
    return entries;
}

// Whether basics.image names a picture of this machine or the document
// itself (a path, a file: URL, a data: URL) rather than a remote address,
// which is kept as text and never loaded.
bool isLocalImage(const QString& image) {
    const QString t = image.trimmed();
    if (t.isEmpty())
        return false;
    if (t.startsWith(u"data:"_s, Qt::CaseInsensitive) ||
        t.startsWith(u"file:"_s, Qt::CaseInsensitive))
        return true;
    if (t.startsWith(u"//"_s))
        return false; // an address without its scheme: remote
    static const QRegularExpression scheme(u"^[A-Za-z][A-Za-z0-9+.\\-]*:"_s);
    // "C:\\photo.jpg" has a scheme of one letter: a drive, so a path.
    const QRegularExpressionMatch m = scheme.match(t);
    return !m.hasMatch() || m.capturedLength() == 2;
}

Normalized normalized(const QJsonObject& document) {
    Normalized n;
    QJsonObject unknown;
    QJsonObject meta;
    for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
        const QString key = it.key();
        if (key == u"$schema"_s)
            continue;
        if (key == u"meta"_s) {
            if (it.value().isObject()) {
                meta = it.value().toObject();
                meta.remove(kLayerKey);
            } else if (!it.value().isNull()) {
                unknown.insert(key, it.value());
            }
            continue;
        }
        if (schemaSections().contains(key))
            n.document.insert(key, it.value());
        else
            unknown.insert(key, it.value()); // in key order: each insert appends
    }
    // Only the keys that hold something are worth a note.
    for (auto it = unknown.constBegin(); it != unknown.constEnd(); ++it) {
        const QJsonValue v = it.value();
        if (!(v.isNull() || (v.isString() && trimSpaces(v.toString()).isEmpty()) ||
              (v.isArray() && v.toArray().isEmpty()) || (v.isObject() && v.toObject().isEmpty())))
            ++n.unknownTopLevelKeys;
    }
    if (!unknown.isEmpty()) {
        QJsonObject kept = meta.value(kTopLevelKey).toObject();
        for (auto it = unknown.constBegin(); it != unknown.constEnd(); ++it)
            kept.insert(it.key(), it.value());
        meta.insert(kTopLevelKey, kept);
    }
    if (!meta.isEmpty())
        n.document.insert(u"meta"_s, meta);

    if (n.document.value(u"basics"_s).isObject()) {
        QJsonObject basics = n.document.value(u"basics"_s).toObject();
        for (const auto& [from, to] :
             {std::pair{QLatin1StringView("picture"), QLatin1StringView("image")},
              std::pair{QLatin1StringView("website"), QLatin1StringView("url")}}) {
            if (basics.contains(from) && !basics.contains(to)) {
                basics.insert(to, basics.value(from));
                basics.remove(from);
            }
        }
        const QJsonValue image = basics.value(u"image"_s);
        if (image.isString()) {
            const QString ref = image.toString().trimmed();
            if (ref.isEmpty()) {
                basics.remove(u"image"_s);
            } else if (isLocalImage(ref)) {
                n.imageReference = ref;
                basics.remove(u"image"_s);
            }
        }
        n.document.insert(u"basics"_s, basics);
    }
    const auto rename =
        [&n](const QString& section,
             std::initializer_list<std::pair<QLatin1StringView, QLatin1StringView>> renames) {
            if (n.document.contains(section))
                n.document.insert(section, renamedInEntries(n.document.value(section), renames));
        };
    rename(u"work"_s, {{QLatin1StringView("company"), QLatin1StringView("name")},
                       {QLatin1StringView("website"), QLatin1StringView("url")}});
    rename(u"volunteer"_s, {{QLatin1StringView("website"), QLatin1StringView("url")}});
    rename(u"publications"_s, {{QLatin1StringView("website"), QLatin1StringView("url")}});
    rename(u"projects"_s, {{QLatin1StringView("website"), QLatin1StringView("url")}});
    return n;
}

// Whether a document certainly holds more than any record's own document:
// a text longer than a record's document ever has (its longest, the
// address, is three fields joined), or a section such a document never
// has. A quick answer for long CVs, before the record's own document is
// made and compared.
bool holdsMoreThanARecordCan(const QJsonObject& document) {
    constexpr qsizetype kLongestText = 3 * kFieldWidth + 2;
    static const QSet<QString> sections = {
        u"basics"_s,    u"education"_s, u"certificates"_s, u"work"_s,       u"skills"_s,
        u"interests"_s, u"awards"_s,    u"languages"_s,    u"references"_s,
    };
    for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
        if (!sections.contains(it.key()))
            return true;
    }
    const std::function<bool(const QJsonValue&)> tooLong = [&](const QJsonValue& v) {
        if (v.isString())
            return v.toString().size() > kLongestText;
        if (v.isArray()) {
            const QJsonArray a = v.toArray();
            return std::any_of(a.begin(), a.end(), [&](const QJsonValue& x) { return tooLong(x); });
        }
        if (v.isObject()) {
            const QJsonObject o = v.toObject();
            for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
                if (tooLong(it.value()))
                    return true;
            }
        }
        return false;
    };
    return tooLong(document);
}

QJsonObject withoutSchemaAndLayer(QJsonObject document) {
    document.remove(u"$schema"_s);
    QJsonObject meta = document.value(u"meta"_s).toObject();
    meta.remove(kLayerKey);
    if (meta.isEmpty())
        document.remove(u"meta"_s);
    else
        document.insert(u"meta"_s, meta);
    return document;
}

std::array<QString, kTextFieldCount> screenTexts(const CV_Record& record) {
    std::array<QString, kTextFieldCount> text;
    for (int k = 0; k < kTextFieldCount; ++k)
        text[k] = trimSpaces(record.field[k]);
    return text;
}

// The exact layer of a document, when it has one: the 34 texts, or a
// refusal.
struct Layer {
    bool present = false;
    QStringList fields;
    QString problem;
};

Layer layerOf(const QJsonObject& document) {
    Layer layer;
    const QJsonValue meta = document.value(u"meta"_s);
    if (!meta.isObject() || !meta.toObject().contains(kLayerKey))
        return layer;
    layer.present = true;
    const QJsonValue value = meta.toObject().value(kLayerKey);
    const QString where = u"meta.x-cv-designer"_s;
    if (!value.isObject()) {
        layer.problem = where + u" is not an object"_s;
        return layer;
    }
    const QJsonObject o = value.toObject();
    const QJsonValue version = o.value(u"version"_s);
    if (!version.isDouble() || version.toDouble() != kLayerVersion) {
        layer.problem = where + u".version is "_s +
                        (version.isDouble() ? QString::number(version.toDouble())
                                            : u"missing or not a number"_s) +
                        u"; this program reads version %1"_s.arg(kLayerVersion);
        return layer;
    }
    const QJsonValue fields = o.value(u"fields"_s);
    if (!fields.isArray() || fields.toArray().size() != kRecordFieldCount) {
        layer.problem = where + u".fields is not a list of %1 texts"_s.arg(kRecordFieldCount);
        return layer;
    }
    const QJsonArray list = fields.toArray();
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (!list.at(k).isString()) {
            layer.problem =
                where + u".fields[%1] is not a text"_s.arg(k) +
                (list.at(k).isDouble() ? u" but a JSON number; write it in quotes"_s : QString());
            return layer;
        }
        layer.fields << list.at(k).toString();
    }
    return layer;
}

// The notes of the items the record has no place for, one a kind, and
// their count in the tally.
void noteOnlyInFullCv(const Log& log, qsizetype unknownTopLevelKeys, ImportedCv& cv) {
    if (unknownTopLevelKeys > 0) {
        cv.notes.push_back(
            {ImportNote::Kind::OnlyInFullCv, -1, u"top-level keys"_s, {}, {}, unknownTopLevelKeys});
        cv.tally.onlyInFullCv += int(unknownTopLevelKeys);
    }
    // Where one object holds many keys of its own, they are one note: its
    // path with ".*" and their count, however many kinds they are.
    constexpr qsizetype kKindsApart = 10;
    QMap<QString, qsizetype> kindsUnder;
    for (auto it = log.onlyInFullCv.constBegin(); it != log.onlyInFullCv.constEnd(); ++it) {
        const qsizetype dot = it.key().lastIndexOf(u'.');
        ++kindsUnder[dot < 0 ? QString() : it.key().left(dot)];
    }
    QMap<QString, qsizetype> together;
    for (auto it = log.onlyInFullCv.constBegin(); it != log.onlyInFullCv.constEnd(); ++it) {
        const qsizetype dot = it.key().lastIndexOf(u'.');
        const QString parent = dot < 0 ? QString() : it.key().left(dot);
        if (!parent.isEmpty() && kindsUnder.value(parent) > kKindsApart)
            together[parent + u".*"_s] += it.value();
        else
            together[it.key()] += it.value();
        cv.tally.onlyInFullCv += int(it.value());
    }
    for (auto it = together.constBegin(); it != together.constEnd(); ++it)
        cv.notes.push_back({ImportNote::Kind::OnlyInFullCv, -1, it.key(), {}, {}, it.value()});
}

// ---------------------------------------------------------------------------
// The editor's changes to a record put back into the document of its full
// CV.

// The key of an entry's line that takes the editor's text, by section; the
// other keys of the line go with the old text.
struct LineKeys {
    QLatin1StringView section;
    QLatin1StringView textKey;
    std::initializer_list<QLatin1StringView> lineKeys;
    int firstField;
    int lines;
};

const std::array<LineKeys, 5>& lineSections() {
    using L = QLatin1StringView;
    static const std::array<LineKeys, 5> sections = {{
        {L("education"),
         L("institution"),
         {L("studyType"), L("area"), L("institution"), L("startDate"), L("endDate"), L("score")},
         kEducation1,
         kEducationLines},
        {L("certificates"),
         L("name"),
         {L("name"), L("issuer"), L("date")},
         kQualification1,
         kQualificationLines},
        {L("work"),
         L("position"),
         {L("position"), L("name"), L("startDate"), L("endDate")},
         kWork1,
         kWorkLines},
        {L("interests"), L("name"), {L("name"), L("keywords")}, kHobby1, kHobbyLines},
        {L("awards"), L("title"), {L("title"), L("awarder"), L("date")}, kAward1, kAwardLines},
    }};
    return sections;
}

// The changes to one list section: entries replaced, removed, added at the
// end; applied at once so that the indexes of the sources stay valid.
struct SectionEdit {
    QMap<int, QJsonValue> replaced;
    QSet<int> removed;
    QJsonArray added;
    // A new entry put in place of an entry (the other languages).
    QMap<int, QJsonValue> before;

    bool isEmpty() const {
        return replaced.isEmpty() && removed.isEmpty() && added.isEmpty() && before.isEmpty();
    }
    QJsonArray applied(const QJsonArray& entries) const {
        QJsonArray out;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (before.contains(int(i)))
                out.append(before.value(int(i)));
            if (removed.contains(int(i)))
                continue;
            out.append(replaced.value(int(i), entries.at(i)));
        }
        for (const QJsonValue& v : added)
            out.append(v);
        return out;
    }
};

// A text as the record holds it: the Persian letters as the Arabic ones and
// each UTF-16 unit windows-1256 lacks as "?", one for one, so that the
// record's text and the document's stay aligned.
QString asRecordHolds(QString text) {
    arabicLettersForPersian(text);
    return decodeCp1256(encodeCp1256Record(text));
}

// The text of a field as its document keeps it, when the record's text
// (base) is the start of the document's as the record holds it: the part the
// editor changed replaced by the editor's text, and what it left before and
// after that part, and the rest of the document's text beyond the record,
// in the document's own letters. So a word mended in the editor keeps the
// rest of a long text, and its Persian letters and the letters the record
// shows as "?". Otherwise the edited text alone.
QString editedText(const QString& documentText, const QString& baseText, const QString& edited) {
    const QString whole = trimSpaces(controlCharactersToSpaces(documentText));
    if (baseText.isEmpty() || edited.isEmpty() || whole.size() < baseText.size() ||
        asRecordHolds(whole.left(baseText.size())) != baseText)
        return edited;
    qsizetype same = 0; // units at the start the editor left
    while (same < baseText.size() && same < edited.size() && baseText.at(same) == edited.at(same))
        ++same;
    qsizetype sameEnd = 0; // and at the end, before them
    while (sameEnd < baseText.size() - same && sameEnd < edited.size() - same &&
           baseText.at(baseText.size() - 1 - sameEnd) == edited.at(edited.size() - 1 - sameEnd))
        ++sameEnd;
    // Never inside a surrogate pair of the document's text.
    if (same > 0 && whole.at(same - 1).isHighSurrogate())
        --same;
    const qsizetype tail = baseText.size() - sameEnd;
    if (sameEnd > 0 && tail > 0 && whole.at(tail).isLowSurrogate())
        --sameEnd;
    return whole.left(same) + edited.mid(same, edited.size() - same - sameEnd) +
           whole.mid(baseText.size() - sameEnd);
}

} // namespace

NoteLines noteLinesOf(const ImportedCv& cv) {
    NoteLines out;
    std::array<qsizetype, kRecordFieldCount> lineOfField;
    lineOfField.fill(-1);
    for (const ImportNote& note : cv.notes) {
        if (note.kind == ImportNote::Kind::OnlyInFullCv) {
            out.onlyInFullCv << note.path +
                                    (note.count > 1 ? u" (%1)"_s.arg(note.count) : QString());
            continue;
        }
        const bool ofAField = note.field >= 0 && note.field < kRecordFieldCount;
        if (ofAField && lineOfField[size_t(note.field)] >= 0) {
            out.lines[size_t(lineOfField[size_t(note.field)])].push_back(&note);
            continue;
        }
        if (ofAField)
            lineOfField[size_t(note.field)] = qsizetype(out.lines.size());
        out.lines.push_back({&note});
    }
    return out;
}

std::optional<int> englishLevelOfFluency(const QString& fluency) {
    const QString f = comparable(fluency);
    if (f.isEmpty())
        return std::nullopt;
    for (int i = 0; i < kOptionCount; ++i) {
        if (trimSpaces(fluency) == optionCaption(i))
            return i;
    }
    const auto& words = levelWords();
    if (const auto it = words.constFind(f); it != words.constEnd())
        return it.value();
    // A CEFR level inside a longer text: "C1 (Advanced)", "Level B2".
    for (qsizetype i = 0; i + 1 < fluency.size(); ++i) {
        const QChar letter = fluency.at(i).toLower();
        const QChar digit = fluency.at(i + 1);
        if ((letter != u'a' && letter != u'b' && letter != u'c') ||
            (digit != u'1' && digit != u'2'))
            continue;
        const bool startsWord = i == 0 || !fluency.at(i - 1).isLetterOrNumber();
        const bool endsWord = i + 2 >= fluency.size() || !fluency.at(i + 2).isDigit();
        if (startsWord && endsWord)
            return words.value(QString(letter) + digit);
    }
    // Words before a qualifier: "Native speaker (bilingual)", "Fluent - written".
    qsizetype cut = fluency.size();
    for (qsizetype i = 0; i < fluency.size(); ++i) {
        const QChar c = fluency.at(i);
        if (c == u'(' || c == u'[' || c == u',' || c == u';' || c == u'/' || c == QChar(0x2013) ||
            c == QChar(0x2014) || c == u'-') {
            cut = i;
            break;
        }
    }
    const QString head = comparable(fluency.left(cut));
    if (!head.isEmpty() && head != f) {
        if (const auto it = words.constFind(head); it != words.constEnd())
            return it.value();
    }
    return std::nullopt;
}

bool namesEnglish(const QString& language) {
    return englishNames().contains(comparable(language));
}

FieldSources fieldSourcesOf(const QJsonObject& fullDocument) {
    Importer in;
    Log log;
    mapSections(in, log, fullDocument);
    return in.sources();
}

QJsonObject withRecordEdits(const QJsonObject& fullDocument, const CV_Record& base,
                            const CV_Record& edited) {
    const auto b = [&base](int k) { return trimSpaces(base.field[k]); };
    const auto e = [&edited](int k) { return trimSpaces(edited.field[k]); };
    bool any = false;
    for (int k = 0; k < kRecordFieldCount && !any; ++k)
        any = k < kTextFieldCount ? b(k) != e(k) : base.field[k].left(2) != edited.field[k].left(2);
    if (!any)
        return fullDocument;

    const FieldSources sources = fieldSourcesOf(fullDocument);
    QJsonObject doc = fullDocument;
    QJsonObject basics = doc.value(u"basics"_s).toObject();
    QMap<QString, SectionEdit> edits;
    const bool arabicCv = !isLatinName(e(kName));

    // The texts of basics, each in its key.
    const std::array<std::pair<int, QLatin1StringView>, 10> basicsFields = {{
        {kName, QLatin1StringView("name")},
        {kEmail, QLatin1StringView("email")},
        {kMobile, QLatin1StringView("phone")},
        {kObjective, QLatin1StringView("summary")},
        {kTelephone, kBasicsExtras[0].key},
        {kFax, kBasicsExtras[1].key},
        {kPager, kBasicsExtras[2].key},
        {kNationality, kBasicsExtras[3].key},
        {kBirthDate, kBasicsExtras[4].key},
        {kBirthPlace, kBasicsExtras[5].key},
    }};
    for (const auto& [k, key] : basicsFields) {
        if (b(k) == e(k))
            continue;
        const QString text = editedText(basics.value(key).toString(), b(k), e(k));
        if (text.isEmpty())
            basics.remove(key);
        else
            basics.insert(key, text);
    }

    // The address: the editor's three lines in place of the location.
    if (b(kAddress1) != e(kAddress1) || b(kAddress1 + 1) != e(kAddress1 + 1) ||
        b(kAddress1 + 2) != e(kAddress1 + 2)) {
        QStringList lines;
        for (int i = 0; i < kAddressLines; ++i) {
            if (!e(kAddress1 + i).isEmpty())
                lines << e(kAddress1 + i);
        }
        if (lines.isEmpty())
            basics.remove(u"location"_s);
        else
            basics.insert(u"location"_s, QJsonObject{{u"address"_s, lines.join(u'\n')}});
    }

    // The lines of the list sections: an entry's line replaced, an emptied
    // line's entry removed, a new line added as an entry.
    for (const LineKeys& s : lineSections()) {
        const QJsonArray entries = doc.value(s.section).toArray();
        SectionEdit& edit = edits[s.section];
        for (int line = 0; line < s.lines; ++line) {
            const int k = s.firstField + line;
            if (b(k) == e(k))
                continue;
            const FieldSource& src = sources[k];
            if (src.kind == FieldSource::Kind::Entry && src.entry < entries.size()) {
                if (e(k).isEmpty()) {
                    edit.removed.insert(src.entry);
                    continue;
                }
                QJsonObject entry = entries.at(src.entry).toObject();
                for (const QLatin1StringView key : s.lineKeys)
                    entry.remove(key);
                entry.insert(s.textKey, e(k));
                edit.replaced.insert(src.entry, entry);
            } else if (!e(k).isEmpty()) {
                edit.added.append(QJsonObject{{s.textKey, e(k)}});
            }
        }
    }

    // The skills field holds every skill: the editor's text is the one skill.
    if (b(kSkills) != e(kSkills)) {
        if (e(kSkills).isEmpty())
            doc.remove(u"skills"_s);
        else
            doc.insert(u"skills"_s, QJsonArray{QJsonObject{{u"name"_s, e(kSkills)}}});
    }

    // Languages: the mother tongue, the other languages, the English level.
    {
        const QJsonArray entries = doc.value(u"languages"_s).toArray();
        SectionEdit& edit = edits[u"languages"_s];
        if (b(kMotherTongue) != e(kMotherTongue)) {
            const FieldSource& src = sources[kMotherTongue];
            if (src.kind == FieldSource::Kind::MotherTongue && src.entry < entries.size()) {
                if (e(kMotherTongue).isEmpty()) {
                    edit.removed.insert(src.entry);
                } else {
                    QJsonObject entry = entries.at(src.entry).toObject();
                    entry.insert(u"language"_s, e(kMotherTongue));
                    edit.replaced.insert(src.entry, entry);
                }
            } else if (!e(kMotherTongue).isEmpty()) {
                edit.added.append(QJsonObject{{u"language"_s, e(kMotherTongue)},
                                              {u"fluency"_s, motherTongueFluency()}});
            }
        }
        if (b(kOtherLanguages) != e(kOtherLanguages)) {
            const FieldSource& src = sources[kOtherLanguages];
            const QJsonObject entry{{u"language"_s, e(kOtherLanguages)}};
            if (src.kind == FieldSource::Kind::OtherLanguages && !src.entries.isEmpty()) {
                for (int i : src.entries)
                    edit.removed.insert(i);
                if (!e(kOtherLanguages).isEmpty())
                    edit.before.insert(src.entries.first(), entry);
            } else if (!e(kOtherLanguages).isEmpty()) {
                edit.added.append(entry);
            }
        }
        const QChar baseLevel = base.field[kSelectionCode].at(1);
        const QChar editedLevel = edited.field[kSelectionCode].at(1);
        if (baseLevel != editedLevel && editedLevel.isDigit() &&
            editedLevel.digitValue() < kOptionCount) {
            const int level = editedLevel.digitValue();
            const QString fluency = arabicCv ? optionCaption(level) : optionCaptionInEnglish(level);
            qsizetype english = -1;
            for (qsizetype i = 0; i < entries.size() && english < 0; ++i) {
                if (namesEnglish(entries.at(i).toObject().value(u"language"_s).toString()))
                    english = i;
            }
            if (english >= 0) {
                QJsonObject entry =
                    edit.replaced.value(int(english), entries.at(english)).toObject();
                entry.insert(u"fluency"_s, fluency);
                edit.replaced.insert(int(english), entry);
            } else {
                edit.added.append(
                    QJsonObject{{u"language"_s, arabicCv ? englishLanguageName() : u"English"_s},
                                {u"fluency"_s, fluency}});
            }
        }
    }

    // The referees, a row each.
    {
        const QJsonArray entries = doc.value(u"references"_s).toArray();
        SectionEdit& edit = edits[u"references"_s];
        for (const auto& [nameField, phoneField] :
             {std::pair{kReferee1Name, kReferee1Phone}, std::pair{kReferee2Name, kReferee2Phone}}) {
            if (b(nameField) == e(nameField) && b(phoneField) == e(phoneField))
                continue;
            int entryIndex = sources[nameField].entry;
            if (sources[nameField].kind != FieldSource::Kind::RefereeName)
                entryIndex = -1;
            if (entryIndex >= 0 && entryIndex < entries.size()) {
                if (e(nameField).isEmpty() && e(phoneField).isEmpty()) {
                    edit.removed.insert(entryIndex);
                    continue;
                }
                QJsonObject entry = entries.at(entryIndex).toObject();
                entry.remove(u"name"_s);
                entry.remove(kRefereePhoneKey);
                setText(entry, QLatin1StringView("name"), e(nameField));
                setText(entry, kRefereePhoneKey, e(phoneField));
                edit.replaced.insert(entryIndex, entry);
            } else if (!e(nameField).isEmpty() || !e(phoneField).isEmpty()) {
                QJsonObject entry;
                setText(entry, QLatin1StringView("name"), e(nameField));
                setText(entry, kRefereePhoneKey, e(phoneField));
                edit.added.append(entry);
            }
        }
    }

    // The marital status, the first choice of field 33.
    const QChar baseStatus = base.field[kSelectionCode].at(0);
    const QChar editedStatus = edited.field[kSelectionCode].at(0);
    if (baseStatus != editedStatus) {
        const int index = editedStatus.isDigit() ? editedStatus.digitValue() : 0;
        if (index >= 1 && index < kComboItemCount)
            basics.insert(kMaritalKey, arabicCv ? comboItemText(index)
                                                : (index == 1 ? u"Single"_s : u"Married"_s));
        else if (index == 0)
            basics.remove(kMaritalKey);
    }

    doc.insert(u"basics"_s, basics);
    for (auto it = edits.constBegin(); it != edits.constEnd(); ++it) {
        if (it.value().isEmpty())
            continue;
        const QJsonArray entries = it.value().applied(doc.value(it.key()).toArray());
        if (entries.isEmpty())
            doc.remove(it.key());
        else
            doc.insert(it.key(), entries);
    }
    return doc;
}
QString schemaUrl() {
    return u"https://raw.githubusercontent.com/jsonresume/resume-schema/v1.0.0/schema.json"_s;
}

// The document of a record, its English level in English words or in the
// window's captions.
static QJsonObject documentOf(const CV_Record& record, bool englishWords) {
    const auto f = [&record](int k) { return trimSpaces(record.field[k]); };
    CvScreen screen = CvScreen::atStartUp();
    screenFromRecord(record, screen);

    QJsonObject basics;
    setText(basics, QLatin1StringView("name"), f(kName));
    setText(basics, QLatin1StringView("email"), f(kEmail));
    setText(basics, QLatin1StringView("phone"), f(kMobile));
    setText(basics, QLatin1StringView("summary"), f(kObjective));
    QStringList addressLines;
    for (int i = 0; i < kAddressLines; ++i) {
        if (!f(kAddress1 + i).isEmpty())
            addressLines << f(kAddress1 + i);
    }
    if (!addressLines.isEmpty())
        basics.insert(u"location"_s, QJsonObject{{u"address"_s, addressLines.join(u'\n')}});
    for (const ExtraKey& extra : kBasicsExtras)
        setText(basics, extra.key, f(extra.field));
    if (screen.comboIndex > 0)
        basics.insert(kMaritalKey, screen.comboText);

    QJsonObject document;
    document.insert(u"$schema"_s, schemaUrl());
    document.insert(u"basics"_s, basics);

    const auto lines = [&](const char* key, int first, int count) {
        QJsonArray entries;
        for (int i = 0; i < count; ++i) {
            if (!f(first + i).isEmpty())
                entries.append(QJsonObject{{QLatin1StringView(key), f(first + i)}});
        }
        return entries;
    };
    const auto section = [&document](const char* name, const QJsonArray& entries) {
        if (!entries.isEmpty())
            document.insert(QLatin1StringView(name), entries);
    };
    section("education", lines("institution", kEducation1, kEducationLines));
    section("certificates", lines("name", kQualification1, kQualificationLines));
    section("work", lines("position", kWork1, kWorkLines));
    section("skills", lines("name", kSkills, 1));
    section("interests", lines("name", kHobby1, kHobbyLines));
    section("awards", lines("title", kAward1, kAwardLines));

    QJsonArray languages;
    if (!f(kMotherTongue).isEmpty())
        languages.append(
            QJsonObject{{u"language"_s, f(kMotherTongue)}, {u"fluency"_s, motherTongueFluency()}});
    if (!f(kOtherLanguages).isEmpty())
        languages.append(QJsonObject{{u"language"_s, f(kOtherLanguages)}});
    const bool english = englishWords;
    languages.append(
        QJsonObject{{u"language"_s, english ? u"English"_s : englishLanguageName()},
                    {u"fluency"_s, english ? optionCaptionInEnglish(screen.englishLevel())
                                           : optionCaption(screen.englishLevel())}});
    section("languages", languages);

    QJsonArray references;
    for (const auto& [nameField, phoneField] :
         {std::pair{kReferee1Name, kReferee1Phone}, std::pair{kReferee2Name, kReferee2Phone}}) {
        if (f(nameField).isEmpty() && f(phoneField).isEmpty())
            continue;
        QJsonObject referee;
        setText(referee, QLatin1StringView("name"), f(nameField));
        setText(referee, kRefereePhoneKey, f(phoneField));
        references.append(referee);
    }
    section("references", references);

    // The exact layer: each field as stored, without the fill of spaces at
    // its end; everything else (spaces at its start, tabs, any character of
    // the code page) stays, so that the record comes back byte for byte.
    QJsonArray fields;
    for (int k = 0; k < kRecordFieldCount; ++k) {
        QString stored = record.field[k];
        while (stored.endsWith(u' '))
            stored.chop(1);
        fields.append(stored);
    }
    document.insert(u"meta"_s, QJsonObject{{kLayerKey, QJsonObject{{u"version"_s, kLayerVersion},
                                                                   {u"fields"_s, fields}}}});
    return document;
}

QJsonObject resumeFromRecord(const CV_Record& record) {
    // An English theme shows the level of a CV written in English as it is.
    return documentOf(record, isLatinName(trimSpaces(record.field[kName])));
}

QByteArray resumeText(const QJsonObject& document) {
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

QByteArray resumeText(const std::vector<QJsonObject>& documents) {
    QJsonArray all;
    for (const QJsonObject& d : documents)
        all.append(d);
    return QJsonDocument(all).toJson(QJsonDocument::Indented);
}

ImportedCv recordFromResume(const QJsonObject& document) {
    ImportedCv cv;
    if (!document.value(u"basics"_s).isObject()) {
        cv.refusal = Refusal::NotAResume;
        cv.refusalText = u"it is not a JSON Resume document: it has no basics"_s;
        return cv;
    }
    Importer in;
    Log log;
    const Layer layer = layerOf(document);
    const Normalized full = normalized(document);
    if (layer.present) {
        if (!layer.problem.isEmpty()) {
            cv.refusal = Refusal::BadLayer;
            cv.refusalText = layer.problem;
            return cv;
        }
        cv.fromExactLayer = true;
        for (int k = 0; k < kRecordFieldCount; ++k)
            in.putExact(k, layer.fields.at(k),
                        u"meta.x-cv-designer.fields["_s + QString::number(k) + u']');
    } else {
        mapSections(in, log, full.document);
    }
    cv.record = in.record();
    if (!log.numbers.isEmpty()) {
        cv.refusal = Refusal::NumberForText;
        cv.numberPaths = log.numbers;
        const qsizetype n = log.numbers.size();
        constexpr qsizetype kNamed = 5;
        QString where = log.numbers.mid(0, kNamed).join(u", "_s);
        if (n > kNamed)
            where += u" and %1 more"_s.arg(n - kNamed);
        cv.refusalText = where + (n == 1 ? u" is a JSON number"_s : u" are JSON numbers"_s) +
                         u" where a text belongs; write %1 in quotes (\"966501234567\", not "
                         u"966501234567) so that every digit is kept as written"_s.arg(
                             n == 1 ? u"it"_s : u"them"_s);
        return cv;
    }
    in.finish(cv.notes, cv.tally);
    cv.notes.insert(cv.notes.end(), log.notes.begin(), log.notes.end());
    if (!cv.fromExactLayer)
        noteOnlyInFullCv(log, full.unknownTopLevelKeys, cv);

    // The full CV is kept when the document holds more than the record's
    // own document (in either form of the English level: earlier exports
    // wrote it in Arabic for every CV).
    cv.fullDocument = full.document;
    cv.imageReference = full.imageReference;
    cv.needsFullCv = !cv.imageReference.isEmpty() || holdsMoreThanARecordCan(full.document) ||
                     (withoutSchemaAndLayer(documentOf(cv.record, false)) != full.document &&
                      withoutSchemaAndLayer(documentOf(cv.record, true)) != full.document);

    const auto text = screenTexts(cv.record);
    Refusal failed = Refusal::None;
    QString why;
    qsizetype fieldCharacters = 0;
    if (!cvIsComplete(text)) {
        qsizetype total = 0;
        for (const QString& t : text)
            total += t.size();
        failed = Refusal::NotComplete;
        fieldCharacters = total;
        why = u"its fields come to %1 characters; a CV needs at least 100"_s.arg(total);
    } else if (!cvHasOwnerName(text)) {
        failed = Refusal::NoOwnerName;
        why = text[kName].isEmpty()
                  ? u"it has no owner name (basics.name)"_s
                  : u"its owner name \"%1\" has fewer than 3 characters"_s.arg(text[kName]);
    }
    if (failed == Refusal::None)
        return cv;
    // The exact layer is a stored record coming back: the window stores
    // such records too (Save counts the characters before it cuts fields to
    // 50), so a backup must restore them as they were. Only a foreign
    // document is held to the rules of a new CV.
    if (cv.fromExactLayer) {
        cv.notes.push_back({ImportNote::Kind::StoredIncomplete, -1, {}, why, {}, 0});
        return cv;
    }
    cv.refusal = failed;
    cv.refusalText = why;
    cv.fieldCharacters = fieldCharacters;
    return cv;
}

QJsonObject exportDocument(const CV_Record& record,
                           const std::optional<QJsonObject>& fullDocument) {
    const QJsonObject own = resumeFromRecord(record);
    if (!fullDocument)
        return own;
    QJsonObject document = *fullDocument;
    document.insert(u"$schema"_s, schemaUrl());
    QJsonObject meta = document.value(u"meta"_s).toObject();
    meta.insert(kLayerKey, own.value(u"meta"_s).toObject().value(kLayerKey));
    document.insert(u"meta"_s, meta);
    return document;
}

ImportedFile recordsFromResumeText(const QByteArray& text, qsizetype room) {
    ImportedFile file;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Qt reads a document as an object or an array only: a file that
        // holds one number, string, true, false or null is JSON all the
        // same, just not a JSON Resume document.
        QJsonParseError wrappedError;
        const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text + ']', &wrappedError);
        if (wrappedError.error == QJsonParseError::NoError && wrapped.array().size() == 1) {
            file.problem = ImportedFile::Problem::NotAResumeFile;
            file.error = u"neither a JSON Resume object nor a list of them: the file holds a "
                         u"single JSON value"_s;
            return file;
        }
        // The line and column of the character at fault, as an editor
        // counts them (characters, not bytes). Qt's offset is one past that
        // character, except for garbage after the document, where it is the
        // garbage's start.
        qsizetype at = std::min<qsizetype>(error.offset, text.size());
        if (error.error != QJsonParseError::GarbageAtEnd && at > 0)
            --at;
        while (at > 0 && at < text.size() && (uchar(text.at(at)) & 0xC0) == 0x80)
            --at; // the start of a character of several bytes
        const QByteArray before = text.left(at);
        const qsizetype line = before.count('\n') + 1;
        const qsizetype column =
            QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).toUcs4().size() + 1;
        file.problem = ImportedFile::Problem::NotJson;
        file.errorLine = line;
        file.errorColumn = column;
        file.error =
            u"not JSON: %1 at line %2, column %3"_s.arg(error.errorString()).arg(line).arg(column);
        return file;
    }
    QJsonArray items;
    if (document.isObject())
        items.append(document.object());
    else if (document.isArray())
        items = document.array();
    else {
        file.problem = ImportedFile::Problem::NotAResumeFile;
        file.error = u"neither a JSON Resume object nor a list of them"_s;
        return file;
    }
    // A file the store cannot take is refused as a whole, before any of its
    // CVs is read.
    file.cvCount = items.size();
    const qsizetype left = std::max<qsizetype>(room, 0);
    if (file.cvCount > left) {
        file.overCapacity = true;
        file.problem = ImportedFile::Problem::OverCapacity;
        file.error =
            u"the file holds %1 and the data file has room for %2 more (it keeps at "
            u"most %3 CVs)"_s.arg(file.cvCount == 1 ? u"1 CV"_s : u"%1 CVs"_s.arg(file.cvCount))
                .arg(left)
                .arg(kMaxStoredCvs);
        return file;
    }
    for (const QJsonValue& item : items) {
        if (!item.isObject()) {
            ImportedCv cv;
            cv.refusal = Refusal::NotAnObject;
            cv.refusalText = u"it is not a JSON object"_s;
            file.cvs.push_back(cv);
            continue;
        }
        file.cvs.push_back(recordFromResume(item.toObject()));
    }
    return file;
}

} // namespace cv::resume
