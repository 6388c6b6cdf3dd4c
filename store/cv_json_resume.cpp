#include "store/cv_json_resume.h"

#include "platform/codepage.h"
#include "platform/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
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

// What each record field holds, in the words of the notes.
const std::array<const char16_t*, kRecordFieldCount> kFieldMeaning = {
    u"address, line 1",
    u"address, line 2",
    u"address, line 3",
    u"telephone",
    u"fax",
    u"e-mail",
    u"owner name",
    u"pager",
    u"nationality",
    u"date of birth",
    u"place of birth",
    u"education, line 1",
    u"education, line 2",
    u"education, line 3",
    u"education, line 4",
    u"qualifications, line 1",
    u"qualifications, line 2",
    u"work experience, line 1",
    u"work experience, line 2",
    u"skills",
    u"mother tongue",
    u"hobbies, line 1",
    u"hobbies, line 2",
    u"hobbies, line 3",
    u"career objective",
    u"awards, line 1",
    u"awards, line 2",
    u"first referee's name",
    u"first referee's telephone",
    u"second referee's name",
    u"second referee's telephone",
    u"other languages",
    u"mobile",
    u"selection code",
};

QString fieldLabel(int k) {
    return QString::fromUtf16(kFieldMeaning[k]) + u", field "_s + QString::number(k);
}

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

// How the languages section marks the mother tongue and names English.
QString motherTongueFluency() {
    return u"اللغة الأم"_s;
}
QString englishLanguageName() {
    return u"الإنجليزية"_s;
}

bool isEnglish(const QString& language) {
    static const QStringList names = {
        u"english"_s,    u"الإنجليزية"_s, u"الانجليزية"_s,       u"الإنكليزية"_s,
        u"الانكليزية"_s, u"الإنجليزيه"_s, u"اللغة الإنجليزية"_s, u"اللغة الانجليزية"_s,
    };
    return names.contains(language.trimmed().toLower());
}

bool isMotherTongue(const QString& fluency) {
    const QString f = fluency.trimmed().toLower();
    return f == motherTongueFluency() || f == u"لغة أم"_s || f.contains(u"native"_s) ||
           f.contains(u"mother tongue"_s);
}

// The English level that a fluency names: the window's captions, or the
// usual English words; nullopt when it names none.
std::optional<int> englishLevelOf(const QString& fluency) {
    const QString f = trimSpaces(fluency);
    for (int i = 0; i < kOptionCount; ++i) {
        if (f == optionCaption(i))
            return i;
    }
    const QString word = f.toLower();
    if (word == u"جيد جدا"_s) // "very good" without its tanween
        return 2;
    static const std::array<QStringList, kOptionCount> words = {
        QStringList{u"weak"_s, u"basic"_s, u"beginner"_s, u"elementary"_s,
                    u"elementary proficiency"_s},
        QStringList{u"good"_s, u"intermediate"_s, u"limited working proficiency"_s},
        QStringList{u"very good"_s, u"advanced"_s, u"fluent"_s,
                    u"professional working proficiency"_s},
        QStringList{u"excellent"_s, u"native"_s, u"native speaker"_s, u"bilingual"_s,
                    u"full professional proficiency"_s, u"native or bilingual proficiency"_s},
    };
    for (int i = 0; i < kOptionCount; ++i) {
        if (words[i].contains(word))
            return i;
    }
    return std::nullopt;
}

void setText(QJsonObject& object, QLatin1StringView key, const QString& text) {
    if (!text.isEmpty())
        object.insert(key, text);
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// How many characters a note quotes of a text it drops: enough to find the
// text again, little enough that a huge field cannot flood the messages.
constexpr qsizetype kQuotedCharacters = 60;

// The characters of text (a surrogate pair is one).
qsizetype characterCount(const QString& text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return n;
}

// The UTF-16 length of the first count characters of text.
qsizetype unitsOfCharacters(const QString& text, qsizetype count) {
    qsizetype i = 0;
    for (qsizetype n = 0; n < count && i < text.size(); ++n) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++i;
    }
    return i;
}

