#include "support/full_cv.h"

#include "store/cv_record.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonValue>

namespace cvtest {

using namespace Qt::StringLiterals;

QJsonObject fullCvDocument() {
    const QJsonObject basics{
        {u"name"_s, u"سارة عبدالله القحطاني"_s},
        {u"label"_s, u"مهندسة برمجيات أولى"_s},
        {u"email"_s, u"sara.qahtani@example.com"_s},
        {u"phone"_s, u"+966 55 987 6543"_s},
        {u"url"_s, u"https://sara.example.com"_s},
        {u"summary"_s, u"مهندسة برمجيات خبرتها اثنتا عشرة سنة في تطبيقات سطح المكتب بلغة C++ "
                       u"ومكتبة Qt.\nأبحث عن دور قيادي في فريق يبني منتجات عربية."_s},
        {u"location"_s, QJsonObject{{u"address"_s, u"طريق الملك عبدالعزيز\nحي الملقا"_s},
                                    {u"postalCode"_s, u"13521"_s},
                                    {u"city"_s, u"الرياض"_s},
                                    {u"region"_s, u"منطقة الرياض"_s},
                                    {u"countryCode"_s, u"SA"_s}}},
        {u"profiles"_s, QJsonArray{QJsonObject{{u"network"_s, u"GitHub"_s},
                                               {u"username"_s, u"sqahtani"_s},
                                               {u"url"_s, u"https://github.com/sqahtani"_s}}}},
        {u"x-telephone"_s, u"011 234 5678"_s},
        {u"x-fax"_s, u"011 234 5679"_s},
        {u"x-pager"_s, u"7788"_s},
        {u"x-nationality"_s, u"سعودية"_s},
        {u"x-birthDate"_s, u"1988-04-12"_s},
        {u"x-birthPlace"_s, u"جدة"_s},
        {u"x-maritalStatus"_s, u"متزوجة"_s},
    };
    const QJsonArray work{
        QJsonObject{
            {u"name"_s, u"شركة علم لأمن المعلومات"_s},
            {u"position"_s, u"قائدة فريق تطوير"_s},
            {u"url"_s, u"https://elm.example.sa"_s},
            {u"startDate"_s, u"2021-03"_s},
            {u"summary"_s, u"أقود فريقاً من ثمانية مهندسين؛ للتواصل: team.lead@example.com"_s},
            {u"highlights"_s,
             QJsonArray{u"نقلت النظام إلى Qt 6 دون توقف الخدمة"_s, u"خفضت زمن البناء إلى النصف"_s}},
            {u"location"_s, u"الرياض"_s}},
        QJsonObject{{u"name"_s, u"Saudi Telecom Company"_s},
                    {u"position"_s, u"Software Engineer"_s},
                    {u"startDate"_s, u"2012-09"_s},
                    {u"endDate"_s, u"2021-02"_s},
                    {u"summary"_s, u"Built billing tools in C++ and Python."_s},
                    {u"highlights"_s, QJsonArray{u"Designed the invoice engine"_s}}},
    };
    const QJsonArray volunteer{QJsonObject{{u"organization"_s, u"جمعية إنسان"_s},
                                           {u"position"_s, u"مدربة برمجة"_s},
                                           {u"startDate"_s, u"2019-01"_s},
                                           {u"endDate"_s, u"2020-12"_s},
                                           {u"summary"_s, u"دروس أسبوعية للطالبات"_s},
                                           {u"highlights"_s, QJsonArray{u"درّبت أربعين طالبة"_s}}}};
    const QJsonArray education{
        QJsonObject{{u"institution"_s, u"جامعة الملك سعود"_s},
                    {u"area"_s, u"علوم الحاسب"_s},
                    {u"studyType"_s, u"بكالوريوس"_s},
                    {u"startDate"_s, u"2006"_s},
                    {u"endDate"_s, u"2010"_s},
                    {u"score"_s, u"4.8/5"_s},
                    {u"courses"_s, QJsonArray{u"هياكل البيانات"_s, u"Compilers"_s}}},
        QJsonObject{{u"institution"_s, u"University of Leeds"_s},
                    {u"area"_s, u"Computer Science"_s},
                    {u"studyType"_s, u"MSc"_s},
                    {u"endDate"_s, u"2012"_s}}};
    const QJsonArray awards{QJsonObject{{u"title"_s, u"جائزة التميز التقني"_s},
                                        {u"date"_s, u"2022"_s},
                                        {u"awarder"_s, u"هيئة الاتصالات"_s},
                                        {u"summary"_s, u"عن مشروع الفوترة الموحدة"_s}}};
    const QJsonArray certificates{QJsonObject{{u"name"_s, u"Qt Certified Developer"_s},
                                              {u"date"_s, u"2018"_s},
                                              {u"issuer"_s, u"The Qt Company"_s}}};
    const QJsonArray publications{QJsonObject{{u"name"_s, u"تعريب واجهات سطح المكتب"_s},
                                              {u"publisher"_s, u"مجلة التقنية"_s},
                                              {u"releaseDate"_s, u"2020-05"_s},
                                              {u"summary"_s, u"مقالة عن اتجاه النص"_s}}};
    const QJsonArray skills{
        QJsonObject{{u"name"_s, u"البرمجة"_s},
                    {u"level"_s, u"خبيرة"_s},
                    {u"keywords"_s, QJsonArray{u"C++"_s, u"Python"_s, u"CMake"_s}}},
        QJsonObject{{u"name"_s, u"Leadership"_s}, {u"level"_s, u"Advanced"_s}}};
    const QJsonArray languages{
        QJsonObject{{u"language"_s, u"العربية"_s}, {u"fluency"_s, u"اللغة الأم"_s}},
        QJsonObject{{u"language"_s, u"English"_s}, {u"fluency"_s, u"Fluent"_s}}};
    const QJsonArray interests{QJsonObject{
        {u"name"_s, u"القراءة"_s}, {u"keywords"_s, QJsonArray{u"التاريخ"_s, u"الرحلات"_s}}}};
    const QJsonArray references{QJsonObject{{u"name"_s, u"د. خالد الزهراني"_s},
                                            {u"reference"_s, u"مديرها في شركة علم"_s},
                                            {u"x-phone"_s, u"0501112233"_s}}};
    const QJsonArray projects{
        QJsonObject{{u"name"_s, u"منصة الفوترة"_s},
                    {u"description"_s, u"نظام فوترة لملايين المشتركين"_s},
                    {u"highlights"_s, QJsonArray{u"يعالج مليون فاتورة في الساعة"_s}},
                    {u"keywords"_s, QJsonArray{u"Kafka"_s, u"PostgreSQL"_s}},
                    {u"startDate"_s, u"2016"_s},
                    {u"endDate"_s, u"2018"_s},
                    {u"url"_s, u"https://billing.example.com"_s},
                    {u"roles"_s, QJsonArray{u"مهندسة رئيسة"_s}},
                    {u"entity"_s, u"STC"_s},
                    {u"type"_s, u"application"_s}}};
    return QJsonObject{
        {u"basics"_s, basics},
        {u"work"_s, work},
        {u"volunteer"_s, volunteer},
        {u"education"_s, education},
        {u"awards"_s, awards},
        {u"certificates"_s, certificates},
        {u"publications"_s, publications},
        {u"skills"_s, skills},
        {u"languages"_s, languages},
        {u"interests"_s, interests},
        {u"references"_s, references},
        {u"projects"_s, projects},
        {u"meta"_s, QJsonObject{{u"version"_s, u"v1.0.0"_s}, {u"x-note"_s, u"never printed"_s}}},
    };
}

QByteArray smallPngPhoto() {
    return QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAADCAIAAAA2iEnWAAAAEElEQVR4nGM4IScHRAwoFABEDQYZFCZhYwAAAABJ"
        "RU5ErkJggg==");
}

cv::WholeCv fullWholeCv() {
    cv::WholeCv cv = cv::WholeCv::ofRecord(completeRecord(u"سارة عبدالله القحطاني"_s));
    cv.document = fullCvDocument();
    cv.photo = cv::CvPhoto{smallPngPhoto(), u"image/png"_s};
    return cv;
}

namespace {

void collectTexts(const QJsonValue& value, QStringList& out) {
    if (value.isString()) {
        out << value.toString();
    } else if (value.isArray()) {
        for (const QJsonValue& v : value.toArray())
            collectTexts(v, out);
    } else if (value.isObject()) {
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            collectTexts(it.value(), out);
    }
}

} // namespace

QStringList documentTexts(const QJsonObject& document) {
    QStringList out;
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != u"meta"_s && it.key() != u"$schema"_s)
            collectTexts(it.value(), out);
    }
    return out;
}

} // namespace cvtest
