#pragma once
// Free helpers every subsystem uses: the SQL literal, the message box, online help, the
// per-window settings key, cursors, window drag, the numeric key filter and small text helpers.
#include "core/Collection.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <initializer_list>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace modGeneral {

template <class T>
bool InCollection(const Collection<T>& collection, const QString& key)
{
    return collection.Contains(key);
}

bool FileExists(const QString& path);
// The current local date and time as "yyyy-mm-dd_hhmmss".
QString TimeStamp();
QString TimeStamp(const QDateTime& at);
// gReleaseKey, a backslash and the window's name (its object name, else its class name).
QString FormRegistryKey(const QWidget* window);
QString FormRegistryKey(const QString& windowName);
// A non-empty text in single quotes with every quote doubled; the empty text gives the default.
QString SQLQuote(const QString& text, const QString& defaultValue = QStringLiteral("NULL"));
void GetWindowRectTwips(const QWidget* window, int& left, int& top, int& right, int& bottom);
void ShowHelpTopic(int topic);
QString HelpTopicPath(int topic);
// The address of a page on the maker's web site ("/quenbrook", "/help/..."), given its path.
QString WebAddress(const QString& path);
void SelectAllText(QLineEdit* box);
void MouseDefault();
void SetHandCursor(QWidget* control);
// A window font at its designed size, fractions of a point kept (8.25, 9.75).
QFont PointFont(const QString& family, double points);
void MouseBusy();
// Lets the user move a window by pressing the left button on its background or on one of the
// handles (a header band) and dragging; the move ends when the button is released. A press on a
// control, a link or a label that takes clicks never moves the window.
void DragForm(QWidget* window, std::initializer_list<QWidget*> handles = {});
// Puts the window, its frame included, in the middle of its screen's free area.
void CenterOnScreen(QWidget* window);
// The room the window manager's frame takes around a window: as measured once the window has
// been shown, else an estimate of a title bar and thin borders (none for a borderless window).
QMargins FrameAllowance(const QWidget* window);
// Twips as pixels of this screen, across and down (halves to even).
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
// A place designed in twips (left, top, width, height) as pixels of this screen.
QRect TwipsRect(int left, int top, int width, int height);
QPoint TwipsPoint(int left, int top);
// The thin upright line that separates a window's links, in the given colour.
QFrame* SeparatorLine(QWidget* parent, const QColor& color);
// The key filter of numeric boxes: sets keyAscii to 0 when the key is refused, and turns a comma
// into the decimal point in a box that takes a decimal point but no comma.
void NumericKeyPress(const QString& text, int selectionLength, int& keyAscii, bool allowPercent, bool allowDecimal,
                     bool allowMinus, bool allowComma);
void NumericKeyPress(const QLineEdit* box, int& keyAscii, bool allowPercent, bool allowDecimal, bool allowMinus,
                     bool allowComma);
QString TextBefore(const QString& text, const QString& separator);
// The program's message box: the title is interface text 7 for prompts that begin with
// "Delete", else text 1; returns the answer (vb::OK, vb::Yes ...).
int ShowMessage(const QString& prompt, int style);
// The question a window with unsaved changes asks as it closes (with the question icon): Yes saves
// and lets it close only when the save succeeds, No lets it close, Cancel keeps it open. Without
// changes it closes at once. Returns whether the window may close.
bool MayCloseUnsaved(bool dirty, const QString& question, const std::function<bool()>& save);
// Shows an error with the OK button; a database's refusal to delete a used row and its
// duplicate-key errors are shown in the program's own words.
void ShowError(const std::exception& error);
// The prompt that ShowError shows for a database error text.
QString DatabaseErrorPrompt(const QString& description);
// Said when a record's update finds its row gone, in the interface language.
QString NoLongerExistsPrompt();
QString TextAfter(const QString& text, const QString& separator);
// The one rule of line breaks in a text as it is stored: every break that Unicode makes
// mandatory ends a line, on the screen, in every list and in the documents alike. That is CR LF,
// a lone CR or LF (texts written by other systems), a vertical tab or form feed (how some
// databases write a field's line breaks), NEL and the line and paragraph separators (imported
// files).
inline bool IsLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'\n' && u <= u'\r') || u == 0x85 || u == 0x2028 || u == 0x2029;
}
// A character that prints nothing and takes no room on the page: a control character of C0 or
// C1, or DEL, save the tab and the line breaks. Fields from other programs bring them (BEL, ESC).
inline bool IsUnprinted(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && !IsLineBreak(c)) || (u >= 0x7f && u <= 0x9f && u != 0x85);
}
// What of a stored text prints, the one rule of the sheet, the tent cards, the envelope and the
// documents alike: the text without its unprinted characters (IsUnprinted), trimmed as TrimCrLf
// trims, so that a field left empty at the end of an address leaves no empty last line. A text
// with nothing to leave out or trim is handed back as it is, without a copy.
QString PrintedText(const QString& text);
// The text's lines, at each line break; an empty text is one empty line.
QStringList Lines(const QString& text);
// The text on one line: every line break becomes ", ".
QString OneLine(const QString& text);
// Every line break made CR LF, as the program stores texts.
QString WithCrLf(const QString& text);
// The text without blanks and line breaks at its ends (see TrimBlanks for blanks).
QString TrimCrLf(const QString& text);
QString TrimLeadingCrLf(const QString& text);
// Blanks only (not tabs) trimmed at both ends.
QString TrimBlanks(const QString& text);
// What the user typed into a box of several lines, read as the program keeps texts: a no-break
// space stays one (toPlainText would make it a blank), and every line break, between the box's
// paragraphs or the line separator that Shift+Enter types, is CR LF.
QString TypedText(const QPlainTextEdit* box);
// Puts a stored text into such a box, each of its lines (see Lines) a paragraph.
void SetTypedText(QPlainTextEdit* box, const QString& text);

// Applies NumericKeyPress to the typed characters of a line edit.
class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    NumericKeyFilter(QLineEdit* box, bool allowPercent, bool allowDecimal, bool allowMinus, bool allowComma);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* mBox;
    bool mPercent, mDecimal, mMinus, mComma;
};

} // namespace modGeneral
