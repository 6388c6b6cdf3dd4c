#include "office/odt_document.h"

#include <QString>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <utility>

namespace cv::office {

using namespace Qt::StringLiterals;

namespace {

const QString kOdfVersion = u"1.3"_s;
const QString kTextMime = u"application/vnd.oasis.opendocument.text"_s;
const QString kOdfLatinFace = u"Liberation Serif"_s;
const QString kOdfArabicFace = u"Noto Naskh Arabic"_s;
const QString kOdfAccent = u"#0f5e6e"_s;

const std::pair<QString, QString> kNamespaces[] = {
    {u"office"_s, u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"_s},
    {u"style"_s, u"urn:oasis:names:tc:opendocument:xmlns:style:1.0"_s},
    {u"text"_s, u"urn:oasis:names:tc:opendocument:xmlns:text:1.0"_s},
    {u"draw"_s, u"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"_s},
    {u"fo"_s, u"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"_s},
    {u"svg"_s, u"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"_s},
    {u"xlink"_s, u"http://www.w3.org/1999/xlink"_s},
    {u"dc"_s, u"http://purl.org/dc/elements/1.1/"_s},
    {u"meta"_s, u"urn:oasis:names:tc:opendocument:xmlns:meta:1.0"_s},
};

class OdfXml {
public:
    OdfXml() : m_writer(&m_bytes) { m_writer.writeStartDocument(u"1.0"_s); }

    // The root, with every namespace of the parts and the version.
    void root(const QString& name) {
        start(name);
        for (const auto& [prefix, uri] : kNamespaces)
            attribute(u"xmlns:"_s + prefix, uri);
        attribute(u"office:version"_s, kOdfVersion);
    }
    void start(const QString& name) { m_writer.writeStartElement(name); }
    void end() { m_writer.writeEndElement(); }
    void attribute(const QString& name, const QString& value) {
        m_writer.writeAttribute(name, value);
    }
    void empty(const QString& name, std::initializer_list<std::pair<QString, QString>> attributes) {
        m_writer.writeEmptyElement(name);
        for (const auto& [key, value] : attributes)
            m_writer.writeAttribute(key, value);
    }
    void text(const QString& name, const QString& text) { m_writer.writeTextElement(name, text); }
    void characters(const QString& text) { m_writer.writeCharacters(text); }

    QByteArray take() {
        m_writer.writeEndDocument();
        return std::exchange(m_bytes, QByteArray());
    }

private:
    QByteArray m_bytes;
    QXmlStreamWriter m_writer;
};

QString styleNameOf(ParagraphStyle style) {
    switch (style) {
    case ParagraphStyle::Title:
        return u"Title"_s;
    case ParagraphStyle::Heading1:
        return u"Heading_20_1"_s;
    case ParagraphStyle::Heading2:
        return u"Heading_20_2"_s;
    case ParagraphStyle::ListBullet:
        return u"List_20_Bullet"_s;
    case ParagraphStyle::Body:
        break;
    }
    return u"Text_20_body"_s;
}

QString odfPhotoPart(const Picture& photo) {
    return photo.mimeType == u"image/png"_s ? u"Pictures/photo.png"_s : u"Pictures/photo.jpg"_s;
}

// A paragraph's text: OpenDocument folds runs of spaces into one and drops
// a leading one, so each space after the first of a run, and a space at the
// start, is written as <text:s/>.
void writeParagraphText(OdfXml& xml, const QString& text) {
    QString pending;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != u' ') {
            pending += text.at(i++);
            continue;
        }
        qsizetype spaces = 0;
        while (i + spaces < text.size() && text.at(i + spaces) == u' ')
            ++spaces;
        const bool atStart = i == 0;
        if (!atStart) {
            pending += u' ';
            --spaces;
        }
        if (spaces > 0) {
            xml.characters(pending);
            pending.clear();
            if (spaces == 1)
                xml.empty(u"text:s"_s, {});
            else
                xml.empty(u"text:s"_s, {{u"text:c"_s, QString::number(spaces)}});
        }
        i += spaces + (atStart ? 0 : 1);
    }
    xml.characters(pending);
}

void writeOdfParagraph(OdfXml& xml, const Paragraph& p) {
    const bool heading = p.style == ParagraphStyle::Heading1 || p.style == ParagraphStyle::Heading2;
    xml.start(heading ? u"text:h"_s : u"text:p"_s);
    xml.attribute(u"text:style-name"_s, styleNameOf(p.style));
    if (heading)
        xml.attribute(u"text:outline-level"_s,
                      p.style == ParagraphStyle::Heading1 ? u"1"_s : u"2"_s);
    writeParagraphText(xml, p.text());
    xml.end();
}

// The photo in a paragraph of its own, as a character, its longer side
// fitted into 3 x 4 cm.
void writeOdfPhoto(OdfXml& xml, const Picture& photo) {
    double width = 3.0;
    double height = width * photo.height / photo.width;
    if (height > 4.0) {
        height = 4.0;
        width = height * photo.width / photo.height;
    }
    xml.start(u"text:p"_s);
    xml.attribute(u"text:style-name"_s, u"Text_20_body"_s);
    xml.start(u"draw:frame"_s);
    xml.attribute(u"draw:style-name"_s, u"Photo"_s);
    xml.attribute(u"draw:name"_s, u"Photo"_s);
    xml.attribute(u"text:anchor-type"_s, u"as-char"_s);
    xml.attribute(u"svg:width"_s, QString::number(width, 'f', 3) + u"cm"_s);
    xml.attribute(u"svg:height"_s, QString::number(height, 'f', 3) + u"cm"_s);
    xml.attribute(u"draw:z-index"_s, u"0"_s);
    xml.empty(u"draw:image"_s, {{u"xlink:href"_s, odfPhotoPart(photo)},
                                {u"xlink:type"_s, u"simple"_s},
                                {u"xlink:show"_s, u"embed"_s},
                                {u"xlink:actuate"_s, u"onLoad"_s}});
    xml.end();
    xml.end();
}

void writeFontFaces(OdfXml& xml) {
    xml.start(u"office:font-face-decls"_s);
    for (const QString& face : {kOdfLatinFace, kOdfArabicFace})
        xml.empty(u"style:font-face"_s, {{u"style:name"_s, face},
                                         {u"svg:font-family"_s, u'\'' + face + u'\''},
                                         {u"style:font-family-generic"_s, u"roman"_s},
                                         {u"style:font-pitch"_s, u"variable"_s}});
    xml.end();
}

struct OdfStyle {
    QString name;
    QString displayName;
    QString className;
    QString next;
    int outlineLevel = 0; // 0: not a heading
    bool list = false;
    QString marginTop = u"0cm"_s;
    QString marginBottom = u"0.07cm"_s;
    QString fontSize = QString(); // empty: the default
    bool bold = false;
    bool accent = false;
    bool rule = false;
};

// The direction and alignment every paragraph style repeats, so that each
// stays right to left in the Arabic CV when the user restyles another.
void writeParagraphProperties(OdfXml& xml, const OfficeCv& cv, const OdfStyle* s) {
    xml.start(u"style:paragraph-properties"_s);
    if (s) {
        xml.attribute(u"fo:margin-top"_s, s->marginTop);
        xml.attribute(u"fo:margin-bottom"_s, s->marginBottom);
        if (s->outlineLevel > 0)
            xml.attribute(u"fo:keep-with-next"_s, u"always"_s);
        if (s->rule) {
            xml.attribute(u"fo:border-bottom"_s, u"0.5pt solid "_s + kOdfAccent);
            xml.attribute(u"fo:padding-bottom"_s, u"0.05cm"_s);
        }
    }
    // LibreOffice reads the alignment's start and end as the page's left and
    // right whatever the paragraph's direction, and so writes "end" for an
    // Arabic paragraph that starts at the right margin: the same here.
    if (cv.rightToLeft())
        xml.attribute(u"fo:text-align"_s, u"end"_s);
    xml.attribute(u"style:writing-mode"_s, cv.rightToLeft() ? u"rl-tb"_s : u"lr-tb"_s);
    xml.end();
}

void writeNamedStyle(OdfXml& xml, const OfficeCv& cv, const OdfStyle& s) {
    xml.start(u"style:style"_s);
    xml.attribute(u"style:name"_s, s.name);
    if (!s.displayName.isEmpty())
        xml.attribute(u"style:display-name"_s, s.displayName);
    xml.attribute(u"style:family"_s, u"paragraph"_s);
    if (s.name != u"Standard"_s)
        xml.attribute(u"style:parent-style-name"_s, u"Standard"_s);
    if (!s.next.isEmpty())
        xml.attribute(u"style:next-style-name"_s, s.next);
    if (s.outlineLevel > 0)
        xml.attribute(u"style:default-outline-level"_s, QString::number(s.outlineLevel));
    if (s.list)
        xml.attribute(u"style:list-style-name"_s, u"Bullets"_s);
    xml.attribute(u"style:class"_s, s.className);
    writeParagraphProperties(xml, cv, &s);
    if (!s.fontSize.isEmpty() || s.bold || s.accent) {
        xml.start(u"style:text-properties"_s);
        if (s.accent)
            xml.attribute(u"fo:color"_s, kOdfAccent);
        if (!s.fontSize.isEmpty()) {
            xml.attribute(u"fo:font-size"_s, s.fontSize);
            xml.attribute(u"style:font-size-complex"_s, s.fontSize);
        }
        if (s.bold) {
            xml.attribute(u"fo:font-weight"_s, u"bold"_s);
            xml.attribute(u"style:font-weight-complex"_s, u"bold"_s);
        }
        xml.end();
    }
    xml.end();
}

void writeBulletListStyle(OdfXml& xml, const OfficeCv& cv) {
    xml.start(u"text:list-style"_s);
    xml.attribute(u"style:name"_s, u"Bullets"_s);
    xml.start(u"text:list-level-style-bullet"_s);
    xml.attribute(u"text:level"_s, u"1"_s);
    xml.attribute(u"text:bullet-char"_s, u"\u2022"_s);
    xml.start(u"style:list-level-properties"_s);
    xml.attribute(u"text:list-level-position-and-space-mode"_s, u"label-alignment"_s);
    // In the Arabic CV the bullet's right edge stands at the right margin
    // (LibreOffice's "end", as for the paragraphs).
    if (cv.rightToLeft())
        xml.attribute(u"fo:text-align"_s, u"end"_s);
    xml.empty(u"style:list-level-label-alignment"_s,
              {{u"text:label-followed-by"_s, u"listtab"_s},
               {u"text:list-tab-stop-position"_s, u"0.635cm"_s},
               {u"fo:text-indent"_s, u"-0.635cm"_s},
               {u"fo:margin-left"_s, u"0.635cm"_s}});
    xml.end();
    xml.end();
    xml.end();
}

QByteArray manifestXml(const OfficeCv& cv) {
    OdfXml xml;
    xml.start(u"manifest:manifest"_s);
    xml.attribute(u"xmlns:manifest"_s, u"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"_s);
    xml.attribute(u"manifest:version"_s, kOdfVersion);
    xml.empty(u"manifest:file-entry"_s, {{u"manifest:full-path"_s, u"/"_s},
                                         {u"manifest:version"_s, kOdfVersion},
                                         {u"manifest:media-type"_s, kTextMime}});
    for (const char* part : {"content.xml", "styles.xml", "meta.xml"})
        xml.empty(u"manifest:file-entry"_s, {{u"manifest:full-path"_s, QString::fromLatin1(part)},
                                             {u"manifest:media-type"_s, u"text/xml"_s}});
    if (cv.photo)
        xml.empty(u"manifest:file-entry"_s, {{u"manifest:full-path"_s, odfPhotoPart(*cv.photo)},
                                             {u"manifest:media-type"_s, cv.photo->mimeType}});
    xml.end();
    return xml.take();
}

QByteArray metaXml(const OfficeCv& cv) {
    OdfXml xml;
    xml.root(u"office:document-meta"_s);
    xml.start(u"office:meta"_s);
    xml.text(u"dc:title"_s, cv.title);
    xml.text(u"dc:language"_s, cv.rightToLeft() ? u"ar-SA"_s : u"en-US"_s);
    xml.end();
    xml.end();
    return xml.take();
}

} // namespace

