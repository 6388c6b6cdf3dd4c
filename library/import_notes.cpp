#include "library/import_notes.h"

#include "library/library_texts.h"
#include "store/cv_catalogue.h"

#include <array>

namespace cv::library {

using namespace Qt::StringLiterals;

namespace {

// What each record field holds, as a CV's owner names it.
const std::array<const char16_t*, kRecordFieldCount> kFieldInArabic = {
    u"العنوان، السطر 1",
    u"العنوان، السطر 2",
    u"العنوان، السطر 3",
    u"رقم الهاتف",
    u"رقم الفاكس",
    u"البريد الإلكتروني",
    u"الاسم",
    u"النداء الآلي",
    u"الجنسية",
    u"تاريخ الميلاد",
    u"مكان الميلاد",
    u"المستوى التعليمي، السطر 1",
    u"المستوى التعليمي، السطر 2",
    u"المستوى التعليمي، السطر 3",
    u"المستوى التعليمي، السطر 4",
    u"المؤهلات العلمية، السطر 1",
    u"المؤهلات العلمية، السطر 2",
    u"الخبرات العملية، السطر 1",
    u"الخبرات العملية، السطر 2",
    u"المهارات المكتسبة",
    u"اللغة الأم",
    u"الهوايات، السطر 1",
    u"الهوايات، السطر 2",
    u"الهوايات، السطر 3",
    u"الهدف",
    u"الجوائز، السطر 1",
    u"الجوائز، السطر 2",
    u"اسم المعرّف الأول",
    u"هاتف المعرّف الأول",
    u"اسم المعرّف الثاني",
    u"هاتف المعرّف الثاني",
    u"لغات أخرى",
    u"رقم الجوال",
    u"رمز الاختيارات",
};

QString quoted(const QString& text) {
    // A huge value of the document cannot flood the notes.
    constexpr qsizetype kQuoted = 60;
    QString shown = text;
    if (shown.size() > kQuoted)
        shown = shown.left(shown.at(kQuoted - 1).isHighSurrogate() ? kQuoted - 1 : kQuoted) +
                u"\u2026"_s;
    return u"«"_s + txt::keptLeftToRight(shown) + u"»"_s;
}

// The JSON path after the words, kept left to right.
QString pathAfter(const QString& path) {
    return path.isEmpty() ? QString() : u" "_s + txt::keptLeftToRight(u'[' + path + u']');
}

QString characterList(const QString& chars) {
    QStringList items;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        qsizetype n = 1;
        if (chars.at(i).isHighSurrogate() && i + 1 < chars.size())
            n = 2;
        items << quoted(chars.mid(i, n));
        i += n - 1;
    }
    return items.join(u"، "_s);
}

QString noteLine(const resume::ImportNote& note) {
    using Kind = resume::ImportNote::Kind;
    const QString field = note.field >= 0 && note.field < kRecordFieldCount
                              ? QString::fromUtf16(kFieldInArabic[size_t(note.field)]) + u": "_s
                              : QString();
    switch (note.kind) {
    case Kind::Shortened:
        return field +
               u"محفوظ كاملاً في السيرة الكاملة، ويحمل السجل أول %1 حرفاً منه"_s.arg(
                   note.shown.size()) +
               pathAfter(note.path);
    case Kind::ControlCharacters:
        return field + u"فواصل الأسطر فيه مسافات في السجل"_s + pathAfter(note.path);
    case Kind::NumberForm:
        if (note.field >= 0 && note.field < kTextFieldCount && !isNumericField(note.field))
            return field + u"يحمل السجل أرقامه الهندية أو الفارسية بالأرقام 0-9"_s +
                   pathAfter(note.path);
        return field + u"يحمله السجل كما يقبله حقل الأرقام (الأرقام 0-9 و/ و- والمسافات فقط)"_s +
               pathAfter(note.path);
    case Kind::LettersNotInCodePage:
        return field + u"لا يتسع السجل للحروف "_s + characterList(note.detail) +
               u"، والسيرة الكاملة تحفظها"_s + pathAfter(note.path);
    case Kind::PersianLetters:
        return field +
               u"يحمل السجل الحروف الفارسية ی ک ۀ حروفاً عربية ي ك ه، والسيرة الكاملة "
               u"تحفظها كما كُتبت"_s +
               pathAfter(note.path);
    case Kind::OnlyInFullCv:
        return {};
    case Kind::NoEnglishLevel:
        return u"لا يذكر المستند مستوى للغة الإنجليزية: يحمل السجل «"_s + note.shown +
               u"» لأنه لا بد له من مستوى، ولا تذكر السيرة الكاملة مستوى"_s;
    case Kind::UnknownEnglishLevel:
        return u"مستوى الإنجليزية "_s + quoted(note.detail) + u" غير معروف: يحمل السجل «"_s +
               note.shown + u"»، وتحفظ السيرة الكاملة المستوى كما كُتب"_s + pathAfter(note.path);
    case Kind::UnknownMaritalStatus:
        return u"الحالة الاجتماعية "_s + quoted(note.detail) +
               u" ليست «أعزب» ولا «متزوج»: تبقى فارغة في السجل، وتحفظها السيرة الكاملة"_s;
    case Kind::UnknownCountryCode:
        return u"رمز الدولة "_s + quoted(note.detail) + u" غير معروف، فكُتب كما هو"_s;
    case Kind::NoArabicCountryName:
        return u"لا يُعرف اسم عربي للدولة "_s + quoted(note.detail) + u"، فكُتبت "_s +
               quoted(note.shown);
    case Kind::StoredIncomplete:
        return u"حُفظت كما كانت وهي غير مكتملة: أكملها في المحرر قبل إنشاء صفحاتها"_s;
    case Kind::PhotoSkipped:
        return u"لم تُؤخذ الصورة: "_s + photoProblemInArabic(PhotoProblem(note.count));
    }
    return {};
}

} // namespace

