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
    for (const QFileInfo& file : support.entryInfoList(QDir::Files)) {
        if (file.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
            return file.filePath();
    }
    return QString();
}

QString PicturePath(const QString& tabKey, const QString& productNumber)
{
    if (tabKey == QLatin1String("Labels"))
        return SupportFile(QStringLiteral("labels.gif"));
    if (tabKey == QLatin1String("Envelopes"))
        return SupportFile(QStringLiteral("envelopes.gif"));
    if (tabKey == QLatin1String("Tent cards"))
        return SupportFile(productNumber + QStringLiteral(".gif"));
    return QString();
}

} // namespace modProductPicture