QByteArray odtContentXml(const OfficeCv& cv) {
    OdfXml xml;
    xml.root(u"office:document-content"_s);
    writeFontFaces(xml);
    xml.start(u"office:automatic-styles"_s);
    xml.start(u"style:style"_s);
    xml.attribute(u"style:name"_s, u"Photo"_s);
    xml.attribute(u"style:family"_s, u"graphic"_s);
    xml.empty(u"style:graphic-properties"_s,
              {{u"style:vertical-pos"_s, u"top"_s}, {u"style:vertical-rel"_s, u"baseline"_s}});
    xml.end();
    xml.end();
    xml.start(u"office:body"_s);
    xml.start(u"office:text"_s);
    if (cv.photo)
        writeOdfPhoto(xml, *cv.photo);
    bool inList = false;
    for (const Paragraph& p : cv.paragraphs) {
        const bool item = p.style == ParagraphStyle::ListBullet;
        if (item && !inList) {
            xml.start(u"text:list"_s);
            xml.attribute(u"text:style-name"_s, u"Bullets"_s);
        } else if (!item && inList) {
            xml.end();
        }
        inList = item;
        if (item)
            xml.start(u"text:list-item"_s);
        writeOdfParagraph(xml, p);
        if (item)
            xml.end();
    }
    if (inList)
        xml.end();
    xml.end();
    xml.end();
    xml.end();
    return xml.take();
}

