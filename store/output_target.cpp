#include "store/output_target.h"

#include "platform/text.h"
#include "store/cv_datafile.h"
#include "store/folder_lock.h"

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

LinkHandling linksOf(OutputLinkRule rule) {
    return rule == OutputLinkRule::WriteThrough ? LinkHandling::Follow : LinkHandling::DoNotFollow;
}

// The target that the verdict of a write (or of its examination) makes.
OutputTarget targetOf(const WriteVerdict& verdict) {
    OutputTarget target;
    target.kind = verdict.kind;
    switch (verdict.refusal) {
    case WriteVerdict::Refusal::None:
    case WriteVerdict::Refusal::Failed:
        // Where the write cannot even look (a missing folder, no
        // permission), the write itself gives the system's reason.
        break;
    case WriteVerdict::Refusal::NotAFile:
        target.refusal = OutputTarget::Refusal::NotAFile;
        break;
    case WriteVerdict::Refusal::Untouchable:
        target.refusal = verdict.untouchable == 0 ? OutputTarget::Refusal::DataFile
                                                  : OutputTarget::Refusal::LockFile;
        break;
    }
    return target;
}

} // namespace

QStringList untouchableFilesOf(const QString& programFolder) {
    if (programFolder.isEmpty())
        return {};
    return {CvDataFile::pathInFolder(programFolder),
            programFolderWithSeparator(programFolder) + FolderLock::fileName()};
}

OutputTarget checkOutputTarget(const QString& path, const QString& programFolder,
                               OutputLinkRule rule) {
    OutputTarget target =
        targetOf(examineWriteTarget(path, linksOf(rule), untouchableFilesOf(programFolder)));
    if (target.kind == FileKind::SymbolicLink && rule == OutputLinkRule::ReplaceLink) {
        // The link is replaced; what it leads to is never touched.
        target.path = QFileInfo(path).absoluteFilePath();
    } else {
        target.path = endOfLinks(path);
        if (target.path.isEmpty())
            target.path = QFileInfo(path).absoluteFilePath();
    }
    return target;
}

OutputWrite writeOutput(const QString& path, const QByteArray& bytes, const QString& programFolder,
                        OutputLinkRule rule) {
    const WriteVerdict verdict =
        writeFileGuarded(path, bytes, linksOf(rule), untouchableFilesOf(programFolder));
    OutputWrite result;
    result.target = targetOf(verdict);
    result.target.path = QFileInfo(path).absoluteFilePath();
    result.written = verdict.accepted();
    if (!result.target.accepted())
        result.reason = outputRefusalReason(result.target);
    else if (!result.written)
        result.reason = verdict.reason;
    return result;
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
