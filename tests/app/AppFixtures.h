#pragma once
// What the main window's model tests stand on: both sibling databases from the fixtures, a
// program database with a few My Lists, the interface texts the tree and the lists show, and the
// command line as the sibling product leaves it.
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/Globals.h"
#include "sources/modCommand.h"
#include "tests/sources/SiblingDatabases.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

// The interface texts with marked words, so that a test sees which number a caption came from;
// the fixture puts them over the program's own.
inline QHash<int, QString> MainWindowTexts()
{
    return {{17, "Preview"},          {18, ":"},
            {41, "Line 1"},           {42, "Lines 2+"},
            {118, "Name"},            {121, "(none)"},
            {122, "Outer Envelope"},  {123, "Inner Envelope"},
            {124, "Address"},         {125, "Home Address"},
            {126, "Business Address"}, {129, "Labels"},
            {130, "of"},              {134, "Envelope"},
            {135, "Envelopes"},       {141, "My Lists"},
            {164, "Output Folder"},   {165, "Label"},
            {168, "Tent Cards"},      {178, "Backup Database"},
            {179, "Contacts"}};
}

// Sets the command-line globals for one test and puts back "no command line" afterwards.
class CommandLine {
public:
    CommandLine(bool hearth, bool gilded, int type, int recordId, int occasionId)
    {
        gCmdAvuHRT = hearth;
        gCmdAvuGLD = gilded;
        gCmdType = type;
        gCmdRecordID = recordId;
        gCmdOccasionID = occasionId;
    }
    ~CommandLine()
    {
        gCmdAvuHRT = gCmdAvuGLD = false;
        gCmdType = gCmdRecordID = gCmdOccasionID = -1;
    }
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
};

class MainWindowModel : public ::testing::Test {
protected:
    TempProgramFolder folder{true};
    SiblingDatabases databases;

    void SetUp() override
    {
        QHash<int, QString> texts = ProgramTexts();
        texts.insert(MainWindowTexts());
        gLangText().SetTexts(texts);
        gTableNumberMode = false;
        gDB().Execute("DELETE FROM MY_LIST_ITEM");
        gDB().Execute("DELETE FROM MY_LIST_DICT");
        gDB().Execute("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES (4, 'family'), (7, 'Work'), (12, 'Choir')");
        gDB().Execute("INSERT INTO MY_LIST_ITEM (MY_LIST_ITEM_ID, MY_LIST_ITEM_LINE1, MY_LIST_ITEM_LINE2, MY_LIST_ID) VALUES "
                      "(1, 'Aunt May', '1 Rose Lane' || char(13, 10) || 'Oldtown', 4), "
                      "(2, 'The Carters' || char(13, 10) || 'and their dog', NULL, 4), "
                      "(3, '   ', 'only an address', 4), "
                      "(4, 'Boss', '9 Office Park', 7)");
    }
    void TearDown() override
    {
        gLangText().SetTexts({});
        gTableNumberMode = false;
    }
};
