#include "export/html_designs.h"

#include "export/html_pieces.h"

namespace cv::html {

namespace {

// The personal-information title: the section caption with ":" added.
QString personalTitle(const CvScreen& screen) {
    return titleText(screen.cvLab[kPersonalLab] + u':');
}

QString field(const CvScreen& screen, int k) {
    return fieldEntry(screen.text[k]);
}

// A section of designs 1 and 2: one row run over the item list.
struct RowRun {
    int first;
    int last;
};

// The twelve sections of designs 1 and 2, in page order: personal
// information, qualifications, experience, educational level, skills, mother
// tongue, English, other languages, objective, awards, referees, hobbies.
constexpr RowRun kDesignOneSections[] = {
    {1, 8},   {9, 12},  {13, 16}, {17, 24}, {25, 26}, {27, 28},
    {29, 30}, {31, 32}, {33, 34}, {35, 38}, {39, 42}, {43, 48},
};

// A section of design 3: a title row, then its entries from slot
// entriesFirst to entriesLast, either as value rows of every other slot or
// as a row run of full rows with empty captions.
struct DesignThreeSection {
    int titleSlot;
    int entriesFirst;
    int entriesLast;
    bool fullRows;
};

constexpr DesignThreeSection kDesignThreeSections[] = {
    {1, 4, 10, false},   // personal information
    {11, 14, 16, false}, // academic qualifications
    {17, 20, 22, false}, // work experience
    {23, 26, 32, false}, // educational level
    {33, 36, 36, false}, // acquired skills
    {37, 40, 40, false}, // mother tongue
    {41, 44, 44, false}, // English language
    {45, 48, 48, false}, // other languages
    {49, 52, 52, false}, // career objective
    {53, 55, 58, true},  // awards received
    {59, 62, 65, true},  // referees
    {66, 68, 73, true},  // hobbies
};

enum class SectionRule { Thin, White };

void writeSectionsOfDesignOneLayout(PageLines& out, const DesignOneItemList& items,
                                    SectionRule closingRule) {
    for (const RowRun& section : kDesignOneSections) {
        writeTableStart(out);
        writeRowRun(out, items, section.first, section.last);
        writeTableEnd(out);
        if (closingRule == SectionRule::Thin)
            writeThinRule(out);
        else
            writeWhiteRule(out);
    }
}

// The banner line that opens the owner name's span ends with the font
// family's closing quote; the name follows on a line of its own.
constexpr QStringView kBannerFontTail =
    u"<span lang=AR-SA dir=RTL style='font-size:36.0pt;font-family:\"Traditional Arabic\"";

} // namespace

DesignOneItemList designOneItemList(const CvScreen& screen) {
    DesignOneItemList items;
    items[1] = personalTitle(screen);
    items[2] = labelledEntry(screen.cvLab[kMaritalStatusLab], screen.comboText);
    items[4] = labelledEntry(screen.cvLab[kNationalityLab], screen.text[kNationalityField]);
    items[6] = labelledEntry(screen.cvLab[kBirthDateLab], screen.text[kBirthDateField]);
    items[8] = labelledEntry(screen.cvLab[kBirthPlaceLab], screen.text[kBirthPlaceField]);

    items[9] = titleText(screen.cvLab[kQualificationsLab]);
    items[10] = field(screen, kQualificationFields[0]);
    items[12] = field(screen, kQualificationFields[1]);

    items[13] = titleText(screen.cvLab[kExperienceLab]);
    items[14] = field(screen, kExperienceFields[0]);
    items[16] = field(screen, kExperienceFields[1]);

    items[17] = titleText(screen.cvLab[kEducationLab]);
    items[18] = field(screen, kEducationFields[0]);
    items[20] = field(screen, kEducationFields[1]);
    items[22] = field(screen, kEducationFields[2]);
    items[24] = field(screen, kEducationFields[3]);

    items[25] = titleText(screen.cvLab[kSkillsLab]);
    items[26] = field(screen, kSkillsField);
    items[27] = titleText(screen.cvLab[kMotherTongueLab]);
    items[28] = field(screen, kMotherTongueField);
    items[29] = titleText(screen.cvLab[kEnglishLab]);
    items[30] = englishLevelEntry(screen);
    items[31] = titleText(screen.cvLab[kOtherLanguagesLab]);
    items[32] = field(screen, kOtherLanguagesField);
    items[33] = titleText(screen.cvLab[kObjectiveLab]);
    items[34] = field(screen, kObjectiveField);

    items[35] = titleText(screen.cvLab[kAwardsLab]);
    items[36] = field(screen, kAwardFields[0]);
    items[38] = field(screen, kAwardFields[1]);

    items[39] = titleText(screen.cvLab[kRefereesLab]);
    items[40] = refereeEntry(screen.text[kReferee1NameField], screen.text[kReferee1TelephoneField]);
    items[42] = refereeEntry(screen.text[kReferee2NameField], screen.text[kReferee2TelephoneField]);
    items[50] = kRefereeSeparator.toString(); // the piece both referee entries are built with

    items[43] = titleText(screen.cvLab[kHobbiesLab]);
    items[44] = field(screen, kHobbyFields[0]);
    items[46] = field(screen, kHobbyFields[1]);
    items[48] = field(screen, kHobbyFields[2]);
    return items;
}

DesignThreeItemList designThreeItemList(const CvScreen& screen) {
    DesignThreeItemList items;
    items[1] = personalTitle(screen);
    items[4] = labelledEntry(screen.cvLab[kMaritalStatusLab], screen.comboText);
    items[6] = labelledEntry(screen.cvLab[kNationalityLab], screen.text[kNationalityField]);
    items[8] = labelledEntry(screen.cvLab[kBirthDateLab], screen.text[kBirthDateField]);
    items[10] = labelledEntry(screen.cvLab[kBirthPlaceLab], screen.text[kBirthPlaceField]);

    items[11] = titleText(screen.cvLab[kQualificationsLab]);
    items[14] = field(screen, kQualificationFields[0]);
    items[16] = field(screen, kQualificationFields[1]);

    items[17] = titleText(screen.cvLab[kExperienceLab]);
    items[20] = field(screen, kExperienceFields[0]);
    items[22] = field(screen, kExperienceFields[1]);

    items[23] = titleText(screen.cvLab[kEducationLab]);
    items[26] = field(screen, kEducationFields[0]);
    items[28] = field(screen, kEducationFields[1]);
    items[30] = field(screen, kEducationFields[2]);
    items[32] = field(screen, kEducationFields[3]);

    items[33] = titleText(screen.cvLab[kSkillsLab]);
    items[36] = field(screen, kSkillsField);
    items[37] = titleText(screen.cvLab[kMotherTongueLab]);
    items[40] = field(screen, kMotherTongueField);
    items[41] = titleText(screen.cvLab[kEnglishLab]);
    items[44] = englishLevelEntry(screen);
    items[45] = titleText(screen.cvLab[kOtherLanguagesLab]);
    items[48] = field(screen, kOtherLanguagesField);
    items[49] = titleText(screen.cvLab[kObjectiveLab]);
    items[52] = field(screen, kObjectiveField);

    items[53] = titleText(screen.cvLab[kAwardsLab]);
    items[56] = field(screen, kAwardFields[0]);
    items[58] = field(screen, kAwardFields[1]);

    items[59] = titleText(screen.cvLab[kRefereesLab]);
    items[61] = kRefereeSeparator.toString(); // the piece both referee entries are built with
    items[63] = refereeEntry(screen.text[kReferee1NameField], screen.text[kReferee1TelephoneField]);
    items[65] = refereeEntry(screen.text[kReferee2NameField], screen.text[kReferee2TelephoneField]);

    items[66] = titleText(screen.cvLab[kHobbiesLab]);
    items[69] = field(screen, kHobbyFields[0]);
    items[71] = field(screen, kHobbyFields[1]);
    items[73] = field(screen, kHobbyFields[2]);
    return items;
}

void Open_File_1and_Write_Titel_2html(PageLines& out, const CvScreen& screen) {
    const QString owner = ownerName(screen);
    Write_Head_Informations_2html(out, owner);
    Write_2html_User_Address_Informations(out, screen);
    for (int i = 0; i < 3; ++i)
        writeWhiteRule(out);
    out.add(u"<p align=right dir=RTL style='text-align:right;line-height:10pt'>");
    out.add({u"<b><FONT color=#0000ff>", kBannerFontTail});
    out.add({u"'>", owner});
    out.add(u"</FONT></span></b></p>");
    out.add(u"<hr color=#000000 size=2 width=\"100%\" align=center>");
    for (int i = 0; i < 5; ++i)
        writeWhiteRule(out);
}

void Open_File_2and_Write_Titel_2html(PageLines& out, const CvScreen& screen) {
    const QString owner = ownerName(screen);
    Write_Head_Informations_2html(out, owner);
    Write_2html_User_Address_Informations(out, screen);
    out.add(u"<p align=center dir=RTL style='text-align:center;line-height:65pt'>");
    out.add({u"<U><B><FONT color=#0000ff>", kBannerFontTail});
    out.add({u"'>", owner});
    out.add(u"</FONT></span></B></U></p>");
    writeWhiteRule(out);
}

void Open_File_3and_Write_Titel_2html(PageLines& out, const CvScreen& screen) {
    const QString owner = ownerName(screen);
    Write_Head_Informations_2html(out, owner);
    out.add(u"<p align=center dir=RTL style='text-align:center;line-height:65pt'>");
    out.add({u"<I><B><FONT color=#0000ff>", kBannerFontTail});
    out.add({u"'>", owner});
    out.add(u"</FONT></span></B></I></p>");
    for (int i = 0; i < 3; ++i)
        out.add(u"<hr color=#ffffff size=3 width=\"100%\" align=center>");
}

void writeDesignOneSections(PageLines& out, const DesignOneItemList& items) {
    writeSectionsOfDesignOneLayout(out, items, SectionRule::Thin);
}

void writeDesignTwoSections(PageLines& out, const DesignOneItemList& items) {
    writeSectionsOfDesignOneLayout(out, items, SectionRule::White);
}

void writeDesignThreeSections(PageLines& out, const DesignThreeItemList& items) {
    const auto sectionCount = std::size(kDesignThreeSections);
    for (std::size_t s = 0; s < sectionCount; ++s) {
        const DesignThreeSection& section = kDesignThreeSections[s];
        // The title table.
        writeTableStart(out);
        writeTitleRow(out, items[section.titleSlot]);
        writeTableEnd(out);
        writeThinRule(out);
        // The entries table.
        writeTableStart(out);
        if (section.fullRows) {
            writeRowRun(out, items, section.entriesFirst, section.entriesLast);
        } else {
            for (int k = section.entriesFirst; k <= section.entriesLast; k += 2)
                writeValueRow(out, items[k]);
        }
        writeTableEnd(out);
        // Two white rules between sections; one thin rule after the last.
        if (s + 1 < sectionCount) {
            writeWhiteRule(out);
            writeWhiteRule(out);
        } else {
            writeThinRule(out);
        }
    }
}

void Convirt_2HTML_CV_Nmozaj1(PageLines& out, const CvScreen& screen) {
    Open_File_1and_Write_Titel_2html(out, screen);
    writeDesignOneSections(out, designOneItemList(screen));
    out.add(u"</body></html>");
}

void Convirt_2HTML_CV_Nmozaj2(PageLines& out, const CvScreen& screen) {
    Open_File_2and_Write_Titel_2html(out, screen);
    writeDesignTwoSections(out, designOneItemList(screen));
    out.add(u"</body></html>");
}

void Convirt_2HTML_CV_Nmozaj3(PageLines& out, const CvScreen& screen) {
    Open_File_3and_Write_Titel_2html(out, screen);
    writeDesignThreeSections(out, designThreeItemList(screen));
    Write_2html_User_Address_Informations_in_EOPage(out, screen);
    out.add(u"</body></html>");
}

namespace {

// Room for a page: the fixed markup plus every field appearing a few times.
qsizetype expectedPageChars(const CvScreen& screen) {
    qsizetype fieldChars = 0;
    for (const QString& t : screen.text)
        fieldChars += t.size();
    return 40 * 1024 + 3 * fieldChars;
}

} // namespace

QString designPage(int designIndex, const CvScreen& screen) {
    PageLines out(expectedPageChars(screen));
    switch (designIndex) {
    case 0:
        Convirt_2HTML_CV_Nmozaj1(out, screen);
        break;
    case 1:
        Convirt_2HTML_CV_Nmozaj2(out, screen);
        break;
    case 2:
        Convirt_2HTML_CV_Nmozaj3(out, screen);
        break;
    default:
        return {};
    }
    return out.takeText();
}

} // namespace cv::html
