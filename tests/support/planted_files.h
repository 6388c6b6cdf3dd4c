// Files that are not regular files, planted where a program expects one: a
// named pipe, a device node, a socket. And a watch that frees a program that
// opened a planted named pipe and now waits on it for ever, so that such a
// fault fails its test instead of hanging it.
#pragma once

#include "support/test_support.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace cvtest {

enum class Planted { Fifo, CharacterDevice, Socket };

// Makes a node of that kind at path; false when this system or user cannot
// (a device node needs root). The device is a private copy of the null
// device (character 1, 3), never the system's own.
inline bool plantNode(Planted kind, const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Planted::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case Planted::CharacterDevice:
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Planted::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        // The socket file stays when its descriptor is closed.
        const bool bound =
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        ::close(fd);
        return bound;
    }
    }
    return false;
#else
    Q_UNUSED(kind);
    Q_UNUSED(path);
    return false;
#endif
}

// Whether a node of that kind still stands at path (not followed).
inline bool nodeStands(Planted kind, const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    switch (kind) {
    case Planted::Fifo:
        return S_ISFIFO(st.st_mode);
    case Planted::CharacterDevice:
        return S_ISCHR(st.st_mode);
    case Planted::Socket:
        return S_ISSOCK(st.st_mode);
    }
    return false;
#else
    Q_UNUSED(kind);
    Q_UNUSED(path);
    return false;
#endif
}

// What a test row names, planted at path: "named pipe", "device", "socket",
// "folder" (empty), "link to a named pipe" (a link at path to the pipe
// path + ".pipe") or "loop of links" (a link at path to itself). False when
// this system or user cannot make it.
inline bool plantByName(const QString& what, const QString& path) {
    if (what == u"named pipe")
        return plantNode(Planted::Fifo, path);
    if (what == u"device")
        return plantNode(Planted::CharacterDevice, path);
    if (what == u"socket")
        return plantNode(Planted::Socket, path);
    if (what == u"folder")
        return QDir().mkdir(path);
    if (what == u"link to a named pipe")
        return plantNode(Planted::Fifo, path + QStringLiteral(".pipe")) &&
               QFile::link(QFileInfo(path).fileName() + QStringLiteral(".pipe"), path);
    if (what == u"loop of links")
        return QFile::link(QFileInfo(path).fileName(), path);
    return false;
}

// Whether what plantByName planted at path still stands as it was.
inline bool plantedStillStands(const QString& what, const QString& path) {
    if (what == u"named pipe")
        return nodeStands(Planted::Fifo, path);
    if (what == u"device")
        return nodeStands(Planted::CharacterDevice, path);
    if (what == u"socket")
        return nodeStands(Planted::Socket, path);
    if (what == u"folder")
        return QFileInfo(path).isDir() && entriesOf(path).isEmpty();
    if (what == u"link to a named pipe")
        return QFileInfo(path).isSymLink() &&
               nodeStands(Planted::Fifo, path + QStringLiteral(".pipe"));
    if (what == u"loop of links")
        return QFileInfo(path).symLinkTarget() == QFileInfo(path).absoluteFilePath();
    return false;
}

// While it lives, watches a planted named pipe: should the code under test
// still be busy after a few seconds, it opens the pipe's writing end (which
// succeeds only when a reader waits on it) and closes it at once, so that
// the waiting reader gets an end of file and the test can go on and fail.
// rescued() tells whether that was needed.
class FifoWatch {
public:
    explicit FifoWatch(const QString& fifo,
                       std::chrono::milliseconds patience = std::chrono::seconds(5))
        : m_name(QFile::encodeName(fifo)), m_thread([this, patience] { watch(patience); }) {}
    ~FifoWatch() {
        m_done = true;
        m_thread.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool rescued() const { return m_rescued; }

private:
    void watch(std::chrono::milliseconds patience) {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (!m_done) {
            if (std::chrono::steady_clock::now() >= until) {
#ifdef Q_OS_UNIX
                const int fd = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_rescued = true;
                    ::close(fd);
                }
#endif
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    QByteArray m_name;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};

} // namespace cvtest
