#include "office/office_file.h"

#include "office/docx_document.h"
#include "office/odt_document.h"
#include "office/office_package.h"
#include "platform/safe_file.h"

namespace cv::office {

using namespace Qt::StringLiterals;

QString fileEnding(OfficeFormat format) {
    return format == OfficeFormat::Docx ? u".docx"_s : u".odt"_s;
}

std::optional<Language> languageOfDesign(int design) {
    switch (design) {
    case 4:
        return Language::Arabic;
    case 5:
        return Language::English;
    default:
        return std::nullopt;
    }
}

std::optional<QByteArray> officeFileBytes(const WholeCv& cv, Language language,
                                          OfficeFormat format) {
    const OfficeCv drawn = officeCvOf(cv, language);
    return packageBytes(format == OfficeFormat::Docx ? docxParts(drawn) : odtParts(drawn));
}

QString officePathOf(const QString& pagePath, OfficeFormat format) {
    const QString ending = u".HTM"_s;
    if (pagePath.endsWith(ending, Qt::CaseInsensitive))
        return pagePath.chopped(ending.size()) + fileEnding(format);
    return pagePath + fileEnding(format);
}

OfficeWrite writeOfficeFile(const QString& path, const QString& programFolder, const WholeCv& cv,
                            Language language, OfficeFormat format) {
    OfficeWrite result;
    result.target = checkOutputTarget(path, programFolder, OutputLinkRule::ReplaceLink);
    if (!result.target.accepted()) {
        result.outcome = OfficeWrite::Outcome::Refused;
        return result;
    }
    const std::optional<QByteArray> bytes = officeFileBytes(cv, language, format);
    if (!bytes) {
        result.outcome = OfficeWrite::Outcome::NotMade;
        return result;
    }
    if (!writeFileReplacingLink(path, *bytes, &result.reason))
        result.outcome = OfficeWrite::Outcome::Failed;
    return result;
}

} // namespace cv::office
