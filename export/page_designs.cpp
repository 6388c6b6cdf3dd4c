#include "export/page_designs.h"

#include "export/html_designs.h"
#include "export/html_export.h"
#include "export/one_column_design.h"
#include "platform/text.h"
#include "store/cv_catalogue.h"

namespace cv::html {

using namespace Qt::StringLiterals;

namespace {

// The window's designs, by design index I (designs 1 to 3), as functions of
// the screen alone.
template <int I> QString windowPageText(const CvScreen& screen) {
    return designPage(I, screen);
}

template <int I> QByteArray windowPageBytes(const CvScreen& screen) {
    return encodePage(designPage(I, screen));
}

// The same of a whole CV: the window's designs draw its record.
template <int I> QString windowCvText(const WholeCv& cv) {
    return designPage(I, cv.screen);
}

template <int I> QByteArray windowCvBytes(const WholeCv& cv) {
    return encodePage(designPage(I, cv.screen));
}

// The ending of each design's file in the program folder, by number - 1.
constexpr QStringView kFileEndings[] = {u"1.HTM", u"2.HTM", u"3.HTM", u"4.HTM", u"5.HTM"};

template <int Number> bool usableName(const QString& ownerName) {
    return isUsablePageFileName(ownerName, kFileEndings[Number - 1].toString());
}

template <int I> PageDesign windowDesign(const QString& name) {
    return PageDesign{I + 1,
                      name,
                      &windowPageText<I>,
                      &windowPageBytes<I>,
                      kFileEndings[I].toString(),
                      u"windows-1256"_s,
                      &usableName<I + 1>,
                      true,
                      true,
                      &windowCvText<I>,
                      &windowCvBytes<I>,
                      u"the window's design %1"_s.arg(I + 1)};
}

} // namespace

const std::vector<PageDesign>& pageDesigns() {
    static const std::vector<PageDesign> designs = {
        windowDesign<0>(u"متقدم"_s),
        windowDesign<1>(u"معاصر"_s),
        windowDesign<2>(u"متميز"_s),
        // The one-column page: UTF-8, and faces that every system has; of a
        // whole CV, the full CV.
        PageDesign{4, u"عمود واحد"_s, &oneColumnPage, &oneColumnBytes, kFileEndings[3].toString(),
                   u"utf-8"_s, &usableName<4>, false, false, &oneColumnPage, &oneColumnBytes,
                   u"one column"_s},
        // Its English twin, for a CV written in English.
        PageDesign{5, u"إنجليزي"_s, &englishPage, &englishBytes, kFileEndings[4].toString(),
                   u"utf-8"_s, &usableName<5>, false, false, &englishPage, &englishBytes,
                   u"the English CV"_s},
    };
    return designs;
}

const PageDesign* findPageDesign(int number) {
    for (const PageDesign& d : pageDesigns()) {
        if (d.number == number)
            return &d;
    }
    return nullptr;
}

QString pagePath(const QString& programFolder, const PageDesign& design, const CvScreen& screen) {
    return cv::programFolderWithSeparator(programFolder) +
           trimSpaces(screen.text[kOwnerNameField]) + design.fileEnding;
}

QString designNumberList() {
    const auto& designs = pageDesigns();
    QString list;
    for (size_t i = 0; i < designs.size(); ++i) {
        if (i > 0)
            list += (i + 1 == designs.size()) ? u" or "_s : u", "_s;
        list += QString::number(designs[i].number);
    }
    return list;
}

} // namespace cv::html
