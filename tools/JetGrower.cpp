// libmdb's header includes glib inside extern "C", where glib's C++ parts cannot stand: glib
// comes first. Both come before Qt, whose keyword macros clash with glib's names.
#include <glib.h>
#include <mdbtools.h>

#include "tools/JetGrower.h"

#include <QFile>
#include <QList>
#include <QtEndian>

namespace {

// Row offsets on a page carry flags in their top bits.
constexpr int kRowOffsetMask = 0x1FFF;
// A page of a page map: this type, then a bit for each page of its stretch.
constexpr char kMapPageType = 0x05;
constexpr int kMapPageHeader = 4;

// Where libmdb finds what is rewritten, for the file's version.
struct Layout {
    qint64 pageSize = 0;
    int rowCountOffset = 0;
    int tableRowsOffset = 0;
    int tableMapOffset = 0;
};

struct Table {
    qint64 definitionPage = 0;
    qint64 rows = 0;
    QList<qint64> dataPages;
};

bool ReadTable(const QString& source, const QString& name, Layout& layout, Table& table)
{
    MdbHandle* mdb = mdb_open(QFile::encodeName(source).constData(), MDB_NOFLAGS);
    if (!mdb)
        return false;
    bool found = false;
    layout = {mdb->fmt->pg_size, mdb->fmt->row_count_offset, mdb->fmt->tab_num_rows_offset, mdb->fmt->tab_usage_map_offset};
    if (mdb_read_catalog(mdb, MDB_TABLE)) {
        for (unsigned int i = 0; i < mdb->num_catalog && !found; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (QString::fromUtf8(entry->object_name) != name)
                continue;
            MdbTableDef* definition = mdb_read_table(entry);
            if (!definition)
                break;
            table.definitionPage = static_cast<qint64>(entry->table_pg);
            table.rows = definition->num_rows;
            for (int page = 0; (page = mdb_map_find_next(mdb, definition->usage_map, definition->map_sz, page)) > 0;)
                table.dataPages.append(page);
            mdb_free_tabledef(definition);
            found = !table.dataPages.isEmpty();
        }
    }
    mdb_close(mdb);
    return found;
}

} // namespace

namespace JetGrower {

qint64 GrowTable(const QString& source, const QString& table, qint64 bytes, const QString& target)
{
    Layout layout;
    Table found;
    if (!ReadTable(source, table, layout, found))
        return -1;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    QByteArray file = in.readAll();
    const qint64 pageSize = layout.pageSize;
    const qint64 pages = file.size() / pageSize;
    auto* base = reinterpret_cast<uchar*>(file.data());

    // The table's page map is a row on some page, which the definition points to (row number in
    // the low byte); it is rewritten as a list of map pages, each covering a stretch of pages.
    const quint32 pointer = qFromLittleEndian<quint32>(base + found.definitionPage * pageSize + layout.tableMapOffset);
    const qint64 mapPage = pointer >> 8;
    const int mapRow = static_cast<int>(pointer & 0xFF);
    const uchar* offsets = base + mapPage * pageSize + layout.rowCountOffset;
    const int start = qFromLittleEndian<quint16>(offsets + 2 + 2 * mapRow) & kRowOffsetMask;
    const int end = mapRow == 0 ? static_cast<int>(pageSize) : qFromLittleEndian<quint16>(offsets + 2 * mapRow) & kRowOffsetMask;

    const qint64 stretch = (pageSize - kMapPageHeader) * 8;
    const qint64 perCopy = found.dataPages.size() * pageSize;
    const qint64 copies = bytes > file.size() ? (bytes - file.size() + perCopy - 1) / perCopy : 0;
    qint64 mapPages = 1;
    while ((pages + mapPages + copies * found.dataPages.size() + stretch - 1) / stretch > mapPages)
        ++mapPages;
    if (end - start < 1 + 4 * mapPages)
        return -1;

    // The map pages follow the file's own pages, the copies follow them.
    QByteArray maps(static_cast<qsizetype>(mapPages * pageSize), '\0');
    const auto mark = [&](qint64 page) {
        const qint64 bit = page % stretch;
        maps[static_cast<qsizetype>(page / stretch * pageSize + kMapPageHeader + bit / 8)] |= static_cast<char>(1 << (bit % 8));
    };
    for (qint64 k = 0; k < mapPages; ++k) {
        maps[static_cast<qsizetype>(k * pageSize)] = kMapPageType;
        maps[static_cast<qsizetype>(k * pageSize + 1)] = 0x01;
    }
    for (const qint64 page : found.dataPages)
        mark(page);
    QByteArray added;
    added.reserve(static_cast<qsizetype>(copies * perCopy));
    qint64 next = pages + mapPages;
    for (qint64 copy = 0; copy < copies; ++copy) {
        for (const qint64 page : found.dataPages) {
            mark(next++);
            added.append(file.constData() + page * pageSize, static_cast<qsizetype>(pageSize));
        }
    }

    uchar* row = base + mapPage * pageSize + start;
    std::fill(row, row + (end - start), uchar(0));
    row[0] = 1;
    for (qint64 k = 0; k < mapPages; ++k)
        qToLittleEndian<quint32>(static_cast<quint32>(pages + k), row + 1 + 4 * k);
    const qint64 rows = found.rows * (copies + 1);
    qToLittleEndian<quint32>(static_cast<quint32>(rows), base + found.definitionPage * pageSize + layout.tableRowsOffset);

    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || out.write(maps) != maps.size()
        || out.write(added) != added.size())
        return -1;
    return rows;
}

} // namespace JetGrower
