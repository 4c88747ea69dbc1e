/*
 * Gathers small helpers that work on windows, typed keys and stored texts. The text functions
 * share one scan, NextBreak and AfterBreak, so splitting, joining and CR LF conversion agree on
 * where a line ends. Key presses in a numeric box pass from NumericKeyFilter to NumericKeyPress,
 * which answers by changing the key code it was given. Errors pass from ShowError, through
 * DatabaseErrorPrompt if they come from the database, to ShowMessage, which picks the title.
 * Window sizes and places are converted with the shared twips-per-pixel values.
 */
#include "core/modGeneral.h"

#include "core/Globals.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modNumber.h"
#include "core/modWindowParts.h"
#include "platform/FileHelper.h"
#include "platform/UiRunner.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace modGeneral {

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    // A folder of that name does not count as a file.
    return info.exists() && info.isFile();
}

QString TimeStamp()
{
    return TimeStamp(QDateTime::currentDateTime());
}

QString TimeStamp(const QDateTime& at)
{
    return at.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
}

QString FormRegistryKey(const QString& windowName)
{
    return gReleaseKey + QLatin1Char('\\') + windowName;
}

QString FormRegistryKey(const QWidget* window)
{
    QString name = window->objectName();
    // Windows without an object name share one key per class, so two such windows of the same
    // class read and write the same settings.
    if (name.isEmpty())
        name = QString::fromLatin1(window->metaObject()->className());
    return FormRegistryKey(name);
}

