// The words of the spell check's menu entries and messages.
#pragma once

#include <QString>

namespace cv::spell::texts {

// The context menu's entries beside a misspelt word.
inline QString addToDictionary() {
    return QStringLiteral("أضف إلى القاموس");
}
inline QString noSuggestions() {
    return QStringLiteral("لا اقتراحات");
}

// A word that could not be kept in the user's list (%1: the list's file).
inline QString messageTitle() {
    return QStringLiteral("التدقيق الإملائي");
}
inline QString wordNotSaved() {
    return QStringLiteral("تعذّر حفظ الكلمة في قائمة كلماتك (%1)، فلم تُضف.");
}

} // namespace cv::spell::texts
