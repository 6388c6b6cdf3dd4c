#include "office/docx_document.h"

#include <QString>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <utility>

namespace cv::office {

using namespace Qt::StringLiterals;

namespace {

const QString kWordNs = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"_s;
const QString kRelationshipNs =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;
const QString kPackageRelationshipNs =
    u"http://schemas.openxmlformats.org/package/2006/relationships"_s;

// A4 in twentieths of a point, and margins of 15 mm.
constexpr int kPageWidthTwips = 11906;
constexpr int kPageHeightTwips = 16838;
constexpr int kMarginTwips = 850;
// The photo: 30 mm wide at most, 40 mm high at most, in EMU (36000 a mm).
constexpr qint64 kEmuPerMm = 36000;
constexpr qint64 kPhotoWidthEmu = 30 * kEmuPerMm;
constexpr qint64 kPhotoHeightEmu = 40 * kEmuPerMm;

const QString kLatinFace = u"Liberation Serif"_s;
const QString kArabicFace = u"Noto Naskh Arabic"_s;
const QString kAccent = u"0F5E6E"_s;

// An XML part being written: the declaration at its start, the elements by
// their qualified names, the namespaces declared on the root.
class DocxXml {
public:
    DocxXml() : m_writer(&m_bytes) { m_writer.writeStartDocument(u"1.0"_s, true); }

