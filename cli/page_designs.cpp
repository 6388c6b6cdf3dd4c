#include "cli/page_designs.h"

#include "export/html_export.h"
#include "export/reader_design.h"

namespace cv::cli {

using namespace Qt::StringLiterals;

namespace {

// The window's export of design index I (designs 1 to 3), as functions of
// the screen alone.
template <int I> QByteArray windowPageBytes(const CvScreen& screen) {
    return html::encodePage(html::designPage(I, screen));
}

template <int I> QString windowPagePath(const QString& programFolder, const CvScreen& screen) {
    return html::pagePath(programFolder, I, screen);
}

template <int I> bool windowUsableName(const QString& ownerName) {
    return html::isUsableFileName(ownerName, I);
}

template <int I> PageDesign windowDesign() {
    return PageDesign{
        I + 1, &windowPageBytes<I>, &windowPagePath<I>, &windowUsableName<I>, u"windows-1256"_s,
        true};
}

} // namespace

const std::vector<PageDesign>& pageDesigns() {
    static const std::vector<PageDesign> designs = {
        windowDesign<0>(),
        windowDesign<1>(),
        windowDesign<2>(),
        // The reader's design: UTF-8, and fonts that need no stand-ins.
        PageDesign{4, &html::readerDesignBytes, &html::readerDesignPath,
                   &html::isUsableReaderFileName, u"utf-8"_s, false},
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

} // namespace cv::cli
