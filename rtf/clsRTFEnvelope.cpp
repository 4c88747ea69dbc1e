#include "rtf/clsRTFEnvelope.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "designs/modDesignGeometry.h"
#include "surfaces/usrEnvelopeDesign.h"

#include <algorithm>
#include <climits>

bool clsRTFEnvelope::BuildUsingEnvelopeDesign(const usrEnvelopeDesign& surface)
{
    return Attempt([&] {
        goENVELOPE_DESIGN = surface.goENVELOPE_DESIGN;
        Envelopes = surface.Envelopes();
        const clsFONT_STYLE& from = goENVELOPE_DESIGN.RA_FONT_STYLE;
        const clsFONT_STYLE& to = goENVELOPE_DESIGN.TA_FONT_STYLE;
        mRTF.SetRTF_COLOR_TABLE(surface.msfRTFColor(from.FONT1_COLOR_Long()) + surface.msfRTFColor(from.FONT2_COLOR_Long()) +
                                surface.msfRTFColor(to.FONT1_COLOR_Long()) + surface.msfRTFColor(to.FONT2_COLOR_Long()));
    }) && Build();
}

bool clsRTFEnvelope::Build()
{
    return Attempt([&] {
        const clsENVELOPE_DESIGN& design = goENVELOPE_DESIGN;
        const clsFONT_STYLE& from = design.RA_FONT_STYLE;
        const clsFONT_STYLE& to = design.TA_FONT_STYLE;
        mRTF.FONT1_NAME = from.FONT1_NM;
        mRTF.FONT1_SIZE = from.FONT1_SIZE;
        mRTF.FONT2_NAME = from.FONT2_NM;
        mRTF.FONT2_SIZE = from.FONT2_SIZE;
        mRTF.FONT3_NAME = to.FONT1_NM;
        mRTF.FONT3_SIZE = to.FONT1_SIZE;
        mRTF.FONT4_NAME = to.FONT2_NM;
        mRTF.FONT4_SIZE = to.FONT2_SIZE;
        mRTF.FILE_NAME = QStringLiteral("Envelopes_") + modGeneral::TimeStamp();
        // The stored width is the long side, so the page is landscape as it stands.
        mRTF.LANDSCAPE = true;
        mRTF.PAPER_WIDTH = static_cast<float>(Inches(design.PAPER_WIDTH_NB));
        mRTF.PAPER_HEIGHT = static_cast<float>(Inches(design.PAPER_HEIGHT_NB));
        const double top = Inches(design.MARGIN_TOP_NB);
        const double bottom = Inches(design.MARGIN_BOTTOM_NB);
        const double left = Inches(design.MARGIN_LEFT_NB);
        const double right = Inches(design.MARGIN_RIGHT_NB);
        // The rows end half an inch above the envelope's bottom edge: what the bottom margin leaves
        // of that half inch is free room for a nudge.
        const int free = std::max(0, modDesignGeometry::kEnvelopeBottomAllowance - Twips(bottom));
        mReturnTop = gApp().ReturnAddressTop();
        mReturnBottom = gApp().ReturnAddressBottom();
        mReturnSpacing = from.SPACING_IN_TWIPS();
        mToSpacing = to.SPACING_IN_TWIPS();
        RefuseNudgesCuttingText(free, top, bottom, left, right);
        mCuts = SetNudgedMargins(top, bottom, left, right, gApp().NudgeTopEnvelope(), gApp().NudgeLeftEnvelope());
        mCuts.bottom = std::max(0, mCuts.bottom - free);
        mRTF.MARGIN_HEADER = 0.5f;
        mRTF.MARGIN_FOOTER = 0.5f;

        mRTF.RTFOpen();
        BuildEnvelopes();
        mRTF.RTFClose();
    });
}

