// The actions of the CV library window as one table: what each is called
// on screen, its object name, its key (the platform's standard key where
// one exists and the platform has a key for it, else the keys given: the
// Windows scheme, which Qt also follows without a desktop, has no key for
// Quit), the menu it stands in and the member of
// the window it runs. The rows are in the order of their menus; a menu is
// drawn in the order of the menu table. Private to library_actions.cpp.
#pragma once

#include "library/cv_library.h"
#include "library/library_actions.h"
#include "library/library_texts.h"

namespace cv::library {

inline constexpr MenuRow kMenuRows[] = {
    {MenuId::File, txt::kMenuFile, u"fileMenu"},
    {MenuId::Edit, txt::kMenuEdit, u"editMenu"},
    {MenuId::Cv, txt::kMenuCv, u"cvMenu"},
    {MenuId::Help, txt::kMenuHelp, u"helpMenu"},
};

// clang-format off
inline constexpr ActionRow kActionRows[] = {
    {.id = ActionId::NewCv, .text = txt::kNewCv, .objectName = u"newCvAction",
     .standardKey = QKeySequence::New, .keys = u"Ctrl+N", .menu = MenuId::File,
     .slot = &CvLibrary::newCv},
    {.id = ActionId::SaveCv, .text = txt::kSaveCv, .objectName = u"saveCvAction",
     .standardKey = QKeySequence::Save, .keys = u"Ctrl+S", .menu = MenuId::File,
     .slot = &CvLibrary::saveFormCv},
    {.id = ActionId::Undo, .text = txt::kUndo, .objectName = u"undoAction",
     .standardKey = QKeySequence::Undo, .keys = u"Ctrl+Z", .menu = MenuId::Edit,
     .slot = &CvLibrary::undo},
    {.id = ActionId::Redo, .text = txt::kRedo, .objectName = u"redoAction",
     .standardKey = QKeySequence::Redo, .keys = u"Ctrl+Y", .menu = MenuId::Edit,
     .slot = &CvLibrary::redo},
    {.id = ActionId::SavePdf, .text = txt::kSavePdf, .objectName = u"savePdfAction",
     .keys = u"Ctrl+Shift+S", .menu = MenuId::Cv, .slot = &CvLibrary::savePdf},
    {.id = ActionId::SaveDocx, .text = txt::kSaveDocx, .objectName = u"saveDocxAction",
     .keys = u"Ctrl+Shift+W", .menu = MenuId::Cv, .slot = &CvLibrary::saveDocx},
    {.id = ActionId::SaveOdt, .text = txt::kSaveOdt, .objectName = u"saveOdtAction",
     .keys = u"Ctrl+Shift+O", .menu = MenuId::Cv, .slot = &CvLibrary::saveOdt},
    {.id = ActionId::SavePage, .text = txt::kSavePage, .objectName = u"savePageAction",
     .keys = u"Ctrl+Shift+H", .menu = MenuId::Cv, .slot = &CvLibrary::savePage},
    {.id = ActionId::Print, .text = txt::kPrint, .objectName = u"printAction",
     .standardKey = QKeySequence::Print, .keys = u"Ctrl+P", .menu = MenuId::Cv, .slot = &CvLibrary::printPage},
    {.id = ActionId::OpenInBrowser, .text = txt::kOpenInBrowser,
     .objectName = u"openInBrowserAction", .keys = u"Ctrl+B", .menu = MenuId::Cv,
     .slot = &CvLibrary::openInBrowser},
    {.id = ActionId::ExportThisJson, .text = txt::kExportThisJson,
     .objectName = u"exportJsonAction", .keys = u"Ctrl+J", .menu = MenuId::Cv,
     .separatorBefore = true, .slot = &CvLibrary::exportThisJson},
    {.id = ActionId::Delete, .text = txt::kDelete, .objectName = u"deleteAction",
     .standardKey = QKeySequence::Delete, .keys = u"Del", .menu = MenuId::Cv, .separatorBefore = true,
     .slot = &CvLibrary::deleteSelected},
    {.id = ActionId::ImportJson, .text = txt::kImportJson, .objectName = u"importJsonAction",
     .keys = u"Ctrl+I", .menu = MenuId::File, .separatorBefore = true,
     .slot = &CvLibrary::importJson},
    {.id = ActionId::ExportAllJson, .text = txt::kExportAllJson,
     .objectName = u"exportAllJsonAction", .keys = u"Ctrl+Shift+J", .menu = MenuId::File,
     .slot = &CvLibrary::exportAllJson},
    {.id = ActionId::OpenEditor, .text = txt::kOpenEditor, .objectName = u"openEditorAction",
     .keys = u"Ctrl+E", .menu = MenuId::File, .separatorBefore = true,
     .slot = &CvLibrary::openEditor},
    {.id = ActionId::Quit, .text = txt::kQuit, .objectName = u"quitAction",
     .standardKey = QKeySequence::Quit, .keys = u"Ctrl+Q", .menu = MenuId::File, .separatorBefore = true,
     .slot = &CvLibrary::quit},
    {.id = ActionId::About, .text = txt::kAbout, .objectName = u"aboutAction",
     .menu = MenuId::Help, .slot = &CvLibrary::showAbout},
};
// clang-format on

} // namespace cv::library