QString SQLQuote(const QString& text, const QString& defaultValue)
{
    // The default is returned without quotes, so NULL reaches the statement as the SQL keyword and
    // not as a text. O'Brien becomes 'O''Brien'.
    if (text.isEmpty())
        return defaultValue;
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void GetWindowRectTwips(const QWidget* window, int& left, int& top, int& right, int& bottom)
{
    // A child control's geometry is relative to its parent: take its place on the screen.
    const QRect r = window->isWindow() ? window->frameGeometry() : QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    // QRect's right() and bottom() are the last pixel inside the rectangle, hence the 1 added
    // below. A window at 100 that is 200 wide has right() 299, and its edge is 300, or 4500 twips
    // at 15 twips per pixel.
    left = r.left() * gTwipsPerPixelX;
    top = r.top() * gTwipsPerPixelY;
    right = (r.right() + 1) * gTwipsPerPixelX;
    bottom = (r.bottom() + 1) * gTwipsPerPixelY;
}

QString WebAddress(const QString& path)
{
    return QStringLiteral("https://www.orusoftware.com") + path;
}

QString HelpTopicPath(int topic)
{
    switch (topic) {
    case 1: return QStringLiteral("creating_your_quenbrook/names/selecting_names.htm");
    case 6: return QStringLiteral("creating_your_quenbrook/names/applying_names_to_labels.htm");
    case 7: return QStringLiteral("creating_your_quenbrook/names/applying_names_to_envelopes.htm");
    case 8: return QStringLiteral("creating_your_quenbrook/names/applying_names_to_tent_cards.htm");
    case 10: return QStringLiteral("creating_your_quenbrook/address_lists/importing_csv_files.htm");
    case 11: return QStringLiteral("creating_your_quenbrook/address_lists/managing_my_lists.htm");
    case 12: return QStringLiteral("designing_your_quenbrook/styles/about_styles.htm");
    case 14: return QStringLiteral("getting_started/welcome.htm");
    case 15: return QStringLiteral("creating_your_quenbrook/address_lists/about_address_lists.htm");
    case 16: return QStringLiteral("designing_your_quenbrook/products/about_products.htm");
    case 17: return QStringLiteral("getting_started/about_quenbrook.htm");
    case 19: return QStringLiteral("designing_your_quenbrook/lines/editing_lines.htm");
    case 23: return QStringLiteral("designing_your_quenbrook/products/editing_product_categories.htm");
    case 24: return QStringLiteral("designing_your_quenbrook/products/adding_product_categories.htm");
    // An unlisted topic gives an empty path, so ShowHelpTopic then opens the help page with no
    // topic named.
    default: return QString();
    }
}

void ShowHelpTopic(int topic)
{
    gFileHelper().ShellOpen(WebAddress(QStringLiteral("/help/quenbrook/quenbrook.htm")) + QStringLiteral("??#") + HelpTopicPath(topic));
}

void SelectAllText(QLineEdit* box)
{
    if (box)
        box->selectAll();
}

void MouseDefault()
{
    // Qt stacks override cursors and each restore removes one, so the loop empties the stack,
    // including cursors set elsewhere.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void MouseBusy()
{
    // At most one wait cursor is pushed however often this is called, and an override cursor
    // already in place is left as it is.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

namespace {
// Moves a window by its background. It is an event filter on the window alone, so it sees the
// presses that land on the window or that its children pass up. As a child of the window it is
// deleted with it.
class BackgroundMover : public QObject {
public:
    BackgroundMover(QWidget* window, std::initializer_list<QWidget*> handles) : QObject(window), mWindow(window)
    {
        for (QWidget* handle : handles)
            mHandles.push_back(handle);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != mWindow)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && IsBackground(mouse->position().toPoint())) {
                // The offset from the window's corner to the pointer stays fixed during the drag.
                // With the window at (100, 50) and a press at (130, 70) it is (30, 20), and a
                // pointer at (200, 100) then moves the window to (170, 80).
                mOffset = mouse->globalPosition().toPoint() - mWindow->pos();
                mMoving = true;
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The button is checked again on each move, so a drag whose release never arrived here
            // ends at the next move without the button.
            if (mMoving && (mouse->buttons() & Qt::LeftButton)) {
                mWindow->move(mouse->globalPosition().toPoint() - mOffset);
                return true;
            }
            mMoving = false;
            break;
        }
        // These events end the drag but are still passed on, since the window may need them
        // itself.
        case QEvent::MouseButtonRelease:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            mMoving = false;
            break;
        default: break;
        }
        return false;
    }

private:
    // A press reaches the window itself when the widget under it ignores presses: only the bare
    // background, the scroll area around a wrapped content and the handles count.
    bool IsBackground(const QPoint& at) const
    {
        // childAt gives the innermost visible child at the point, and null where only the window
        // itself lies.
        QWidget* hit = mWindow->childAt(at);
        if (!hit)
            return true;
        if (hit == modWindowParts::ScrolledContent(mWindow))
            return true;
        // A scroll area shows its content in a viewport, an inner widget of its own, so a press
        // beside the content hits the viewport and not the area.
        if (auto* area = qobject_cast<QScrollArea*>(hit->parentWidget()); area && hit == area->viewport())
            return true;
        return std::find(mHandles.begin(), mHandles.end(), hit) != mHandles.end();
    }

    QWidget* mWindow;
    // A handle deleted before the window becomes null here instead of dangling. A null entry
    // matches nothing, because IsBackground has already returned when there was no hit.
    std::vector<QPointer<QWidget>> mHandles;
    QPoint mOffset;
    bool mMoving = false;
};

} // namespace

void DragForm(QWidget* window, std::initializer_list<QWidget*> handles)
{
    // Nothing keeps the pointer because the window, as parent, owns the mover.
    new BackgroundMover(window, handles);
}

QFont PointFont(const QString& family, double points)
{
    QFont font(family);
    // The size is set separately because QFont's constructor takes whole points and would lose the
    // fraction of 8.25.
    font.setPointSizeF(points);
    return font;
}

void SetHandCursor(QWidget* control)
{
    if (control)
        control->setCursor(Qt::PointingHandCursor);
}

void CenterOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Without a screen the window stays where it is.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is counted because move() places the outer corner. On an area 1920 wide starting
    // at 0, center().x() is 959; an outer width of 800 takes off 399, which leaves 560 pixels free
    // on either side.
    const QSize outer = window->size().grownBy(FrameAllowance(window));
    // A window as large as the area keeps its title bar on the screen.
    window->move(std::max(area.left(), area.center().x() - (outer.width() - 1) / 2),
                 std::max(area.top(), area.center().y() - (outer.height() - 1) / 2));
}

QMargins FrameAllowance(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // A difference between the two rectangles means the frame has been measured, and each margin
    // is the distance between matching edges. When they are equal, the window has no frame or none
    // is known yet, and the lines below decide which.
    if (frame != inner)
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    // The estimate takes the style's title bar height and adds the border above it as well as at
    // the other three sides.
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    constexpr int border = 4;
    return QMargins(border, title + border, border, border);
}