void clsRTFEnvelope::RefuseNudgesCuttingText(int free, double top, double bottom, double left, double right) const
{
    const float nudgeTop = gApp().NudgeTopEnvelope();
    const float nudgeLeft = gApp().NudgeLeftEnvelope();
    // Within the margins, and the room below the To address, a nudge cuts nothing: the envelopes
    // print as they always did, their addresses unmeasured.
    const bool upOrDownCut = Twips(nudgeTop) < -Twips(top) || Twips(nudgeTop) > Twips(bottom) + free;
    const bool sidewaysCut = Twips(nudgeLeft) < -Twips(left) || Twips(nudgeLeft) > Twips(right);
    if (!upOrDownCut && !sidewaysCut)
        return;
    // Otherwise the paper's edge cuts into the return address's cell (above and on both sides) or
    // the To address's (below and on both sides): the room they leave around their text is what the
    // nudge may take.
    const clsENVELOPE_DESIGN& design = goENVELOPE_DESIGN;
    const auto twips = [](const QString& inches) { return Inches(inches) * 1440.0; };
    const int tableWidth = modDesignGeometry::PageTwips(Inches(design.PAPER_WIDTH_NB)) - Twips(left) - Twips(right);
    const int indent = modNumber::RoundInt(modDesignGeometry::ToAddressIndent(design, twips));
    clsPrintedCell from;
    from.width = tableWidth;
    from.height = modNumber::RoundInt(modDesignGeometry::ReturnAddressHeight(design, twips));
    from.spacing = mReturnSpacing;
    const TextRoom fromRoom = RoomAround(mReturnTop, mReturnBottom, design.RA_FONT_STYLE, from, 0, 0);
    clsPrintedCell to;
    // As wide as the reader lays it out beside the cell of the room to its left.
    to.width = indent > 0 ? modDesignGeometry::ReaderCellWidths({indent, tableWidth}).back() : tableWidth;
    to.height = modNumber::RoundInt(modDesignGeometry::ToAddressHeight(design, twips));
    to.spacing = mToSpacing;
    const int horizontal = modDesignGeometry::ToAddressStartsAtX(design) ? 0 : 1;
    TextRoom toRoom{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    ForEachToAddress([&](const QString& topText, const QString& bottomText, bool, bool) {
        const TextRoom room = RoomAround(topText, bottomText, design.TA_FONT_STYLE, to, horizontal, 0);
        toRoom.bottom = std::min(toRoom.bottom, room.bottom);
        // The cell of the room to its left goes first.
        toRoom.left = std::min(toRoom.left, indent + room.left);
        toRoom.right = std::min(toRoom.right, room.right);
    });
    const auto message = [] { return gLangText().GetText(361); };
    RefuseNudge(message, QStringLiteral("NudgeTopEnvelope"), nudgeTop, Twips(top) + fromRoom.top,
                Twips(bottom) + free + toRoom.bottom);
    RefuseNudge(message, QStringLiteral("NudgeLeftEnvelope"), nudgeLeft, Twips(left) + std::min(fromRoom.left, toRoom.left),
                Twips(right) + std::min(fromRoom.right, toRoom.right));
}

QString clsRTFEnvelope::FormatAddressText(const QString& top, const QString& bottom, bool returnAddress) const
{
    // The return address writes with fonts f0 and f1, the To address with f2 and f3.
    const clsFONT_STYLE& style = returnAddress ? goENVELOPE_DESIGN.RA_FONT_STYLE : goENVELOPE_DESIGN.TA_FONT_STYLE;
    const int font = returnAddress ? 0 : 2;
    return NameCellText(FontPrefix(font, style.FONT1_SIZE), top, [&] { return FontPrefix(font + 1, style.FONT2_SIZE); },
                        bottom, style);
}

void clsRTFEnvelope::AddEnvelope(const QString& top, const QString& bottom, bool first, bool last)
{
    // Each envelope is a page of its own, whatever room the one before left.
    if (!first)
        mRTF.PageBreak();
    const clsENVELOPE_DESIGN& design = goENVELOPE_DESIGN;
    // Positions are measured from the design's own margins: the cells start at the nudged ones,
    // so a nudge moves both addresses together. The document rounds each cell's measure once,
    // not the inches it is made of.
    const auto twips = [](const QString& inches) { return Inches(inches) * 1440.0; };

    // The return address; a nudge past the top margin cuts its cell at the paper's edge, where
    // its text, at the cell's top-left corner, stops.
    const int returnHeight = modNumber::RoundInt(modDesignGeometry::ReturnAddressHeight(design, twips));
    mRTF.ResetCells();
    mRTF.AddCell(mRTF.TABLE_WIDTH(), FormatAddressText(mReturnTop, mReturnBottom, true), 0, 0, 0, 0, 0, 0, 0, 0, false,
                 false, false, mReturnSpacing, mReturnSpacing);
    mRTF.PrintCells(false, std::max(1, returnHeight - mCuts.top));

    // The To address, after an empty cell over the room to its left when it starts at its X
    // position; a centred one keeps its middle where a nudge past a side margin cuts its cell.
    mRTF.ResetCells();
    int horizontal = 1;
    int insetLeft = 0;
    int insetRight = 0;
    if (modDesignGeometry::ToAddressStartsAtX(design)) {
        horizontal = 0;
        const int indent = modNumber::RoundInt(modDesignGeometry::ToAddressIndent(design, twips)) - mCuts.left;
        mRTF.AddCell(std::max(1, indent), QString(), 0, 0, 0, 0, 0, 0, 0, 0, false, false, false, 0, 0);
    } else {
        KeepTextInPlace(horizontal, mCuts.left, mCuts.right, mRTF.TABLE_WIDTH() + mCuts.left + mCuts.right, insetLeft,
                        insetRight);
    }
    mRTF.AddCell(mRTF.TABLE_WIDTH(), FormatAddressText(top, bottom, false), horizontal, 0, 0, 0, insetLeft, 0, 0,
                 insetRight, false, false, false, mToSpacing, mToSpacing);
    // The To address ends its page: it gives up what a nudge takes beyond the bottom margin.
    const int height =
        std::max(1, modNumber::RoundInt(modDesignGeometry::ToAddressHeight(design, twips)) - mCuts.bottom);
    mRTF.PrintCells(false, last ? LastRowHeight(height) : height);
}

void clsRTFEnvelope::ForEachToAddress(const std::function<void(const QString&, const QString&, bool, bool)>& visit) const
{
    if (TEST) {
        visit(gLangText().GetText(10), gLangText().GetText(11), true, true);
    } else if (Envelopes.IsEmpty()) {
        // The return address alone.
        visit(QString(), QString(), true, true);
    } else {
        for (int i = 1; i <= Envelopes.Count(); ++i) {
            const clsEnvelope& envelope = Envelopes.Item(QString::number(i) + QStringLiteral(" ID"));
            visit(envelope.TO_ADDRESS_TOP_TX, envelope.TO_ADDRESS_BOTTOM_TX, i == 1, i == Envelopes.Count());
        }
    }
}

void clsRTFEnvelope::BuildEnvelopes()
{
    ForEachToAddress([this](const QString& top, const QString& bottom, bool first, bool last) {
        AddEnvelope(top, bottom, first, last);
    });
}
