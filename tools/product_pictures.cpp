// Draws the product pictures of the starter catalogue into the Support folder: "labels.gif" (a
// sheet with the grid of the first label design), "envelopes.gif" (an envelope's outline with its
// stamp and address lines) and, for each tent-card product number, the sheet of that design with
// its cards and fold lines. Run by the build on the program database it has just made.
//
// Usage: qb_product_pictures PROGRAM_DATABASE SUPPORT_FOLDER
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <sqlite3.h>

#include <cstdio>
#include <unordered_map>

namespace {

constexpr int kHeight = 110; // pixels: the pictures stand in a band about 130 pixels high

// A GIF of an image with at most 256 colours: one frame, LZW-compressed as the format asks.
class GifWriter {
public:
    // Gives true only if the file opens and takes every byte; an existing file is overwritten.
    static bool Write(const QImage& picture, const QString& path)
    {
        // Threshold dithering takes the closest colour for a pixel instead of mixing dots, so thin
        // lines stay solid and even areas compress well.
        const QImage image = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        QList<QRgb> colours = image.colorTable();
        // The format can only state a colour table whose size is a power of two, at least 2. Five
        // colours give 3 bits, and the table is filled up with black to 8 entries.
        int bits = 1;
        while ((1 << bits) < colours.size())
            ++bits;
        while (colours.size() < (1 << bits))
            colours.append(qRgb(0, 0, 0));

        QByteArray out("GIF89a");
        Word(out, image.width());
        Word(out, image.height());
        // The top bit announces a global colour table, the next three bits hold the colour depth
        // less one and the lowest three the table size, as bits less one. With 3 bits the byte is
        // 0xA2.
        out.append(char(0x80 | ((bits - 1) << 4) | (bits - 1)));
        out.append(char(0));
        out.append(char(0));
        for (QRgb c : colours) {
            out.append(char(qRed(c)));
            out.append(char(qGreen(c)));
            out.append(char(qBlue(c)));
        }
        out.append(char(0x2C));
        Word(out, 0);
        Word(out, 0);
        Word(out, image.width());
        Word(out, image.height());
        // No flags: the frame uses the global colour table and its lines are not interlaced.
        out.append(char(0));
        // The format allows no minimum below 2, even for a picture of two colours.
        const int minCodeSize = std::max(2, bits);
        out.append(char(minCodeSize));
        const QByteArray data = Compress(image, minCodeSize);
        // Compressed data goes out in blocks of at most 255 bytes, each after its length: 600
        // bytes become 255, 255 and 90. The zero byte after the loop ends the blocks, and 0x3B
        // ends the file.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const qsizetype length = std::min<qsizetype>(255, data.size() - at);
            out.append(char(length));
            out.append(data.mid(at, length));
        }
        out.append(char(0));
        out.append(char(0x3B));

        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
    }

private:
    // GIF stores numbers low byte first: 300 becomes 0x2C, 0x01.
    static void Word(QByteArray& out, int value)
    {
        out.append(char(value & 0xFF));
        out.append(char((value >> 8) & 0xFF));
    }

    // Packs codes of changing width into bytes, lowest bit first. Fewer than 8 bits remain after
    // each Put and a code has at most 12, so 32 bits are ample. Putting 4 and 1 in 3 bits each,
    // then 6 in 4 bits, yields the byte 0x8C and keeps 2 bits.
    struct Bits {
        QByteArray bytes;
        quint32 buffer = 0;
        int count = 0;
        void Put(int code, int size)
        {
            buffer |= quint32(code) << count;
            count += size;
            while (count >= 8) {
                bytes.append(char(buffer & 0xFF));
                buffer >>= 8;
                count -= 8;
            }
        }
        // Writes the last, partly filled byte, its unused high bits zero; call it once, after the
        // final code.
        void Flush()
        {
            if (count > 0)
                bytes.append(char(buffer & 0xFF));
            buffer = 0;
            count = 0;
        }
    };