QByteArray odtStylesXml(const OfficeCv& cv) {
    OdfXml xml;
    xml.root(u"office:document-styles"_s);
    writeFontFaces(xml);
    xml.start(u"office:styles"_s);
    xml.start(u"style:default-style"_s);
    xml.attribute(u"style:family"_s, u"paragraph"_s);
    writeParagraphProperties(xml, cv, nullptr);
    xml.empty(u"style:text-properties"_s, {{u"style:font-name"_s, kOdfLatinFace},
                                           {u"fo:font-size"_s, u"11pt"_s},
                                           {u"fo:language"_s, u"en"_s},
                                           {u"fo:country"_s, u"US"_s},
                                           {u"style:font-name-asian"_s, kOdfLatinFace},
                                           {u"style:font-name-complex"_s, kOdfArabicFace},
                                           {u"style:font-size-complex"_s, u"11pt"_s},
                                           {u"style:language-complex"_s, u"ar"_s},
                                           {u"style:country-complex"_s, u"SA"_s}});
    xml.end();

    writeNamedStyle(xml, cv, {u"Standard"_s, {}, u"text"_s, {}});
    writeNamedStyle(xml, cv,
                    {u"Text_20_body"_s, u"Text body"_s, u"text"_s, u"Text_20_body"_s, 0, false,
                     u"0cm"_s, u"0.14cm"_s});
    OdfStyle title{u"Title"_s, {}, u"chapter"_s, u"Text_20_body"_s};
    title.marginBottom = u"0.2cm"_s;
    title.fontSize = u"22pt"_s;
    title.bold = true;
    writeNamedStyle(xml, cv, title);
    OdfStyle h1{u"Heading_20_1"_s, u"Heading 1"_s, u"text"_s, u"Text_20_body"_s, 1};
    h1.marginTop = u"0.42cm"_s;
    h1.marginBottom = u"0.14cm"_s;
    h1.fontSize = u"14pt"_s;
    h1.bold = true;
    h1.accent = true;
    h1.rule = true;
    writeNamedStyle(xml, cv, h1);
    OdfStyle h2{u"Heading_20_2"_s, u"Heading 2"_s, u"text"_s, u"Text_20_body"_s, 2};
    h2.marginTop = u"0.28cm"_s;
    h2.fontSize = u"12pt"_s;
    h2.bold = true;
    writeNamedStyle(xml, cv, h2);
    OdfStyle bullet{u"List_20_Bullet"_s, u"List Bullet"_s, u"list"_s, u"List_20_Bullet"_s};
    bullet.list = true;
    writeNamedStyle(xml, cv, bullet);
    writeBulletListStyle(xml, cv);
    xml.end();

    xml.start(u"office:automatic-styles"_s);
    xml.start(u"style:page-layout"_s);
    xml.attribute(u"style:name"_s, u"A4"_s);
    xml.empty(u"style:page-layout-properties"_s,
              {{u"fo:page-width"_s, u"21cm"_s},
               {u"fo:page-height"_s, u"29.7cm"_s},
               {u"style:print-orientation"_s, u"portrait"_s},
               {u"fo:margin-top"_s, u"1.5cm"_s},
               {u"fo:margin-bottom"_s, u"1.5cm"_s},
               {u"fo:margin-left"_s, u"1.5cm"_s},
               {u"fo:margin-right"_s, u"1.5cm"_s},
               {u"style:writing-mode"_s, cv.rightToLeft() ? u"rl-tb"_s : u"lr-tb"_s}});
    xml.end();
    xml.end();
    xml.start(u"office:master-styles"_s);
    xml.empty(u"style:master-page"_s,
              {{u"style:name"_s, u"Standard"_s}, {u"style:page-layout-name"_s, u"A4"_s}});
    xml.end();
    xml.end();
    return xml.take();
}

QList<PackagePart> odtParts(const OfficeCv& cv) {
    QList<PackagePart> parts = {
        {u"mimetype"_s, kTextMime.toUtf8(), true},     {u"content.xml"_s, odtContentXml(cv)},
        {u"styles.xml"_s, odtStylesXml(cv)},           {u"meta.xml"_s, metaXml(cv)},
        {u"META-INF/manifest.xml"_s, manifestXml(cv)},
    };
    if (cv.photo)
        parts.append({odfPhotoPart(*cv.photo), cv.photo->bytes, true});
    return parts;
}

} // namespace cv::office
