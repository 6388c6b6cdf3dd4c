#include "store/cv_versions.h"

#include "resume/cv_json_resume.h"

namespace cv {

resume::CvLanguage ownLanguageOf(const WholeCv& cv) {
    return resume::languageOfDocument(cv.document ? *cv.document
                                                  : resume::resumeFromRecord(cv.record));
}

std::optional<QJsonObject> twinOfCv(const WholeCv& cv) {
    if (!cv.document)
        return std::nullopt;
    std::optional<QJsonObject> twin = resume::twinOf(*cv.document);
    if (twin && resume::languageOfDocument(*twin) == ownLanguageOf(cv))
        return std::nullopt;
    return twin;
}

namespace {

WholeCv ownVersionOf(const WholeCv& cv) {
    WholeCv own = cv;
    if (own.document)
        own.document = resume::withoutTwin(*own.document);
    return own;
}

} // namespace

std::optional<WholeCv> versionIn(const WholeCv& cv, resume::CvLanguage language) {
    if (ownLanguageOf(cv) == language)
        return ownVersionOf(cv);
    std::optional<QJsonObject> twin = twinOfCv(cv);
    if (!twin)
        return std::nullopt;
    WholeCv version = cv;
    version.document = std::move(*twin);
    return version;
}

WholeCv drawnVersionIn(const WholeCv& cv, resume::CvLanguage language) {
    // A CV of one language is drawn as it is, without weighing its script.
    if (!cv.document)
        return cv;
    if (!resume::twinOf(*cv.document))
        return ownVersionOf(cv);
    if (std::optional<WholeCv> version = versionIn(cv, language))
        return std::move(*version);
    return ownVersionOf(cv);
}

std::optional<QJsonObject> exportedVersionIn(const WholeCv& cv, resume::CvLanguage language) {
    if (ownLanguageOf(cv) == language)
        return resume::exportDocument(cv.record, ownVersionOf(cv).document);
    if (std::optional<QJsonObject> twin = twinOfCv(cv))
        return resume::exportedTwin(*twin);
    return std::nullopt;
}

} // namespace cv
