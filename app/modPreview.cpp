/*
 * Decides the Preview button's caption and document from plain values, without touching a window
 * or keeping state.
 */
#include "app/modPreview.h"

namespace modPreview {

std::optional<QString> PreviewCaption(std::optional<ProductKind> productKind, CountEvent event, int number, const CaptionWords& words)
{
    // Kind and event must agree, or there is no caption. Only exactly 1 takes the singular, so 0
    // reads as plural; tent cards use one word for every number.
    QString word;
    if (productKind == ProductKind::Labels && event == CountEvent::NumberOfLabels)
        word = number == 1 ? words.Text(165) : words.labels;
    else if (productKind == ProductKind::TentCards && event == CountEvent::NumberOfLabels)
        word = words.Text(168);
    else if (productKind == ProductKind::Envelopes && event == CountEvent::NumberOfEnvelopes)
        word = number == 1 ? words.Text(134) : words.envelopes;
    else
        return std::nullopt;
    return words.preview + QStringLiteral(" (") + QString::number(number) + QLatin1Char(' ') + word + QLatin1Char(')');
}

PreviewRoad ChoosePreview(bool labelSurfaceVisible, bool tentCardFlag, bool envelopeSurfaceVisible)
{
    // The label surface wins when both are visible, and the tent-card flag counts only while it
    // is.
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
