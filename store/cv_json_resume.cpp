#include "store/cv_json_resume.h"

#include "platform/codepage.h"
#include "platform/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>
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

// A JSON value in a note: texts quoted, the rest as compact JSON.
QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// ---------------------------------------------------------------------------
// Reading: one object of the document, the keys taken from it, and a note
// for each key that is left.

class Reader {
public:
    Reader(const QJsonObject& object, QString path, QStringList& notes)
        : m_object(object), m_path(std::move(path)), m_notes(notes) {}

    QString path() const { return m_path; }
    QString keyPath(const QString& key) const {
        return m_path.isEmpty() ? key : m_path + u'.' + key;
    }

    // The text of a key: a string as it is, a number or true/false written
    // out; anything else is noted and read as empty.
    QString text(const QString& key) {
        m_used.insert(key);
        const QJsonValue v = m_object.value(key);
        if (v.isString())
            return v.toString();
        if (v.isDouble())
            return QString::number(v.toDouble(), 'g', 17);
        if (v.isBool())
            return v.toBool() ? u"true"_s : u"false"_s;
        if (v.isArray() || v.isObject())
            m_notes << keyPath(key) + u": not a text, dropped"_s;
        return {};
    }

    QJsonArray array(const QString& key) {
        m_used.insert(key);
        const QJsonValue v = m_object.value(key);
        if (v.isArray())
            return v.toArray();
        if (!v.isUndefined() && !v.isNull())
            m_notes << keyPath(key) + u": not a list, dropped"_s;
        return {};
    }

    QJsonObject object(const QString& key) {
        m_used.insert(key);
        const QJsonValue v = m_object.value(key);
        if (v.isObject())
            return v.toObject();
        if (!v.isUndefined() && !v.isNull())
            m_notes << keyPath(key) + u": not an object, dropped"_s;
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
            m_notes << keyPath(it.key()) + what + u": no place in the CV record, dropped"_s;
        }
    }

private:
    QJsonObject m_object;
    QString m_path;
    QStringList& m_notes;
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
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || u == u'/' || u == u'-' || u == u' ')
            kept += c;
        else
            dropped += c;
    }
    text = kept;
    return dropped;
}

// "+", "(" ... one quoted item per character (a surrogate pair is one).
QString characterList(const QString& chars) {
    QStringList items;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        qsizetype n = 1;
        if (chars.at(i).isHighSurrogate() && i + 1 < chars.size() &&
            chars.at(i + 1).isLowSurrogate())
            n = 2;
        items << quoted(chars.mid(i, n));
        i += n - 1;
    }
    return items.join(u", "_s);
}

class Importer {
public:
    explicit Importer(QStringList& notes) : m_notes(notes) {}

    // Puts a text into field k under the rules of a stored record, noting
    // every change. key names where the text came from.
    void put(int k, const QString& value, const QString& key) {
        const QString where = key + u" ("_s + fieldLabel(k) + u")"_s;
        bool controls = false;
        QString t = controlCharactersToSpaces(value, &controls);
        if (controls)
            m_notes << where + u": line breaks and other control characters became spaces"_s;
        if (k < kTextFieldCount && isNumericField(k)) {
            const QString dropped = dropRefusedByNumericField(t);
            if (!dropped.isEmpty())
                m_notes << where + u": dropped "_s + characterList(dropped) +
                               u" (a number field takes only the digits 0-9, \"/\", \"-\" "
                               u"and spaces)"_s;
        }
        t = trimSpaces(t);
        if (t.size() > kFieldWidth) {
            m_notes << where + u": cut to %1 characters, dropped "_s.arg(kFieldWidth) +
                           quoted(t.mid(kFieldWidth));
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

// One line per entry of a list section, into the fields first .. first +
// count - 1; entries beyond are noted as dropped. line makes the text of an
// entry from its reader.
template <typename LineOf>
void putLines(Importer& in, QStringList& notes, Reader& top, const QString& section, int first,
              int count, const QString& itemWords, LineOf line) {
    const QJsonArray entries = top.array(section);
    int next = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString path = section + u'[' + QString::number(i) + u']';
        QString text;
        if (entries.at(i).isString()) {
            text = entries.at(i).toString();
        } else if (entries.at(i).isObject()) {
            Reader entry(entries.at(i).toObject(), path, notes);
            text = line(entry);
            entry.noteUnused();
        } else {
            notes << path + u": not an object, dropped"_s;
            continue;
        }
        if (trimSpaces(text).isEmpty())
            continue;
        if (next >= count) {
            notes << path +
                         u": no field left (%1 holds %2 lines), dropped "_s.arg(itemWords).arg(
                             count) +
                         quoted(trimSpaces(text));
            continue;
        }
        in.put(first + next, text, path);
        ++next;
    }
}

void mapBasics(Importer& in, QStringList& notes, Reader& top, int& comboIndex) {
    Reader basics(top.object(u"basics"_s), u"basics"_s, notes);
    in.put(kName, basics.text(u"name"_s), u"basics.name"_s);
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
            notes << u"basics.x-maritalStatus: "_s + quoted(marital) +
                         u" is none of \"%1\" (single) and \"%2\" (married), dropped"_s.arg(
                             comboItemText(1), comboItemText(2));
    }

    // The address lines, then one line for the place.
    Reader location(basics.object(u"location"_s), u"basics.location"_s, notes);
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
    const QString place =
        joined({postalCity, location.text(u"region"_s), location.text(u"countryCode"_s)}, u", "_s);
    if (!place.isEmpty()) {
        lines << place;
        keys << u"basics.location"_s;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < kAddressLines)
            in.put(kAddress1 + int(i), lines.at(i), keys.at(i));
        else
            notes << keys.at(i) +
                         u": no field left (the address holds %1 lines), dropped "_s.arg(
                             kAddressLines) +
                         quoted(trimSpaces(lines.at(i)));
    }
    location.noteUnused();
    basics.noteUnused();
}

