#include "rtf/clsRTFCell.h"

QString clsRTFCell::BorderSide(const char* side, const char* style)
{
    // Every line is thin and drawn in colour 3, the colour the builders keep for lines.
    return QStringLiteral("\\clbrdr") + QLatin1String(side) + QLatin1String(style) + QStringLiteral("\\brdrw15\\brdrcf3");
}

QString clsRTFCell::RTF_CELL_BORDER() const
{
    switch (CELL_BORDER) {
    case 1: return BorderSide("t");
    case 2: return BorderSide("b");
    case 3: return BorderSide("l");
    case 4: return BorderSide("r");
    case 5: return BorderSide("l") + BorderSide("t") + BorderSide("r");
    case 6: return BorderSide("l") + BorderSide("b") + BorderSide("r");
    case 7: return BorderSide("l") + BorderSide("t") + BorderSide("b");
    case 8: return BorderSide("t") + BorderSide("b") + BorderSide("r");
    case 9: return BorderSide("l") + BorderSide("t") + BorderSide("b") + BorderSide("r");
    case 10: return BorderSide("t", "\\brdrdashsm");
    case 11: return BorderSide("t", "\\brdrdash");
    case 12: return BorderSide("t", "\\brdrwavydb");
    default: return QString();
    }
}

QString clsRTFCell::RTF_CELL_SHADING_COLOR() const
{
    return CELL_SHADING_COLOR != 0 ? QStringLiteral("\\clcbpat") + QString::number(CELL_SHADING_COLOR) : QString();
}

QString clsRTFCell::RTF_CELL_HORIZONTAL_ALIGNMENT() const
{
    switch (CELL_HORIZONTAL_ALIGNMENT) {
    case 0: return QStringLiteral("\\ql");
    case 1: return QStringLiteral("\\qc");
    case 2: return QStringLiteral("\\qr");
    default: return QStringLiteral("\\q");
    }
}

QString clsRTFCell::RTF_CELL_VERTICAL_ALIGNMENT() const
{
    switch (CELL_VERTICAL_ALIGNMENT) {
    case 0: return QStringLiteral("\\clvertalt");
    case 1: return QStringLiteral("\\clvertalc");
    case 2: return QStringLiteral("\\clvertalb");
    default: return QStringLiteral("\\clvertal");
    }
}