bool MayCloseUnsaved(bool dirty, const QString& question, const std::function<bool()>& save)
{
    // The save function runs only after a Yes, so a window without changes neither asks nor saves.
    if (!dirty)
        return true;
    switch (ShowMessage(question, vb::YesNoCancel | vb::Question)) {
    case vb::Yes: return save();
    case vb::No: return true;
    // Any answer other than Yes or No keeps the window open, so unsaved work is not dropped by an
    // unexpected result.
    default: return false;
    }
}

int TwipsToPixelsX(int twips)
{
    // The division is done in double so that RoundInt sees the fraction: at 15 twips per pixel,
    // 100 twips are 6.67 and become 7, where whole-number division would give 6.
    return modNumber::RoundInt(double(twips) / gTwipsPerPixelX);
}

int TwipsToPixelsY(int twips)
{
    return modNumber::RoundInt(double(twips) / gTwipsPerPixelY);
}

QRect TwipsRect(int left, int top, int width, int height)
{
    // Place and size are rounded separately, so the right edge can differ by a pixel from the
    // rounded sum. At 15 twips per pixel, left 22 and width 22 give 1 and 1, an edge at 2, though
    // 44 twips alone round to 3.
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

QPoint TwipsPoint(int left, int top)
{
    return QPoint(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

QFrame* SeparatorLine(QWidget* parent, const QColor& color)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    // The line is simply the widget's filled background, so the colour goes into the Window role
    // and the fill must be on for it to show. The caller places it and may resize it from 1 by 12
    // pixels.
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, color);
    line->setPalette(p);
    line->resize(1, 12);
    return line;
}

void NumericKeyPress(const QString& text, int selectionLength, int& keyAscii, bool allowPercent, bool allowDecimal,
                     bool allowMinus, bool allowComma)
{
    // Backspace (8) and the digits pass whatever the flags say. For the rest, keyAscii is both
    // input and answer: unchanged means accepted, 0 refused, another value replaced.
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return;
    switch (keyAscii) {
    case '%':
        // One percent sign is allowed in the whole text, and its position is not checked here.
        if (!allowPercent || text.contains(QLatin1Char('%')))
            keyAscii = 0;
        return;
    case '-':
        if (!allowMinus || text.contains(QLatin1Char('-')))
            keyAscii = 0;
        return;
    case ',':
        if (allowComma)
            return;
        if (!allowDecimal) {
            keyAscii = 0;
            return;
        }
        // A box that takes no comma but a decimal point reads the comma as that point, so "0,5"
        // typed on a keyboard whose decimal key gives a comma becomes 0.5, never 05.
        keyAscii = '.';
        [[fallthrough]];
    case '.':
        if (allowDecimal && !text.contains(QLatin1Char('.')))
            return;
        // When the selection covers the whole text, the typed point replaces it, so a point
        // already in it does not count: with "1.5" fully selected, 3 equals 3 and the key stays.
        if (text.size() != selectionLength)
            keyAscii = 0;
        return;
    default:
        keyAscii = 0;
        return;
    }
}

void NumericKeyPress(const QLineEdit* box, int& keyAscii, bool allowPercent, bool allowDecimal, bool allowMinus,
                     bool allowComma)
{
    NumericKeyPress(box->text(), static_cast<int>(box->selectedText().size()), keyAscii, allowPercent, allowDecimal,
                    allowMinus, allowComma);
}

QString TrimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // The start < end test makes a text of blanks alone end with both positions equal, which gives
    // an empty text.
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

QString TextBefore(const QString& text, const QString& separator)
{
    // The first occurrence decides. "Smith, John" cut at "," gives "Smith" here and "John" from
    // TextAfter. Without the separator this returns the whole text untrimmed, while TextAfter
    // returns nothing.
    const qsizetype at = text.indexOf(separator, 0, Qt::CaseSensitive);
    if (at < 0)
        return text;
    return TrimBlanks(text.left(at));
}

QString TextAfter(const QString& text, const QString& separator)
{
    const qsizetype at = text.indexOf(separator, 0, Qt::CaseSensitive);
    if (at < 0)
        return QString();
    return TrimBlanks(text.mid(at + separator.size()));
}

namespace {
// The first line break from there on, or end.
const char16_t* NextBreak(const char16_t* from, const char16_t* end)
{
    return std::find_if(from, end, [](char16_t c) { return IsLineBreak(QChar(c)); });
}

// Where the line after the break at that position starts: CR LF is one break.
const char16_t* AfterBreak(const char16_t* at, const char16_t* end)
{
    // The position must be at a break and not at the end, because it is read at once. The check of
    // at + 1 keeps a CR that ends the text from being read past.
    return *at == u'\r' && at + 1 != end && at[1] == u'\n' ? at + 2 : at + 1;
}

// The text with each of its line breaks replaced by the separator; a text without one is
// handed back as it is, without a copy. The names list makes one of these for every row it
// shows, so the result is counted first and written once.
QString JoinedLines(const QString& text, QStringView separator)
{
    const char16_t* const begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = begin + text.size();
    const char16_t* const first = NextBreak(begin, end);
    if (first == end)
        return text;
    // First pass, counting only. For "A", CR LF, "B" and the separator ", " the size starts at 1,
    // the break is skipped as one, and 2 + 1 is added, giving the 4 characters of "A, B".
    qsizetype size = first - begin;
    for (const char16_t* at = first; at != end;) {
        const char16_t* const next = AfterBreak(at, end);
        const char16_t* const following = NextBreak(next, end);
        size += separator.size() + (following - next);
        at = following;
    }
    QString joined(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(joined.data());
    out = std::copy(begin, first, out);
    // Second pass, writing. It must step through the breaks exactly as the first did, since the
    // buffer is uninitialized and holds just the counted size.
    for (const char16_t* at = first; at != end;) {
        out = std::copy(separator.utf16(), separator.utf16() + separator.size(), out);
        const char16_t* const next = AfterBreak(at, end);
        at = NextBreak(next, end);
        out = std::copy(next, at, out);
    }
    return joined;
}

QString DropLeadingBreaks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && IsLineBreak(text.at(i)))
        ++i;
    return text.mid(i);
}
} // namespace

