#include "cli/pdf/pdf_text_layer.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

#include <memory>
#include <string>
#include <vector>

namespace cv::pdf {

namespace {

// poppler prints its complaints about a damaged file on standard error; the
// caller says what went wrong in its own words.
void quiet(const std::string&, void*) {}

bool isDirectionMark(QChar c) {
    return c.unicode() >= 0x202A && c.unicode() <= 0x202E;
}

} // namespace

std::optional<QString> pdfTextLayer(const QByteArray& pdf) {
    poppler::set_debug_error_function(&quiet, nullptr);
    // poppler reads from a buffer of its own type, which it does not copy.
    std::vector<char> data(pdf.cbegin(), pdf.cend());
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(data.data(), int(data.size())));
    if (!document || document->is_locked())
        return std::nullopt;
    QString text;
    for (int i = 0; i < document->pages(); ++i) {
        const std::unique_ptr<poppler::page> page(document->create_page(i));
        if (!page)
            return std::nullopt;
        // The whole page (an empty rectangle) in reading order: the layout
        // of pdftotext without -layout. It ends the page with a form feed.
        const poppler::byte_array utf8 =
            page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
        text += QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }
    text.removeIf(&isDirectionMark);
    return text;
}

} // namespace cv::pdf
