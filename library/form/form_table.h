// The form's sections and fields as one table: each group of the form is a
// row, with the place of its part of the document, whether it is a list of
// entries, and its fields (the key under the group or the entry, the
// caption, the kind of control, the direction). The form is built from it
// alone, so that a column for a second language can be put beside each
// field from the same rows.
#pragma once

#include <QString>
#include <vector>

namespace cv::library::form {

enum class FieldKind {
    Line,          // one line (QLineEdit)
    Text,          // a long text that wraps (QPlainTextEdit)
    Lines,         // a list of lines, one item a line (highlights, keywords)
    MaritalStatus, // the record's list: none, single, married
};

struct FieldRow {
    QString key;     // dotted, under the group's or entry's object ("location.city")
    QString caption; // Arabic
    FieldKind kind = FieldKind::Line;
    bool latin = false; // e-mail, addresses, codes: left to right
};

struct SectionRow {
    QString name;         // the stem of its controls' object names ("work")
    QString caption;      // the group's title
    QString path;         // dotted path of its part of the document ("basics", "work")
    bool list = false;    // entries that are added, removed and reordered
    QString entryCaption; // one entry, for accessible names and buttons ("وظيفة")
    std::vector<FieldRow> fields;
    bool photo = false; // the photo's row belongs to this group
};

const std::vector<SectionRow>& formSections();

// The object name of a field's control: section_key (the key's dots as
// underscores), or section_entry_key in a list ("work_0_position").
QString fieldObjectName(const SectionRow& section, int entry, const FieldRow& field);

} // namespace cv::library::form
