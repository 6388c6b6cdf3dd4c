// The attack on a result's write: while it lives, a second thread swaps a
// symbolic link to a victim file in and out at the result's name as fast as
// it can (the link is made under a name of its own and renamed over the
// result's name, then the name is removed again), so that a write that
// looks at the name first and writes later meets a link it never saw.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <unistd.h>
#endif

namespace cvtest {

class LinkSwapper {
public:
    LinkSwapper(const QString& victim, const QString& at)
        : m_victim(QFile::encodeName(victim)), m_at(QFile::encodeName(at)),
          m_spare(QFile::encodeName(at + QStringLiteral(".swap"))), m_thread([this] { swap(); }) {}
    ~LinkSwapper() { stop(); }
    LinkSwapper(const LinkSwapper&) = delete;
    LinkSwapper& operator=(const LinkSwapper&) = delete;

    // Stops the swaps; the name is left with nothing at it.
    void stop() {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
#ifdef Q_OS_UNIX
        ::unlink(m_at.constData());
        ::unlink(m_spare.constData());
#endif
    }

    // How many times the link stood at the name.
    int swaps() const {
        return m_swaps;
    }

private:
    void swap() {
#ifdef Q_OS_UNIX
        while (!m_done) {
            ::unlink(m_spare.constData());
            if (::symlink(m_victim.constData(), m_spare.constData()) == 0 &&
                ::rename(m_spare.constData(), m_at.constData()) == 0)
                ++m_swaps;
            std::this_thread::yield();
            ::unlink(m_at.constData());
            std::this_thread::yield();
        }
#endif
    }

    QByteArray m_victim;
    QByteArray m_at;
    QByteArray m_spare;
    std::atomic<bool> m_done{false};
    std::atomic<int> m_swaps{0};
    std::thread m_thread;
};

} // namespace cvtest
