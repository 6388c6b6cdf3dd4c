// The lock_holder program (lock_holder.cpp), run by the tests as a second
// program on a folder: started, it takes the folder lock and holds it until
// its standard input is closed or it is killed. LOCK_HOLDER_PROGRAM, its
// path, comes with cv_test_support.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace cvtest {

class LockHolder {
public:
    // Starts the program on folder and waits for what came of its lock
    // ("Locked", "HeldOnThisMachine", ...); empty when it did not start.
    // With a name, the program runs as a copy of that name, which the lock
    // records as its holder (as "cv-designer" or "cvtool" would be), else as
    // "lock_holder".
    explicit LockHolder(const QString& folder, const QString& name = {})
        : m_process(std::make_unique<QProcess>()) {
        QString program = QStringLiteral(LOCK_HOLDER_PROGRAM);
        if (!name.isEmpty()) {
            // A copy, not a link: the lock records the name of the file that runs.
            const QString copy = m_copyFolder.filePath(name);
            if (!QFile::copy(program, copy) ||
                !QFile::setPermissions(copy, QFile::permissions(program)))
                return;
            program = copy;
        }
        m_process->setProgram(program);
        m_process->setArguments({folder});
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start();
        if (!m_process->waitForStarted())
            return;
        m_pid = m_process->processId();
        if (m_process->waitForReadyRead(10000))
            m_outcome = QString::fromLatin1(m_process->readLine().trimmed());
    }
    ~LockHolder() {
        if (m_process->state() != QProcess::NotRunning)
            kill();
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    QString outcome() const { return m_outcome; }
    // Its process number (also once it has ended).
    qint64 pid() const { return m_pid; }

    // Ends the program as a crash would: its lock file stays behind.
    bool kill() {
        m_process->kill();
        return m_process->waitForFinished(10000);
    }
    // Lets the program end by itself: it lets go of its lock.
    bool finish() {
        m_process->closeWriteChannel();
        return m_process->waitForFinished(10000) && m_process->exitCode() == 0;
    }

private:
    QTemporaryDir m_copyFolder;
    std::unique_ptr<QProcess> m_process;
    QString m_outcome;
    qint64 m_pid = 0;
};

} // namespace cvtest
