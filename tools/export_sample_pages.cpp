// export_sample_pages: writes the page of every design for an invented but
// complete CV, so that the design thumbnails of the design page and the
// pictures of designs 4 and 5 can be rendered from what the export really
// writes.
//
// Usage: export_sample_pages FOLDER
//
// Writes FOLDER/design1.htm, design2.htm and design3.htm (windows-1256, as
// the export writes them) and design4.htm (UTF-8) of an Arabic sample CV,
// and design5.htm (UTF-8), the English page, of an English sample CV. Then
// designs 4 and 5 of the CVs of the export tests (tests/export/data): the
// full and the nearly empty CV as full_cv-design4.htm, empty_cv-design4.htm,
// full_cv-design5.htm, empty_cv-design5.htm, and the English CV as
// english_cv-design5.htm. The folder must exist.
#include "export/html_export.h"
#include "export/page_designs.h"
#include "store/cv_catalogue.h"
#include "store/cv_screen.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <cstdio>
#include <utility>

namespace {

// Every field filled, with texts of the length a real CV has, so that each
// section of every design shows something in the miniature.
cv::CvScreen sampleCv() {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    const char16_t* const texts[cv::kTextFieldCount] = {
        u"ص.ب 4821 - شارع الملك فهد",                              // 0 address, line 1
        u"حي الروضة - جدة 21589",                                  // 1 address, line 2
        u"المملكة العربية السعودية",                               // 2 address, line 3
        u"012-6654210",                                            // 3 telephone
        u"012-6654211",                                            // 4 fax
        u"yousef.alharthi@example.com",                            // 5 e-mail
        u"يوسف عبدالله الحارثي",                                   // 6 owner name
        u"0561 224 390",                                           // 7 pager
        u"سعودي",                                                  // 8 nationality
        u"1985/03/12",                                             // 9 date of birth
        u"الطائف",                                                 // 10 place of birth
        u"بكالوريوس هندسة كهربائية - جامعة الملك عبدالعزيز 2007",  // 11 education
        u"دبلوم عال في إدارة المشاريع 2011",                       // 12
        u"الثانوية العامة - القسم العلمي 2002",                    // 13
        u"دورة السلامة المهنية - أرامكو 2009",                     // 14
        u"شهادة محترف إدارة المشاريع PMP",                         // 15 qualifications
        u"عضو الهيئة السعودية للمهندسين",                          // 16
        u"مهندس صيانة في الشركة السعودية للكهرباء 2007 - 2012",    // 17 experience
        u"مدير مشاريع في شركة البحر الأحمر للمقاولات منذ 2012",    // 18
        u"تخطيط المشاريع، قيادة فرق العمل، برامج الحاسب المكتبية", // 19 skills
        u"العربية",                                                // 20 mother tongue
        u"القراءة في التاريخ والأدب",                              // 21 hobbies
        u"السباحة وركوب الدراجات",                                 // 22
        u"التصوير الفوتوغرافي",                                    // 23
        u"المساهمة في تنفيذ مشاريع البنية التحتية بجودة عالية",    // 24 objective
        u"جائزة الموظف المثالي 2010",                              // 25 awards
        u"شهادة تقدير لإنجاز مشروع محطة التحلية 2015",             // 26
        u"م. خالد سعيد الغامدي",                                   // 27 first referee
        u"0505 118 742",                                           // 28
        u"د. سامي محمد العتيبي",                                   // 29 second referee
        u"0554 301 669",                                           // 30
        u"الفرنسية - مبتدئ",                                       // 31 other languages
        u"0503 772 145",                                           // 32 mobile
    };
    for (int k = 0; k < cv::kTextFieldCount; ++k)
        screen.text[k] = QString::fromUtf16(texts[k]);
    screen.comboIndex = 2; // married
    screen.comboText = cv::comboItemText(2);
    screen.option = {false, false, true, false}; // English: very good
    return screen;
}

// The same for a CV written in English, for the English page: every field
// filled, texts of a real CV's length.
cv::CvScreen englishSampleCv() {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    const char* const texts[cv::kTextFieldCount] = {
        "P.O. Box 4821, King Fahd Road",                               // 0 address, line 1
        "Al Rawdah District, Jeddah 21589",                            // 1 address, line 2
        "Saudi Arabia",                                                // 2 address, line 3
        "012-6654210",                                                 // 3 telephone
        "012-6654211",                                                 // 4 fax
        "yousef.alharthi@example.com",                                 // 5 e-mail
        "Yousef Abdullah Al-Harthi",                                   // 6 owner name
        "0561 224 390",                                                // 7 pager
        "Saudi",                                                       // 8 nationality
        "1985/03/12",                                                  // 9 date of birth
        "Taif",                                                        // 10 place of birth
        "BSc Electrical Engineering, King Abdulaziz University 2007",  // 11 education
        "Higher Diploma in Project Management 2011",                   // 12
        "Secondary School Certificate, Science 2002",                  // 13
        "Occupational Safety Course, Saudi Aramco 2009",               // 14
        "Project Management Professional (PMP)",                       // 15 qualifications
        "Member of the Saudi Council of Engineers",                    // 16
        "Maintenance Engineer, Saudi Electricity Company 2007 - 2012", // 17 experience
        "Project Manager, Red Sea Contracting since 2012",             // 18
        "Project planning, team leadership, office software",          // 19 skills
        "Arabic",                                                      // 20 mother tongue
        "Reading history and literature",                              // 21 hobbies
        "Swimming and cycling",                                        // 22
        "Photography",                                                 // 23
        "To deliver infrastructure projects of high quality",          // 24 objective
        "Employee of the Year 2010",                                   // 25 awards
        "Certificate of merit, desalination plant project 2015",       // 26
        "Eng. Khalid Saeed Al-Ghamdi",                                 // 27 first referee
        "0505 118 742",                                                // 28
        "Dr Sami Mohammed Al-Otaibi",                                  // 29 second referee
        "0554 301 669",                                                // 30
        "French - beginner",                                           // 31 other languages
        "0503 772 145",                                                // 32 mobile
    };
    for (int k = 0; k < cv::kTextFieldCount; ++k)
        screen.text[k] = QString::fromUtf8(texts[k]);
    screen.comboIndex = 2; // married
    screen.comboText = cv::comboItemText(2);
    screen.option = {false, false, true, false}; // English: very good
    return screen;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_sample_pages FOLDER\n");
        return 2;
    }
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "export_sample_pages: not a folder: %s\n", qPrintable(folder));
        return 1;
    }

    // Every design of a sample CV (the English one for the English page),
    // then designs 4 and 5 of the CVs the export tests use: every field
    // filled with long mixed texts, and only a name (the page that must fit
    // on one A4 sheet, and the shortest page), and design 5 of their CV
    // written in English.
    const cv::CvScreen arabic = sampleCv();
    const cv::CvScreen english = englishSampleCv();
    QList<std::pair<QString, QByteArray>> pages;
    for (const cv::html::PageDesign& design : cv::html::pageDesigns()) {
        const cv::CvScreen& screen = design.number == 5 ? english : arabic;
        pages.append({QStringLiteral("design%1.htm").arg(design.number), design.pageBytes(screen)});
    }
    const auto fixture = [](const QString& name) {
        return cvtest::loadFixture(name + QStringLiteral(".fields"));
    };
    const cv::html::PageDesign& oneColumn = *cv::html::findPageDesign(4);
    const cv::html::PageDesign& englishCv = *cv::html::findPageDesign(5);
    for (const QString& name : {QStringLiteral("full_cv"), QStringLiteral("empty_cv")}) {
        pages.append({name + QStringLiteral("-design4.htm"), oneColumn.pageBytes(fixture(name))});
        pages.append({name + QStringLiteral("-design5.htm"), englishCv.pageBytes(fixture(name))});
    }
    pages.append({QStringLiteral("english_cv-design5.htm"),
                  englishCv.pageBytes(fixture(QStringLiteral("english_cv")))});

    for (const auto& [name, bytes] : pages) {
        const QString path = QDir(folder).filePath(name);
        QString error;
        if (bytes.isEmpty() || !cv::html::writePage(path, bytes, &error)) {
            std::fprintf(stderr, "export_sample_pages: %s: %s\n", qPrintable(path),
                         bytes.isEmpty() ? "no page" : qPrintable(error));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
