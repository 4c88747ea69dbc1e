#include "app/modPreview.h"

#include <gtest/gtest.h>

namespace {

using modPreview::CountEvent;

modPreview::CaptionWords Words()
{
    return {QStringLiteral("Preview"), QStringLiteral("Labels"), QStringLiteral("Envelopes"), [](int number) {
                switch (number) {
                case 165: return QStringLiteral("Label");
                case 168: return QStringLiteral("Tent Cards");
                case 134: return QStringLiteral("Envelope");
                default: return QStringLiteral("?");
                }
            }};
}

struct CaptionCase {
    const char* kind;
    CountEvent event;
    int number;
    const char* caption; // "" when the caption stays as it is
};

void PrintTo(const CaptionCase& c, std::ostream* os)
{
    *os << c.kind << " " << c.number;
}

class PreviewCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(PreviewCaption, CountsInTheWordsOfTheProductKind)
{
    const CaptionCase c = GetParam();
    const auto caption = modPreview::PreviewCaption(modProductKind::FromTabKey(QString::fromUtf8(c.kind)), c.event, c.number, Words());
    EXPECT_EQ(caption.value_or(QString()).toStdString(), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, PreviewCaption,
    ::testing::Values(CaptionCase{"Labels", CountEvent::NumberOfLabels, 0, "Preview (0 Labels)"},
                      CaptionCase{"Labels", CountEvent::NumberOfLabels, 1, "Preview (1 Label)"},
                      CaptionCase{"Labels", CountEvent::NumberOfLabels, 30, "Preview (30 Labels)"},
                      CaptionCase{"Tent cards", CountEvent::NumberOfLabels, 1, "Preview (1 Tent Cards)"},
                      CaptionCase{"Tent cards", CountEvent::NumberOfLabels, 4, "Preview (4 Tent Cards)"},
                      CaptionCase{"Envelopes", CountEvent::NumberOfEnvelopes, 1, "Preview (1 Envelope)"},
                      CaptionCase{"Envelopes", CountEvent::NumberOfEnvelopes, 2, "Preview (2 Envelopes)"},
                      // the hidden surface's count, or an unknown kind, changes nothing
                      CaptionCase{"Envelopes", CountEvent::NumberOfLabels, 3, ""},
                      CaptionCase{"Labels", CountEvent::NumberOfEnvelopes, 3, ""},
                      CaptionCase{"labels", CountEvent::NumberOfLabels, 3, ""}));

TEST(PreviewRoad, GoesByTheVisibleSurfaceAndPrintsATestSheetOnlyForAnEmptySheet)
{
    using modPreview::PreviewRoad;
    EXPECT_EQ(modPreview::ChoosePreview(true, false, false), PreviewRoad::Labels);
    EXPECT_EQ(modPreview::ChoosePreview(true, true, false), PreviewRoad::TentCards);
    EXPECT_EQ(modPreview::ChoosePreview(false, true, true), PreviewRoad::Envelopes);
    EXPECT_EQ(modPreview::ChoosePreview(false, false, false), PreviewRoad::None);

    EXPECT_TRUE(modPreview::PreviewTestFlag(PreviewRoad::Labels, 0));
    EXPECT_FALSE(modPreview::PreviewTestFlag(PreviewRoad::Labels, 1));
    EXPECT_TRUE(modPreview::PreviewTestFlag(PreviewRoad::TentCards, 0));
    EXPECT_FALSE(modPreview::PreviewTestFlag(PreviewRoad::Envelopes, 0));
}

} // namespace
