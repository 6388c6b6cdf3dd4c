// PageCache: the page of the selected CV in the chosen design, made once
// for a selection and a design, with its printed copy, and kept while
// neither changes: the preview, the parser's view, the
// actions and the saves of one selection share it. Forgotten whenever the
// store is read anew.
#pragma once

#include "library/library_store.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>

namespace cv::library {

class PageCache {
public:
    // What makes a page: pageOf() of the program folder, or a stand-in.
    using PageMaker = std::function<std::optional<Page>(const WholeCv& cv, int design)>;
    explicit PageCache(PageMaker maker);

    // The page of the CV in the design, nullopt when it has none; made on
    // the first ask for that CV (known by its number) and design only.
    const std::optional<Page>& pageOf(const StoredCv& cv, int design);
    // Its printed copy (printablePage()), made once for the page; empty
    // when there is no page.
    const QByteArray& printableOf(const StoredCv& cv, int design);

    // The store was read anew: every page is made again when next asked.
    void forget();

private:
    void select(const StoredCv& cv, int design);

    PageMaker m_maker;
    bool m_valid = false;
    qsizetype m_number = 0;
    int m_design = 0;
    std::optional<Page> m_page;
    std::optional<QByteArray> m_printable;
};

} // namespace cv::library
