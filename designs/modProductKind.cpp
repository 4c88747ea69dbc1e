#include "designs/modProductKind.h"

namespace modProductKind {

QString TabKey(ProductKind kind)
{
    switch (kind) {
    case ProductKind::Labels: return QStringLiteral("Labels");
    case ProductKind::Envelopes: return QStringLiteral("Envelopes");
    case ProductKind::TentCards: return QStringLiteral("Tent cards");
    }
    return QString();
}

std::optional<ProductKind> FromTabKey(const QString& text)
{
    for (ProductKind kind : kAll) {
        if (text == TabKey(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace modProductKind
