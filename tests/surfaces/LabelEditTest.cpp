// The label text editor, driven as a user would: typing, Apply, Cancel, Escape and the
// record-block reformat behind the bottom caption.
#include "surfaces/frmLabelEdit.h"
#include "tests/surfaces/SurfaceTestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class LabelEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadSurfaceTexts();
        editor = std::make_unique<frmLabelEdit>();
        changed = std::make_unique<QSignalSpy>(editor.get(), &frmLabelEdit::LabelChanged);
    }
    QString ReportedTop() const { return changed->at(0).at(0).toString(); }
    QString ReportedBottom() const { return changed->at(0).at(1).toString(); }

    std::unique_ptr<frmLabelEdit> editor;
    std::unique_ptr<QSignalSpy> changed;
};
} // namespace

TEST_F(LabelEdit, ApplyIsOffUntilATextDiffersFromWhatItOpenedWith)
{
    editor->SetOriginalText("Ann Lee", "1 Elm St\r\nSpringfield");
    EXPECT_EQ(editor->txtLABEL_BOTTOM_TX->toPlainText(), "1 Elm St\nSpringfield");
    EXPECT_FALSE(editor->cmdApply->isEnabled());
    editor->txtLABEL_TOP_TX->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->txtLABEL_TOP_TX, "x");
    EXPECT_TRUE(editor->cmdApply->isEnabled());
    QTest::keyClick(editor->txtLABEL_TOP_TX, Qt::Key_Backspace);
    EXPECT_FALSE(editor->cmdApply->isEnabled());
    EXPECT_EQ(editor->lblLABEL_BOTTOM_TX->text(), "Bottom Lines");
    EXPECT_EQ(editor->cmdApply->text(), "Apply");
}

TEST_F(LabelEdit, ApplyReportsBothTextsStrippedAtTheirEndsWithCrLfBreaks)
{
    editor->SetOriginalText("", "");
    editor->txtLABEL_TOP_TX->setPlainText(" \n Ann Lee \n\n");
    editor->txtLABEL_BOTTOM_TX->setPlainText("1 Elm St\n\nSpringfield\n");
    QTest::mouseClick(editor->cmdApply, Qt::LeftButton);
    ASSERT_EQ(changed->count(), 1);
    EXPECT_EQ(ReportedTop(), "Ann Lee");
    EXPECT_EQ(ReportedBottom(), "1 Elm St\r\n\r\nSpringfield");
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

TEST_F(LabelEdit, CancelAndEscapeCloseWithoutReporting)
{
    editor->SetOriginalText("Ann", "");
    editor->txtLABEL_TOP_TX->setPlainText("Bob");
    QTest::mouseClick(editor->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    editor->show();
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(changed->count(), 0);
}

TEST_F(LabelEdit, ARecordBlockBecomesANameLineAndAnAddress)
{
    const QString block = "Smith\r\n"
                          "First Name           : John\r\n"
                          "Address1    : 1 Main St\r\n"
                          "Address2    :\r\n"
                          "City        : Springfield\r\n"
                          "State                : IL\r\n"
                          "Zip Code             : 12345\r\n"
                          "Phone: dropped";
    editor->SetOriginalText("", block);
    QTest::mouseDClick(editor->lblLABEL_BOTTOM_TX, Qt::LeftButton);
    ASSERT_EQ(changed->count(), 1);
    EXPECT_EQ(ReportedTop(), "John Smith");
    EXPECT_EQ(ReportedBottom(), "1 Main St\r\n Springfield,  IL   12345");

    // The box shows the block's lines whatever breaks them, and the reformat reads them alike.
    for (const QString& lineEnd : {QString("\n"), QString("\r"), QString(QChar(0x2028)), QString(QChar(0x2029))}) {
        frmLabelEdit window;
        QSignalSpy spy(&window, &frmLabelEdit::LabelChanged);
        window.SetOriginalText("", QString(block).replace("\r\n", lineEnd));
        EXPECT_EQ(window.txtLABEL_BOTTOM_TX->document()->blockCount(), 8);
        window.ReformatRecordBlock();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toString(), "John Smith");
        EXPECT_EQ(spy.at(0).at(1).toString(), "1 Main St\r\n Springfield,  IL   12345");
    }

    frmLabelEdit second;
    QSignalSpy secondChanged(&second, &frmLabelEdit::LabelChanged);
    second.SetOriginalText("", QString(block).replace("Address2    :", "Address2    : Apt 4"));
    second.ReformatRecordBlock();
    ASSERT_EQ(secondChanged.count(), 1);
    EXPECT_EQ(secondChanged.at(0).at(1).toString(), "1 Main St\r\n Apt 4\r\n Springfield,  IL   12345");
}

TEST_F(LabelEdit, TheReformatLeavesTextsItCannotReadAlone)
{
    const QString cases[] = {
        "Smith\r\nFirst Name : John\r\nAddress1    : 1 Main St\r\nx\r\nx\r\nx\r\nx",   // marker without its 11 blanks
        "Smith\r\nFirst Name           : John\r\nAddress1    : 1 Main St"};             // marker, but too few lines
    for (const QString& bottom : cases) {
        frmLabelEdit window;
        QSignalSpy spy(&window, &frmLabelEdit::LabelChanged);
        window.SetOriginalText("Top", bottom);
        const QString shown = window.txtLABEL_BOTTOM_TX->toPlainText();
        window.show();
        window.ReformatRecordBlock();
        EXPECT_EQ(spy.count(), 0) << bottom.toStdString();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.txtLABEL_BOTTOM_TX->toPlainText(), shown);
        EXPECT_EQ(window.txtLABEL_TOP_TX->toPlainText(), "Top");
    }
}
