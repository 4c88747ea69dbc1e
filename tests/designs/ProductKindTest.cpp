/*
 * Checks that each product kind converts to the fixed text it is stored under and back, and that
 * near misses are turned down.
 */
#include "designs/modProductKind.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductKind, EachKindKeepsTheTextItIsStoredUnder)
{
    EXPECT_EQ(modProductKind::TabKey(ProductKind::Labels), QStringLiteral("Labels"));
    EXPECT_EQ(modProductKind::TabKey(ProductKind::Envelopes), QStringLiteral("Envelopes"));
    EXPECT_EQ(modProductKind::TabKey(ProductKind::TentCards), QStringLiteral("Tent cards"));
    for (ProductKind kind : modProductKind::kAll)
        EXPECT_EQ(modProductKind::FromTabKey(modProductKind::TabKey(kind)), kind);
}

// Another case, a missing space or a trailing blank gives no kind, not the nearest one.
TEST(ProductKind, AStoredTextNamesAKindOnlyWhenItMatchesExactly)
{
    for (const char* text : {"labels", "Labels ", "Tent Cards", "TentCards", ""})
        EXPECT_FALSE(modProductKind::FromTabKey(QString::fromLatin1(text)).has_value()) << text;
}

} // namespace