    // LZW: current is the code of the longest run of pixels already in the table. While the run
    // plus the next pixel is known, it grows; otherwise its code is written, the longer run gets a
    // new code, and the pixel starts the next run. The image must have at least one pixel, or
    // current would still be -1 at the end.
    static QByteArray Compress(const QImage& image, int minCodeSize)
    {
        const int clear = 1 << minCodeSize;
        int codeSize = minCodeSize + 1;
        // The codes below clear stand for single colours, clear itself empties the table and clear
        // + 1 ends the data. With a minimum size of 2 these are 4 and 5, and the first new run
        // gets 6.
        int maxCode = clear + 1;
        std::unordered_map<quint32, int> table;
        Bits bits;
        bits.Put(clear, codeSize);
        int current = -1;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                const int pixel = line[x];
                if (current < 0) {
                    current = pixel;
                    continue;
                }
                // A run is identified by the code of its beginning and the pixel added, which fits
                // the low 8 bits.
                const quint32 key = (quint32(current) << 8) | quint32(pixel);
                if (const auto found = table.find(key); found != table.end()) {
                    current = found->second;
                    continue;
                }
                bits.Put(current, codeSize);
                table[key] = ++maxCode;
                // A reader learns each run one code later than the writer, so the width grows when
                // code 8 is given out, not 7, in the case of 3-bit codes.
                if (maxCode >= (1 << codeSize))
                    ++codeSize;
                // 4095 is the largest code 12 bits can hold. The clear code still goes out at the
                // current width; then both sides start again with an empty table and the first
                // width.
                if (maxCode == 4095) {
                    bits.Put(clear, codeSize);
                    table.clear();
                    codeSize = minCodeSize + 1;
                    maxCode = clear + 1;
                }
                current = pixel;
            }
        }
        // The loop writes a run only when the next pixel breaks it, so the last one is still
        // waiting here.
        bits.Put(current, codeSize);
        bits.Put(clear, codeSize);
        // The clear code takes the reader back to the first width, so the end code uses that and
        // not codeSize.
        bits.Put(clear + 1, minCodeSize + 1);
        bits.Flush();
        return bits.bytes;
    }
};

// Measures are in inches; top and left are the margins before the first cell, and the gaps lie
// between neighbouring cells.
struct Sheet {
    double width = 8.5, height = 11;
    double top = 0, left = 0;
    int rows = 1, columns = 1;
    double rowHeight = 1, rowGap = 0, columnWidth = 1, columnGap = 0;
    bool landscape = false;
};

const QColor kOutline(128, 128, 128);
const QColor kCell(49, 130, 175);
const QColor kFold(200, 0, 0);

QImage Blank(double widthInches, double heightInches, double& scale)
{
    scale = (kHeight - 2) / std::max(heightInches, widthInches * 0.6);
    QImage image(int(widthInches * scale) + 2, int(heightInches * scale) + 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A sheet to scale, its cells outlined; tent cards also show where each card folds.
QImage DrawSheet(const Sheet& s, bool tentCards)
{
    double scale = 1;
    QImage image = Blank(s.width, s.height, scale);
    QPainter p(&image);
    p.setPen(kOutline);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
    // hence the - 1.
    p.drawRect(0, 0, image.width() - 1, image.height() - 1);
    for (int r = 0; r < s.rows; ++r) {
        const double top = s.top + r * (s.rowHeight + s.rowGap);
        for (int c = 0; c < s.columns; ++c) {
            const double left = s.left + c * (s.columnWidth + s.columnGap);
            // The offset of 1 steps over the sheet's border.
            const QRectF cell(1 + left * scale, 1 + top * scale, s.columnWidth * scale, s.rowHeight * scale);
            p.setPen(kCell);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            if (tentCards) {
                p.setPen(QPen(kFold, 1, Qt::DashLine));
                // The fold runs along the top edge of the cell, drawn after the outline so that
                // the dashes show over it.
                p.drawLine(cell.topLeft(), cell.topRight());
                // The name stands in the middle of the card's face.
                p.setPen(QPen(kCell, 2));
                const double y = cell.center().y();
                p.drawLine(QPointF(cell.left() + cell.width() * 0.3, y), QPointF(cell.right() - cell.width() * 0.3, y));
            }
        }
    }
    return image;
}

QImage DrawEnvelope()
{
    double scale = 1;
    QImage image = Blank(9.5, 4.125, scale);
    QPainter p(&image);
    const QRectF edge(0, 0, image.width() - 1, image.height() - 1);
    p.setPen(kOutline);
    p.drawRect(edge);
    // The flap seen through the paper.
    p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
    p.drawLine(edge.topLeft(), QPointF(edge.center().x(), edge.height() * 0.45));
    p.drawLine(edge.topRight(), QPointF(edge.center().x(), edge.height() * 0.45));
    // The stamp and the two addresses.
    p.setPen(kFold);
    // The stamp is 0.75 inch wide and starts 0.95 inch from the right edge, leaving 0.2 inch
    // beside it and above it.
    p.drawRect(QRectF(edge.right() - 0.95 * scale, 0.2 * scale, 0.75 * scale, 0.85 * scale));
    p.setPen(QPen(kCell, 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(0.3 * scale, (0.35 + i * 0.25) * scale), QPointF(2.2 * scale, (0.35 + i * 0.25) * scale));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(4 * scale, (2.1 + i * 0.35) * scale), QPointF(7 * scale, (2.1 + i * 0.35) * scale));
    return image;
}

// Goes through text, so a NULL or a value that is not a number counts as 0. The decimal mark is a
// point in any locale.
double Number(sqlite3_stmt* row, int column)
{
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)).toDouble() : 0;
}

