// The HTML export started from the menu or the design chooser: the
// completeness checks, one page per design written into the program folder
// under the owner name, and the browser started on it (or, where none
// starts, the page's path shown, to be opened by hand).
#include "app/creat_cv.h"

#include "app/messages.h"
#include "app/window_tables.h"
#include "export/export_refusal.h"
#include "export/html_export.h"
#include "export/page_designs.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "store/cv_catalogue.h"
#include "store/cv_record.h"

#include <QDir>
#include <QFileInfo>

using namespace cv;

void Creat_CV::CV_SaveAs_HTML_Tasmim_Click(int Index) {
    Loop_Idx = std::int16_t(Index / 2 - 1);
    Write_Data_2HTML_Files(Loop_Idx);
}

void Creat_CV::Write_Data_2HTML_Files(int designIndex) {
    // The tests of every design first; the file name is the design's own.
    if (refuseExport(exportRefusal(screen(), nullptr)))
        return;
    switch (designIndex) {
    case 0:
        Convirt_2HTML_CV_Nmozaj1();
        break;
    case 1:
        Convirt_2HTML_CV_Nmozaj2();
        break;
    case 2:
        Convirt_2HTML_CV_Nmozaj3();
        break;
    default:
        break;
    }
}

void Creat_CV::Convirt_2HTML_CV_Nmozaj1() {
    exportDesign(0);
}

void Creat_CV::Convirt_2HTML_CV_Nmozaj2() {
    exportDesign(1);
}

void Creat_CV::Convirt_2HTML_CV_Nmozaj3() {
    exportDesign(2);
}

void Creat_CV::exportDesign(int designIndex) {
    // Frame start: the page is the program folder + the owner name + ending.
    Work_Str = programFolderWithSeparator(programFolder_);
    // The window's designs are 1 to 3 of the design list, design index + 1.
    const html::PageDesign* design = html::findPageDesign(designIndex + 1);
    if (!design || !design->inEditor)
        return;
    const CvScreen current = screen();
    if (refuseExport(exportRefusal(current, design)))
        return;
    Html_File_Path = html::pagePath(Work_Str, *design, current);
    const QByteArray bytes = design->pageBytes(current);
    QString reason;
    if (!html::writePage(Html_File_Path, bytes, &reason)) {
        showFileError(msg::kCannotSavePage, Html_File_Path, reason);
        return;
    }
    // Frame end: the page is complete and closed; open it in the browser.
    openPageInBrowser();
}

bool Creat_CV::refuseExport(ExportRefusal refusal) {
    switch (refusal) {
    case ExportRefusal::None:
        return false;
    case ExportRefusal::Incomplete:
        showError(msg::kExportIncomplete);
        return true;
    case ExportRefusal::NoOwnerName:
        showError(msg::kExportWithoutOwner);
        break;
    case ExportRefusal::NotAFileName:
        showError(msg::kOwnerNotAFileName.toString() + u'\r' +
                  msg::kOwnerNotAFileNameReasons.toString());
        break;
    }
    // The owner name is what is wrong: its page comes to the front.
    PCmd_Click(fieldPlace(kOwnerNameField).page);
    return true;
}

void Creat_CV::openPageInBrowser() {
    const QString browser = browserProgram();
    const QString page = QDir::toNativeSeparators(Html_File_Path);
    if (!browser.isEmpty() && QFileInfo(browser).isFile() && startProgram(browser, {page}))
        return;
    // Written, but nothing shows it: the user is told where it is.
    showError(msg::kPageNotOpened.toString() + u'\r' + keptLeftToRight(page));
}
