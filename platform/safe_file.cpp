#include "platform/safe_file.h"

#include <QSaveFile>

namespace cv {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText) {
    const auto fail = [errorText](const QString& reason) {
        if (errorText)
            *errorText = reason;
        return false;
    };
    // Unbuffered, so that every write reaches the system here and its
    // failure is seen: a buffered QSaveFile can lose a short write in the
    // flush inside commit() and still rename the cut file into place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(out.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        // A short write is retried with the rest; a full disk then fails
        // with the system's reason.
        const qint64 part = out.write(bytes.constData() + done, bytes.size() - done);
        if (part <= 0) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return fail(reason);
        }
        done += part;
    }
    if (out.size() != bytes.size()) {
        out.cancelWriting();
        return fail(QStringLiteral("The new file came out %1 bytes long instead of %2")
                        .arg(out.size())
                        .arg(bytes.size()));
    }
    if (!out.commit())
        return fail(out.errorString());
    return true;
}

} // namespace cv
