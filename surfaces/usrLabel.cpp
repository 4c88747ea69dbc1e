#include "surfaces/usrLabel.h"

#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "surfaces/clsPrintedCell.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
modSurfaceGeometry::PixelTwips Px()
{
    return modSurfaceGeometry::CurrentPixelTwips();
}

int MouseButtonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}
} // namespace

usrLabel::usrLabel(QWidget* parent) : QWidget(parent), mFill(palette().color(QPalette::Base))
{
    modGeneral::SetHandCursor(this);
    SetTwipsGeometry(mRect);
}

void usrLabel::SetTwipsGeometry(const modSurfaceGeometry::TwipsRect& rect)
{
    mRect = rect;
    setGeometry(modSurfaceGeometry::ToPixels(rect));
    update();
}

void usrLabel::SetLABEL_TOP_TX(const QString& rsLABEL_TOP_TX)
{
    mTop = modGeneral::TrimCrLf(rsLABEL_TOP_TX);
    // The lines trim the stored text once, as the document does.
    mLines.SetTop(rsLABEL_TOP_TX, mFont1);
    ApplyZoom(mZoom);
    ApplyAlignmentAndSpacing();
    mFill = mTop.isEmpty() ? QColor(255, 255, 255) : QColor(255, 255, 235);
    update();
}

void usrLabel::SetLABEL_BOTTOM_TX(const QString& rsLABEL_BOTTOM_TX)
{
    mBottom = modGeneral::TrimCrLf(rsLABEL_BOTTOM_TX);
    mLines.AddBottom(rsLABEL_BOTTOM_TX, mFont2);
    ApplyZoom(mZoom);
    ApplyAlignmentAndSpacing();
    update();
}

bool usrLabel::IsNotEmpty() const
{
    return !mLines.Line(1).text.isEmpty();
}

void usrLabel::ApplyFontStyle(const clsFONT_STYLE& roFONT_STYLE)
{
    mStyle = roFONT_STYLE;
    mFont1 = LineFontOf(mStyle, 1);
    mFont2 = LineFontOf(mStyle, 2);
    mLines.ApplyFonts(mFont1, mFont2);
    update();
}

void usrLabel::ApplyZoom(double rdZoom)
{
    mZoom = rdZoom;
    if (mStyle.FONT1_SIZE.isEmpty())
        return;
    mLines.ApplyZoom(mFont1, mFont2, mZoom);
    ApplyAlignmentAndSpacing();
}

int usrLabel::LineSpacing() const
{
    return modSurfaceGeometry::LineGap(mStyle.SPACING, mZoom, Px());
}

void usrLabel::SetPrintedSize(int width, int height)
{
    if (width == mPrintedWidth && height == mPrintedHeight)
        return;
    mPrintedWidth = width;
    mPrintedHeight = height;
    ApplyAlignmentAndSpacing();
}

bool usrLabel::FitToPrintedCell()
{
    const bool known = mPrintedWidth > 0 && mPrintedHeight > 0 && mZoom > 0 && !mStyle.FONT1_SIZE.isEmpty();
    if (known) {
        clsPrintedCell::ForLabel(mPrintedWidth, mPrintedHeight, CELL_HORIZONTAL_ALIGNMENT, CELL_VERTICAL_ALIGNMENT,
                                 mStyle.SPACING_IN_TWIPS())
            .Fit(mLines, mZoom);
        return true;
    }
    for (int i = 1; i <= mLines.Count(); ++i) {
        mLines.Line(i).rows.clear();
        mLines.Line(i).cutAt = 0;
        mLines.Line(i).rowHeight = 0;
        mLines.Line(i).visible = true;
    }
    return false;
}

void usrLabel::ApplyAlignmentAndSpacing()
{
    const bool fitted = FitToPrintedCell();
    const auto px = Px();
    const int k = modNumber::RoundInt(mZoom * 6);
    const int n = mLines.Count();
    for (int i = 1; i <= n; ++i) {
        TextLine& line = mLines.Line(i);
        switch (CELL_HORIZONTAL_ALIGNMENT) {
        case 0: line.left = k * px.x; line.alignment = Qt::AlignLeft; break;
        case 1: line.left = modNumber::RoundInt((mRect.width - mLines.Width(i)) / 2.0); line.alignment = Qt::AlignHCenter; break;
        case 2: line.left = mRect.width - mLines.Width(i) - k * px.x; line.alignment = Qt::AlignRight; break;
        default: break;
        }
    }
    // A label fitted to its printed cell has its lines where the page puts them, in height too.
    if (fitted) {
        update();
        return;
    }
    const int gap = LineSpacing();
    long long sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += mLines.Height(i);
    const long long block = sum + static_cast<long long>(gap) * (n - 1);
    const double halfGap = gap / 2.0;
    switch (CELL_VERTICAL_ALIGNMENT) {
    case 0: mLines.Line(1).top = modNumber::RoundInt(halfGap + k * px.y); break;
    case 1: {
        const double middle = (mRect.height - static_cast<double>(block)) / 2;
        mLines.Line(1).top = middle > 0 ? modNumber::RoundInt(middle) : k * px.y;
        break;
    }
    case 2: mLines.Line(1).top = modNumber::RoundInt(mRect.height - static_cast<double>(block) - k * px.y - halfGap); break;
    default: break;
    }
    for (int i = 2; i <= n; ++i)
        mLines.Line(i).top = mLines.Line(i - 1).top + mLines.Height(i - 1) + gap;
    update();
}

void usrLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), mFill);
    // The edges lie on whole device pixels inside the cell, one device pixel wide, so that on a
    // scaled screen (125 %, 150 %) no edge falls between pixels or under a neighbouring cell.
    const qreal ratio = devicePixelRatioF();
    const qreal right = (std::floor(width() * ratio) - 1) / ratio;
    const qreal bottom = (std::floor(height() * ratio) - 1) / ratio;
    const qreal half = 0.5 / ratio;
    QPen edge(QColor(192, 192, 192));
    edge.setCosmetic(true);
    edge.setWidth(0);
    painter.setPen(edge);
    painter.drawRect(QRectF(half, half, right, bottom));
    mLines.Paint(painter);
}

void usrLabel::mousePressEvent(QMouseEvent* event)
{
    const auto px = Px();
    emit MouseDown(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), event->position().x() * px.x,
                   event->position().y() * px.y);
}

void usrLabel::mouseMoveEvent(QMouseEvent* event)
{
    const auto px = Px();
    emit MouseMove(MouseButtonCode(event->buttons()), ShiftCode(event->modifiers()), event->position().x() * px.x,
                   event->position().y() * px.y);
}

void usrLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    emit DblClick();
}
