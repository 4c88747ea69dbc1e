#pragma once
// The lines of text a label cell or an envelope address shows: the lines of the top text in
// font 1, then those of the bottom text in font 2, each sized to its text at the surface's zoom.
// Positions and sizes are in twips; the owning control places and paints them.
#include "designs/clsFONT_STYLE.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <optional>
#include <vector>

class QPainter;

// One font of a font style as the surfaces use it; the size stays text until it is applied.
struct LineFont {
    QString name;
    QString size;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    long color = 0;
};

// Font 1 or font 2 of a font style.
LineFont LineFontOf(const clsFONT_STYLE& style, int fontNumber);

struct TextLine {
    QString text;
    int tag = 1; // 1: a line of the top text (font 1); 2: of the bottom text (font 2)
    QFont font;
    QColor color = Qt::black;
    int left = 0;
    int top = 0;
    // 0: the line is as wide as its text; otherwise its box width, the text aligned in it.
    int boxWidth = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool visible = true;
    // The rows the line shows where it wraps or is cut off as on the printed page, one below
    // the other; empty: its text on one row.
    QStringList rows;
    // Where the printed cell's bottom inset cuts the last row off, in twips below that row's top
    // at the screen's zoom; 0: the row shows whole.
    int cutAt = 0;
    // The height of each of its rows as the page sets them, in twips at the screen's zoom; 0 until
    // the line is fitted to its printed cell, when the rows are as high as the screen's font.
    double rowHeight = 0;
};

class clsTextLines {
public:
    // Line 1 starts empty, in Verdana at the given size (the label cell's 6.75 points).
    explicit clsTextLines(double pointSize = 6.75);

    // Replaces every line by the lines of what prints of the top text as it is stored (see
    // modGeneral::PrintedText), split at each line break (see modGeneral::Lines; a text that
    // prints nothing leaves one empty line 1); new lines take font 1.
    void SetTop(const QString& top, const LineFont& font1);
    // Adds the lines of what prints of the bottom text after the lines present, in font 2; a text
    // that prints nothing adds none.
    void AddBottom(const QString& bottom, const LineFont& font2);

    // Gives every line the name, styles and colour of its font; sizes are left alone.
    void ApplyFonts(const LineFont& font1, const LineFont& font2);
    // Sizes every line to its font's size times the zoom. A size that is not a positive number
    // leaves that line's size as it was, so the rest still draws.
    void ApplyZoom(const LineFont& font1, const LineFont& font2, double zoom);

    int Count() const { return static_cast<int>(mLines.size()); }
    // Line i, counted from 1.
    TextLine& Line(int i) { return mLines[static_cast<size_t>(i - 1)]; }
    const TextLine& Line(int i) const { return mLines[static_cast<size_t>(i - 1)]; }
    // The line's width and height in twips: as wide as the page makes its text (or its widest
    // row) at the surface's zoom, as high as its font's rows.
    int Width(int i) const;
    int Height(int i) const;
    // The first visible line under a point in twips, 0 when none.
    int LineAt(double x, double y) const;
    // Draws the visible lines, each at its place in a control whose origin is 0, 0.
    void Paint(QPainter& painter) const;
    // The texts of all lines joined by CR LF.
    QString JoinedText() const;

    static void SetFont(TextLine& line, const LineFont& font);
    // The font at that size in points, one twip a pixel and unhinted: every advance it measures is
    // the font's own design measure in twips, as the page sets it, never rounded to a screen's
    // pixels.
    static QFont DesignFont(const QFont& font, double points);
    // The font the reader sets Asian and complex text in (CJK; Hebrew, Arabic, Thai, the Indic
    // scripts and their neighbours), with the blanks and, in right-to-left text, the numbers and
    // signs among them: the document names one font, for Latin text, and the reader takes its own
    // fonts for those scripts, which fontconfig gives as the desktop's sans-serif font; in the
    // weight and slant of the font. Letters it lacks the reader draws in a fallback font.
    static QFont ReaderFont(const QFont& font);
    // Whether the text holds a character the reader sets in its own font: CJK (Hangul, the CJK
    // blocks from the radicals to Yi, the compatibility ideographs and forms, the half- and
    // full-width forms, the ideographs beyond the 16-bit range) or a complex script.
    static bool HoldsReaderScript(const QString& text);

