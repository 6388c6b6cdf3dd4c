// bench_export: how long exporting a page takes next to the safe write alone.
// For each design (1 to 3 of the window, and design 4 of the command-line
// tool) it exports a full CV many times into a temporary folder and
// prints the median time of one export (page text, its bytes, safe write) beside the median time of
// writing the same bytes the same safe way (temporary file, flush to disk, rename), and their
// ratio. The two are timed in turn within each round so that both see the same disk conditions.
// Last it prints how long the page text and its bytes take for design 4 next to design 1, in the
// same run.
//
// Usage: bench_export [rounds]   (default 200)
#include "export/html_export.h"
#include "export/page_designs.h"
#include "store/cv_screen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A CV with Arabic and Latin text in every field, about as long as a real one.
cv::CvScreen fullCv() {
    cv::CvScreen screen = cv::CvScreen::atStartUp();
    const char16_t* const texts[cv::kTextFieldCount] = {
        u"ص.ب 1234 الرياض Riyadh 11432",
        u"حـي النخيل - Al Nakheel District",
        u"المملكة العربية السعودية Saudi Arabia",
        u"011-4567890",
        u"011 4567891",
        u"ali.ahmad@example.com (البريد الشخصي)",
        u"علي أحمد Ali Ahmad",
        u"0555/123-456",
        u"سعودي Saudi",
        u"1990/05/14 م",
        u"جـــدة Jeddah",
        u"بكالوريوس علوم الحاسب BSc Computer Science",
        u"جامعة الملك سعود King Saud University",
        u"الثانوية العامة High School 2008",
        u"دورة اللغة الإنجليزية English Course",
        u"شهادة سيسكو CCNA Certificate",
        u"شهادة مايكروسوفت MCSD",
        u"مبرمج في شركة الاتصالات STC Developer 2012-2016",
        u"مهندس برمجيات أول Senior Engineer",
        u"برمجة C++ & Qt <Widgets>",
        u"العربية Arabic",
        u"القراءة Reading 📚",
        u"السباحة Swimming",
        u"الشطرنج Chess:",
        u"العمل في بيئة متطورة To grow as an engineer",
        u"جائزة التميز Excellence Award 2015",
        u"الموظف المثالي Employee of the Year",
        u"د. خالد سالم Dr Khalid Salem",
        u"0501234567",
        u"أ. سـعـد الحربي Saad",
        u"0559876543",
        u"الفرنسية French",
        u"0501112233",
    };
    for (int k = 0; k < cv::kTextFieldCount; ++k)
        screen.text[k] = QString::fromUtf16(texts[k]);
    screen.comboIndex = 2;
    screen.comboText = cv::comboItemText(2);
    screen.option = {false, false, true, false};
    return screen;
}

// The same safe write as the export's, with nothing else around it.
bool safeWrite(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

double medianMicroseconds(QList<qint64> nanoseconds) {
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const qsizetype n = nanoseconds.size();
    const double middle =
        n % 2 ? double(nanoseconds[n / 2]) : (nanoseconds[n / 2 - 1] + nanoseconds[n / 2]) / 2.0;
    return middle / 1000.0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int rounds = 200;
    if (argc > 1)
        rounds = std::max(1, QByteArray(argv[1]).toInt());

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_export: no temporary folder: %s\n",
                     qPrintable(folder.errorString()));
        return 1;
    }
    const cv::CvScreen screen = fullCv();
    const QString programFolder = folder.path();

    std::printf("%d rounds per design, pages written to %s\n", rounds, qPrintable(programFolder));
    std::printf("%-8s %7s %7s %12s %12s %12s %12s %7s\n", "design", "lines", "bytes", "text (us)",
                "encode (us)", "export (us)", "write (us)", "ratio");

    // Every design as its page is made: designs 1 to 3 as the window exports
    // them, design 4 and after in UTF-8.
    const auto& designs = cv::html::pageDesigns();
    std::vector<double> textAndEncode(designs.size());

    for (size_t k = 0; k < designs.size(); ++k) {
        const cv::html::PageDesign& design = designs[k];
        const auto pageText = [&] { return design.pageText(screen); };
        const auto pageBytes = [&](const QString& text) {
            return design.charset == u"utf-8" ? text.toUtf8() : cv::html::encodePage(text);
        };
        const QString pagePath = cv::html::pagePath(programFolder, design, screen);
        const QString writeOnlyPath = programFolder + QStringLiteral("/write-only.HTM");
        const QByteArray reference = pageBytes(pageText());

        QList<qint64> textTimes, encodeTimes, textAndEncodeTimes, exportTimes, writeTimes;
        textTimes.reserve(rounds);
        encodeTimes.reserve(rounds);
        textAndEncodeTimes.reserve(rounds);
        exportTimes.reserve(rounds);
        writeTimes.reserve(rounds);
        QElapsedTimer timer;
        for (int round = 0; round < rounds; ++round) {
            timer.start();
            const QString page = pageText();
            const qint64 textDone = timer.nsecsElapsed();
            const QByteArray bytes = pageBytes(page);
            const qint64 encodeDone = timer.nsecsElapsed();
            QString error;
            if (!cv::html::writePage(pagePath, bytes, &error)) {
                std::fprintf(stderr, "bench_export: %s\n", qPrintable(error));
                return 1;
            }
            exportTimes << timer.nsecsElapsed();
            textTimes << textDone;
            encodeTimes << encodeDone - textDone;
            textAndEncodeTimes << encodeDone;

            timer.start();
            if (!safeWrite(writeOnlyPath, reference)) {
                std::fprintf(stderr, "bench_export: cannot write %s\n", qPrintable(writeOnlyPath));
                return 1;
            }
            writeTimes << timer.nsecsElapsed();
        }

        const double exportMedian = medianMicroseconds(exportTimes);
        const double writeMedian = medianMicroseconds(writeTimes);
        textAndEncode[k] = medianMicroseconds(textAndEncodeTimes);
        std::printf("%-8d %7lld %7lld %12.1f %12.1f %12.1f %12.1f %7.2f\n", design.number,
                    qlonglong(reference.count('\n')), qlonglong(reference.size()),
                    medianMicroseconds(textTimes), medianMicroseconds(encodeTimes), exportMedian,
                    writeMedian, exportMedian / writeMedian);
    }
    for (size_t k = 1; k < designs.size(); ++k) {
        if (designs[k].inEditor)
            continue;
        std::printf("text + encode, design %d / design 1: %.1f / %.1f us = %.2f\n",
                    designs[k].number, textAndEncode[k], textAndEncode[0],
                    textAndEncode[k] / textAndEncode[0]);
    }
    std::printf("text: page text; encode: windows-1256 bytes (design 4 and after: UTF-8); export:\n"
                "text + encode + safe write of the page; write: the same bytes written the\n"
                "same safe way alone; ratio: export / write. Times are medians.\n");
    return 0;
}