// A dropped text in a note: quoted whole when it is short, else its first
// 60 characters and its length.
QString quotedDrop(const QString& text) {
    const qsizetype total = characterCount(text);
    if (total <= kQuotedCharacters)
        return quoted(text);
    return quoted(text.left(unitsOfCharacters(text, kQuotedCharacters))) +
           u"… (%1 characters)"_s.arg(total);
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

// ---------------------------------------------------------------------------
// Reading: one object of the document, the keys taken from it, and a note
// for each key that is left.

// What reading one document gathers besides the texts.
struct Log {
    QStringList& notes;
    // Where a JSON number stands in place of a text. Its digits cannot be
    // kept as written (JSON numbers are read as doubles), so the CV is
    // refused rather than stored with other digits.
    QStringList numbers;
};

// The text of one JSON value at path: a string as it is, true/false
// written out; a number is logged, anything else noted, and both read as
// empty.
QString textOf(const QJsonValue& v, const QString& path, Log& log) {
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        log.numbers << path;
    else if (v.isBool())
        return v.toBool() ? u"true"_s : u"false"_s;
    else if (v.isArray() || v.isObject())
        log.notes << path + u": not a text, dropped"_s;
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
            m_log.notes << keyPath(key) + u": not a list, dropped"_s;
        return {};
    }

    QJsonObject object(const QString& key) {
        m_used.insert(key);
        const QJsonValue v = m_object.value(key);
        if (v.isObject())
            return v.toObject();
        if (!v.isUndefined() && !v.isNull())
            m_log.notes << keyPath(key) + u": not an object, dropped"_s;
        return {};
    }

    void skip(const QString& key) { m_used.insert(key); }

    // A note for every key not taken that holds something.
    void noteUnused() {
        for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it) {
            if (m_used.contains(it.key()))
                continue;
            const QJsonValue v = it.value();
            if (v.isNull() || (v.isString() && trimSpaces(v.toString()).isEmpty()) ||
                (v.isArray() && v.toArray().isEmpty()) || (v.isObject() && v.toObject().isEmpty()))
                continue;
            QString what;
            if (v.isArray())
                what = v.toArray().size() == 1 ? u" (1 entry)"_s
                                               : u" (%1 entries)"_s.arg(v.toArray().size());
            m_log.notes << keyPath(it.key()) + what + u": no place in the CV record, dropped"_s;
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

// Joins the non-empty, trimmed parts of one field (degree, subject, school
// and year; city and country ...) with the Arabic comma when any of them
// holds an Arabic letter, with the Latin one otherwise.
QString joinedParts(const QStringList& parts) {
    const bool arabic = std::any_of(parts.begin(), parts.end(), holdsArabicLetter);
    return joined(parts, arabic ? u"\u060C "_s : u", "_s);
}

QString dateRange(const QString& start, const QString& end) {
    const QString s = trimSpaces(start);
    const QString e = trimSpaces(end);
    if (s.isEmpty())
        return e;
    if (e.isEmpty())
        return s + u" -"_s;
    return s + u" - "_s + e;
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
// digits 0-9. Returns which kinds were there, in the words of a note.
QString westernDigits(QString& text) {
    bool arabicIndic = false;
    bool persian = false;
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669) {
            c = QChar(u'0' + (u - 0x0660));
            arabicIndic = true;
        } else if (u >= 0x06F0 && u <= 0x06F9) {
            c = QChar(u'0' + (u - 0x06F0));
            persian = true;
        }
    }
    if (arabicIndic && persian)
        return u"Arabic-Indic and Persian digits"_s;
    if (arabicIndic)
        return u"Arabic-Indic digits"_s;
    if (persian)
        return u"Persian digits"_s;
    return {};
}

// "+", "(" ... one quoted item per character (a surrogate pair is one), at
// most the first 60, then how many there were.
QString characterList(const QString& chars) {
    QStringList items;
    const qsizetype total = characterCount(chars);
    for (qsizetype i = 0; i < chars.size() && items.size() < kQuotedCharacters; ++i) {
        qsizetype n = 1;
        if (chars.at(i).isHighSurrogate() && i + 1 < chars.size() &&
            chars.at(i + 1).isLowSurrogate())
            n = 2;
        items << quoted(chars.mid(i, n));
        i += n - 1;
    }
    QString list = items.join(u", "_s);
    if (total > items.size())
        list += u" \u2026 (%1 characters)"_s.arg(total);
    return list;
}

class Importer {
public:
    explicit Importer(QStringList& notes) : m_notes(notes) {}

    // Puts a text of a foreign document into field k under the rules of a
    // record the window saves, noting every change. key names where the
    // text came from.
    void put(int k, const QString& value, const QString& key) {
        const QString where = key + u" ("_s + fieldLabel(k) + u")"_s;
        bool controls = false;
        QString t = controlCharactersToSpaces(value, &controls);
        if (controls)
            m_notes << where + u": line breaks and other control characters became spaces"_s;
        if (k < kTextFieldCount && isNumericField(k))
            applyNumberRule(t, where);
        t = trimSpaces(t);
        if (t.size() > kFieldWidth) {
            m_notes << where + u": cut to %1 characters, dropped "_s.arg(kFieldWidth) +
                           quotedDrop(t.mid(kFieldWidth));
            t = t.left(kFieldWidth);
        }
        noteStorage(t, where);
        m_fields[k] = t;
    }

    // Puts a field of the exact layer as it is: every character a record
    // can hold stays, spaces at its start included (those at its end are the
    // record's own fill). Only what a record cannot hold is changed, and
    // noted: text past the 50th character, characters windows-1256 lacks.
    void putExact(int k, const QString& value, const QString& key) {
        const QString where = key + u" ("_s + fieldLabel(k) + u")"_s;
        QString t = value;
        while (t.endsWith(u' '))
            t.chop(1);
        if (t.size() > kFieldWidth) {
            m_notes << where + u": cut to %1 characters, dropped "_s.arg(kFieldWidth) +
                           quotedDrop(t.mid(kFieldWidth));
            t = t.left(kFieldWidth);
        }
        noteStorage(t, where);
        m_fields[k] = t;
    }

    void setSelection(int comboIndex, int level) {
        m_fields[kSelectionCode] = QString::number(comboIndex) + QString::number(level);
    }

    bool isEmpty(int k) const { return m_fields[k].isEmpty(); }

    CV_Record record() const {
        CV_Record r;
        for (int k = 0; k < kRecordFieldCount; ++k)
            r.field[k] = fitToWidth(m_fields[k], kFieldWidth);
        return r;
    }

private:
    // A number field keeps the digits 0-9, "/", "-" and spaces. Foreign
    // numbers keep their digits and their international form: Arabic-Indic
    // and Persian digits become 0-9, and a leading "+" becomes "00" (the
    // form that a number field takes); anything else is dropped.
    void applyNumberRule(QString& t, const QString& where) {
        const QString kinds = westernDigits(t);
        if (!kinds.isEmpty())
            m_notes << where + u": "_s + kinds + u" became 0-9"_s;
        // An extension at the end ("x12", "ext. 7") would run into the
        // number once its letters are dropped: it goes, named.
        static const QRegularExpression extension(
            u"(?<=[0-9 )])\\s*(?:ext\\.?|extension|x|#|تحويلة)\\s*[0-9]+\\s*$"_s,
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch ext = extension.match(t);
        if (ext.hasMatch()) {
            m_notes << where + u": the extension "_s + quotedDrop(ext.captured().trimmed()) +
                           u" dropped, so that the number stays one to dial"_s;
            t.truncate(ext.capturedStart());
        }
        // The "+" counts as leading after spaces and an opening bracket too:
        // "(+966) 50 ..." is "00966 50 ...".
        qsizetype first = 0;
        while (first < t.size() && (t.at(first) == u' ' || t.at(first) == u'('))
            ++first;
        if (first < t.size() && t.at(first) == u'+') {
            t.replace(first, 1, u"00"_s);
            m_notes << where + u": the leading \"+\" became \"00\""_s;
            // "+966 (0) 50 ...": the national 0 is not dialled after the
            // country code.
            static const QRegularExpression trunk(u" *\\(0\\) *"_s);
            if (t.contains(trunk)) {
                t.replace(trunk, u" "_s);
                m_notes << where + u": \"(0)\" dropped (after the country code the 0 is "
                                   u"not dialled)"_s;
            }
        }
        const QString dropped = dropRefusedByNumericField(t);
        if (!dropped.isEmpty())
            m_notes << where + u": dropped "_s + characterList(dropped) +
                           u" (a number field takes only the digits 0-9, \"/\", \"-\" "
                           u"and spaces)"_s;
    }

    // How the record stores characters windows-1256 lacks ('?', or the
    // ASCII digit for an Arabic-Indic or Persian digit).
    void noteStorage(const QString& t, const QString& where) {
        const QString stored = decodeCp1256(encodeCp1256Record(t));
        if (stored == t)
            return;
        QStringList changes;
        for (qsizetype i = 0; i < t.size() && i < stored.size(); ++i) {
            if (stored.at(i) == t.at(i))
                continue;
            qsizetype n = 1;
            if (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
                n = 2;
            changes << quoted(t.mid(i, n)) + u" is stored as "_s + quoted(stored.mid(i, n));
            i += n - 1;
        }
        m_notes << where + u": windows-1256 lacks characters: "_s + changes.join(u", "_s);
    }

    QStringList& m_notes;
    std::array<QString, kRecordFieldCount> m_fields;
};

// The text of a list entry that may be a plain text instead of an object:
// line makes the text of an object entry from its reader.
template <typename LineOf>
std::optional<QString> entryText(const QJsonValue& entry, const QString& path, Log& log,
                                 LineOf line) {
    if (entry.isString())
        return entry.toString();
    if (entry.isDouble()) {
        log.numbers << path;
        return std::nullopt;
    }
    if (!entry.isObject()) {
        log.notes << path + u": not an object, dropped"_s;
        return std::nullopt;
    }
    Reader reader(entry.toObject(), path, log);
    const QString text = line(reader);
    reader.noteUnused();
    return text;
}

// One line per entry of a list section, into the fields first .. first +
// count - 1; entries beyond are noted as dropped.
template <typename LineOf>
void putLines(Importer& in, Log& log, Reader& top, const QString& section, int first, int count,
              const QString& itemWords, LineOf line) {
    const QJsonArray entries = top.array(section);
    int next = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString path = section + u'[' + QString::number(i) + u']';
        const std::optional<QString> text = entryText(entries.at(i), path, log, line);
        if (!text || trimSpaces(*text).isEmpty())
            continue;
        if (next >= count) {
            log.notes << path +
                             u": no field left (%1 holds %2 lines), dropped "_s.arg(itemWords).arg(
                                 count) +
                             quotedDrop(trimSpaces(*text));
            continue;
        }
        in.put(first + next, *text, path);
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
        log.notes << path + u": "_s + quotedDrop(c) + u" is no country code known, kept as it is"_s;
        return c;
    }
    const QString english = QLocale::territoryToString(territory);
    if (!arabicCv)
        return english;
    const QLocale arabic(QLocale::Arabic, territory);
    if (arabic.language() == QLocale::Arabic && arabic.territory() == territory)
        return arabic.nativeTerritoryName();
    log.notes << path + u": no Arabic name known for "_s + quoted(c) + u", written as "_s +
                     quoted(english);
    return english;
}

void mapBasics(Importer& in, Log& log, Reader& top, int& comboIndex) {
    Reader basics(top.object(u"basics"_s), u"basics"_s, log);
    const QString name = basics.text(u"name"_s);
    in.put(kName, name, u"basics.name"_s);
    in.put(kEmail, basics.text(u"email"_s), u"basics.email"_s);
    in.put(kMobile, basics.text(u"phone"_s), u"basics.phone"_s);
    in.put(kObjective, basics.text(u"summary"_s), u"basics.summary"_s);
    for (const ExtraKey& extra : kBasicsExtras)
        in.put(extra.field, basics.text(extra.key), u"basics."_s + extra.key);

    const QString marital = trimSpaces(basics.text(kMaritalKey));
    if (!marital.isEmpty()) {
        const QString m = marital.toLower();
        if (marital == comboItemText(1) || m == u"single"_s)
            comboIndex = 1;
        else if (marital == comboItemText(2) || m == u"married"_s)
            comboIndex = 2;
        else
            log.notes << u"basics.x-maritalStatus: "_s + quotedDrop(marital) +
                             u" is none of \"%1\" (single) and \"%2\" (married), dropped"_s.arg(
                                 comboItemText(1), comboItemText(2));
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
    const QString country = countryOf(location.text(u"countryCode"_s), holdsArabicLetter(name),
                                      u"basics.location.countryCode"_s, log);
    const QString place = joinedParts({postalCity, region, country});
    if (!place.isEmpty()) {
        lines << place;
        keys << u"basics.location"_s;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < kAddressLines)
            in.put(kAddress1 + int(i), lines.at(i), keys.at(i));
        else
            log.notes << keys.at(i) +
                             u": no field left (the address holds %1 lines), dropped "_s.arg(
                                 kAddressLines) +
                             quotedDrop(trimSpaces(lines.at(i)));
    }
    location.noteUnused();
    basics.noteUnused();
}

void mapLanguages(Importer& in, Log& log, Reader& top, int& level) {
    const QJsonArray entries = top.array(u"languages"_s);
    QStringList others;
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
            log.notes << path + u": not an object, dropped"_s;
            continue;
        }
        if (trimSpaces(language).isEmpty()) {
            if (!trimSpaces(fluency).isEmpty())
                log.notes << path + u": a fluency without a language, dropped"_s;
            continue;
        }
        const QString f = trimSpaces(fluency);
        if (isEnglish(language)) {
            if (englishKey.isEmpty()) {
                englishKey = path;
                if (const auto l = englishLevelOf(fluency)) {
                    level = *l;
                } else {
                    log.notes << path + u".fluency: "_s + quotedDrop(f) +
                                     u" names no English level (%1, %2, %3, %4); %5 kept"_s.arg(
                                         optionCaption(0), optionCaption(1), optionCaption(2),
                                         optionCaption(3), optionCaption(level));
                }
                continue;
            }
            // The level has one place; a further English entry is kept with
            // the other languages.
            log.notes << path + u": English again; the English level is taken from "_s +
                             englishKey + u", this entry goes to the other languages"_s;
        } else if (in.isEmpty(kMotherTongue) && isMotherTongue(fluency)) {
            in.put(kMotherTongue, language, path + u".language"_s);
            continue;
        }
        others << (f.isEmpty() ? trimSpaces(language)
                               : trimSpaces(language) + u" ("_s + f + u")"_s);
        otherKey = otherKey.isEmpty() ? path : otherKey;
    }
    if (!others.isEmpty())
        in.put(kOtherLanguages, joinedParts(others),
               others.size() == 1 ? otherKey : u"languages"_s);
    // The record always holds one of the four levels, and the pages and
    // the export show it as the CV's own: say that it was not given.
    if (englishKey.isEmpty())
        log.notes << u"languages: no English entry gives the English level (%1, %2, %3, %4); "
                     u"%5 kept"_s.arg(optionCaption(0), optionCaption(1), optionCaption(2),
                                      optionCaption(3), optionCaption(level));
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
            log.notes << path + u": not an object, dropped"_s;
            continue;
        }
        Reader entry(entries.at(i).toObject(), path, log);
        const QString name = entry.text(u"name"_s);
        const QString phone = entry.text(kRefereePhoneKey);
        entry.noteUnused();
        if (trimSpaces(name).isEmpty() && trimSpaces(phone).isEmpty())
            continue;
        if (next >= int(kRows.size())) {
            log.notes << path + u": no field left (the record holds 2 referees), dropped "_s +
                             quotedDrop(joined({name, phone}, u" "_s));
            continue;
        }
        in.put(kRows[next][0], name, path + u".name"_s);
        in.put(kRows[next][1], phone, path + u'.' + kRefereePhoneKey);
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
    mapBasics(in, log, top, comboIndex);

    putLines(in, log, top, u"education"_s, kEducation1, kEducationLines, u"education"_s,
             [](Reader& e) {
                 return joinedParts(
                     {e.text(u"studyType"_s), e.text(u"area"_s), e.text(u"institution"_s),
                      dateRange(e.text(u"startDate"_s), e.text(u"endDate"_s)), e.text(u"score"_s)});
             });
    putLines(in, log, top, u"certificates"_s, kQualification1, kQualificationLines,
             u"qualifications"_s, [](Reader& e) {
                 return joinedParts({e.text(u"name"_s), e.text(u"issuer"_s), e.text(u"date"_s)});
             });
    putLines(in, log, top, u"work"_s, kWork1, kWorkLines, u"work experience"_s, [](Reader& e) {
        return joinedParts({e.text(u"position"_s), e.text(u"name"_s),
                            dateRange(e.text(u"startDate"_s), e.text(u"endDate"_s))});
    });
    putLines(in, log, top, u"interests"_s, kHobby1, kHobbyLines, u"hobbies"_s, nameWithKeywords);
    putLines(in, log, top, u"awards"_s, kAward1, kAwardLines, u"awards"_s, [](Reader& e) {
        return joinedParts({e.text(u"title"_s), e.text(u"awarder"_s), e.text(u"date"_s)});
    });

    // Every skill goes into the one skills field.
    {
        const QJsonArray entries = top.array(u"skills"_s);
        QStringList skills;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString path = u"skills["_s + QString::number(i) + u']';
            if (const auto text = entryText(entries.at(i), path, log, nameWithKeywords))
                skills << *text;
        }
        const QString all = joinedParts(skills);
        if (!all.isEmpty())
            in.put(kSkills, all, entries.size() == 1 ? u"skills[0]"_s : u"skills"_s);
    }

    mapLanguages(in, log, top, level);
    mapReferences(in, log, top);
    top.noteUnused();
    in.setSelection(comboIndex, level);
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

