#include "resume/cv_draft.h"

#include "platform/text.h"

namespace cv::resume {

using namespace Qt::StringLiterals;

DocumentPath pathOf(const QString& dottedKeys) {
    DocumentPath path;
    for (const QString& key : dottedKeys.split(u'.', Qt::SkipEmptyParts))
        path << PathStep(key);
    return path;
}

DocumentPath joinedPath(const DocumentPath& first, const DocumentPath& then) {
    return first + then;
}

QString pathText(const DocumentPath& path) {
    QString text;
    for (const PathStep& step : path) {
        if (const auto* key = std::get_if<QString>(&step))
            text += (text.isEmpty() ? QString() : u"."_s) + *key;
        else
            text += u'[' + QString::number(std::get<qsizetype>(step)) + u']';
    }
    return text;
}

namespace {

QJsonValue valueFrom(const QJsonValue& at, const DocumentPath& path, qsizetype step) {
    if (step == path.size())
        return at;
    if (const auto* key = std::get_if<QString>(&path.at(step))) {
        if (!at.isObject())
            return QJsonValue(QJsonValue::Undefined);
        return valueFrom(at.toObject().value(*key), path, step + 1);
    }
    const qsizetype index = std::get<qsizetype>(path.at(step));
    const QJsonArray array = at.toArray();
    if (!at.isArray() || index < 0 || index >= array.size())
        return QJsonValue(QJsonValue::Undefined);
    return valueFrom(array.at(index), path, step + 1);
}

// at with value put at path[step...]; Undefined removes.
QJsonValue putInto(const QJsonValue& at, const DocumentPath& path, qsizetype step,
                   const QJsonValue& value) {
    if (step == path.size())
        return value;
    if (const auto* key = std::get_if<QString>(&path.at(step))) {
        QJsonObject object = at.toObject(); // a value of another kind is replaced
        const QJsonValue inner = putInto(object.value(*key), path, step + 1, value);
        if (inner.isUndefined())
            object.remove(*key);
        else
            object.insert(*key, inner);
        return object;
    }
    const qsizetype index = std::get<qsizetype>(path.at(step));
    QJsonArray array = at.toArray();
    if (index < 0)
        return array;
    while (array.size() <= index)
        array.append(QJsonObject());
    const QJsonValue inner = putInto(array.at(index), path, step + 1, value);
    if (inner.isUndefined())
        array.removeAt(index);
    else
        array.replace(index, inner);
    return array;
}

} // namespace

QJsonValue valueAt(const QJsonObject& document, const DocumentPath& path) {
    return valueFrom(document, path, 0);
}

QJsonObject withValueAt(const QJsonObject& document, const DocumentPath& path,
                        const QJsonValue& value) {
    if (path.isEmpty())
        return value.toObject();
    // Removing what is not there leaves the document as it is (no empty
    // objects on the way).
    if (value.isUndefined() && valueAt(document, path).isUndefined())
        return document;
    return putInto(document, path, 0, value).toObject();
}

QJsonArray entriesAt(const QJsonObject& document, const DocumentPath& listPath) {
    return valueAt(document, listPath).toArray();
}

QJsonObject withEntryAdded(const QJsonObject& document, const DocumentPath& listPath,
                           qsizetype index) {
    QJsonArray entries = entriesAt(document, listPath);
    entries.insert(qBound(qsizetype(0), index, entries.size()), QJsonObject());
    return withValueAt(document, listPath, entries);
}

QJsonObject withEntryRemoved(const QJsonObject& document, const DocumentPath& listPath,
                             qsizetype index) {
    QJsonArray entries = entriesAt(document, listPath);
    if (index < 0 || index >= entries.size())
        return document;
    entries.removeAt(index);
    return withValueAt(document, listPath,
                       entries.isEmpty() ? QJsonValue(QJsonValue::Undefined) : entries);
}

QJsonObject withEntryMoved(const QJsonObject& document, const DocumentPath& listPath,
                           qsizetype from, qsizetype to) {
    QJsonArray entries = entriesAt(document, listPath);
    if (from < 0 || to < 0 || from >= entries.size() || to >= entries.size() || from == to)
        return document;
    const QJsonValue moved = entries.takeAt(from);
    entries.insert(to, moved);
    return withValueAt(document, listPath, entries);
}

CvDraft CvDraft::ofStored(const WholeCv& cv) {
    CvDraft draft;
    draft.document =
        cv.document ? *cv.document : recordFromResume(resumeFromRecord(cv.record)).fullDocument;
    draft.photo = cv.photo;
    return draft;
}

CvDraft CvDraft::empty() {
    CvDraft draft;
    draft.document.insert(u"basics"_s, QJsonObject());
    return draft;
}

DraftView viewOf(const CvDraft& draft) {
    DraftView view;
    const ImportedCv projected = recordFromResume(draft.document);
    view.cv.record = projected.record;
    view.cv.screen = screenOfOpenedRecord(projected.record);
    view.cv.document = draft.document;
    view.cv.photo = draft.photo;
    for (int k = 0; k < kTextFieldCount; ++k)
        view.fields[size_t(k)].shown = trimSpaces(projected.record.field[size_t(k)]);
    for (const ImportNote& note : projected.notes)
        if (note.kind == ImportNote::Kind::Shortened && note.field >= 0 &&
            note.field < kTextFieldCount)
            view.fields[size_t(note.field)].shortened = true;
    view.sources = fieldSourcesOf(draft.document);
    return view;
}

} // namespace cv::resume
