// A long full CV, as the tests of designs 4 and 5 draw it: every section of
// JSON Resume v1.0.0 with this program's "x-" keys, seven jobs with their
// highlights, Arabic and English texts with Persian, Japanese, Chinese,
// Korean and Russian words among them, and a photo. Each entry's first word
// and last word (entryEnds) are words no other text of the CV holds, so
// that a test finds the entry by them. The photo is made with QImage: a
// test that includes this links Qt Gui.
#pragma once

#include "store/whole_cv.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace cvtest {

// The document, written out as JSON.
inline QJsonObject longCvDocument() {
    static const char kText[] = R"json({
  "$schema": "https://raw.githubusercontent.com/jsonresume/resume-schema/v1.0.0/schema.json",
  "basics": {
    "name": "سارة أحمد الخالدي",
    "label": "مهندسة برمجيات أولى Senior Software Engineer",
    "email": "sara.khalidi@example.com",
    "phone": "0501234567",
    "url": "https://sara.example.com",
    "summary": "مهندسة برمجيات بخبرة خمس عشرة سنة في بناء الأنظمة الموزعة وقيادة الفرق التقنية في القطاع المصرفي وقطاع الاتصالات.\nI design reliable services, mentor engineers and care about clear documentation.",
    "location": {
      "address": "شارع الملك فهد\nحي العليا",
      "postalCode": "12211",
      "city": "الرياض",
      "region": "منطقة الرياض",
      "countryCode": "SA"
    },
    "profiles": [
      {"network": "GitHub", "username": "sara-k", "url": "https://github.com/sara-k"},
      {"network": "LinkedIn", "url": "https://www.linkedin.com/in/sarakhalidi"}
    ],
    "x-telephone": "011-4567890",
    "x-fax": "011-4567891",
    "x-pager": "0599887766",
    "x-maritalStatus": "متزوج",
    "x-nationality": "سعودية",
    "x-birthDate": "1990-05-14",
    "x-birthPlace": "جدة"
  },
  "work": [
    {
      "name": "شركة الاتصالات السعودية",
      "position": "كبيرة مهندسي البرمجيات",
      "location": "الرياض",
      "startDate": "2021-03",
      "summary": "أقود فريق المنصة الرقمية الذي يخدم أكثر من عشرين مليون مشترك.",
      "highlights": [
        "قادت فريقاً من ثمانية مهندسين لبناء منصة الدفع الفوري",
        "Reduced API latency by 40% across twelve services",
        "نقلت الأنظمة القديمة إلى الحوسبة السحابية"
      ]
    },
    {
      "name": "Careem",
      "position": "Lead Developer",
      "location": "Dubai",
      "startDate": "2018-06",
      "endDate": "2021-02",
      "url": "https://www.careem.com",
      "summary": "Built the dispatch engine that matches riders and captains in real time.",
      "highlights": [
        "Designed a geospatial index serving 30k requests per second",
        "Cut cloud spending by a third with autoscaling",
        "Mentored five junior engineers in Kotlin"
      ]
    },
    {
      "name": "مصرف الراجحي",
      "position": "مطورة تطبيقات الجوال",
      "location": "الرياض",
      "startDate": "2016-01",
      "endDate": "2018-05",
      "description": "أكبر مصرف إسلامي في العالم",
      "summary": "طورت تطبيق الخدمات المصرفية للأفراد على نظامي أندرويد وآي أو إس.",
      "highlights": [
        "أطلقت خاصية التحويل بين الحسابات ببصمة الوجه",
        "رفعت تقييم التطبيق في المتجر من ثلاث نجوم إلى أربع ونصف",
        "كتبت اختبارات آلية تغطي معظم الشاشات الرئيسة"
      ]
    },
    {
      "name": "أرامكو السعودية",
      "position": "محللة نظم",
      "location": "الظهران",
      "startDate": "2014-09",
      "endDate": "2015-12",
      "summary": "حللت متطلبات أنظمة الصيانة في مصافي المنطقة الشرقية.",
      "highlights": [
        "وثقت إجراءات العمل لأكثر من مئتي معدة",
        "صممت لوحات متابعة أسبوعية للإدارة العليا",
        "درّبت الموظفين الجدد على نظام إدارة الأصول"
      ]
    },
    {
      "name": "Rakuten",
      "position": "Engineering Intern",
      "location": "東京",
      "startDate": "2013-06",
      "endDate": "2013-09",
      "summary": "Joined the search team in Tokyo for a summer internship.",
      "highlights": [
        "Improved ranking of product search for Japanese queries",
        "Wrote the tokenizer tests for 日本語 product titles",
        "Presented the results to the whole team at 東京本社 headquarters"
      ]
    },
    {
      "name": "جامعة الملك سعود",
      "position": "معيدة في كلية علوم الحاسب",
      "location": "الرياض",
      "startDate": "2012-01",
      "endDate": "2014-08",
      "summary": "درّست مقررات البرمجة وهياكل البيانات لطلاب السنة الأولى.",
      "highlights": [
        "أشرفت على معمل البرمجة لثلاثة فصول دراسية",
        "أعددت بنك أسئلة لمقرر الخوارزميات",
        "ساعدت في تنظيم مسابقة البرمجة الجامعية"
      ]
    },
    {
      "name": "عمل مستقل",
      "position": "Freelance Consultant",
      "location": "Москва",
      "startDate": "2010-01",
      "endDate": "2011-12",
      "summary": "Small projects for customers in Moscow and Tehran.",
      "highlights": [
        "Built a Russian storefront titled Русский магазин",
        "Trained a Persian text classifier for یادگیری ماشین research",
        "Delivered every project on schedule for eleven clients"
      ]
    }
  ],
  "volunteer": [
    {
      "organization": "هيئة الهلال الأحمر السعودي",
      "position": "متطوعة إسعافات أولية",
      "url": "https://www.srca.org.sa",
      "startDate": "2015-01",
      "endDate": "2016-12",
      "summary": "تطوعت في فرق الإسعاف خلال موسم الحج.",
      "highlights": ["نظمت دورات إسعاف أولي لطالبات المدارس الثانوية"]
    }
  ],
  "education": [
    {
      "institution": "جامعة الملك سعود",
      "url": "https://ksu.edu.sa",
      "area": "علوم الحاسب",
      "studyType": "بكالوريوس",
      "startDate": "2008-09",
      "endDate": "2012-06",
      "score": "4.8/5",
      "courses": ["هياكل البيانات", "Operating Systems", "نظرية الأوتوماتا"]
    },
    {
      "institution": "東京大学",
      "area": "Information Science",
      "studyType": "Master",
      "startDate": "2022-04",
      "score": "A",
      "courses": ["機械学習", "Distributed Computing"]
    }
  ],
  "awards": [
    {
      "title": "جائزة التميز المؤسسي",
      "date": "2019-11",
      "awarder": "شركة الاتصالات السعودية",
      "summary": "لأفضل مشروع تقني في العام."
    }
  ],
  "certificates": [
    {
      "name": "AWS Certified Solutions Architect",
      "date": "2020-07",
      "issuer": "Amazon Web Services",
      "url": "https://aws.amazon.com/certification"
    },
    {"name": "شهادة محترف إدارة المشاريع", "date": "2019-03", "issuer": "PMI"}
  ],
  "publications": [
    {
      "name": "Scaling Arabic Search",
      "publisher": "ACM",
      "releaseDate": "2020-02",
      "url": "https://doi.org/10.1145/0000000",
      "summary": "A study of stemming and ranking for Arabic queries at scale."
    }
  ],
  "skills": [
    {"name": "Backend", "level": "Advanced", "keywords": ["Go", "PostgreSQL", "Kafka"]},
    {"name": "الذكاء الاصطناعي", "level": "متوسط", "keywords": ["PyTorch", "یادگیری ماشین"]}
  ],
  "languages": [
    {"language": "العربية", "fluency": "اللغة الأم"},
    {"language": "English", "fluency": "C1"},
    {"language": "日本語", "fluency": "N2"},
    {"language": "한국어", "fluency": "Beginner"},
    {"language": "Русский"}
  ],
  "interests": [
    {"name": "القراءة", "keywords": ["التاريخ", "الخيال العلمي"]},
    {"name": "Chess"}
  ],
  "references": [
    {
      "name": "خالد سالم العتيبي",
      "reference": "عملت سارة تحت إشرافي ثلاث سنوات وكانت مثالاً في الانضباط.",
      "x-phone": "0555123456"
    },
    {
      "name": "John Smith",
      "reference": "Sara is the engineer I would hire again without hesitation.",
      "x-phone": "+44 20 7946 0000"
    }
  ],
  "projects": [
    {
      "name": "أكاديمية البرمجة المفتوحة",
      "description": "منصة مفتوحة لتعليم البرمجة باللغة العربية.",
      "highlights": ["أكثر من خمسين ألف متعلم", "دروس تفاعلية في المتصفح"],
      "keywords": ["React", "تعليم"],
      "startDate": "2019-01",
      "endDate": "2020-12",
      "url": "https://learn.example.org",
      "roles": ["قائدة الفريق", "Maintainer"],
      "entity": "مبادرة مسك",
      "type": "application"
    },
    {
      "name": "北京 Open Data Portal",
      "description": "A portal of the city's open data in 中文 and English.",
      "highlights": ["Indexed four thousand public data sets"],
      "startDate": "2023-05"
    }
  ]
})json";
    return QJsonDocument::fromJson(QByteArray(kText)).object();
}

