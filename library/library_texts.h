// Every text the library window shows: its title, menus, buttons, list
// headings, notices and messages. "%1" marks where a name, a number or a
// path goes.
#pragma once

#include "platform/text.h"

#include <QString>
#include <QStringView>

namespace cv::library::txt {

inline constexpr QStringView kWindowTitle = u"مكتبة السير الذاتية";

// The side panel.
inline constexpr QStringView kListLabel = u"السير المحفوظة:";
inline constexpr QStringView kListAccessible = u"السير الذاتية المحفوظة";
inline constexpr QStringView kColumnNumber = u"الرقم";
inline constexpr QStringView kColumnName = u"صاحب السيرة";
inline constexpr QStringView kColumnState = u"الحالة";
inline constexpr QStringView kComplete = u"كاملة";
inline constexpr QStringView kIncomplete = u"غير كاملة";
inline constexpr QStringView kNoName = u"(بلا اسم)";
inline constexpr QStringView kDesignLabel = u"التصميم:";
inline constexpr QStringView kDesignAccessible = u"تصميم الصفحة";
inline constexpr QStringView kPreviewAccessible = u"معاينة السيرة";
inline constexpr QStringView kEmptyStore =
    u"لا توجد سير محفوظة بعد. اكتب سيرتك في محرر السيرة الذاتية واحفظها، أو استورد ملف JSON.";

// The preview before WebEngine is ready, and when it cannot start.
inline constexpr QStringView kPreviewStarting = u"جارٍ تحضير المعاينة…";
inline constexpr QStringView kPreviewUnavailable = u"المعاينة غير متاحة على هذا الجهاز:";

// The view beside the preview: the text of the design's PDF as an applicant
// tracking system reads it. "%1" is the list of words.
inline constexpr QStringView kPreviewTab = u"المعاينة";
inline constexpr QStringView kParserTab = u"ما تقرؤه أنظمة التوظيف";
inline constexpr QStringView kPreviewTabsAccessible = u"المعاينة وما تقرؤه أنظمة التوظيف";
inline constexpr QStringView kParserAccessible = u"نص السيرة كما تقرؤه أنظمة التوظيف";
inline constexpr QStringView kParserAbout =
    u"هذا نص ملف PDF لهذا التصميم بترتيب القراءة، كما تقرؤه أنظمة تتبع المتقدمين للوظائف.";
inline constexpr QStringView kParserMaking = u"جارٍ استخراج النص من ملف PDF…";
inline constexpr QStringView kParserFailed = u"تعذر استخراج النص من ملف PDF:";
inline constexpr QStringView kCopyAsText = u"نسخ كنص";
inline constexpr QStringView kCopyAsTextAccessible = u"نسخ النص إلى الحافظة";
inline constexpr QStringView kParserAllWords = u"كل كلمات السيرة تصل كاملة في هذا النص.";
inline constexpr QStringView kParserMissingWords = u"كلمات من السيرة لا تصل كاملة في هذا النص: %1";

// Menus.
inline constexpr QStringView kMenuFile = u"&ملف";
inline constexpr QStringView kMenuCv = u"&السيرة";
inline constexpr QStringView kMenuHelp = u"&تعليمات";

// Actions (menu items and buttons).
inline constexpr QStringView kSavePdf = u"حفظ بصيغة PDF…";
inline constexpr QStringView kSaveDocx = u"حفظ كمستند Word…";
inline constexpr QStringView kSaveOdt = u"حفظ كمستند OpenDocument…";
inline constexpr QStringView kSavePage = u"حفظ الصفحة…";
inline constexpr QStringView kPrint = u"طباعة…";
inline constexpr QStringView kOpenInBrowser = u"فتح في المتصفح";
inline constexpr QStringView kExportJson = u"تصدير JSON";
inline constexpr QStringView kExportThisJson = u"تصدير هذه السيرة بصيغة JSON…";
inline constexpr QStringView kExportAllJson = u"تصدير كل السير بصيغة JSON…";
inline constexpr QStringView kImportJson = u"استيراد JSON…";
inline constexpr QStringView kDelete = u"حذف…";
inline constexpr QStringView kOpenEditor = u"فتح المحرر";
inline constexpr QStringView kQuit = u"إغلاق";
inline constexpr QStringView kAbout = u"عن مكتبة السير الذاتية";
inline constexpr QStringView kAboutText =
    u"مكتبة السير الذاتية تعرض السير المحفوظة في ملف البيانات CVDat.MRV، وتحفظها صفحات "
    u"وملفات PDF، وتطبعها، وتصدّرها وتستوردها بصيغة JSON Resume.";

// The file dialogs.
inline constexpr QStringView kSavePdfCaption = u"حفظ السيرة بصيغة PDF";
inline constexpr QStringView kSaveDocxCaption = u"حفظ السيرة كمستند Word";
inline constexpr QStringView kSaveOdtCaption = u"حفظ السيرة كمستند OpenDocument";
inline constexpr QStringView kSavePageCaption = u"حفظ صفحة السيرة";
inline constexpr QStringView kExportJsonCaption = u"تصدير بصيغة JSON";
inline constexpr QStringView kImportJsonCaption = u"استيراد سير من ملف JSON";
inline constexpr QStringView kPdfFilter = u"ملفات PDF (*.pdf)";
inline constexpr QStringView kDocxFilter = u"مستندات Word (*.docx)";
inline constexpr QStringView kOdtFilter = u"مستندات OpenDocument (*.odt)";
inline constexpr QStringView kPageFilter = u"صفحات ويب (*.HTM *.htm *.html)";
inline constexpr QStringView kJsonFilter = u"ملفات JSON (*.json)";
// The default name of the JSON file of every CV.
inline constexpr QStringView kAllCvsFileName = u"السير الذاتية.json";

// The notice bar after a file is written; the file's path follows in a
// left-to-right line of its own.
inline constexpr QStringView kSavedPdf = u"حُفظ ملف PDF في:";
inline constexpr QStringView kSavedPage = u"حُفظت الصفحة في:";
inline constexpr QStringView kSavedDocx = u"حُفظ مستند Word في:";
inline constexpr QStringView kSavedOdt = u"حُفظ مستند OpenDocument في:";
inline constexpr QStringView kSavedJson = u"حُفظ ملف JSON في:";
inline constexpr QStringView kOpenedInBrowser = u"فُتحت الصفحة في المتصفح، وهي محفوظة في:";
// No browser started on the page: the notice, and in the message the line
// after the reason, before the page's path.
inline constexpr QStringView kPageNotOpened = u"لم تُفتح الصفحة في المتصفح، وهي محفوظة في:";
inline constexpr QStringView kPageWrittenAt = u"فلم تُفتح الصفحة، وهي محفوظة في:";
inline constexpr QStringView kImported = u"أُضيفت %1 من ملف JSON إلى آخر القائمة.";
// Followed, in a list of its own, by each CV's tally and notes in Arabic
// (library/import_notes.cpp), the JSON paths after them.
inline constexpr QStringView kImportedNotes =
    u"أُضيفت %1 من ملف JSON إلى آخر القائمة. كل سيرة محفوظة كاملة، وهذا ما لا يتسع له سجلها:";
inline constexpr QStringView kDeleted = u"حُذفت السيرة «%1».";
inline constexpr QStringView kPrinted = u"أُرسلت السيرة إلى الطابعة.";
inline constexpr QStringView kMakingPdf = u"جارٍ إنشاء ملف PDF…";
inline constexpr QStringView kOpenFolder = u"فتح المجلد";
inline constexpr QStringView kCloseNotice = u"إخفاء";
inline constexpr QStringView kNoticeAccessible = u"إشعار";

// The delete question.
inline constexpr QStringView kDeleteTitle = u"حذف سيرة";
// The second line only when CVs follow the one deleted.
inline constexpr QStringView kDeleteQuestion = u"هل تريد حذف السيرة رقم %1 «%2» من ملف البيانات؟";
inline constexpr QStringView kDeleteMovesUp =
    u"تتقدّم السير التي بعدها مكاناً واحداً، فيصغر رقم كل منها بواحد.";
inline constexpr QStringView kDeleteIsFinal = u"لا يمكن التراجع عن الحذف.";
inline constexpr QStringView kDeleteConfirm = u"احذف";

// Refusals and failures. A write refused because another program holds the
// folder is worded by msg::folderHeldInArabic (store/shared_messages.h).
inline constexpr QStringView kImportRefused = u"لم يُستورد الملف، ولم يتغير شيء في ملف البيانات:";
// An import refused before its file is picked: the folder is held.
inline constexpr QStringView kImportNotNow =
    u"لا يمكن الاستيراد الآن، ولم يتغير شيء في ملف البيانات:";
inline constexpr QStringView kDeleteRefused = u"لم تُحذف السيرة، ولم يتغير شيء في ملف البيانات:";
// Why an import is refused, after kImportRefused (and the refusal shared
// with the editor, where there is one).
inline constexpr QStringView kJsonBroken =
    u"الملف ليس بصيغة JSON صحيحة: الخطأ في السطر %1، العمود %2.";
inline constexpr QStringView kJsonNotResume =
    u"الملف بصيغة JSON، ولكنه ليس سيرة بصيغة JSON Resume ولا قائمة سير.";
inline constexpr QStringView kJsonNoCv = u"لا يحوي الملف أي سيرة.";
inline constexpr QStringView kJsonTooMany =
    u"في ملف البيانات %1، وفي الملف المستورد %2، ولا يحفظ ملف البيانات أكثر من %3.";
// "%1" is the CV's place in the imported file.
inline constexpr QStringView kJsonCvRefused = u"السيرة رقم %1 في الملف المستورد: %2";
inline constexpr QStringView kJsonNotAnObject = u"ليست كائن JSON.";
inline constexpr QStringView kJsonNoBasics = u"ليست مستند JSON Resume: لا قسم basics فيها.";
inline constexpr QStringView kJsonBadLayer =
    u"القسم meta.x-cv-designer فيها ليس من الإصدار 1 بأربعة وثلاثين نصاً.";
inline constexpr QStringView kJsonNumberForText =
    u"فيها رقم JSON حيث يكون نص، فلا تُحفظ أرقامه كما كُتبت؛ اكتبه بين علامتي تنصيص "
    u"(\"966501234567\" لا 966501234567):";
inline constexpr QStringView kJsonIncomplete = u"مجموع حروف حقولها %1، ويجب ألا يقل عن 100 حرف.";
inline constexpr QStringView kJsonNoOwner = u"ليس لها اسم صاحب (basics.name) من 3 أحرف على الأقل.";
inline constexpr QStringView kChangedMeanwhile =
    u"تغيّر ملف البيانات منذ عُرضت هذه السيرة. راجع القائمة ثم أعد المحاولة.";
inline constexpr QStringView kCannotReadFile = u"تعذرت قراءة الملف:";
inline constexpr QStringView kCannotWriteFile = u"تعذر حفظ الملف:";
inline constexpr QStringView kCannotReadStore = u"تعذرت قراءة ملف البيانات:";
inline constexpr QStringView kNotAnOutput = u"لا يصلح هذا الاسم ملفاً للحفظ:";
inline constexpr QStringView kTargetIsFolder = u"يوجد مجلد بهذا الاسم.";
inline constexpr QStringView kTargetNotAFile = u"ليس ملفاً عادياً.";
inline constexpr QStringView kTargetIsDataFile = u"هذا ملف البيانات الذي تُحفظ فيه السير.";
inline constexpr QStringView kTargetIsLockFile = u"هذا ملف قفل المجلد.";
inline constexpr QStringView kPdfFailed = u"تعذر إنشاء ملف PDF:";
inline constexpr QStringView kNoPdfMaker =
    u"لا يوجد برنامج إنشاء ملفات PDF (cvtool-pdf) بجانب البرنامج:";
inline constexpr QStringView kPrintFailed = u"تعذرت الطباعة:";
inline constexpr QStringView kNoBrowser = u"لا يوجد برنامج لفتح الصفحات على هذا الجهاز:";
inline constexpr QStringView kBrowserFailed = u"تعذر فتح المتصفح:";
inline constexpr QStringView kEditorFailed = u"تعذر تشغيل محرر السيرة الذاتية:";

// The page shown in the preview in place of a CV whose page is refused.
inline constexpr QStringView kRefusalHeading = u"لا يمكن عرض هذه السيرة بعد";
inline constexpr QStringView kRefusalIncomplete =
    u"بيانات السيرة غير كاملة: يجب أن تبلغ حقولها معاً 100 حرف على الأقل.";
inline constexpr QStringView kRefusalNoOwner =
    u"ليس للسيرة اسم صاحب: يجب أن يكون الاسم من 3 أحرف على الأقل.";
// Followed by the reasons the editor gives (kOwnerNotAFileNameReasons).
inline constexpr QStringView kRefusalNotAFileName = u"اسم صاحب السيرة لا يصلح اسماً لملف الصفحة";
inline constexpr QStringView kRefusalHint =
    u"افتح السيرة في محرر السيرة الذاتية وأكمل بياناتها ثم احفظها، فتظهر هنا تلقائياً.";
inline constexpr QStringView kRefusalRenameHint =
    u"افتح السيرة في محرر السيرة الذاتية وغيّر اسم صاحبها ثم احفظها، فتظهر هنا تلقائياً.";
inline constexpr QStringView kNoCvHeading = u"لا توجد سيرة مختارة";

// The form that writes a whole CV, and its save.
inline constexpr QStringView kListTab = u"السير";
inline constexpr QStringView kFormTab = u"تحرير السيرة";
inline constexpr QStringView kSideTabsAccessible = u"السير المحفوظة ونموذج التحرير";
inline constexpr QStringView kFormAccessible = u"نموذج تحرير السيرة كاملة";
inline constexpr QStringView kSaveCv = u"حفظ السيرة";
inline constexpr QStringView kNewCv = u"سيرة جديدة";
inline constexpr QStringView kUndo = u"تراجع";
inline constexpr QStringView kRedo = u"إعادة";
inline constexpr QStringView kMenuEdit = u"تحرير";
inline constexpr QStringView kSavedCv = u"حُفظت السيرة «%1» برقم %2، بسجلها وسيرتها الكاملة معاً.";
inline constexpr QStringView kSaveCvRefused = u"لم تُحفظ السيرة، وبقي كل ما كتبته في النموذج:";
inline constexpr QStringView kUnsavedTitle = u"تغييرات لم تُحفظ";
inline constexpr QStringView kUnsavedQuestion =
    u"في السيرة «%1» تغييرات لم تُحفظ بعد. أتحفظها قبل المتابعة؟";
inline constexpr QStringView kUnsavedSave = u"احفظ";
inline constexpr QStringView kUnsavedDiscard = u"تجاهل التغييرات";
inline constexpr QStringView kUnsavedCancel = u"ألغِ";
inline constexpr QStringView kNewCvName = u"سيرة جديدة";
// Above the form while another program writes the folder: why, and what to do.
inline constexpr QStringView kFormReadOnly =
    u"النموذج للقراءة فقط الآن، والقائمة والمعاينة تتبعان ما يُحفظ هناك.";
// The mark beside a field the record keeps: what the editor and designs 1
// to 3 show of it (%1), and a word when they show only its first part.
inline constexpr QStringView kRecordMark = u"في المحرر والتصاميم 1–3: «%1»";
inline constexpr QStringView kRecordMarkShortened = u" — أول 50 حرفاً، والنص كله محفوظ هنا";
inline constexpr QStringView kRecordMarkNone = u"لا يظهر في المحرر ولا في التصاميم 1–3";

inline constexpr QStringView kPhoto = u"الصورة";
inline constexpr QStringView kNoPhoto = u"لا صورة";
inline constexpr QStringView kPhotoState = u"صورة %1 بقياس %2×%3";
inline constexpr QStringView kChoosePhoto = u"اختيار صورة…";
inline constexpr QStringView kRemovePhoto = u"إزالة الصورة";
inline constexpr QStringView kPhotoCaption = u"اختيار صورة للسيرة";
inline constexpr QStringView kPhotoFilter = u"صور JPEG أو PNG (*.jpg *.jpeg *.png)";
inline constexpr QStringView kPhotoRefused = u"تعذر أخذ الصورة:";
inline constexpr QStringView kAddEntry = u"إضافة %1";
inline constexpr QStringView kRemoveEntry = u"حذف";
inline constexpr QStringView kMoveUp = u"أعلى";
inline constexpr QStringView kMoveDown = u"أسفل";
inline constexpr QStringView kEntryHeading = u"%1 %2";
inline constexpr QStringView kNoMaritalStatus = u"(غير محددة)";
inline constexpr QStringView kTyping = u"كتابة «%1»";
inline constexpr QStringView kAdding = u"إضافة %1";
inline constexpr QStringView kRemoving = u"حذف %1";
inline constexpr QStringView kMoving = u"نقل %1";
inline constexpr QStringView kPhotoChange = u"تغيير الصورة";

// The two versions of a CV side by side: the columns' headings, the words
// added to a field's accessible name, and the mark of a field filled in one
// version and still empty in the other.
inline constexpr QStringView kArabicVersion = u"النسخة العربية";
inline constexpr QStringView kEnglishVersion = u"النسخة الإنجليزية (English)";
inline constexpr QStringView kInArabic = u" — بالعربية";
inline constexpr QStringView kInEnglish = u" — بالإنجليزية";
inline constexpr QStringView kArabicPlaceholder = u"بالعربية";
inline constexpr QStringView kEnglishPlaceholder = u"in English";
inline constexpr QStringView kNoTranslation = u"لا ترجمة بعد";
inline constexpr QStringView kNoTranslationDescription =
    u"لا ترجمة بعد: الحقل مكتوب في النسخة الأخرى وفارغ في هذه";

// "سيرة واحدة", "سيرتان", "3 سير", "11 سيرة": a count of CVs in Arabic.
inline QString cvCountInArabic(qsizetype n) {
    using namespace Qt::StringLiterals;
    if (n == 1)
        return u"سيرة واحدة"_s;
    if (n == 2)
        return u"سيرتان"_s;
    if (n >= 3 && n <= 10)
        return QString::number(n) + u" سير"_s;
    return QString::number(n) + u" سيرة"_s;
}

// Text kept left to right as a whole inside the Arabic text around it (an
// isolate), so that a path's folders or a JSON key stay in their order: the
// core's, which the editor's messages use too.
using cv::keptLeftToRight;

} // namespace cv::library::txt

namespace cv::library {

// One of the texts above (or any other view) as a string.
inline QString str(QStringView text) {
    return text.toString();
}

} // namespace cv::library
