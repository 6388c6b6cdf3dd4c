#include "library/json_transfer.h"

#include "export/html_export.h"
#include "library/library_dialogs.h"
#include "library/library_texts.h"
#include "library/notice_bar.h"
#include "library/result_files.h"
#include "platform/safe_file.h"
#include "resume/cv_json_resume.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <vector>

namespace cv::library {

using namespace Qt::StringLiterals;

JsonTransfer::JsonTransfer(QWidget* window, const QString& programFolder, NoticeBar* notice)
    : m_window(window), m_folder(programFolder), m_notice(notice) {}

QString JsonTransfer::exportFileName(const StoredCv* cv, bool all) {
    if (all)
        return str(txt::kAllCvsFileName);
    if (html::isUsablePageFileName(cv->ownerName, u".json"_s))
        return cv->ownerName + u".json"_s;
    return u"CV %1.json"_s.arg(cv->number);
}

void JsonTransfer::exportJson(const Snapshot& snapshot, const StoredCv* cv, bool all) {
    if ((!all && !cv) || (all && snapshot.cvs.empty()))
        return;
    const QString output =
        chooseOutput(m_window, m_folder, str(txt::kExportJsonCaption), DialogFolder::Json,
                     exportFileName(cv, all), str(txt::kJsonFilter), false);
    if (output.isEmpty())
        return;
    QByteArray text;
    if (all) {
        std::vector<QJsonObject> documents;
        for (const StoredCv& each : snapshot.cvs)
            documents.push_back(resume::exportDocument(each.record, each.whole.document));
        text = resume::resumeText(documents);
    } else {
        text = resume::resumeText(resume::exportDocument(cv->record, cv->whole.document));
    }
    if (const QString error = writeResultFile(output, text, m_folder, OutputLinkRule::WriteThrough);
        !error.isEmpty()) {
        showLibraryError(m_window, error);
        return;
    }
    m_notice->showNotice(str(txt::kSavedJson), QFileInfo(output).absolutePath(), {}, output);
}

void JsonTransfer::importJson(const std::function<void(qsizetype first)>& added) {
    // A folder held by another program is told before a file is picked;
    // the import checks again under its own lock.
    if (const auto held = folderRefusalNow(m_folder)) {
        showWriteRefusal(m_window, str(txt::kImportNotNow), *held);
        return;
    }
    const QString input =
        chooseFileToOpen(m_window, str(txt::kImportJsonCaption), startFolder(DialogFolder::Import),
                         str(txt::kJsonFilter));
    if (input.isEmpty())
        return;
    rememberFolder(DialogFolder::Import, input);
    // Only a plain file is read: a named pipe would block the window.
    QFile file;
    FileKind kind = FileKind::Missing;
    QString readError;
    QByteArray text;
    if (openRegularFileForReading(file, input, &kind, &readError)) {
        text = file.readAll();
        if (file.error() != QFileDevice::NoError)
            readError = file.errorString();
    } else if (kind == FileKind::Directory) {
        readError = str(txt::kTargetIsFolder);
    } else if (kind != FileKind::Missing && kind != FileKind::Regular) {
        readError = str(txt::kTargetNotAFile);
    }
    if (!readError.isEmpty() || !file.isOpen()) {
        showLibraryError(m_window,
                         str(txt::kCannotReadFile) + u'\n' + nativePath(input) + u'\n' + readError);
        return;
    }
    const WriteResult result = importResumeText(m_folder, text, QFileInfo(input).absolutePath());
    if (result.outcome != WriteOutcome::Done) {
        showWriteRefusal(m_window, str(txt::kImportRefused), result);
        return;
    }
    added(result.first);
    if (result.notes.isEmpty())
        m_notice->showNotice(txt::kImported.toString().arg(txt::cvCountInArabic(result.added)));
    else
        m_notice->showNotice(txt::kImportedNotes.toString().arg(txt::cvCountInArabic(result.added)),
                             QString(), result.notes);
}

} // namespace cv::library