// A small picture as PNG bytes.
inline QByteArray photoPng() {
    QImage image(48, 64, QImage::Format_RGB32);
    image.fill(QColor(0x0f, 0x5e, 0x6e));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The long CV with its photo; its screen is the start-up one (the
// window's captions), as the document is all the page draws.
inline cv::WholeCv longWholeCv() {
    cv::WholeCv cv;
    cv.document = longCvDocument();
    cv.photo = cv::CvPhoto{photoPng(), QStringLiteral("image/png")};
    return cv;
}

// An entry of a section by its first and last word as the page draws it.
struct EntryEnds {
    QString section;
    QString first;
    QString last;
};

// The words of a text: its runs of letters, marks and digits.
inline QStringList wordsOfText(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{M}\\p{N}]+")),
                      Qt::SkipEmptyParts);
}

// Every entry of the sections drawn as blocks: the first word of its first
// text (position, studyType, name or title) and the last word of its last
// text (the last highlight or course, or else its summary, reference or
// issuer).
inline QList<EntryEnds> entryEnds(const QJsonObject& document) {
    struct Keys {
        const char* section;
        const char* first;
        const char* last; // an array's last element, or a text
    };
    static const Keys kKeys[] = {
        {"work", "position", "highlights"},    {"volunteer", "position", "highlights"},
        {"education", "studyType", "courses"}, {"certificates", "name", "issuer"},
        {"awards", "title", "summary"},        {"publications", "name", "summary"},
        {"projects", "name", "highlights"},    {"references", "name", "reference"},
    };
    QList<EntryEnds> ends;
    for (const Keys& keys : kKeys) {
        const QString section = QString::fromLatin1(keys.section);
        for (const QJsonValue& value : document.value(section).toArray()) {
            const QJsonObject entry = value.toObject();
            const QJsonValue lastValue = entry.value(QLatin1StringView(keys.last));
            const QString lastText =
                lastValue.isArray() ? lastValue.toArray().last().toString() : lastValue.toString();
            ends.append({section,
                         wordsOfText(entry.value(QLatin1StringView(keys.first)).toString()).first(),
                         wordsOfText(lastText).last()});
        }
    }
    return ends;
}

// Every text of a document the page draws, each line of a text on its own:
// every string but the schema's address, the photo's and the meta section.
inline void collectTexts(const QJsonValue& value, QStringList& texts) {
    if (value.isString()) {
        for (const QString& line : value.toString().split(u'\n'))
            texts << line;
    } else if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            collectTexts(element, texts);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != QLatin1StringView("$schema") && it.key() != QLatin1StringView("meta") &&
                it.key() != QLatin1StringView("image"))
                collectTexts(it.value(), texts);
        }
    }
}

inline QStringList drawnTexts(const QJsonObject& document) {
    QStringList texts;
    collectTexts(document, texts);
    return texts;
}

} // namespace cvtest
