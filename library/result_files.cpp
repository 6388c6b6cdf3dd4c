#include "library/result_files.h"

#include "library/library_texts.h"
#include "platform/desktop.h"
#include "platform/safe_file.h"
#include "store/shared_messages.h"

#include <QDir>
#include <QFileInfo>

namespace cv::library {

using namespace Qt::StringLiterals;

QString nativePath(const QString& path) {
    return txt::keptLeftToRight(QDir::toNativeSeparators(path));
}

QString outputRefusalWords(const OutputTarget& target) {
    switch (target.refusal) {
    case OutputTarget::Refusal::None:
        break;
    case OutputTarget::Refusal::NotAFile:
        return str(target.kind == FileKind::Directory ? txt::kTargetIsFolder
                                                      : txt::kTargetNotAFile);
    case OutputTarget::Refusal::DataFile:
        return str(txt::kTargetIsDataFile);
    case OutputTarget::Refusal::LockFile:
        return str(txt::kTargetIsLockFile);
    }
    return {};
}

QString notAnOutputMessage(const QString& path, const OutputTarget& target) {
    return str(txt::kNotAnOutput) + u'\n' + nativePath(path) + u'\n' + outputRefusalWords(target);
}

QString writeResultFile(const QString& path, const QByteArray& bytes, const QString& programFolder,
                        OutputLinkRule rule) {
    const OutputWrite write = writeOutput(path, bytes, programFolder, rule);
    if (write.written)
        return {};
    if (!write.target.accepted())
        return notAnOutputMessage(path, write.target);
    return str(txt::kCannotWriteFile) + u'\n' + nativePath(path) + u'\n' + write.reason;
}

void showLibraryError(QWidget* window, const QString& text) {
    showMessage(window, str(txt::kWindowTitle), text, MessageIcon::Error);
}

void showWriteRefusal(QWidget* window, const QString& lead, const WriteResult& result) {
    if (result.outcome == WriteOutcome::FolderInUse) {
        showLibraryError(window, msg::folderHeldInArabic(result.held, msg::LockedOut::Write, lead));
        return;
    }
    QString text = lead;
    if (!result.arabic.isEmpty())
        text += u'\n' + result.arabic;
    // A refusal is worded in Arabic; a failure gives the file and the
    // system's reason.
    if (result.outcome == WriteOutcome::Refused && !result.detail.isEmpty())
        text += u'\n' + result.detail.join(u'\n');
    else if (!result.reason.isEmpty())
        text += u'\n' + result.reason;
    showLibraryError(window, text);
}

QString chooseOutput(QWidget* window, const QString& programFolder, const QString& caption,
                     DialogFolder kind, const QString& fileName, const QString& filter,
                     bool replaceLink) {
    QString chosen = chooseFileToSave(window, caption, suggestedPath(kind, fileName), filter);
    if (chosen.isEmpty())
        return {};
    rememberFolder(kind, chosen);
    const QString ending = QFileInfo(fileName).suffix();
    if (QFileInfo(chosen).suffix().isEmpty() && !ending.isEmpty())
        chosen += u'.' + ending;
    const OutputTarget target =
        checkOutputTarget(chosen, programFolder,
                          replaceLink ? OutputLinkRule::ReplaceLink : OutputLinkRule::WriteThrough);
    if (target.accepted())
        return chosen;
    showLibraryError(window, notAnOutputMessage(chosen, target));
    return {};
}

} // namespace cv::library
