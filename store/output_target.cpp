#include "store/output_target.h"

#include "platform/text.h"
#include "store/cv_datafile.h"
#include "store/folder_lock.h"

#include <QDir>
#include <QFileInfo>

namespace cv {

namespace {

// Links followed at most, as the system does before it gives up.
constexpr int kLongestLinkChain = 40;

// The name a write through the links at path ends on: path itself when it
// is no link, else the last name of its chain of links (which may not
// exist). Empty for a loop of links.
QString endOfLinks(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < kLongestLinkChain && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    if (info.isSymLink())
        return {};
    return info.absoluteFilePath();
}

// One spelling for each file: the folder with its links resolved (when it
// exists) and the file's own name, which may be a link or missing.
QString sameFileKey(const QString& path) {
    const QFileInfo info(QFileInfo(path).absoluteFilePath());
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir::cleanPath(folder + u'/' + info.fileName());
}

} // namespace

OutputTarget checkOutputTarget(const QString& path, const QString& programFolder,
                               OutputLinkRule rule) {
    OutputTarget target;
    if (rule == OutputLinkRule::ReplaceLink &&
        fileKindAt(path, LinkHandling::DoNotFollow) == FileKind::SymbolicLink) {
        // The link is replaced; what it leads to is never touched.
        target.path = QFileInfo(path).absoluteFilePath();
        target.kind = FileKind::SymbolicLink;
    } else {
        target.path = endOfLinks(path);
        target.kind = fileKindAt(path); // SymbolicLink for a loop of links
        if (target.path.isEmpty())
            target.path = QFileInfo(path).absoluteFilePath();
        if (!isWritableKind(target.kind)) {
            target.refusal = OutputTarget::Refusal::NotAFile;
            return target;
        }
    }

    // The data file may itself be a link: a write through it replaces its
    // target, so both names are the data file's.
    const QString dataFile = CvDataFile::pathInFolder(programFolder);
    const QString key = sameFileKey(target.path);
    const QString dataTarget = endOfLinks(dataFile);
    if (key == sameFileKey(dataFile) || (!dataTarget.isEmpty() && key == sameFileKey(dataTarget)))
        target.refusal = OutputTarget::Refusal::DataFile;
    else if (key == sameFileKey(programFolderWithSeparator(programFolder) + FolderLock::fileName()))
        target.refusal = OutputTarget::Refusal::LockFile;
    return target;
}

QString outputRefusalReason(const OutputTarget& target) {
    switch (target.refusal) {
    case OutputTarget::Refusal::None:
        return {};
    case OutputTarget::Refusal::NotAFile:
        if (target.kind == FileKind::SymbolicLink)
            return QStringLiteral("it is a loop of symbolic links, not a file");
        return QStringLiteral("it is %1, not a regular file; it was left as it is")
            .arg(fileKindDescription(target.kind));
    case OutputTarget::Refusal::DataFile:
        return QStringLiteral("it is the data file of the program folder, which holds the stored "
                              "CVs; name another file");
    case OutputTarget::Refusal::LockFile:
        return QStringLiteral(
            "it is the lock file of the program folder, which the window holds while it runs; "
            "name another file");
    }
    return {};
}

} // namespace cv