void mapLanguages(Importer& in, QStringList& notes, Reader& top, int& level) {
    const QJsonArray entries = top.array(u"languages"_s);
    QStringList others;
    QString otherKey;
    bool haveEnglish = false;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString path = u"languages["_s + QString::number(i) + u']';
        QString language;
        QString fluency;
        if (entries.at(i).isString()) {
            language = entries.at(i).toString();
        } else if (entries.at(i).isObject()) {
            Reader entry(entries.at(i).toObject(), path, notes);
            language = entry.text(u"language"_s);
            fluency = entry.text(u"fluency"_s);
            entry.noteUnused();
        } else {
            notes << path + u": not an object, dropped"_s;
            continue;
        }
        if (trimSpaces(language).isEmpty()) {
            if (!trimSpaces(fluency).isEmpty())
                notes << path + u": a fluency without a language, dropped"_s;
            continue;
        }
        if (!haveEnglish && isEnglish(language)) {
            haveEnglish = true;
            if (const auto l = englishLevelOf(fluency)) {
                level = *l;
            } else {
                notes << path + u".fluency: "_s + quoted(trimSpaces(fluency)) +
                             u" names no English level (%1, %2, %3, %4); %5 kept"_s.arg(
                                 optionCaption(0), optionCaption(1), optionCaption(2),
                                 optionCaption(3), optionCaption(level));
            }
            continue;
        }
        if (in.isEmpty(kMotherTongue) && isMotherTongue(fluency)) {
            in.put(kMotherTongue, language, path + u".language"_s);
            continue;
        }
        const QString f = trimSpaces(fluency);
        others << (f.isEmpty() ? trimSpaces(language)
                               : trimSpaces(language) + u" ("_s + f + u")"_s);
        otherKey = otherKey.isEmpty() ? path : otherKey;
    }
    if (!others.isEmpty())
        in.put(kOtherLanguages, others.join(u", "_s),
               others.size() == 1 ? otherKey : u"languages"_s);
}

void mapReferences(Importer& in, QStringList& notes, Reader& top) {
    const QJsonArray entries = top.array(u"references"_s);
    int next = 0;
    constexpr std::array<std::array<int, 2>, 2> kRows = {{
        {kReferee1Name, kReferee1Phone},
        {kReferee2Name, kReferee2Phone},
    }};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString path = u"references["_s + QString::number(i) + u']';
        if (!entries.at(i).isObject()) {
            notes << path + u": not an object, dropped"_s;
            continue;
        }
        Reader entry(entries.at(i).toObject(), path, notes);
        const QString name = entry.text(u"name"_s);
        const QString phone = entry.text(kRefereePhoneKey);
        entry.noteUnused();
        if (trimSpaces(name).isEmpty() && trimSpaces(phone).isEmpty())
            continue;
        if (next >= int(kRows.size())) {
            notes << path + u": no field left (the record holds 2 referees), dropped "_s +
                         quoted(joined({name, phone}, u" "_s));
            continue;
        }
        in.put(kRows[next][0], name, path + u".name"_s);
        in.put(kRows[next][1], phone, path + u'.' + kRefereePhoneKey);
        ++next;
    }
}

