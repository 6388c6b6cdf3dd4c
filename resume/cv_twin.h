// A CV's second version in the other language (an English CV beside an
// Arabic one, or the other way round): a whole JSON Resume document kept
// inside the full CV's document, under meta["x-twin"], so that the
// database keeps it with its CV and an export keeps both. The record and
// the editor's changes to it belong to the CV's own version only; the twin
// has no record. Pure functions on documents: no files here.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace cv::resume {

enum class CvLanguage { Arabic, English };

// The language a version is written in, from the script of its own words:
// Arabic when basics.name holds an Arabic-script letter (as a record's owner
// name makes an Arabic CV), English when it holds other letters only; a
// document without a name is Arabic when basics.label and basics.summary
// hold more Arabic-script letters than others, English otherwise.
CvLanguage languageOfDocument(const QJsonObject& document);

// "en" or "ar", as cvtool's --lang names them; nullopt for anything else.
std::optional<CvLanguage> languageOfCode(const QString& code);

// The twin a full CV's document keeps: meta["x-twin"] when it is an object
// with a basics object; nullopt otherwise (a CV of one language).
std::optional<QJsonObject> twinOf(const QJsonObject& document);

// The document without its twin (and without a meta left empty by that):
// the CV's own version alone.
QJsonObject withoutTwin(QJsonObject document);

// The document with twin as its other version, in place of any it had. The
// twin is kept as given but for its own meta["x-twin"]: a twin holds no
// twin of its own.
QJsonObject withTwin(QJsonObject document, const QJsonObject& twin);

// The twin as export-json --lang writes it: the document with "$schema";
// it carries no record's exact layer, which belongs to the CV's own
// version.
QJsonObject exportedTwin(const QJsonObject& twin);

} // namespace cv::resume
