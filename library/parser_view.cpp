#include "library/parser_view.h"

#include "export/parser_words.h"
#include "export/pdf_job.h"
#include "library/library_texts.h"
#include "platform/text.h"

#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace cv::library {

using namespace Qt::StringLiterals;

namespace {

// At most this many of the words that do not come back are named; the
// rest stand as "…".
constexpr qsizetype kNamedWords = 30;

// The list of words in an Arabic sentence, each an isolate of its own
// direction, so that Latin words keep their place in the list.
QString wordList(const QStringList& words) {
    QStringList shown;
    for (const QString& word : words.mid(0, kNamedWords))
        shown << QChar(0x2068) + word + QChar(0x2069);
    return shown.join(u"، "_s) + (words.size() > kNamedWords ? u"، …"_s : QString());
}

// The text as it goes to a form: the pages one after the other, without
// the form feed that ends each, and no empty lines at the end.
QString withoutPageBreaks(QString text) {
    text.remove(u'\f');
    while (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// Shows the text, each line in the direction of its first letter and from
// that side: the Arabic lines from the right, the English ones from the
// left, whatever the window's direction.
void showInLineDirections(QTextEdit* edit, const QString& text) {
    edit->setPlainText(text);
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLayoutDirection(block.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        QTextCursor(block).setBlockFormat(format);
    }
}

} // namespace

ParserView::ParserView(const QString& helperFolder, const QString& programFolder, QWidget* parent)
    : QWidget(parent), m_helpers(helperFolder), m_folder(programFolder), m_job(new PdfJob(this)) {
    connect(m_job, &PdfJob::finished, this, &ParserView::textJobFinished);
    setObjectName(u"parserView"_s);
    setAccessibleName(str(txt::kParserAccessible));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    m_state = new QLabel(str(txt::kParserAbout), this);
    m_state->setObjectName(u"parserState"_s);
    m_state->setWordWrap(true);
    m_state->setTextFormat(Qt::PlainText);
    m_copy = new QPushButton(str(txt::kCopyAsText), this);
    m_copy->setObjectName(u"copyAsTextButton"_s);
    m_copy->setAccessibleName(str(txt::kCopyAsTextAccessible));
    m_copy->setEnabled(false);
    top->addWidget(m_state, 1);
    top->addWidget(m_copy);
    layout->addLayout(top);

    m_text = new QTextEdit(this);
    m_text->setObjectName(u"parserText"_s);
    m_text->setAccessibleName(str(txt::kParserAccessible));
    m_text->setReadOnly(true);
    m_text->setAcceptRichText(false);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);
    m_text->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_text, 1);

    m_missingLine = new QLabel(this);
    m_missingLine->setObjectName(u"parserMissingWords"_s);
    m_missingLine->setWordWrap(true);
    m_missingLine->setTextFormat(Qt::PlainText);
    m_missingLine->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    m_missingLine->hide();
    layout->addWidget(m_missingLine);

    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (!m_shownText.isEmpty())
            QGuiApplication::clipboard()->setText(m_shownText);
    });
}

ParserView::~ParserView() {
    // A text on its way is not needed any more.
    m_job->stop();
}

void ParserView::showPage(const QByteArray& printableBytes, const QString& charset,
                          const QStringList& cvWords) {
    if (printableBytes == m_bytes && charset == m_charset && cvWords == m_cvWords &&
        (m_pending || m_job->isRunning() || !m_shownText.isEmpty()))
        return; // that page's text is shown, or on its way
    stopMaking();
    m_bytes = printableBytes;
    m_charset = charset;
    m_cvWords = cvWords;
    m_pending = true;
    m_shownText.clear();
    m_missing.clear();
    m_text->clear();
    m_copy->setEnabled(false);
    m_missingLine->hide();
    m_state->setText(str(txt::kParserMaking));
    makeTextIfShown();
}

void ParserView::showNoPage(const QString& why) {
    stopMaking();
    m_bytes.clear();
    m_charset.clear();
    m_cvWords.clear();
    m_pending = false;
    m_shownText.clear();
    m_missing.clear();
    m_text->clear();
    m_copy->setEnabled(false);
    m_missingLine->hide();
    m_state->setText(why);
}

bool ParserView::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Shown, as the current tab (also before the window is on screen).
    if (event->type() == QEvent::ShowToParent)
        makeTextIfShown();
    return handled;
}

void ParserView::makeTextIfShown() {
    if (!m_pending || m_job->isRunning() || !isVisibleTo(window()))
        return;
    m_pending = false;
    const QString maker = pdfHelperIn(m_helpers);
    if (!QFileInfo(maker).isExecutable()) {
        showFailure(str(txt::kNoPdfMaker) + u'\n' +
                    txt::keptLeftToRight(QDir::toNativeSeparators(maker)));
        return;
    }
    PdfJobRequest request;
    request.helper = maker;
    request.printableBytes = m_bytes;
    request.charset = m_charset;
    request.programFolder = m_folder;
    m_job->start(request);
}

void ParserView::textJobFinished(const PdfJobResult& result) {
    switch (result.outcome) {
    case PdfJobOutcome::Done:
        showText(QString::fromUtf8(result.output));
        return;
    case PdfJobOutcome::NoHelper:
        showFailure(str(txt::kNoPdfMaker) + u'\n' +
                    txt::keptLeftToRight(QDir::toNativeSeparators(pdfHelperIn(m_helpers))));
        return;
    case PdfJobOutcome::FailedToStart:
    case PdfJobOutcome::TimedOut:
        showFailure(result.systemReason);
        return;
    case PdfJobOutcome::Failed:
        break;
    }
    // The helper's own lines, not the log its renderer writes to the same
    // stream.
    QStringList reasons;
    for (const QString& line : result.helperReasons())
        reasons << txt::keptLeftToRight(line);
    if (reasons.isEmpty())
        reasons << (result.crashed ? result.systemReason : u"exit code %1"_s.arg(result.exitCode));
    showFailure(reasons.join(u'\n'));
}

void ParserView::stopMaking() {
    m_job->stop();
}

void ParserView::showText(const QString& text) {
    m_shownText = withoutPageBreaks(text);
    m_missing = html::wordsNotIn(m_cvWords, m_shownText);
    showInLineDirections(m_text, m_shownText);
    m_copy->setEnabled(!m_shownText.isEmpty());
    m_state->setText(str(txt::kParserAbout));
    m_missingLine->setText(m_missing.isEmpty()
                               ? str(txt::kParserAllWords)
                               : txt::kParserMissingWords.toString().arg(wordList(m_missing)));
    m_missingLine->show();
    emit textMade(true);
}

void ParserView::showFailure(const QString& reason) {
    m_shownText.clear();
    m_missing.clear();
    m_text->clear();
    m_copy->setEnabled(false);
    m_missingLine->hide();
    m_state->setText(str(txt::kParserFailed) + u'\n' + reason);
    emit textMade(false);
}

} // namespace cv::library

// The meta-object code of the header, compiled with this file rather than
// on its own: the Qt headers it needs are parsed once.
#include "moc_parser_view.cpp"
