#include "cli/import_wording.h"

#include "store/cv_catalogue.h"

#include <array>

namespace cv::cli {

using namespace Qt::StringLiterals;

namespace {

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

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// A text of the document in a note: whole when short, else its first 60
// characters and its length, so that a huge value cannot flood the notes.
QString quotedShort(const QString& text) {
    constexpr qsizetype kQuoted = 60;
    if (text.size() <= kQuoted)
        return quoted(text);
    qsizetype n = kQuoted;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return quoted(text.left(n)) + u"\u2026 (%1 characters)"_s.arg(text.size());
}

QString where(const resume::ImportNote& note) {
    return note.path.isEmpty() ? QString() : u" ["_s + note.path + u']';
}

// The characters of a list, each quoted: "王", "😀".
QString characterList(const QString& chars) {
    QStringList items;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        qsizetype n = 1;
        if (chars.at(i).isHighSurrogate() && i + 1 < chars.size())
            n = 2;
        items << quoted(chars.mid(i, n));
        i += n - 1;
    }
    return items.join(u", "_s);
}

QString numberChangeWords(const QString& change) {
    if (change == u"digits"_s)
        return u"Arabic-Indic or Persian digits written as 0-9"_s;
    if (change == u"plus"_s)
        return u"the leading \"+\" written as \"00\""_s;
    if (change == u"trunk zero"_s)
        return u"\"(0)\" after the country code left out"_s;
    if (change.startsWith(u"extension "_s))
        return u"the extension "_s + quoted(change.mid(10)) + u" left out"_s;
    if (change.startsWith(u"dropped "_s))
        return u"left out "_s + characterList(change.mid(8));
    return change;
}

QString noteLine(const resume::ImportNote& note) {
    using Kind = resume::ImportNote::Kind;
    const QString field = note.field >= 0 ? fieldMeaning(note.field) + u": "_s : QString();
    switch (note.kind) {
    case Kind::Shortened:
        return field +
               u"kept whole in the full CV; the record holds its first %1 characters, "_s.arg(
                   note.shown.size()) +
               quoted(note.shown) + where(note);
    case Kind::ControlCharacters:
        return field + u"line breaks and tabs are spaces in the record"_s + where(note);
    case Kind::NumberForm: {
        if (note.field >= 0 && note.field < kTextFieldCount && !isNumericField(note.field))
            return field + u"the record holds its Arabic-Indic or Persian digits as 0-9"_s +
                   where(note);
        QStringList changes;
        for (const QString& c : note.detail.split(u"; "_s))
            changes << numberChangeWords(c);
        return field +
               u"the record holds it as a number field does (0-9, \"/\", \"-\", "
               u"spaces): "_s +
               changes.join(u", "_s) + where(note);
    }
    case Kind::LettersNotInCodePage:
        return field + u"the record cannot hold "_s + characterList(note.detail) +
               u" (it shows "_s + quoted(note.shown) + u"); the full CV keeps them"_s + where(note);
    case Kind::PersianLetters:
        return field +
               u"the record holds the Persian letters ی ک ۀ as ي ك ه; the full CV keeps "
               u"them as written"_s +
               where(note);
    case Kind::OnlyInFullCv:
        return u"in the full CV only: "_s + note.path +
               (note.count > 1 ? u" (%1)"_s.arg(note.count) : QString());
    case Kind::NoEnglishLevel:
        return u"no English level is given: the record holds "_s + quoted(note.shown) +
               u" (it needs one); the full CV states none"_s + where(note);
    case Kind::UnknownEnglishLevel:
        return u"the English level "_s + quotedShort(note.detail) +
               u" is none the record knows: the record holds "_s + quoted(note.shown) +
               u", the full CV the level as written"_s + where(note);
    case Kind::UnknownMaritalStatus:
        return u"the marital status "_s + quotedShort(note.detail) +
               u" is neither \"%1\" (single) nor \"%2\" (married): the record leaves it blank, "
               u"the full CV keeps it"_s.arg(comboItemText(1), comboItemText(2)) +
               where(note);
    case Kind::UnknownCountryCode:
        return u"the country code "_s + quotedShort(note.detail) +
               u" is none known: kept as written"_s + where(note);
    case Kind::NoArabicCountryName:
        return u"no Arabic name is known for the country "_s + quotedShort(note.detail) +
               u": written as "_s + quoted(note.shown) + where(note);
    case Kind::StoredIncomplete:
        return u"stored as it was, incomplete ("_s + note.detail +
               u"): complete it in the window before making its pages"_s;
    case Kind::PhotoSkipped:
        return u"the photo was not taken: "_s + photoProblemWords(PhotoProblem(note.count)) +
               where(note);
    }
    return {};
}

} // namespace

