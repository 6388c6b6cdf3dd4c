// Waiting for a spell checker's dictionaries in a test: the event loop runs
// until both have been read (or found missing).
#pragma once

#include "spell/spell_checker.h"

#include <QTest>

namespace cvtest {

inline bool waitForDictionaries(const cv::spell::SpellChecker& checker, int timeoutMs = 30000) {
    using cv::spell::SpellChecker;
    using cv::spell::SpellLanguage;
    return QTest::qWaitFor(
        [&checker] {
            return checker.state(SpellLanguage::Arabic) != SpellChecker::State::Loading &&
                   checker.state(SpellLanguage::English) != SpellChecker::State::Loading;
        },
        timeoutMs);
}

} // namespace cvtest
