// export_sample_pages: writes the page of each of the four designs for one
// invented but complete CV, so that the design thumbnails of the design page
// and the pictures of design 4 can be rendered from what the export really
// writes.
//
// Usage: export_sample_pages FOLDER
//
// Writes FOLDER/design1.htm, design2.htm and design3.htm (windows-1256, as
// the export writes them) and design4.htm (UTF-8), and design 4 of the full
// and the nearly empty CV of the export tests (tests/export/data) as
// full_cv-design4.htm and empty_cv-design4.htm. The folder must exist.
#include "export/html_export.h"
#include "export/one_column_design.h"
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

    // Every design of the sample CV, then design 4 of the two CVs the
    // export tests use: every field filled with long mixed texts, and only a
    // name (the page that must fit on one A4 sheet, and the shortest page).
    const cv::CvScreen screen = sampleCv();
    QList<std::pair<QString, QByteArray>> pages;
    for (const cv::html::PageDesign& design : cv::html::pageDesigns())
        pages.append({QStringLiteral("design%1.htm").arg(design.number), design.pageBytes(screen)});
    for (const QString& fixture : {QStringLiteral("full_cv"), QStringLiteral("empty_cv")}) {
        pages.append(
            {fixture + QStringLiteral("-design4.htm"),
             cv::html::oneColumnBytes(cvtest::loadFixture(fixture + QStringLiteral(".fields")))});
    }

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