QString fieldMeaning(int field) {
    if (field < 0 || field >= kRecordFieldCount)
        return {};
    return QString::fromUtf16(kFieldMeaning[size_t(field)]);
}

QStringList noteLines(const resume::ImportedCv& cv) {
    const resume::NoteLines grouped = resume::noteLinesOf(cv);
    QStringList lines;
    for (const auto& notes : grouped.lines) {
        // What one field went through in one line, its parts joined by "; "
        // after the field's name and its path said once, at the end.
        QString line = noteLine(*notes.front());
        for (size_t i = 1; i < notes.size(); ++i) {
            const QString prefix = fieldMeaning(notes[i]->field) + u": "_s;
            if (line.endsWith(where(*notes[i])))
                line.chop(where(*notes[i]).size());
            line += u"; "_s + noteLine(*notes[i]).mid(prefix.size());
        }
        lines << line;
    }
    // The items of the full CV alone go into one line, after the others.
    if (!grouped.onlyInFullCv.isEmpty())
        lines << u"in the full CV only (the record has no place for them): "_s +
                     grouped.onlyInFullCv.join(u", "_s);
    return lines;
}

QString tallyLine(const resume::ImportTally& tally, bool fullCvStored) {
    const auto count = [](int n, const QString& one, const QString& many) {
        return n == 1 ? u"1 "_s + one : QString::number(n) + u' ' + many;
    };
    QStringList parts;
    parts << count(tally.keptWhole, u"field kept whole"_s, u"fields kept whole"_s);
    if (tally.shortenedInRecord > 0)
        parts << u"%1 shortened in the record (whole in the full CV)"_s.arg(
            tally.shortenedInRecord);
    if (tally.onlyInFullCv > 0)
        parts << count(tally.onlyInFullCv, u"item in the full CV only"_s,
                       u"items in the full CV only"_s);
    if (tally.notStored > 0)
        parts << count(tally.notStored, u"item not stored"_s, u"items not stored"_s);
    if (!fullCvStored)
        parts << u"no full CV stored"_s;
    return parts.join(u", "_s);
}

QString databaseProblemWords(FullCvDatabase::Problem problem) {
    switch (problem) {
    case FullCvDatabase::Problem::None:
    case FullCvDatabase::Problem::Missing:
        return {};
    case FullCvDatabase::Problem::NotARegularFile:
        return u"it is not a regular file"_s;
    case FullCvDatabase::Problem::Damaged:
        return u"it is damaged or not a database of this program"_s;
    case FullCvDatabase::Problem::Busy:
        return u"another program keeps it locked"_s;
    case FullCvDatabase::Problem::NewerVersion:
        return u"a newer version of this program wrote it"_s;
    case FullCvDatabase::Problem::Failed:
        return u"the system refused"_s;
    }
    return {};
}

QString photoProblemWords(PhotoProblem problem) {
    switch (problem) {
    case PhotoProblem::None:
        return {};
    case PhotoProblem::NotFound:
        return u"there is no such file"_s;
    case PhotoProblem::NotAFile:
        return u"it is not a regular file"_s;
    case PhotoProblem::Unreadable:
        return u"it cannot be read"_s;
    case PhotoProblem::TooBig:
        return u"it is larger than 5 MB"_s;
    case PhotoProblem::NotJpegOrPng:
        return u"it is no JPEG or PNG picture"_s;
    case PhotoProblem::BadDataUrl:
        return u"the data: URL is not base64 of a picture"_s;
    case PhotoProblem::Damaged:
        return u"the picture cannot be read"_s;
    case PhotoProblem::NoPictureSupport:
        return u"the picture module cv-photo-fit cannot be loaded"_s;
    }
    return {};
}

} // namespace cv::cli
