#include "app/modPreview.h"

namespace modPreview {

std::optional<QString> PreviewCaption(const QString& productKind, CountEvent event, int number, const CaptionWords& words)
{
    QString word;
    if (productKind == kLabels && event == CountEvent::NumberOfLabels)
        word = number == 1 ? words.Text(165) : words.labels;
    else if (productKind == kTentCards && event == CountEvent::NumberOfLabels)
        word = words.Text(168);
    else if (productKind == kEnvelopes && event == CountEvent::NumberOfEnvelopes)
        word = number == 1 ? words.Text(134) : words.envelopes;
    else
        return std::nullopt;
    return words.preview + QStringLiteral(" (") + QString::number(number) + QLatin1Char(' ') + word + QLatin1Char(')');
}

PreviewRoad ChoosePreview(bool labelSurfaceVisible, bool tentCardFlag, bool envelopeSurfaceVisible)
{
    if (labelSurfaceVisible)
        return tentCardFlag ? PreviewRoad::TentCards : PreviewRoad::Labels;
    if (envelopeSurfaceVisible)
        return PreviewRoad::Envelopes;
    return PreviewRoad::None;
}

bool PreviewTestFlag(PreviewRoad road, int placedNames)
{
    return (road == PreviewRoad::Labels || road == PreviewRoad::TentCards) && placedNames == 0;
}

} // namespace modPreview
