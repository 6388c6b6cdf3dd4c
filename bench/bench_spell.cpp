// The spell check's costs: how long the Arabic and English dictionaries take
// to read (on the thread pool, one after the other, each time counted from
// the start of its task, so that the second counts its wait for the first), how long making the
// checker holds the calling thread, the memory the dictionaries take, and how long a text's
// verdicts and a word's suggestions take on the window's thread.
// Usage: bench_spell [runs]   (default 5; medians are printed)
#include "spell/spell_checker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using cv::spell::SpellChecker;
using cv::spell::SpellLanguage;

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The resident memory of this process in kilobytes.
long residentKilobytes() {
    QFile status(u"/proc/self/statm"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    QString text;
    for (int i = 0; i < 20; ++i)
        text +=
            u"مدير ادارة المشاريع في شركة برمجيات كبيرة، senior software enginer with experiense "_s;

    std::vector<double> construct, arabic, english, ready, verdicts, suggestArabic, suggestEnglish,
        memory;
    for (int run = 0; run < runs; ++run) {
        const long before = residentKilobytes();
        QElapsedTimer timer;
        timer.start();
        auto checker = std::make_unique<SpellChecker>(dir.filePath(u"words.txt"_s));
        construct.push_back(timer.nsecsElapsed() / 1e6);
        const bool loaded = QTest::qWaitFor(
            [&] {
                return checker->state(SpellLanguage::Arabic) != SpellChecker::State::Loading &&
                       checker->state(SpellLanguage::English) != SpellChecker::State::Loading;
            },
            60000);
        if (!loaded) {
            std::printf("the dictionaries did not arrive within a minute\n");
            return 1;
        }
        ready.push_back(timer.nsecsElapsed() / 1e6);
        memory.push_back(static_cast<double>(residentKilobytes() - before) / 1024.0);
        arabic.push_back(
            static_cast<double>(checker->loadMilliseconds(SpellLanguage::Arabic).value_or(-1)));
        english.push_back(
            static_cast<double>(checker->loadMilliseconds(SpellLanguage::English).value_or(-1)));

        timer.restart();
        const auto misspelt = checker->misspeltWords(text);
        verdicts.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        checker->suggestionsFor(u"ادارة"_s);
        suggestArabic.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        checker->suggestionsFor(u"enginer"_s);
        suggestEnglish.push_back(timer.nsecsElapsed() / 1e6);
        if (misspelt.size() != 60)
            std::printf("unexpected: %lld misspelt words\n",
                        static_cast<long long>(misspelt.size()));
    }
    std::printf("runs: %d (medians)\n", runs);
    std::printf("checker made, calling thread held: %.2f ms\n", median(construct));
    // The first run is a fresh process's, as a user's start is; later runs
    // read after the earlier dictionaries were freed, which costs more.
    std::printf("Arabic dictionary read: first %.0f ms, median %.0f ms\n", arabic.front(),
                median(arabic));
    std::printf("English dictionary read: first %.0f ms, median %.0f ms\n", english.front(),
                median(english));
    std::printf("both ready (read one after the other): first %.0f ms, median %.0f ms\n",
                ready.front(), median(ready));
    std::printf("memory of both dictionaries (first run): %.1f MB\n", memory.front());
    std::printf("verdicts on %lld words: %.2f ms\n",
                static_cast<long long>(cv::spell::checkableWords(text).size()), median(verdicts));
    std::printf("suggestions, Arabic word: %.1f ms, English word: %.1f ms\n", median(suggestArabic),
                median(suggestEnglish));
    return 0;
}
