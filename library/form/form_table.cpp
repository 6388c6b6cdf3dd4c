#include "library/form/form_table.h"

namespace cv::library::form {

using namespace Qt::StringLiterals;

namespace {

FieldRow line(const QString& key, const QString& caption) {
    return {key, caption, FieldKind::Line, false};
}
FieldRow latin(const QString& key, const QString& caption) {
    return {key, caption, FieldKind::Line, true};
}
FieldRow text(const QString& key, const QString& caption) {
    return {key, caption, FieldKind::Text, false};
}
FieldRow lines(const QString& key, const QString& caption) {
    return {key, caption, FieldKind::Lines, false};
}

} // namespace

const std::vector<SectionRow>& formSections() {
    static const std::vector<SectionRow> sections = {
        {u"person"_s,
         u"صاحب السيرة"_s,
         u"basics"_s,
         false,
         {},
         {line(u"name"_s, u"الاسم"_s), line(u"label"_s, u"المسمى المهني"_s),
          text(u"summary"_s, u"نبذة (الهدف)"_s), latin(u"email"_s, u"البريد الإلكتروني"_s),
          latin(u"phone"_s, u"الجوال"_s), latin(u"x-telephone"_s, u"الهاتف"_s),
          latin(u"x-fax"_s, u"الفاكس"_s), latin(u"x-pager"_s, u"النداء الآلي"_s),
          latin(u"url"_s, u"الموقع"_s), text(u"location.address"_s, u"العنوان"_s),
          line(u"location.city"_s, u"المدينة"_s), line(u"location.region"_s, u"المنطقة"_s),
          latin(u"location.postalCode"_s, u"الرمز البريدي"_s),
          latin(u"location.countryCode"_s, u"رمز البلد (SA)"_s)},
         true},
        {u"personal"_s,
         u"معلومات شخصية"_s,
         u"basics"_s,
         false,
         {},
         {{u"x-maritalStatus"_s, u"الحالة الاجتماعية"_s, FieldKind::MaritalStatus, false},
          line(u"x-nationality"_s, u"الجنسية"_s),
          line(u"x-birthDate"_s, u"تاريخ الميلاد"_s),
          line(u"x-birthPlace"_s, u"مكان الميلاد"_s)}},
        {u"profiles"_s,
         u"الروابط والحسابات"_s,
         u"basics.profiles"_s,
         true,
         u"حساب"_s,
         {line(u"network"_s, u"الموقع"_s), latin(u"username"_s, u"اسم المستخدم"_s),
          latin(u"url"_s, u"الرابط"_s)}},
        {u"work"_s,
         u"الخبرات"_s,
         u"work"_s,
         true,
         u"وظيفة"_s,
         {line(u"position"_s, u"المسمى"_s), line(u"name"_s, u"جهة العمل"_s),
          latin(u"startDate"_s, u"من"_s), latin(u"endDate"_s, u"إلى"_s),
          latin(u"url"_s, u"الموقع"_s), text(u"summary"_s, u"الوصف"_s),
          lines(u"highlights"_s, u"الإنجازات (سطر لكل إنجاز)"_s)}},
        {u"education"_s,
         u"المؤهلات الدراسية"_s,
         u"education"_s,
         true,
         u"مؤهل"_s,
         {line(u"studyType"_s, u"الدرجة"_s), line(u"area"_s, u"التخصص"_s),
          line(u"institution"_s, u"الجهة"_s), latin(u"startDate"_s, u"من"_s),
          latin(u"endDate"_s, u"إلى"_s), line(u"score"_s, u"التقدير"_s),
          lines(u"courses"_s, u"المقررات (سطر لكل مقرر)"_s)}},
        {u"certificates"_s,
         u"الشهادات والدورات"_s,
         u"certificates"_s,
         true,
         u"شهادة"_s,
         {line(u"name"_s, u"الشهادة"_s), line(u"issuer"_s, u"الجهة"_s),
          latin(u"date"_s, u"التاريخ"_s), latin(u"url"_s, u"الرابط"_s)}},
        {u"skills"_s,
         u"المهارات"_s,
         u"skills"_s,
         true,
         u"مهارة"_s,
         {line(u"name"_s, u"المهارة"_s), line(u"level"_s, u"المستوى"_s),
          lines(u"keywords"_s, u"كلمات مفتاحية (سطر لكل كلمة)"_s)}},
        {u"languages"_s,
         u"اللغات"_s,
         u"languages"_s,
         true,
         u"لغة"_s,
         {line(u"language"_s, u"اللغة"_s), line(u"fluency"_s, u"المستوى"_s)}},
        {u"awards"_s,
         u"الجوائز"_s,
         u"awards"_s,
         true,
         u"جائزة"_s,
         {line(u"title"_s, u"الجائزة"_s), line(u"awarder"_s, u"الجهة"_s),
          latin(u"date"_s, u"التاريخ"_s), text(u"summary"_s, u"الوصف"_s)}},
        {u"projects"_s,
         u"المشاريع"_s,
         u"projects"_s,
         true,
         u"مشروع"_s,
         {line(u"name"_s, u"المشروع"_s), text(u"description"_s, u"الوصف"_s),
          latin(u"startDate"_s, u"من"_s), latin(u"endDate"_s, u"إلى"_s),
          latin(u"url"_s, u"الرابط"_s), lines(u"highlights"_s, u"أبرز ما فيه (سطر لكل بند)"_s)}},
        {u"volunteer"_s,
         u"العمل التطوعي"_s,
         u"volunteer"_s,
         true,
         u"عمل تطوعي"_s,
         {line(u"position"_s, u"الدور"_s), line(u"organization"_s, u"الجهة"_s),
          latin(u"startDate"_s, u"من"_s), latin(u"endDate"_s, u"إلى"_s),
          latin(u"url"_s, u"الموقع"_s), text(u"summary"_s, u"الوصف"_s),
          lines(u"highlights"_s, u"الإنجازات (سطر لكل إنجاز)"_s)}},
        {u"publications"_s,
         u"المنشورات"_s,
         u"publications"_s,
         true,
         u"منشور"_s,
         {line(u"name"_s, u"العنوان"_s), line(u"publisher"_s, u"الناشر"_s),
          latin(u"releaseDate"_s, u"التاريخ"_s), latin(u"url"_s, u"الرابط"_s),
          text(u"summary"_s, u"الوصف"_s)}},
        {u"interests"_s,
         u"الهوايات والاهتمامات"_s,
         u"interests"_s,
         true,
         u"اهتمام"_s,
         {line(u"name"_s, u"الاهتمام"_s), lines(u"keywords"_s, u"تفاصيل (سطر لكل كلمة)"_s)}},
        {u"references"_s,
         u"المعرّفون"_s,
         u"references"_s,
         true,
         u"معرّف"_s,
         {line(u"name"_s, u"الاسم"_s), latin(u"x-phone"_s, u"الهاتف"_s),
          text(u"reference"_s, u"التزكية"_s)}},
    };
    return sections;
}

QString fieldObjectName(const SectionRow& section, int entry, const FieldRow& field) {
    QString key = field.key;
    key.replace(u'.', u'_').replace(u'-', u'_');
    if (entry < 0)
        return section.name + u'_' + key;
    return section.name + u'_' + QString::number(entry) + u'_' + key;
}

} // namespace cv::library::form
