// The CV on screen and the CV commands on the data file: New, Open (one menu
// item per stored CV), Save and Save As, and the rebuild of the Open submenu.
#include "app/creat_cv.h"

#include "app/messages.h"
#include "app/window_tables.h"
#include "export/export_refusal.h"
#include "platform/arabic_ui.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "store/cv_catalogue.h"
#include "store/cv_datafile.h"
#include "store/cv_record.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

using namespace cv;

CvScreen Creat_CV::screen() const {
    CvScreen s;
    for (int k = 0; k < kTextFieldCount; ++k)
        s.text[k] = Text1(k)->text();
    s.comboIndex = Combo1->currentIndex();
    s.comboText = Combo1->currentText();
    for (int i = 0; i < kOptionCount; ++i) {
        s.option[i] = Option1(i)->isChecked();
        s.optionCaption[i] = Option1(i)->text();
    }
    for (int j = 0; j < kCvLabCount; ++j)
        s.cvLab[j] = CVLab(j)->text();
    return s;
}

void Creat_CV::setScreen(const CvScreen& s) {
    for (int k = 0; k < kTextFieldCount; ++k)
        Text1(k)->setText(s.text[k]);
    if (s.comboIndex >= 0 && s.comboIndex < Combo1->count())
        Combo1->setCurrentIndex(s.comboIndex);
    for (int i = 0; i < kOptionCount; ++i) {
        if (s.option[i])
            Option1(i)->setChecked(true);
    }
}

bool Creat_CV::reopenDataFile() {
    dataFile_->close();
    return dataFile_->open();
}

qint64 Creat_CV::recordCount() const {
    // Opened anew: the file another program saved since is the one counted
    // and read.
    if (!dataFile_->open())
        return -1;
    return dataFile_->recordCount();
}

void Creat_CV::Load_CVNames_2Menu() {
    // Reports nothing: a step that fails is passed over.
    dataFile_->close();
    CVOpens(0)->setEnabled(false);
    if (!dataFile_->open())
        return;
    const qint64 n = dataFile_->recordCount();
    if (n < 1)
        return;
    CVOpens(0)->setEnabled(true);
    for (qint64 i = 2; i <= n; ++i) {
        const int item = int(i - 1);
        if (CVOpens.contains(item))
            continue;
        QAction* action = CVOpens.add(item, CVOpen->addAction(QString()));
        action->setVisible(true);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, item] { CVOpens_Click(item); });
    }
    // Only the owner names are read: the menu shows nothing else.
    const QStringList names = dataFile_->ownerNames(n);
    for (qsizetype i = 0; i < names.size(); ++i)
        CVOpens(int(i))->setText(plainMenuText(names.at(i)));
}

void Creat_CV::CVNew_Click() {
    const qint64 count = recordCount();
    if (count < 0) {
        showDataFileError(msg::kCannotOpenDataFile);
        return;
    }
    if (count > kMaxStoredCvs) {
        showCapacityMessage();
        return;
    }
    CurCV_RecNo = long(count + 1);
    seenRecord_.reset();
    for (int k = 0; k < kTextFieldCount; ++k)
        Text1(k)->setText(QString());
}

void Creat_CV::SaveCV_Click() {
    if (CurCV_RecNo > kMaxStoredCvs) {
        showCapacityMessage();
        return;
    }
    const CvScreen current = screen();
    switch (saveRefusal(current)) {
    case SaveRefusal::None:
        break;
    case SaveRefusal::Incomplete:
        showError(msg::kSaveIncomplete);
        return;
    case SaveRefusal::NoOwnerName:
        showError(msg::kSaveWithoutOwner);
        PCmd_Click(fieldPlace(kOwnerNameField).page);
        return;
    }
    if (!reopenDataFile()) {
        showDataFileError(msg::kCannotOpenDataFile);
        return;
    }
    const qint64 count = dataFile_->recordCount();
    if (count < 0) {
        showDataFileError(msg::kCannotReadDataFile);
        return;
    }
    const CV_Record record = recordFromScreen(current);
    const long target = CurCV_RecNo <= 0 ? long(count + 1) : CurCV_RecNo;
    // The store holds 25 CVs: a save that would add a 26th is refused.
    if (target > kMaxStoredCvs) {
        showCapacityMessage();
        return;
    }
    // Only over the record this window read or wrote: a data file that
    // another program replaced since holds another person's CV there.
    switch (dataFile_->writeRecordIfUnchanged(target, record, seenRecord_)) {
    case CvDataFile::GuardedWrite::Written:
        break;
    case CvDataFile::GuardedWrite::ChangedOnDisk:
        showError(msg::kDataFileChanged.toString() + u'\r' +
                  QDir::toNativeSeparators(dataFile_->path()) + u'\r' +
                  msg::kRecordNotAsKnown.toString().arg(target) + u'\r' +
                  msg::kSaveAsNewRecord.toString());
        return;
    case CvDataFile::GuardedWrite::Failed:
        showDataFileError(msg::kCannotSaveCv);
        return;
    }
    CurCV_RecNo = target;
    seenRecord_ = record.toBytes();
    dataFile_->close();
    // The owner name as stored, filled with spaces to the field's width.
    showMessage(this, applicationTitle(),
                msg::kCvSaved.toString() + QStringLiteral("\r\r") + record.field[kOwnerNameField],
                MessageIcon::Information);
    // Then, when the record keeps less than was typed, which fields it cut.
    const std::vector<int> cut = fieldsCutToWidth(current);
    if (!cut.empty()) {
        QString text = msg::kFieldsCut.toString();
        for (int k : cut)
            text += u'\r' + fieldNameInMessages(k);
        showMessage(this, applicationTitle(), text, MessageIcon::Warning);
    }
    Load_CVNames_2Menu();
}

void Creat_CV::CVSaveAs_Click() {
    const qint64 count = recordCount();
    if (count < 0) {
        showDataFileError(msg::kCannotOpenDataFile);
        return;
    }
    CurCV_RecNo = long(count + 1);
    seenRecord_.reset();
    SaveCV_Click();
}

void Creat_CV::CVOpens_Click(int Index) {
    const long before = CurCV_RecNo;
    CurCV_RecNo = Index + 1;
    const qint64 count = recordCount();
    if (count < 0) {
        CurCV_RecNo = before;
        showDataFileError(msg::kCannotOpenDataFile);
        return;
    }
    if (count < 1 || CurCV_RecNo < 1) {
        seenRecord_.reset();
        return;
    }
    const std::optional<QByteArray> bytes = dataFile_->readRecordBytes(CurCV_RecNo);
    if (!bytes) {
        // Nothing was read: the CV on screen keeps its own record number, so
        // a later save cannot overwrite another CV with it.
        CurCV_RecNo = before;
        showDataFileError(msg::kCannotReadCv);
        return;
    }
    seenRecord_ = *bytes;
    setScreen(screenOfOpenedRecord(CV_Record::fromBytes(*bytes), screen()));
}