QStringList Lines(const QString& text)
{
    const char16_t* const begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = begin + text.size();
    QStringList lines;
    const char16_t* start = begin;
    for (const char16_t* at = NextBreak(begin, end); at != end; at = NextBreak(start, end)) {
        lines.append(text.mid(start - begin, at - start));
        start = AfterBreak(at, end);
    }
    // The rest is appended even when empty, which is why a text ending in a break has an empty
    // last line and an empty text has one line.
    lines.append(text.mid(start - begin));
    return lines;
}

QString OneLine(const QString& text)
{
    // Empty lines are kept, so "A", two line breaks and "B" become "A, , B".
    return JoinedLines(text, u", ");
}

QString WithCrLf(const QString& text)
{
    return JoinedLines(text, u"\r\n");
}

QString TrimCrLf(const QString& text)
{
    // The steps move the two ends inwards, and the text is cut once at the end: a text with
    // nothing to trim is not copied.
    qsizetype start = 0;
    qsizetype end = text.size();
    // Blanks are trimmed again after each run of breaks, because removing breaks can lay bare
    // blanks behind them. Two blanks, CR LF, " A ", CR LF loses the blanks, the first break, the
    // blank before A, the last break and the blank after A, leaving "A".
    const auto blanks = [&] {
        while (start < end && text.at(start) == QLatin1Char(' '))
            ++start;
        while (end > start && text.at(end - 1) == QLatin1Char(' '))
            --end;
    };
    blanks();
    while (start < end && IsLineBreak(text.at(start)))
        ++start;
    blanks();
    while (end > start && IsLineBreak(text.at(end - 1)))
        --end;
    blanks();
    return text.mid(start, end - start);
}

QString PrintedText(const QString& text)
{
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const QChar* const first = std::find_if(begin, end, IsUnprinted);
    // Almost every text holds none.
    if (first == end)
        return TrimCrLf(text);
    QString kept;
    // At least one character is dropped, so one less than the full size is enough.
    kept.reserve(text.size() - 1);
    kept.append(begin, first - begin);
    for (const QChar* c = first + 1; c != end; ++c) {
        if (!IsUnprinted(*c))
            kept.append(*c);
    }
    // Trimming comes after the unprinted characters are gone. A BEL behind the last CR LF would
    // otherwise shield that break from the trim and leave an empty last line.
    return TrimCrLf(kept);
}

