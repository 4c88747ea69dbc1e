#include "core/controls/usrHyperlink.h"

#include "core/controls/clsColor.h"
#include "core/modColor.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTextLayout>

namespace {
// A line broken as the font lays it out within the width: between words, or inside a word that
// is longer than a line.
QStringList WrappedLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}
} // namespace

usrHyperlink::usrHyperlink(QWidget* parent)
    : QWidget(parent), mCaption(new QLabel(this)), mIcon(new QLabel(this)), mForeColor(gColor().Hyperlink())
{
    mCaption->setTextFormat(Qt::PlainText);
    mCaption->setAttribute(Qt::WA_TranslucentBackground);
    mCaption->move(0, 0);
    mIcon->setGeometry(0, 0, 16, 16);
    mIcon->hide();
    mCaption->installEventFilter(this);
    mIcon->installEventFilter(this);
    modGeneral::SetHandCursor(mCaption);
    // A drop is no click: dragged names that end on a link are refused.
    setAcceptDrops(false);
    SetCaption(QStringLiteral("set_caption"));
    PaintCaption();
}

void usrHyperlink::SetAlwaysUnderline(bool on)
{
    mAlwaysUnderline = on;
    SetUnderline(on);
}

void usrHyperlink::SetAutosize(bool on)
{
    mAutosize = on;
    mCaption->setWordWrap(!on);
    if (!on) {
        mCaption->resize(std::max(0, width() - mCaption->x()), std::max(0, height() - mCaption->y()));
    } else {
        mCaption->adjustSize();
    }
}

long usrHyperlink::BackColor() const
{
    return modColor::FromQColor(palette().color(backgroundRole()));
}

void usrHyperlink::SetBackColor(long color)
{
    mBackColorSet = true;
    QPalette p = palette();
    p.setColor(QPalette::Window, modColor::ToQColor(color));
    setPalette(p);
    setAutoFillBackground(true);
}

QString usrHyperlink::Caption() const
{
    return mCaptionText;
}

void usrHyperlink::SetCaption(const QString& caption)
{
    mCaptionText = caption;
    Refit();
}

void usrHyperlink::SetMaxWidth(int pixels)
{
    mMaxWidth = std::max(0, pixels);
    Refit();
}

void usrHyperlink::SetWordWrap(bool on)
{
    mWordWrap = on;
    Refit();
}

void usrHyperlink::SetEnabled(bool on)
{
    setEnabled(on);
    PaintCaption();
}

bool usrHyperlink::FontBold() const
{
    return mCaption->font().bold();
}

void usrHyperlink::SetFontBold(bool on)
{
    QFont f = mCaption->font();
    f.setBold(on);
    SetFont(f);
}

double usrHyperlink::FontSize() const
{
    return mCaption->font().pointSizeF();
}

void usrHyperlink::SetFontSize(double points)
{
    QFont f = mCaption->font();
    f.setPointSizeF(points);
    SetFont(f);
}

QFont usrHyperlink::Font() const
{
    return mCaption->font();
}

void usrHyperlink::SetFont(const QFont& font)
{
    mCaption->setFont(font);
    Refit();
}

long usrHyperlink::ForeColor() const
{
    return modColor::FromQColor(mCaption->palette().color(QPalette::WindowText));
}

void usrHyperlink::SetForeColor(long color)
{
    mForeColor = color;
    modWindowParts::SetTextColor(mCaption, modColor::ToQColor(color));
}

int usrHyperlink::IndentCaptionLeft() const { return mCaption->x(); }

void usrHyperlink::SetIndentCaptionLeft(int pixels)
{
    mCaption->move(pixels, mCaption->y());
    Refit();
}

int usrHyperlink::IndentCaptionTop() const { return mCaption->y(); }
void usrHyperlink::SetIndentCaptionTop(int pixels) { mCaption->move(mCaption->x(), pixels); }
int usrHyperlink::IndentIconLeft() const { return mIcon->x(); }
void usrHyperlink::SetIndentIconLeft(int pixels) { mIcon->move(pixels, mIcon->y()); }
int usrHyperlink::IndentIconTop() const { return mIcon->y(); }
void usrHyperlink::SetIndentIconTop(int pixels) { mIcon->move(mIcon->x(), pixels); }

void usrHyperlink::SetPicture(const QPixmap& picture)
{
    mPicture = picture;
    mIcon->setPixmap(picture);
    mIcon->setVisible(!picture.isNull());
    if (!picture.isNull())
        modGeneral::SetHandCursor(mIcon);
}

bool usrHyperlink::IsUnderlined() const
{
    return mCaption->font().underline();
}

void usrHyperlink::SetUnderline(bool on)
{
    QFont f = mCaption->font();
    if (f.underline() == on)
        return;
    f.setUnderline(on);
    mCaption->setFont(f);
}

// A disabled link is grey; enabled it shows its own link colour again.
void usrHyperlink::PaintCaption()
{
    QPalette p = mCaption->palette();
    const long colour = isEnabled() ? mForeColor : gColor().HyperlinkDisabled();
    p.setColor(QPalette::Active, QPalette::WindowText, modColor::ToQColor(colour));
    p.setColor(QPalette::Inactive, QPalette::WindowText, modColor::ToQColor(colour));
    p.setColor(QPalette::Disabled, QPalette::WindowText, modColor::ToQColor(colour));
    mCaption->setPalette(p);
}

void usrHyperlink::Refit()
{
    // Captions break lines with CR LF, as stored texts do.
    QString shown = mCaptionText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mCut = false;
    if (mAutosize && mMaxWidth > 0) {
        const QFontMetrics metrics(mCaption->font());
        const int room = std::max(0, mMaxWidth - mCaption->x());
        QStringList lines = shown.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            if (metrics.horizontalAdvance(line) <= room)
                continue;
            if (mWordWrap) {
                line = WrappedLines(line, mCaption->font(), room).join(QLatin1Char('\n'));
            } else {
                line = metrics.elidedText(line, Qt::ElideRight, room);
                mCut = true;
            }
        }
        shown = lines.join(QLatin1Char('\n'));
    }
    mCaption->setText(shown);
    mCaption->setToolTip(mCut ? mCaptionText : QString());
    if (mAutosize) {
        mCaption->adjustSize();
        const int iconHeight = mIcon->isVisible() || !mPicture.isNull() ? mIcon->height() : 0;
        resize(mCaption->x() + mCaption->width(), std::max(mCaption->y() + mCaption->height(), iconHeight));
    }
    update();
}

void usrHyperlink::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!mAutosize)
        mCaption->resize(std::max(0, width() - mCaption->x()), std::max(0, height() - mCaption->y()));
}

void usrHyperlink::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        PaintCaption();
}

bool usrHyperlink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mCaption && watched != mIcon)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        if (isEnabled())
            SetUnderline(true);
        break;
    case QEvent::Leave:
        SetUnderline(mAlwaysUnderline);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            mPressedPart = watched;
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* part = static_cast<QWidget*>(watched);
        const bool onPart = part->rect().contains(mouse->position().toPoint());
        const bool clicked = mPressedPart == watched && mouse->button() == Qt::LeftButton && onPart;
        mPressedPart = nullptr;
        if (clicked && isEnabled()) {
            SetUnderline(mAlwaysUnderline);
            emit Click();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
