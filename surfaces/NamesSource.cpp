#include "surfaces/NamesSource.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

const QString NamesSelection::kMimeType = QStringLiteral("application/x-quenbrook-names");

QMimeData* NamesSelection::ToMimeData(const NamesSource& source)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const std::vector<NameTexts> names = source.SelectedNames();
    out << static_cast<quint32>(names.size());
    for (const NameTexts& name : names)
        out << name.top << name.bottom;
    auto* data = new QMimeData;
    data->setData(kMimeType, bytes);
    return data;
}

bool NamesSelection::FromMimeData(const QMimeData* data, NamesSelection& selection)
{
    if (!data || !data->hasFormat(kMimeType))
        return false;
    QDataStream in(data->data(kMimeType));
    quint32 count = 0;
    in >> count;
    std::vector<NameTexts> names;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        NameTexts name;
        in >> name.top >> name.bottom;
        names.push_back(name);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    selection = NamesSelection(std::move(names));
    return true;
}
