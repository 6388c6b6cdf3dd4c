// A second program for the tests: takes the folder lock of the folder given
// as its argument, says "locked" on standard output, and holds the lock until
// its standard input is closed.
#include "store/folder_lock.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    cv::FolderLock lock(QString::fromLocal8Bit(argv[1]));
    if (lock.acquire() != cv::FolderLock::Outcome::Locked)
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
