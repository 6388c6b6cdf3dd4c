#include "export/page_designs.h"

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

template <int I> bool windowUsableName(const QString& ownerName) {
    return isUsableFileName(ownerName, I);
}

template <int I> PageDesign windowDesign(const QString& name) {
    return PageDesign{I + 1,
                      name,
                      &windowPageText<I>,
                      &windowPageBytes<I>,
                      pageFileEnding(I),
                      u"windows-1256"_s,
                      &windowUsableName<I>,
                      true,
                      true,
                      &windowCvText<I>,
                      &windowCvBytes<I>};
}

} // namespace

const std::vector<PageDesign>& pageDesigns() {
    static const std::vector<PageDesign> designs = {
        windowDesign<0>(u"متقدم"_s),
        windowDesign<1>(u"معاصر"_s),
        windowDesign<2>(u"متميز"_s),
        // The one-column page: UTF-8, and faces that every system has; of a
        // whole CV, the full CV.
        PageDesign{4, u"عمود واحد"_s, &oneColumnPage, &oneColumnBytes, kOneColumnEnding.toString(),
                   u"utf-8"_s, &isUsableOneColumnFileName, false, false, &oneColumnPage,
                   &oneColumnBytes},
        // Its English twin, for a CV written in English.
        PageDesign{5, u"إنجليزي"_s, &englishPage, &englishBytes, kEnglishEnding.toString(),
                   u"utf-8"_s, &isUsableEnglishFileName, false, false, &englishPage, &englishBytes},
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