    // Rows measured as the page sets them, in twips, at a size in points: each run of a row in
    // the face the reader sets it in, by the faces' design advances. A blank belongs to the run
    // of the character before it (a leading one to the run after it), and the numbers and signs
    // that right-to-left text embeds belong to it, as the reader sets them. Where the reader's
    // face in the font's slant lacks a letter (DejaVu Sans Oblique has no Arabic), the reader
    // sets it upright in a face of the same family that holds it, as fontconfig ranks the
    // family before the slant; letters no face of it holds go to Qt's fallback, as the reader's
    // go to fontconfig's. The reader lays a row out on a device of a sixth of a twip a pixel,
    // each glyph's advance, kerned to the glyph after it, in whole pixels, and a row fits where
    // those pixels fit: so are rows fitted here.
    class PageMetrics {
        // The document's font; the reader's own font in the font's weight and slant; the
        // reader's font upright, for letters its slanted face lacks.
        enum class Face { Document, Reader, Upright };

    public:
        PageMetrics(const QFont& font, double points);
        // The text set on a row of its own.
        qreal Advance(const QString& text) const;

        // A paragraph measured part by part, each part as the reader sets it within the whole
        // paragraph: kerned to the character that follows it, Arabic letters joined across its
        // ends, its blanks and numbers in the font the paragraph's scripts give them. A part
        // costs what its own characters cost, however long the paragraph.
        class Paragraph {
        public:
            Paragraph(const PageMetrics& page, const QString& text);
            // The characters from one index up to another, by the faces' design advances.
            qreal Advance(qsizetype from, qsizetype to) const;
            // Whether they fit the width as the reader fits them, in the whole pixels of its
            // device.
            bool Fits(qsizetype from, qsizetype to, qreal width) const;
            // Each run of the paragraph in the face the reader sets it in, at the size of the
            // page's font: the screen draws each run in its face.
            QList<QTextLayout::FormatRange> Faces() const;

        private:
            struct Run {
                qsizetype start = 0;
                qsizetype end = 0;
                Face face = Face::Document;
                // Whether it holds right-to-left text, or numbers the bidirectional algorithm
                // sets with it, whose letters take their forms from both their neighbours.
                bool embedded = false;
            };
            // The characters from one index up to another, in whole pixels of the reader's device
            // or by the design advances, in twips.
            qreal Measure(qsizetype from, qsizetype to, bool pixels) const;
            const PageMetrics& mPage;
            const QString& mText;
            std::vector<Run> mRuns;
        };

    private:
        // The font of a face, at the size of the page's font.
        QFont FaceFont(Face face) const;
        // Whether the face holds the character.
        bool Holds(Face face, char32_t c) const;
        // The width of the characters from one index of a text up to another, the text set on
        // a row of its own in the face, in twips: in whole pixels of the reader's device, each of
        // their glyphs as far as the next glyph of the text, or by the design advances.
        qreal SetWidth(Face face, const QString& text, qsizetype from, qsizetype to, bool pixels) const;
        // A face at the page's points: its design measures in twips, its own characters, and the
        // face on the reader's device, a sixth of a twip a pixel.
        struct DesignFace {
            QFontMetricsF metrics;
            QRawFont raw;
            QFont device;
        };
        const DesignFace& Design(Face face) const;
        QFont mFont;
        double mPoints;
        // Each made for the first row that needs it: most rows need only the document's font.
        mutable std::optional<DesignFace> mFaces[3];
    };
    // The row without the blanks at its end: they take no room on the page, where the reader lets
    // them hang past the edge.
    static QString TrimmedEnd(QString row);

private:
    void AddLines(const QString& text, int tag, const LineFont& font);
    std::vector<TextLine> mLines;
};