// Column 0 is the design number that both queries put first, so the measures start at 1. Their
// order must match kSheetColumns; a change in one needs the same change in the other.
Sheet ReadSheet(sqlite3_stmt* row)
{
    Sheet s;
    s.width = Number(row, 1);
    s.height = Number(row, 2);
    s.top = Number(row, 3);
    s.left = Number(row, 4);
    s.rows = int(Number(row, 5));
    s.columns = int(Number(row, 6));
    s.rowHeight = Number(row, 7);
    s.rowGap = Number(row, 8);
    s.columnWidth = Number(row, 9);
    s.columnGap = Number(row, 10);
    return s;
}

const char* const kSheetColumns = "PAPER_WIDTH_NB, PAPER_HEIGHT_NB, MARGIN_TOP_NB, MARGIN_LEFT_NB, ROWS_NB, COLUMNS_NB, "
                                  "ROW_HEIGHT_NB, ROW_BUFFER_HEIGHT_NB, COLUMN_WIDTH_NB, COLUMN_BUFFER_WIDTH_NB";

// Reports a failure without stopping, so that main can go on to the other pictures.
bool Save(const QImage& image, const QDir& folder, const QString& name)
{
    if (GifWriter::Write(image, folder.filePath(name)))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qb_product_pictures PROGRAM_DATABASE SUPPORT_FOLDER\n");
        return 2;
    }
    sqlite3* db = nullptr;
    // Read-only: a missing database is an error here rather than a new empty file.
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    QDir folder(QString::fromLocal8Bit(argv[2]));
    // Creates the folder with its parents; if that fails, the first Save reports it.
    folder.mkpath(QStringLiteral("."));
    bool ok = Save(DrawEnvelope(), folder, QStringLiteral("envelopes.gif"));

    const QByteArray labels = QByteArray("SELECT LABEL_DESIGN_NB, ") + kSheetColumns
                              + " FROM LABEL_DESIGN ORDER BY LABEL_DESIGN_ID LIMIT 1";
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, labels.constData(), -1, &row, nullptr);
    // row is null when the query cannot be prepared. Then, as with an empty table, no labels.gif
    // is written and the result stays as it was.
    if (row && sqlite3_step(row) == SQLITE_ROW)
        ok = Save(DrawSheet(ReadSheet(row), false), folder, QStringLiteral("labels.gif")) && ok;
    sqlite3_finalize(row);

    const QByteArray tentCards = QByteArray("SELECT TENT_CARD_DESIGN_NB, ") + kSheetColumns
                                 + " FROM TENT_CARD_DESIGN ORDER BY TENT_CARD_DESIGN_ID";
    sqlite3_prepare_v2(db, tentCards.constData(), -1, &row, nullptr);
    QSet<QString> drawn;
    while (row && sqlite3_step(row) == SQLITE_ROW) {
        // The number becomes the file name. A NULL turns into an empty string and is skipped, as
        // are numbers with a slash or two dots, which could lead out of the folder.
        const QString number = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))).trimmed();
        // One picture per number: the first design of that number shows it.
        if (number.isEmpty() || number.contains(QLatin1Char('/')) || number.contains(QStringLiteral("..")) || drawn.contains(number))
            continue;
        drawn.insert(number);
        // Save stands before && ok so that it still runs after an earlier picture has failed.
        ok = Save(DrawSheet(ReadSheet(row), true), folder, number + QStringLiteral(".gif")) && ok;
    }
    sqlite3_finalize(row);
    sqlite3_close(db);
    return ok ? 0 : 1;
}
