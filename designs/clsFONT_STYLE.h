#pragma once
// A font style: the named pair of fonts (font 1 for a name's top text, font 2 for the lines below)
// and the line spacing that labels, cards and envelopes are written with; one row of FONT_STYLE.
#include "core/clsRecord.h"

#include <QString>

class clsFONT_STYLE : public clsRecord<clsFONT_STYLE> {
public:
    QString FONT_STYLE_ID;
    QString FONT_STYLE_NM;
    QString FONT1_NM;
    // Points, decimal text with a full stop ("9", "10.5").
    QString FONT1_SIZE;
    QString FONT1_BOLD;
    QString FONT1_ITALIC;
    QString FONT1_UNDERLINE;
    // Red + 256 x green + 65536 x blue as decimal text: the colour number modColor reads.
    QString FONT1_COLOR;
    QString FONT2_NM;
    QString FONT2_SIZE;
    QString FONT2_BOLD;
    QString FONT2_ITALIC;
    QString FONT2_UNDERLINE;
    QString FONT2_COLOR;
    // Points between lines, decimal text with a full stop, or empty.
    QString SPACING;

    bool FONT1_BOLD_Boolean() const { return FlagIsSet(FONT1_BOLD); }
    void SetFONT1_BOLD_Boolean(bool bFONT1_BOLD) { FONT1_BOLD = FlagText(bFONT1_BOLD); }
    bool FONT1_ITALIC_Boolean() const { return FlagIsSet(FONT1_ITALIC); }
    void SetFONT1_ITALIC_Boolean(bool bFONT1_ITALIC) { FONT1_ITALIC = FlagText(bFONT1_ITALIC); }
    bool FONT1_UNDERLINE_Boolean() const { return FlagIsSet(FONT1_UNDERLINE); }
    void SetFONT1_UNDERLINE_Boolean(bool bFONT1_UNDERLINE) { FONT1_UNDERLINE = FlagText(bFONT1_UNDERLINE); }
    // The colour number (0, black, when empty); a text that is not a number raises QbError.
    int FONT1_COLOR_Long() const;
    bool FONT2_BOLD_Boolean() const { return FlagIsSet(FONT2_BOLD); }
    void SetFONT2_BOLD_Boolean(bool bFONT2_BOLD) { FONT2_BOLD = FlagText(bFONT2_BOLD); }
    bool FONT2_ITALIC_Boolean() const { return FlagIsSet(FONT2_ITALIC); }
    void SetFONT2_ITALIC_Boolean(bool bFONT2_ITALIC) { FONT2_ITALIC = FlagText(bFONT2_ITALIC); }
    bool FONT2_UNDERLINE_Boolean() const { return FlagIsSet(FONT2_UNDERLINE); }
    void SetFONT2_UNDERLINE_Boolean(bool bFONT2_UNDERLINE) { FONT2_UNDERLINE = FlagText(bFONT2_UNDERLINE); }
    int FONT2_COLOR_Long() const;
    // SPACING in whole twips (points / 0.75 x 15, halves to even), 0 when empty: the space the
    // documents put before and after each paragraph. A text that is not a number raises QbError.
    int SPACING_IN_TWIPS() const;

    // The number of styles as decimal text; after an error (shown) the empty text.
    QString Total() const;

    const RecordLayout<clsFONT_STYLE>& Layout() const;
};
