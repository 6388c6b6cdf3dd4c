#include "library/preview_place.h"

#include "library/library_store.h"
#include "library/library_texts.h"
#include "library/page_preview.h"
#include "library/parser_view.h"

#include <QLabel>
#include <QLibrary>
#include <QStackedWidget>
#include <QTabBar>

namespace cv::library {

using namespace Qt::StringLiterals;

namespace {

// A short page in the preview's place: a heading and paragraphs, in UTF-8,
// right to left. Every text is escaped.
QByteArray messagePage(const QString& heading, const QStringList& paragraphs) {
    QString html = u"<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\"><head><meta charset=\"utf-8\">"
                   u"<title>"_s +
                   heading.toHtmlEscaped() +
                   u"</title><style>body{font-family:\"Noto Naskh Arabic\",\"Amiri\",serif;"
                   u"margin:3em;color:#333;line-height:1.6}h1{font-size:1.4em;color:#7a1f1f}"
                   u"p{font-size:1.1em}</style></head><body>\n<h1>"_s +
                   heading.toHtmlEscaped() + u"</h1>\n"_s;
    for (const QString& p : paragraphs)
        html += u"<p>"_s + p.toHtmlEscaped().replace(u'\n', u"<br>"_s) + u"</p>\n"_s;
    html += u"</body></html>\n"_s;
    return html.toUtf8();
}

} // namespace

PreviewPlace::PreviewPlace(const QString& helperFolder, const QString& programFolder,
                           QWidget* parent)
    : QTabWidget(parent), m_helpers(helperFolder) {
    setObjectName(u"previewTabs"_s);
    setDocumentMode(true);
    setAccessibleName(str(txt::kPreviewTabsAccessible));
    tabBar()->setObjectName(u"previewTabBar"_s);
    tabBar()->setAccessibleName(str(txt::kPreviewTabsAccessible));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(u"previewStack"_s);
    m_stack->setAccessibleName(str(txt::kPreviewAccessible));
    m_stack->setMinimumWidth(420);
    m_placeholder = new QLabel(str(txt::kPreviewStarting), m_stack);
    m_placeholder->setObjectName(u"previewPlaceholder"_s);
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    m_placeholder->setAccessibleName(str(txt::kPreviewAccessible));
    m_placeholder->setFrameShape(QFrame::StyledPanel);
    m_stack->addWidget(m_placeholder);
    m_parserView = new ParserView(helperFolder, programFolder, this);
    addTab(m_stack, str(txt::kPreviewTab));
    addTab(m_parserView, str(txt::kParserTab));
}

PreviewPlace::~PreviewPlace() {
    delete m_preview;
    m_preview = nullptr;
}

QString PreviewPlace::previewModuleName() {
    return u"cv-library-preview"_s;
}

void PreviewPlace::start() {
    if (m_started)
        return;
    m_started = true;
    m_module = std::make_unique<QLibrary>(m_helpers + u'/' + previewModuleName());
    auto make = reinterpret_cast<MakePagePreview>(m_module->resolve(kMakePagePreviewSymbol));
    if (!make) {
        m_placeholder->setText(str(txt::kPreviewUnavailable) + u'\n' + m_module->errorString());
        emit started();
        return;
    }
    m_preview = make(m_stack);
    QWidget* view = m_preview->widget();
    view->setAccessibleName(str(txt::kPreviewAccessible));
    m_stack->addWidget(view);
    m_stack->setCurrentWidget(view);
    m_preview->setLoadedHandler([this](bool ok) { emit loaded(ok); });
    QWidget::setTabOrder(m_stack, view);
    emit started();
}

void PreviewPlace::showPage(const Page& page, const QByteArray& printableBytes,
                            const QStringList& cvWords, bool keepPlace) {
    m_parserView->showPage(printableBytes, page.charset, cvWords);
    if (!m_preview)
        return;
    if (keepPlace)
        m_preview->showNextVersion(page.bytes, page.charset, page.fontStandIns);
    else
        m_preview->showPage(page.bytes, page.charset, page.fontStandIns);
}

void PreviewPlace::showNoPage(const QString& heading, const QStringList& paragraphs,
                              const QString& parserWhy) {
    m_parserView->showNoPage(parserWhy);
    if (m_preview)
        m_preview->showPage(messagePage(heading, paragraphs), u"utf-8"_s, false);
}

void PreviewPlace::setPlaceholderText(const QString& text) {
    m_placeholder->setText(text);
}

QList<QWidget*> PreviewPlace::tabStops() const {
    return {const_cast<PreviewPlace*>(this), m_stack};
}

} // namespace cv::library

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_preview_place.cpp"