QJsonObject withoutMeta(QJsonObject document) {
    document.remove(u"meta"_s);
    return document;
}

} // namespace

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
    Importer in(cv.notes);
    Log log{cv.notes, {}};
    const Layer layer = layerOf(document);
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
        mapSections(in, log, document);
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

    // The sections as this program writes them for the record, the English
    // level in either form (earlier exports wrote it in Arabic for every CV).
    const QJsonObject sections = withoutMeta(document);
    if (cv.fromExactLayer && withoutMeta(documentOf(cv.record, false)) != sections &&
        withoutMeta(documentOf(cv.record, true)) != sections)
        cv.notes << u"the JSON Resume sections differ from meta.x-cv-designer, which gives the "
                    u"fields; remove meta.x-cv-designer to take the sections instead"_s;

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
                  : u"its owner name "_s + quoted(text[kName]) + u" has fewer than 3 characters"_s;
    }
    if (failed == Refusal::None)
        return cv;
    // The exact layer is a stored record coming back: the window stores
    // such records too (Save counts the characters before it cuts fields to
    // 50), so a backup must restore them as they were. Only a foreign
    // document is held to the rules of a new CV.
    if (cv.fromExactLayer) {
        cv.notes << u"stored as it was, incomplete ("_s + why +
                        u"): complete it in the window before making its pages"_s;
        return cv;
    }
    cv.refusal = failed;
    cv.refusalText = why;
    cv.fieldCharacters = fieldCharacters;
    return cv;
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
