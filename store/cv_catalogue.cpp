#include "store/cv_catalogue.h"

#include <array>

namespace cv {

namespace {
const std::array<const char16_t*, kCvLabCount> kCvLabCaptions = {
    u"رقم الهاتف :",               // 0
    u"رقم الفاكس:",                // 1
    u"البريد الإلكتروني:",         // 2
    u"معلومات شخصية",              // 3
    u"الحالة الإجتماعية:",         // 4
    u"الجنسيــــــــــــة:",       // 5
    u"تاريخ الميلاد :",            // 6
    u"مكـــان الميـــلاد:",        // 7
    u"المستـــوى التعليمي:",       // 8
    u"المؤهــــلات العلمية:",      // 9
    u"الخبــــرات العملـية:",      // 10
    u"المهارات المكتسبة:",         // 11
    u"اللغـــــــــــــــة الأم:", // 12
    u"الهـــــــوايات :",          // 13
    u"الــهــــــــــــــدف:",     // 14
    u"الجوائز المسلمـــه:",        // 15
    u"المعرفين:",                  // 16
    u"اللغـــة الإنجليـــزية:",    // 17
    u"لغــــــات أخــــرى:",       // 18
    u"رقم الجـوال:",               // 19
    u"النـداء الآلي:",             // 20
    u"اسم المعرف",                 // 21
    u"رقم الهاتف",                 // 22
};

const std::array<const char16_t*, 5> kLabel1Captions = {
    u"إختر نوع التصميم لسيرتك الذاتية",
    u"العنوان :",
    u"الاسم :",
    u"إختر نوع التصميم لسيرتك الذاتية",
    u"إختر نوع التصميم لسيرتك الذاتية",
};

const std::array<const char16_t*, 5> kTabCaptions = {
    u"التصميم", u"العنوان", u"معلومات شخصية", u"البيانات الأساسية", u"معلومات إضافية",
};

const std::array<double, 5> kTabPointSizes = {12, 12, 12, 9.75, 12};

const std::array<const char16_t*, kComboItemCount> kComboItems = {u" ", u"أعزب", u"متزوج"};

const std::array<const char16_t*, kOptionCount> kOptionCaptions = {
    u"ضعيف",
    u"جيد",
    u"جيد جداً",
    u"ممتاز",
};

// Text1(k) -> the CVLab or Label1 caption beside the item's first line.
// -1 marks Label1(1) (address), -2 Label1(2) (name).
const std::array<int, kTextFieldCount> kFieldCaptionSource = {
    -1, -1, -1, 0,  1,  2,  -2, 20, 5,  6,  7, // 0..10
    8,  8,  8,  8,  9,  9,  10, 10, 11, 12,    // 11..20
    13, 13, 13, 14, 15, 15, 21, 22, 21, 22,    // 21..30
    18, 19,                                    // 31, 32
};

} // namespace

bool numericFieldAccepts(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u'/' || u == u'-' || u == u' ';
}

bool isNumericField(int index) {
    switch (index) {
    case 3:
    case 4:
    case 7:
    case 28:
    case 30:
    case 32:
        return true;
    default:
        return false;
    }
}

QString cvLabCaption(int j) {
    if (j < 0 || j >= kCvLabCount)
        return {};
    return QString::fromUtf16(kCvLabCaptions[j]);
}

QString label1Caption(int j) {
    if (j < 0 || j >= int(kLabel1Captions.size()))
        return {};
    return QString::fromUtf16(kLabel1Captions[j]);
}

QString tabCaption(int page) {
    if (page < 0 || page >= int(kTabCaptions.size()))
        return {};
    return QString::fromUtf16(kTabCaptions[page]);
}

double tabCaptionPointSize(int page) {
    if (page < 0 || page >= int(kTabPointSizes.size()))
        return 12;
    return kTabPointSizes[page];
}

QString comboItemText(int index) {
    if (index < 0 || index >= kComboItemCount)
        return {};
    return QString::fromUtf16(kComboItems[index]);
}

QString optionCaption(int index) {
    if (index < 0 || index >= kOptionCount)
        return {};
    return QString::fromUtf16(kOptionCaptions[index]);
}

QString optionCaptionInEnglish(int index) {
    static constexpr const char16_t* kWords[kOptionCount] = {u"Basic", u"Good", u"Very good",
                                                             u"Excellent"};
    if (index < 0 || index >= kOptionCount)
        return {};
    return QString::fromUtf16(kWords[index]);
}

QString fieldCaption(int k) {
    if (k < 0 || k >= kTextFieldCount)
        return {};
    const int source = kFieldCaptionSource[k];
    if (source == -1)
        return label1Caption(1);
    if (source == -2)
        return label1Caption(2);
    return cvLabCaption(source);
}

QString spokenCaption(const QString& caption) {
    QString text = caption;
    text.remove(QChar(0x0640));
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

QString fieldNameInMessages(int k) {
    if (k < 0 || k >= kTextFieldCount)
        return {};
    const QString name = spokenCaption(fieldCaption(k));
    int sharing = 0;
    int position = 0;
    for (int other = 0; other < kTextFieldCount; ++other) {
        if (spokenCaption(fieldCaption(other)) != name)
            continue;
        ++sharing;
        if (other <= k)
            ++position;
    }
    if (sharing < 2)
        return name;
    return name + QStringLiteral(" (%1)").arg(position);
}

} // namespace cv
