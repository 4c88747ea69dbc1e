#include "designs/clsFONT_STYLE.h"

#include "core/modNumber.h"

namespace {

int ColorNumber(const QString& text)
{
    return text.isEmpty() ? 0 : modNumber::WholeValue(modNumber::NumberValue(text));
}

} // namespace

int clsFONT_STYLE::FONT1_COLOR_Long() const
{
    return ColorNumber(FONT1_COLOR);
}

int clsFONT_STYLE::FONT2_COLOR_Long() const
{
    return ColorNumber(FONT2_COLOR);
}

int clsFONT_STYLE::SPACING_IN_TWIPS() const
{
    if (SPACING.isEmpty())
        return 0;
    return modNumber::WholeValue(modNumber::NumberValue(SPACING) / 0.75 * 15);
}

QString clsFONT_STYLE::Total() const
{
    try {
        Recordset rs = DB().Execute(QStringLiteral("SELECT COUNT(*) FROM FONT_STYLE"));
        return rs.Text(0);
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
        return QString();
    }
}

const RecordLayout<clsFONT_STYLE>& clsFONT_STYLE::Layout() const
{
    using S = clsFONT_STYLE;
    static const RecordLayout<S> layout{
        "FONT_STYLE",
        {Column("FONT_STYLE_ID", &S::FONT_STYLE_ID), Column("FONT_STYLE_NM", &S::FONT_STYLE_NM),
         Column("FONT1_NM", &S::FONT1_NM), Column("FONT1_SIZE", &S::FONT1_SIZE), Column("FONT1_BOLD", &S::FONT1_BOLD),
         Column("FONT1_ITALIC", &S::FONT1_ITALIC), Column("FONT1_UNDERLINE", &S::FONT1_UNDERLINE),
         Column("FONT1_COLOR", &S::FONT1_COLOR), Column("FONT2_NM", &S::FONT2_NM), Column("FONT2_SIZE", &S::FONT2_SIZE),
         Column("FONT2_BOLD", &S::FONT2_BOLD), Column("FONT2_ITALIC", &S::FONT2_ITALIC),
         Column("FONT2_UNDERLINE", &S::FONT2_UNDERLINE), Column("FONT2_COLOR", &S::FONT2_COLOR),
         Column("SPACING", &S::SPACING)},
        "",
        "ORDER BY FONT_STYLE_NM"};
    return layout;
}
