#include "resume/cv_twin.h"

#include "resume/cv_json_resume.h"

#include <QChar>
#include <QJsonValue>

#include <utility>

namespace cv::resume {

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kTwinKey("x-twin");

} // namespace

namespace {

// The Arabic-script letters and the other letters of a text.
std::pair<qsizetype, qsizetype> lettersOf(const QString& text) {
    qsizetype arabic = 0;
    qsizetype other = 0;
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        if (c.script() == QChar::Script_Arabic)
            ++arabic;
        else
            ++other;
    }
    return {arabic, other};
}

} // namespace

CvLanguage languageOfDocument(const QJsonObject& document) {
    const QJsonObject basics = document.value(u"basics"_s).toObject();
    // The name decides, as it does for a record: an Arabic CV names its
    // owner in Arabic letters, whatever product names its texts hold.
    const auto [nameArabic, nameOther] = lettersOf(basics.value(u"name"_s).toString());
    if (nameArabic + nameOther > 0)
        return nameArabic > 0 ? CvLanguage::Arabic : CvLanguage::English;
    const auto [labelArabic, labelOther] = lettersOf(basics.value(u"label"_s).toString());
    const auto [summaryArabic, summaryOther] = lettersOf(basics.value(u"summary"_s).toString());
    return labelArabic + summaryArabic > labelOther + summaryOther ? CvLanguage::Arabic
                                                                   : CvLanguage::English;
}

std::optional<CvLanguage> languageOfCode(const QString& code) {
    if (code == u"ar"_s)
        return CvLanguage::Arabic;
    if (code == u"en"_s)
        return CvLanguage::English;
    return std::nullopt;
}

std::optional<QJsonObject> twinOf(const QJsonObject& document) {
    const QJsonValue twin = document.value(u"meta"_s).toObject().value(kTwinKey);
    if (!twin.isObject() || !twin.toObject().value(u"basics"_s).isObject())
        return std::nullopt;
    return twin.toObject();
}

QJsonObject withoutTwin(QJsonObject document) {
    if (!document.value(u"meta"_s).toObject().contains(kTwinKey))
        return document;
    QJsonObject meta = document.value(u"meta"_s).toObject();
    meta.remove(kTwinKey);
    if (meta.isEmpty())
        document.remove(u"meta"_s);
    else
        document.insert(u"meta"_s, meta);
    return document;
}

QJsonObject withTwin(QJsonObject document, const QJsonObject& twin) {
    QJsonObject meta = document.value(u"meta"_s).toObject();
    meta.insert(kTwinKey, withoutTwin(twin));
    document.insert(u"meta"_s, meta);
    return document;
}

QJsonObject exportedTwin(const QJsonObject& twin) {
    QJsonObject document = withoutTwin(twin);
    document.insert(u"$schema"_s, schemaUrl());
    return document;
}

} // namespace cv::resume