    void start(const QString& name) { m_writer.writeStartElement(name); }
    void end() { m_writer.writeEndElement(); }
    void attribute(const QString& name, const QString& value) {
        m_writer.writeAttribute(name, value);
    }
    // <name attr="value" .../>
    void empty(const QString& name, std::initializer_list<std::pair<QString, QString>> attributes) {
        m_writer.writeEmptyElement(name);
        for (const auto& [key, value] : attributes)
            m_writer.writeAttribute(key, value);
    }
    void empty(const QString& name) { m_writer.writeEmptyElement(name); }
    // <w:name w:val="value"/>
    void value(const QString& name, const QString& v) { empty(name, {{u"w:val"_s, v}}); }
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

QString styleIdOf(ParagraphStyle style) {
    switch (style) {
    case ParagraphStyle::Title:
        return u"Title"_s;
    case ParagraphStyle::Heading1:
        return u"Heading1"_s;
    case ParagraphStyle::Heading2:
        return u"Heading2"_s;
    case ParagraphStyle::ListBullet:
        return u"ListBullet"_s;
    case ParagraphStyle::Body:
        break;
    }
    return u"BodyText"_s;
}

QString languageTag(const OfficeCv& cv) {
    return cv.rightToLeft() ? u"ar-SA"_s : u"en-US"_s;
}

QString photoPartName(const Picture& photo) {
    return photo.mimeType == u"image/png"_s ? u"media/photo.png"_s : u"media/photo.jpeg"_s;
}

void writeRun(DocxXml& xml, const Run& run) {
    xml.start(u"w:r"_s);
    if (run.rightToLeft) {
        xml.start(u"w:rPr"_s);
        xml.empty(u"w:rtl"_s);
        xml.end();
    }
    xml.start(u"w:t"_s);
    xml.attribute(u"xml:space"_s, u"preserve"_s);
    xml.characters(run.text);
    xml.end();
    xml.end();
}

// The photo as an inline picture, its longer side fitted into 30 x 40 mm.
void writePhoto(DocxXml& xml, const Picture& photo) {
    qint64 cx = kPhotoWidthEmu;
    qint64 cy = cx * photo.height / photo.width;
    if (cy > kPhotoHeightEmu) {
        cy = kPhotoHeightEmu;
        cx = cy * photo.width / photo.height;
    }
    const QString width = QString::number(cx);
    const QString height = QString::number(cy);
    xml.start(u"w:r"_s);
    xml.start(u"w:drawing"_s);
    xml.start(u"wp:inline"_s);
    for (const char* side : {"distT", "distB", "distL", "distR"})
        xml.attribute(QString::fromLatin1(side), u"0"_s);
    xml.empty(u"wp:extent"_s, {{u"cx"_s, width}, {u"cy"_s, height}});
    xml.empty(u"wp:docPr"_s, {{u"id"_s, u"1"_s}, {u"name"_s, u"Photo"_s}});
    xml.start(u"wp:cNvGraphicFramePr"_s);
    xml.empty(u"a:graphicFrameLocks"_s, {{u"noChangeAspect"_s, u"1"_s}});
    xml.end();
    xml.start(u"a:graphic"_s);
    xml.start(u"a:graphicData"_s);
    xml.attribute(u"uri"_s, u"http://schemas.openxmlformats.org/drawingml/2006/picture"_s);
    xml.start(u"pic:pic"_s);
    xml.start(u"pic:nvPicPr"_s);
    xml.empty(u"pic:cNvPr"_s, {{u"id"_s, u"0"_s}, {u"name"_s, photoPartName(photo).mid(6)}});
    xml.empty(u"pic:cNvPicPr"_s);
    xml.end();
    xml.start(u"pic:blipFill"_s);
    xml.empty(u"a:blip"_s, {{u"r:embed"_s, u"rIdPhoto"_s}});
    xml.start(u"a:stretch"_s);
    xml.empty(u"a:fillRect"_s);
    xml.end();
    xml.end();
    xml.start(u"pic:spPr"_s);
    xml.start(u"a:xfrm"_s);
    xml.empty(u"a:off"_s, {{u"x"_s, u"0"_s}, {u"y"_s, u"0"_s}});
    xml.empty(u"a:ext"_s, {{u"cx"_s, width}, {u"cy"_s, height}});
    xml.end();
    xml.start(u"a:prstGeom"_s);
    xml.attribute(u"prst"_s, u"rect"_s);
    xml.empty(u"a:avLst"_s);
    xml.end();
    xml.end();
    xml.end(); // pic:pic
    xml.end();
    xml.end();
    xml.end(); // wp:inline
    xml.end();
    xml.end();
}

void writeParagraphStart(DocxXml& xml, const OfficeCv& cv, ParagraphStyle style) {
    xml.start(u"w:p"_s);
    xml.start(u"w:pPr"_s);
    xml.value(u"w:pStyle"_s, styleIdOf(style));
    if (cv.rightToLeft())
        xml.empty(u"w:bidi"_s);
    xml.end();
}

// The run properties of a style: bold, size and colour, for Latin and
// complex script alike (sizes in half points).
void writeStyleRun(DocxXml& xml, bool bold, int halfPoints, bool accent) {
    xml.start(u"w:rPr"_s);
    if (bold) {
        xml.empty(u"w:b"_s);
        xml.empty(u"w:bCs"_s);
    }
    if (accent)
        xml.value(u"w:color"_s, kAccent);
    xml.value(u"w:sz"_s, QString::number(halfPoints));
    xml.value(u"w:szCs"_s, QString::number(halfPoints));
    xml.end();
}

struct StyleShape {
    QString id;
    QString name;
    QString basedOn;
    QString next;
    int outlineLevel = -1; // -1: not a heading
    bool keepNext = false;
    bool bulleted = false;
    bool underlined = false; // a rule under the paragraph
    int before = 0;          // twips
    int after = 0;
    bool bold = false;
    int halfPoints = 0; // 0: the default
    bool accent = false;
};

void writeStyle(DocxXml& xml, const OfficeCv& cv, const StyleShape& s, bool isDefault) {
    xml.start(u"w:style"_s);
    xml.attribute(u"w:type"_s, u"paragraph"_s);
    if (isDefault)
        xml.attribute(u"w:default"_s, u"1"_s);
    xml.attribute(u"w:styleId"_s, s.id);
    xml.value(u"w:name"_s, s.name);
    if (!s.basedOn.isEmpty())
        xml.value(u"w:basedOn"_s, s.basedOn);
    if (!s.next.isEmpty())
        xml.value(u"w:next"_s, s.next);
    xml.empty(u"w:qFormat"_s);
    xml.start(u"w:pPr"_s);
    if (s.keepNext)
        xml.empty(u"w:keepNext"_s);
    if (s.bulleted) {
        xml.start(u"w:numPr"_s);
        xml.value(u"w:ilvl"_s, u"0"_s);
        xml.value(u"w:numId"_s, u"1"_s);
        xml.end();
    }
    if (s.underlined) {
        xml.start(u"w:pBdr"_s);
        xml.empty(u"w:bottom"_s, {{u"w:val"_s, u"single"_s},
                                  {u"w:sz"_s, u"6"_s},
                                  {u"w:space"_s, u"1"_s},
                                  {u"w:color"_s, kAccent}});
        xml.end();
    }
    if (cv.rightToLeft())
        xml.empty(u"w:bidi"_s);
    if (s.before > 0 || s.after > 0)
        xml.empty(u"w:spacing"_s, {{u"w:before"_s, QString::number(s.before)},
                                   {u"w:after"_s, QString::number(s.after)}});
    if (s.bulleted)
        xml.empty(u"w:ind"_s, {{u"w:left"_s, u"360"_s}, {u"w:hanging"_s, u"360"_s}});
    if (s.outlineLevel >= 0)
        xml.value(u"w:outlineLvl"_s, QString::number(s.outlineLevel));
    xml.end();
    if (s.bold || s.halfPoints > 0 || s.accent)
        writeStyleRun(xml, s.bold, s.halfPoints > 0 ? s.halfPoints : 22, s.accent);
    xml.end();
}

QByteArray relationshipsXml(const QList<std::pair<QString, QString>>& targets) {
    DocxXml xml;
    xml.start(u"Relationships"_s);
    xml.attribute(u"xmlns"_s, kPackageRelationshipNs);
    int n = 0;
    for (const auto& [type, target] : targets) {
        ++n;
        xml.empty(u"Relationship"_s,
                  {{u"Id"_s,
                    target.startsWith(u"media/"_s) ? u"rIdPhoto"_s : u"rId"_s + QString::number(n)},
                   {u"Type"_s, type},
                   {u"Target"_s, target}});
    }
    xml.end();
    return xml.take();
}

QByteArray contentTypesXml(const OfficeCv& cv) {
    const QString wordml = u"application/vnd.openxmlformats-officedocument.wordprocessingml."_s;
    DocxXml xml;
    xml.start(u"Types"_s);
    xml.attribute(u"xmlns"_s, u"http://schemas.openxmlformats.org/package/2006/content-types"_s);
    xml.empty(u"Default"_s,
              {{u"Extension"_s, u"rels"_s},
               {u"ContentType"_s, u"application/vnd.openxmlformats-package.relationships+xml"_s}});
    xml.empty(u"Default"_s, {{u"Extension"_s, u"xml"_s}, {u"ContentType"_s, u"application/xml"_s}});
    if (cv.photo) {
        const bool png = cv.photo->mimeType == u"image/png"_s;
        xml.empty(u"Default"_s, {{u"Extension"_s, png ? u"png"_s : u"jpeg"_s},
                                 {u"ContentType"_s, cv.photo->mimeType}});
    }
    const std::pair<QString, QString> overrides[] = {
        {u"/word/document.xml"_s, wordml + u"document.main+xml"_s},
        {u"/word/styles.xml"_s, wordml + u"styles+xml"_s},
        {u"/word/numbering.xml"_s, wordml + u"numbering+xml"_s},
        {u"/word/settings.xml"_s, wordml + u"settings+xml"_s},
        {u"/docProps/core.xml"_s, u"application/vnd.openxmlformats-package.core-properties+xml"_s},
    };
    for (const auto& [part, type] : overrides)
        xml.empty(u"Override"_s, {{u"PartName"_s, part}, {u"ContentType"_s, type}});
    xml.end();
    return xml.take();
}

QByteArray settingsXml() {
    DocxXml xml;
    xml.start(u"w:settings"_s);
    xml.attribute(u"xmlns:w"_s, kWordNs);
    xml.value(u"w:defaultTabStop"_s, u"720"_s);
    xml.start(u"w:compat"_s);
    // The layout of the current Word versions, not a compatibility mode.
    xml.empty(u"w:compatSetting"_s, {{u"w:name"_s, u"compatibilityMode"_s},
                                     {u"w:uri"_s, u"http://schemas.microsoft.com/office/word"_s},
                                     {u"w:val"_s, u"15"_s}});
    xml.end();
    xml.end();
    return xml.take();
}

QByteArray corePropertiesXml(const OfficeCv& cv) {
    DocxXml xml;
    xml.start(u"cp:coreProperties"_s);
    xml.attribute(u"xmlns:cp"_s,
                  u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties"_s);
    xml.attribute(u"xmlns:dc"_s, u"http://purl.org/dc/elements/1.1/"_s);
    xml.text(u"dc:title"_s, cv.title);
    xml.text(u"dc:language"_s, languageTag(cv));
    xml.end();
    return xml.take();
}

} // namespace

QByteArray docxDocumentXml(const OfficeCv& cv) {
    DocxXml xml;
    xml.start(u"w:document"_s);
    xml.attribute(u"xmlns:w"_s, kWordNs);
    xml.attribute(u"xmlns:r"_s, kRelationshipNs);
    xml.attribute(u"xmlns:wp"_s,
                  u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"_s);
    xml.attribute(u"xmlns:a"_s, u"http://schemas.openxmlformats.org/drawingml/2006/main"_s);
    xml.attribute(u"xmlns:pic"_s, u"http://schemas.openxmlformats.org/drawingml/2006/picture"_s);
    xml.start(u"w:body"_s);
    if (cv.photo) {
        writeParagraphStart(xml, cv, ParagraphStyle::Body);
        writePhoto(xml, *cv.photo);
        xml.end();
    }
    for (const Paragraph& p : cv.paragraphs) {
        writeParagraphStart(xml, cv, p.style);
        for (const Run& run : p.runs)
            writeRun(xml, run);
        xml.end();
    }
    xml.start(u"w:sectPr"_s);
    xml.empty(u"w:pgSz"_s, {{u"w:w"_s, QString::number(kPageWidthTwips)},
                            {u"w:h"_s, QString::number(kPageHeightTwips)}});
    const QString margin = QString::number(kMarginTwips);
    xml.empty(u"w:pgMar"_s, {{u"w:top"_s, margin},
                             {u"w:right"_s, margin},
                             {u"w:bottom"_s, margin},
                             {u"w:left"_s, margin},
                             {u"w:header"_s, u"425"_s},
                             {u"w:footer"_s, u"425"_s},
                             {u"w:gutter"_s, u"0"_s}});
    if (cv.rightToLeft())
        xml.empty(u"w:bidi"_s);
    xml.end();
    xml.end();
    xml.end();
    return xml.take();
}

QByteArray docxStylesXml(const OfficeCv& cv) {
    DocxXml xml;
    xml.start(u"w:styles"_s);
    xml.attribute(u"xmlns:w"_s, kWordNs);
    xml.start(u"w:docDefaults"_s);
    xml.start(u"w:rPrDefault"_s);
    xml.start(u"w:rPr"_s);
    xml.empty(u"w:rFonts"_s, {{u"w:ascii"_s, kLatinFace},
                              {u"w:hAnsi"_s, kLatinFace},
                              {u"w:eastAsia"_s, kLatinFace},
                              {u"w:cs"_s, kArabicFace}});
    xml.value(u"w:sz"_s, u"22"_s);
    xml.value(u"w:szCs"_s, u"22"_s);
    xml.empty(u"w:lang"_s, {{u"w:val"_s, u"en-US"_s}, {u"w:bidi"_s, u"ar-SA"_s}});
    xml.end();
    xml.end();
    xml.start(u"w:pPrDefault"_s);
    xml.start(u"w:pPr"_s);
    xml.empty(u"w:spacing"_s,
              {{u"w:after"_s, u"40"_s}, {u"w:line"_s, u"264"_s}, {u"w:lineRule"_s, u"auto"_s}});
    xml.end();
    xml.end();
    xml.end();

    writeStyle(xml, cv, {u"Normal"_s, u"Normal"_s, {}, {}}, true);
    StyleShape body{u"BodyText"_s, u"Body Text"_s, u"Normal"_s, u"BodyText"_s};
    body.after = 80;
    writeStyle(xml, cv, body, false);
    StyleShape title{u"Title"_s, u"Title"_s, u"Normal"_s, u"BodyText"_s};
    title.after = 120;
    title.bold = true;
    title.halfPoints = 44;
    writeStyle(xml, cv, title, false);
    StyleShape h1{u"Heading1"_s, u"heading 1"_s, u"Normal"_s, u"BodyText"_s, 0, true};
    h1.underlined = true;
    h1.before = 240;
    h1.after = 80;
    h1.bold = true;
    h1.halfPoints = 28;
    h1.accent = true;
    writeStyle(xml, cv, h1, false);
    StyleShape h2{u"Heading2"_s, u"heading 2"_s, u"Normal"_s, u"BodyText"_s, 1, true};
    h2.before = 160;
    h2.after = 40;
    h2.bold = true;
    h2.halfPoints = 24;
    writeStyle(xml, cv, h2, false);
    StyleShape bullet{u"ListBullet"_s, u"List Bullet"_s, u"Normal"_s, u"ListBullet"_s};
    bullet.bulleted = true;
    writeStyle(xml, cv, bullet, false);
    xml.end();
    return xml.take();
}

QByteArray docxNumberingXml(const OfficeCv& cv) {
    DocxXml xml;
    xml.start(u"w:numbering"_s);
    xml.attribute(u"xmlns:w"_s, kWordNs);
    xml.start(u"w:abstractNum"_s);
    xml.attribute(u"w:abstractNumId"_s, u"0"_s);
    xml.value(u"w:multiLevelType"_s, u"singleLevel"_s);
    xml.start(u"w:lvl"_s);
    xml.attribute(u"w:ilvl"_s, u"0"_s);
    xml.value(u"w:start"_s, u"1"_s);
    xml.value(u"w:numFmt"_s, u"bullet"_s);
    xml.value(u"w:pStyle"_s, u"ListBullet"_s);
    xml.value(u"w:lvlText"_s, u"\u2022"_s);
    // The bullet's side of its place: in the Arabic CV its right edge stands
    // at the right margin, as Word sets the bullets of a right-to-left list.
    xml.value(u"w:lvlJc"_s, cv.rightToLeft() ? u"right"_s : u"left"_s);
    xml.start(u"w:pPr"_s);
    if (cv.rightToLeft())
        xml.empty(u"w:bidi"_s);
    xml.empty(u"w:ind"_s, {{u"w:left"_s, u"360"_s}, {u"w:hanging"_s, u"360"_s}});
    xml.end();
    xml.end();
    xml.end();
    xml.start(u"w:num"_s);
    xml.attribute(u"w:numId"_s, u"1"_s);
    xml.value(u"w:abstractNumId"_s, u"0"_s);
    xml.end();
    xml.end();
    return xml.take();
}

QList<PackagePart> docxParts(const OfficeCv& cv) {
    const QString officeRel = kRelationshipNs + u'/';
    QList<std::pair<QString, QString>> documentTargets = {
        {officeRel + u"styles"_s, u"styles.xml"_s},
        {officeRel + u"numbering"_s, u"numbering.xml"_s},
        {officeRel + u"settings"_s, u"settings.xml"_s},
    };
    if (cv.photo)
        documentTargets.append({officeRel + u"image"_s, photoPartName(*cv.photo)});

    QList<PackagePart> parts = {
        {u"[Content_Types].xml"_s, contentTypesXml(cv)},
        {u"_rels/.rels"_s,
         relationshipsXml({{officeRel + u"officeDocument"_s, u"word/document.xml"_s},
                           {u"http://schemas.openxmlformats.org/package/2006/relationships/"
                            u"metadata/core-properties"_s,
                            u"docProps/core.xml"_s}})},
        {u"word/document.xml"_s, docxDocumentXml(cv)},
        {u"word/_rels/document.xml.rels"_s, relationshipsXml(documentTargets)},
        {u"word/styles.xml"_s, docxStylesXml(cv)},
        {u"word/numbering.xml"_s, docxNumberingXml(cv)},
        {u"word/settings.xml"_s, settingsXml()},
        {u"docProps/core.xml"_s, corePropertiesXml(cv)},
    };
    if (cv.photo)
        parts.append({u"word/"_s + photoPartName(*cv.photo), cv.photo->bytes, true});
    return parts;
}

} // namespace cv::office