QString TypedText(const QPlainTextEdit* box)
{
    // The raw text separates paragraphs with U+2029 and holds Shift+Enter as U+2028. IsLineBreak
    // counts both, so WithCrLf converts them in one go.
    return WithCrLf(box->document()->toRawText());
}

void SetTypedText(QPlainTextEdit* box, const QString& text)
{
    // Splitting first turns every kind of stored break into the plain LF at which setPlainText
    // starts a paragraph.
    box->setPlainText(Lines(text).join(QLatin1Char('\n')));
}

QString TrimLeadingCrLf(const QString& text)
{
    // Blanks go first so that breaks behind them are reached. Blanks that follow those breaks
    // stay: " ", LF, " A " becomes " A".
    return DropLeadingBreaks(TrimBlanks(text));
}

int ShowMessage(const QString& prompt, int style)
{
    // The first six letters are compared without regard to case, so "DELETE" and "Deleted" take
    // the delete title too.
    const int titleText = prompt.left(6).toUpper() == QStringLiteral("DELETE") ? 7 : 1;
    QString title;
    try {
        title = gLangText().GetText(titleText);
    } catch (const std::exception&) {
        // Before the texts are loaded a message must still reach the user.
        title = QStringLiteral("Quenbrook");
    }
    return gUi().MessageBox(prompt, style, title);
}

QString DatabaseErrorPrompt(const QString& description)
{
    // The database's error text is recognised by its wording, with the table name in quotes. If
    // the engine's wording or a table name changes, the match fails and the raw description is
    // shown.
    if (description.contains(QStringLiteral("'LABEL_DESIGN' includes related")))
        return QStringLiteral("Cannot delete.  Label designs are associated with this style.");
    if (description.contains(QStringLiteral("'ENVELOPE_DESIGN' includes related")))
        return QStringLiteral("Cannot delete.  Envelope designs are associated with this style.");
    if (description.contains(QStringLiteral("'TENT_CARD_DESIGN' includes related")))
        return QStringLiteral("Cannot delete.  Tent card designs are associated with this style.");
    if (description.toUpper().contains(QStringLiteral("DUPLICATE")))
        return QStringLiteral("Duplicate record found.");
    return description;
}

QString NoLongerExistsPrompt()
{
    return gLangText().GetText(202);
}

void ShowError(const std::exception& error)
{
    // Only the database's own texts are replaced: a user's list named "Duplicate" in some
    // other message is shown as it is.
    QString prompt = ErrorDescription(error);
    if (dynamic_cast<const DbError*>(&error))
        prompt = DatabaseErrorPrompt(prompt);
    ShowMessage(prompt, vb::OKOnly);
}

// The box is the filter's parent, so the filter goes when the box does and mBox stays valid for
// its whole life.
NumericKeyFilter::NumericKeyFilter(QLineEdit* box, bool allowPercent, bool allowDecimal, bool allowMinus, bool allowComma)
    : QObject(box), mBox(box), mPercent(allowPercent), mDecimal(allowDecimal), mMinus(allowMinus), mComma(allowComma)
{
    box->installEventFilter(this);
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mBox || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys that type nothing (arrows, Home) and control keys (Backspace, Delete, Tab, Enter,
    // Escape) move, edit or reach the window as usual: only typed characters are checked.
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
        return false;
    const int typed = key->key() == Qt::Key_Backspace ? 8 : text.at(0).unicode();
    // A copy is handed over so that the result can be compared with the typed key: 0 means
    // refused, the same value accepted, another value replaced.
    int ascii = typed;
    NumericKeyPress(mBox, ascii, mPercent, mDecimal, mMinus, mComma);
    // Returning true swallows the event, so the refused character never reaches the box.
    if (ascii == 0)
        return true;
    if (ascii != typed) {
        // The replacement goes in at the cursor, over any selection, as typing would. The event
        // must then be swallowed, or the box would add the comma as well.
        mBox->insert(QString(QChar(ascii)));
        return true;
    }
    // An accepted key is left to the box, which types it in its usual way.
    return false;
}

} // namespace modGeneral