// The sections of the schema mapped onto the fields.
void mapSections(Importer& in, QStringList& notes, const QJsonObject& document) {
    Reader top(document, QString(), notes);
    top.skip(u"$schema"_s);
    top.skip(u"meta"_s);
    int comboIndex = 0;
    int level = CvScreen::atStartUp().englishLevel();
    mapBasics(in, notes, top, comboIndex);

    putLines(in, notes, top, u"education"_s, kEducation1, kEducationLines, u"education"_s,
             [](Reader& e) {
                 return joined({e.text(u"studyType"_s), e.text(u"area"_s), e.text(u"institution"_s),
                                dateRange(e.text(u"startDate"_s), e.text(u"endDate"_s)),
                                e.text(u"score"_s)},
                               u", "_s);
             });
    putLines(
        in, notes, top, u"certificates"_s, kQualification1, kQualificationLines,
        u"qualifications"_s, [](Reader& e) {
            return joined({e.text(u"name"_s), e.text(u"issuer"_s), e.text(u"date"_s)}, u", "_s);
        });
    putLines(in, notes, top, u"work"_s, kWork1, kWorkLines, u"work experience"_s, [](Reader& e) {
        return joined({e.text(u"position"_s), e.text(u"name"_s),
                       dateRange(e.text(u"startDate"_s), e.text(u"endDate"_s))},
                      u", "_s);
    });
    putLines(in, notes, top, u"interests"_s, kHobby1, kHobbyLines, u"hobbies"_s, [](Reader& e) {
        QString line = trimSpaces(e.text(u"name"_s));
        QStringList keywords;
        for (const QJsonValue& k : e.array(u"keywords"_s))
            keywords << k.toString();
        const QString words = joined(keywords, u", "_s);
        if (!words.isEmpty())
            line = line.isEmpty() ? words : line + u" ("_s + words + u")"_s;
        return line;
    });
    putLines(in, notes, top, u"awards"_s, kAward1, kAwardLines, u"awards"_s, [](Reader& e) {
        return joined({e.text(u"title"_s), e.text(u"awarder"_s), e.text(u"date"_s)}, u", "_s);
    });

    // Every skill goes into the one skills field.
    {
        const QJsonArray entries = top.array(u"skills"_s);
        QStringList skills;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString path = u"skills["_s + QString::number(i) + u']';
            if (entries.at(i).isString()) {
                skills << entries.at(i).toString();
                continue;
            }
            if (!entries.at(i).isObject()) {
                notes << path + u": not an object, dropped"_s;
                continue;
            }
            Reader e(entries.at(i).toObject(), path, notes);
            QString line = trimSpaces(e.text(u"name"_s));
            QStringList keywords;
            for (const QJsonValue& k : e.array(u"keywords"_s))
                keywords << k.toString();
            const QString words = joined(keywords, u", "_s);
            if (!words.isEmpty())
                line = line.isEmpty() ? words : line + u" ("_s + words + u")"_s;
            skills << line;
            e.noteUnused();
        }
        const QString all = joined(skills, u", "_s);
        if (!all.isEmpty())
            in.put(kSkills, all, entries.size() == 1 ? u"skills[0]"_s : u"skills"_s);
    }

    mapLanguages(in, notes, top, level);
    mapReferences(in, notes, top);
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
    for (const QJsonValue& f : fields.toArray()) {
        if (!f.isString()) {
            layer.problem = where + u".fields is not a list of %1 texts"_s.arg(kRecordFieldCount);
            return layer;
        }
        layer.fields << f.toString();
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

QJsonObject resumeFromRecord(const CV_Record& record) {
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
    languages.append(QJsonObject{{u"language"_s, englishLanguageName()},
                                 {u"fluency"_s, optionCaption(screen.englishLevel())}});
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

    QJsonArray fields;
    for (int k = 0; k < kRecordFieldCount; ++k)
        fields.append(f(k));
    document.insert(u"meta"_s, QJsonObject{{kLayerKey, QJsonObject{{u"version"_s, kLayerVersion},
                                                                   {u"fields"_s, fields}}}});
    return document;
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
    const Layer layer = layerOf(document);
    if (layer.present) {
        if (!layer.problem.isEmpty()) {
            cv.refusal = Refusal::BadLayer;
            cv.refusalText = layer.problem;
            return cv;
        }
        cv.fromExactLayer = true;
        for (int k = 0; k < kRecordFieldCount; ++k)
            in.put(k, layer.fields.at(k),
                   u"meta.x-cv-designer.fields["_s + QString::number(k) + u']');
    } else {
        mapSections(in, cv.notes, document);
    }
    cv.record = in.record();

    if (cv.fromExactLayer && withoutMeta(resumeFromRecord(cv.record)) != withoutMeta(document))
        cv.notes << u"the JSON Resume sections differ from meta.x-cv-designer, which gives the "
                    u"fields; remove meta.x-cv-designer to take the sections instead"_s;

    const auto text = screenTexts(cv.record);
    if (!cvIsComplete(text)) {
        qsizetype total = 0;
        for (const QString& t : text)
            total += t.size();
        cv.refusal = Refusal::NotComplete;
        cv.refusalText = u"its fields come to %1 characters; a CV needs at least 100"_s.arg(total);
    } else if (!cvHasOwnerName(text)) {
        cv.refusal = Refusal::NoOwnerName;
        cv.refusalText = text[kName].isEmpty() ? u"it has no owner name (basics.name)"_s
                                               : u"its owner name "_s + quoted(text[kName]) +
                                                     u" has fewer than 3 characters"_s;
    }
    return cv;
}

ImportedFile recordsFromResumeText(const QByteArray& text) {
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
            file.error = u"neither a JSON Resume object nor a list of them: the file holds a "
                         u"single JSON value"_s;
            return file;
        }
        // The line and column of the offset, for the message.
        const QByteArray before = text.left(error.offset);
        const qsizetype line = before.count('\n') + 1;
        const qsizetype column = before.size() - (before.lastIndexOf('\n') + 1) + 1;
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
        file.error = u"neither a JSON Resume object nor a list of them"_s;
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
