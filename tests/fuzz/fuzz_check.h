// The check of the fuzz targets: a broken invariant prints what broke and
// aborts, which libFuzzer reports as a crash and keeps the input for.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "broken invariant at %s:%d: %s\n  %s\n", __FILE__, __LINE__,      \
                         #condition, QString(what).toUtf8().constData());                          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
