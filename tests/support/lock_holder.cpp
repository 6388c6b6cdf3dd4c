// A second program for the tests of the folder lock: takes the folder lock of the
// folder given as its one argument, writes what came of it on its standard
// output ("Locked", "HeldOnThisMachine", "HeldOnAnotherMachine", "Starting",
// "HeldUnderAnotherMachineId" or "Unavailable", then a line feed), and holds
// the lock until its standard input ends or it is killed.
#include "store/folder_lock.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const char* outcomeName(cv::FolderLock::Outcome outcome) {
    switch (outcome) {
    case cv::FolderLock::Outcome::Locked:
        return "Locked";
    case cv::FolderLock::Outcome::HeldOnThisMachine:
        return "HeldOnThisMachine";
    case cv::FolderLock::Outcome::HeldOnAnotherMachine:
        return "HeldOnAnotherMachine";
    case cv::FolderLock::Outcome::Starting:
        return "Starting";
    case cv::FolderLock::Outcome::HeldUnderAnotherMachineId:
        return "HeldUnderAnotherMachineId";
    case cv::FolderLock::Outcome::Unavailable:
        return "Unavailable";
    }
    return "?";
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lock_holder FOLDER\n");
        return 2;
    }
    cv::FolderLock lock(QString::fromLocal8Bit(argv[1]));
    std::printf("%s\n", outcomeName(lock.acquire()));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
