/*
 * Maps a product kind to a picture name and looks that name up in the Support folder's own file
 * list.
 */
#include "catalogue/modProductPicture.h"

#include "core/clsApp.h"

#include <QDir>
#include <QFileInfo>

namespace modProductPicture {

QString SupportFile(const QString& fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName.contains(QStringLiteral("..")))
        return QString();
    const QDir support(gApp().SupportPath());
    // Comparing with the listed names finds "310.GIF" for "310.gif" even where the file system
    // distinguishes case, and returns the spelling on disk.
    for (const QFileInfo& file : support.entryInfoList(QDir::Files)) {
        if (file.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
            return file.filePath();
    }
    return QString();
}

QString PicturePath(ProductKind kind, const QString& productNumber)
{
    switch (kind) {
    case ProductKind::Labels: return SupportFile(QStringLiteral("labels.gif"));
    case ProductKind::Envelopes: return SupportFile(QStringLiteral("envelopes.gif"));
    // Only this kind uses the number: "310" asks for "310.gif".
    case ProductKind::TentCards: return SupportFile(productNumber + QStringLiteral(".gif"));
    }
    return QString();
}

} // namespace modProductPicture
