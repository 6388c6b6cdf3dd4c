// Fuzz target: any bytes as a JSON text; an object is drawn as the office
// documents of designs 4 and 5. Invariants: every XML part of the Word and
// OpenDocument files is well-formed XML whatever the texts hold (lone
// surrogates, control characters, U+FFFF ...); no paragraph is empty, and
// none holds a control character; and no right-to-left run holds a letter
// written left to right (a left-to-right run may hold right-to-left
// letters: an e-mail or a number is one left-to-right run whatever it
// holds).
#include "fuzz_check.h"
#include "office/docx_document.h"
#include "office/odt_document.h"
#include "office/office_cv.h"
#include "platform/text.h"
#include "store/cv_screen.h"

#include <QJsonDocument>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>

using namespace cv;

namespace {

bool wellFormed(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

bool holdsLeftToRightLetter(const QString& text) {
    for (QChar c : text) {
        if (c.direction() == QChar::DirL)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return 0;
    for (office::Language language : {office::Language::Arabic, office::Language::English}) {
        const office::OfficeCv cv =
            office::officeCvOfDocument(document.object(), CvScreen::atStartUp(), language);
        for (const office::Paragraph& p : cv.paragraphs) {
            const QString all = p.text();
            FUZZ_CHECK(!all.isEmpty(), all);
            for (QChar c : all)
                FUZZ_CHECK(!isControlCharacter(c), all);
            for (const office::Run& run : p.runs)
                FUZZ_CHECK(!run.rightToLeft || !holdsLeftToRightLetter(run.text), run.text);
        }
        for (const QByteArray& xml : {office::docxDocumentXml(cv), office::docxStylesXml(cv),
                                      office::odtContentXml(cv), office::odtStylesXml(cv)})
            FUZZ_CHECK(wellFormed(xml), QString::fromUtf8(xml.left(400)));
    }
    return 0;
}
