#include "library/page_cache.h"

#include <utility>

namespace cv::library {

PageCache::PageCache(PageMaker maker) : m_maker(std::move(maker)) {}

void PageCache::select(const StoredCv& cv, int design) {
    if (m_valid && cv.number == m_number && design == m_design)
        return;
    m_page = m_maker(cv.whole, design);
    m_printable.reset();
    m_number = cv.number;
    m_design = design;
    m_valid = true;
}

const std::optional<Page>& PageCache::pageOf(const StoredCv& cv, int design) {
    select(cv, design);
    return m_page;
}

const QByteArray& PageCache::printableOf(const StoredCv& cv, int design) {
    select(cv, design);
    if (!m_printable)
        m_printable = m_page ? printablePage(*m_page) : QByteArray();
    return *m_printable;
}

void PageCache::forget() {
    m_valid = false;
    m_page.reset();
    m_printable.reset();
}

} // namespace cv::library