QStringList importNoteLines(const resume::ImportedCv& cv, qsizetype number, bool fullCvStored) {
    if (cv.notes.empty())
        return {};
    // A CV whose record holds all of its document has no tally, only notes.
    const bool tallied = fullCvStored || cv.tally.shortenedInRecord > 0 || cv.tally.notStored > 0;
    const QString label = u"السيرة %1: "_s.arg(number);
    QStringList tally;
    tally << u"%1 حقلاً محفوظاً كاملاً في السجل"_s.arg(cv.tally.keptWhole);
    if (cv.tally.shortenedInRecord > 0)
        tally << u"%1 مختصراً في السجل (كاملاً في السيرة الكاملة)"_s.arg(cv.tally.shortenedInRecord);
    if (cv.tally.onlyInFullCv > 0)
        tally << u"%1 عنصراً في السيرة الكاملة وحدها"_s.arg(cv.tally.onlyInFullCv);
    if (cv.tally.notStored > 0)
        tally << u"%1 لم يُحفظ"_s.arg(cv.tally.notStored);
    QStringList lines;
    if (tallied)
        lines << label + tally.join(u"، "_s);
    const resume::NoteLines grouped = resume::noteLinesOf(cv);
    for (const auto& notes : grouped.lines) {
        // What one field went through in one line, its parts joined by "؛ "
        // after the field's name and its path said once, at the end.
        QString line = noteLine(*notes.front());
        for (size_t i = 1; i < notes.size(); ++i) {
            const QString prefix =
                QString::fromUtf16(kFieldInArabic[size_t(notes[i]->field)]) + u": "_s;
            if (line.endsWith(pathAfter(notes[i]->path)))
                line.chop(pathAfter(notes[i]->path).size());
            line += u"؛ "_s + noteLine(*notes[i]).mid(prefix.size());
        }
        lines << label + line;
    }
    if (!grouped.onlyInFullCv.isEmpty())
        lines << label + u"في السيرة الكاملة وحدها: "_s +
                     txt::keptLeftToRight(grouped.onlyInFullCv.join(u", "_s));
    return lines;
}

QString databaseProblemInArabic(FullCvDatabase::Problem problem) {
    switch (problem) {
    case FullCvDatabase::Problem::None:
    case FullCvDatabase::Problem::Missing:
        return {};
    case FullCvDatabase::Problem::NotARegularFile:
        return u"قاعدة السير الكاملة CVDat.sqlite ليست ملفاً عادياً، فتُقرأ كل سيرة من سجلها وحده."_s;
    case FullCvDatabase::Problem::Damaged:
        return u"قاعدة السير الكاملة CVDat.sqlite تالفة أو ليست من هذا البرنامج، فتُقرأ كل سيرة من "
               u"سجلها وحده ولا يُكتب فوقها شيء."_s;
    case FullCvDatabase::Problem::Busy:
        return u"برنامج آخر يقفل قاعدة السير الكاملة CVDat.sqlite الآن، فتُقرأ كل سيرة من سجلها "
               u"وحده. أعد المحاولة بعد قليل."_s;
    case FullCvDatabase::Problem::NewerVersion:
        return u"كتب قاعدة السير الكاملة CVDat.sqlite إصدار أحدث من هذا البرنامج، فتُقرأ كل سيرة "
               u"من سجلها وحده."_s;
    case FullCvDatabase::Problem::Failed:
        return u"تعذرت قراءة قاعدة السير الكاملة CVDat.sqlite، فتُقرأ كل سيرة من سجلها وحده."_s;
    }
    return {};
}

QString photoProblemInArabic(PhotoProblem problem) {
    switch (problem) {
    case PhotoProblem::None:
        return {};
    case PhotoProblem::NotFound:
        return u"لا يوجد ملف الصورة"_s;
    case PhotoProblem::NotAFile:
        return u"ملف الصورة ليس ملفاً عادياً"_s;
    case PhotoProblem::Unreadable:
        return u"تعذرت قراءة ملف الصورة"_s;
    case PhotoProblem::TooBig:
        return u"الصورة أكبر من 5 ميغابايت"_s;
    case PhotoProblem::NotJpegOrPng:
        return u"الصورة ليست بصيغة JPEG أو PNG"_s;
    case PhotoProblem::BadDataUrl:
        return u"عنوان data: للصورة ليس صورة بترميز base64"_s;
    case PhotoProblem::Damaged:
        return u"ملف الصورة تالف"_s;
    case PhotoProblem::NoPictureSupport:
        return u"تعذر تحميل وحدة الصور"_s;
    }
    return {};
}

} // namespace cv::library
