/*
 * Checks how the parts of a name are put together in each format, down to the blanks and commas
 * left when parts are missing. Named sample contacts are built once, mostly as changed copies of
 * one full name. Each table row then pairs a sample with a pointer to a format method and the
 * exact text expected, and one parameterised test calls the method through that pointer. No
 * database is involved. A separate test shows that the full name is stored text and not one of the
 * computed formats.
 */
#include "sources/clsContactName.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Sets the five parts the formats use most; nickname, host and address stay empty unless With adds
// them.
clsContactName Name(const QString& title, const QString& first, const QString& middle, const QString& last,
                    const QString& suffix)
{
    clsContactName n;
    n.TITLE_TX = title;
    n.FIRST_NM = first;
    n.MIDDLE_NM = middle;
    n.LAST_NM = last;
    n.SUFFIX_TX = suffix;
    return n;
}

clsContactName DrAnnBColeJr()
{
    return Name(QStringLiteral("Dr."), QStringLiteral("Ann"), QStringLiteral("B"), QStringLiteral("Cole"), QStringLiteral("Jr"));
}

// The field order matters because the table fills the struct by position.
struct FormatCase {
    const char* what;
    clsContactName name;
    const char* formatName;
    // A pointer to a const method without arguments, which is why one test body can serve the
    // different formats.
    QString (clsContactName::*format)() const;
    const char* expected;
};

// A case is named by what its name is and by the format, whose name the table writes beside it.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.what << ", " << c.formatName;
}

using N = clsContactName;
// Expands to two initialisers, the method's name as text and its address, so formatName and format
// must stay next to each other in that order. FORMAT(FirstLast) becomes "FirstLast",
// &N::FirstLast.
#define FORMAT(member) #member, &N::member

// Works on its own copy, so the sample passed in stays as it was and can be the base of several
// others.
clsContactName With(clsContactName n, std::function<void(clsContactName&)> change)
{
    change(n);
    return n;
}

class NameFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NameFormats, PutTheNamePartsInTheirOrder)
{
    const FormatCase& c = GetParam();
    // The inner brackets are needed: a call binds tighter than the .* operator, so without them
    // the pointer itself would be called.
    EXPECT_EQ((c.name.*c.format)(), QString::fromUtf8(c.expected)) << c.what;
}

// Constants in one source file are initialised from top to bottom, so a sample must stand above
// those copied from it: kAnn here, and kGuest and kEmpty further down.
const clsContactName kAnn = DrAnnBColeJr();
const clsContactName kNoMiddle = With(kAnn, [](N& n) { n.MIDDLE_NM.clear(); });
// Only some suffixes get a comma: III follows with just a blank, as in "Dr. Ann B Cole III", where
// Jr gives "Cole, Jr".
const clsContactName kThird = With(kAnn, [](N& n) { n.SUFFIX_TX = QStringLiteral("III"); });
// The comma is added for small letters and a final dot too, and the suffix keeps its spelling:
// "Ann B Cole, jr."
const clsContactName kLowerJr = With(kAnn, [](N& n) { n.SUFFIX_TX = QStringLiteral("jr."); });
// The leading blank stops the suffix from being taken for Jr. It gets no comma, and its own blank
// joins the separator to make two.
const clsContactName kBlankJr = With(kAnn, [](N& n) { n.SUFFIX_TX = QStringLiteral(" Jr"); });
// A suffix that brings its own comma is attached directly, without a blank before it.
const clsContactName kPhd = With(kAnn, [](N& n) { n.SUFFIX_TX = QStringLiteral(", PhD"); });
// Without a title, TitleLastOrFirst falls back to the first name alone: "Ann", not "Cole".
const clsContactName kNoTitle = With(kAnn, [](N& n) { n.TITLE_TX.clear(); });
// The separator after the empty first name remains, so the result has two blanks: "Dr.  Cole".
const clsContactName kTitleLast = Name(QStringLiteral("Dr."), QString(), QString(), QStringLiteral("Cole"), QString());
// The title is recognised whatever its case, but only the outer envelope turns it into "The
// Honorable"; the ordinary format keeps "jUDGE".
const clsContactName kJudge = With(kAnn, [](N& n) { n.TITLE_TX = QStringLiteral("jUDGE"); });
// With a dot the title no longer matches and is printed as it stands.
const clsContactName kJudgeDot = With(kAnn, [](N& n) { n.TITLE_TX = QStringLiteral("Judge."); });
// With a host and the middle name Guest, FirstLast uses the middle name in place of the last:
// "Hill Guest". The next two samples each break one of these conditions and get "Hill Hill".
const clsContactName kGuest = With(Name(QString(), QStringLiteral("Hill"), QStringLiteral("Guest"), QStringLiteral("Hill"), QString()),
                                   [](N& n) { n.GUEST_OF_ID = QStringLiteral("13"); });
const clsContactName kLowerGuest = With(kGuest, [](N& n) { n.MIDDLE_NM = QStringLiteral("guest"); });
const clsContactName kGuestWithoutHost = With(kGuest, [](N& n) { n.GUEST_OF_ID.clear(); });
// Shows which separators survive without any parts: FirstLast leaves a blank, LastFirst a comma
// and a blank, LastFirstSuffix a comma, and the title formats that start with the title leave
// nothing.
const clsContactName kEmpty;
// FirstMiddleLast keeps its final blank, "Ann B ", and LastFirst starts with the comma, ", Ann".
const clsContactName kNoLast = With(kAnn, [](N& n) { n.LAST_NM.clear(); });
// The nickname replaces first and middle name together, giving "Annie" instead of "Ann B".
const clsContactName kNick = With(kAnn, [](N& n) { n.NICK_NM = QStringLiteral("Annie"); });
const clsContactName kHost = With(kEmpty, [](N& n) {
    n.GUEST_OF_FIRST_NM = QStringLiteral("Rose");
    n.GUEST_OF_LAST_NM = QStringLiteral("Hill");
});
const clsContactName kTwoLines = With(kEmpty, [](N& n) { n.ADDRESS_TX = QStringLiteral("12 Oak Street\r\nSpringfield, IL"); });
// The break becomes a comma and a blank before the ends are trimmed, so the comma stays: "  PO Box
// 7\r\n" ends as "PO Box 7,".
const clsContactName kTrailingBreak = With(kEmpty, [](N& n) { n.ADDRESS_TX = QStringLiteral("  PO Box 7\r\n"); });

INSTANTIATE_TEST_SUITE_P(
    Orders, NameFormats,
    ::testing::Values(
        FormatCase{"full", kAnn, FORMAT(TitleFirstMiddleLastSuffix), "Dr. Ann B Cole, Jr"},
        FormatCase{"full", kAnn, FORMAT(TitleFirstMiddleLastSuffix_OuterEnvelope), "Dr. Ann B Cole, Jr"},
        FormatCase{"full", kAnn, FORMAT(FirstMiddleLastSuffix), "Ann B Cole, Jr"},
        FormatCase{"full", kAnn, FORMAT(LastFirstMiddleSuffix), "Cole, Ann B, Jr"},
        FormatCase{"full", kAnn, FORMAT(LastFirstSuffix), "Cole, Ann, Jr"},
        FormatCase{"full", kAnn, FORMAT(LastFirstMiddle), "Cole, Ann B"},
        FormatCase{"full", kAnn, FORMAT(LastTitleFirst), "Cole, Dr. Ann"},
        FormatCase{"full", kAnn, FORMAT(TitleLastOrFirst), "Dr. Cole"},
        FormatCase{"full", kAnn, FORMAT(FirstLast), "Ann Cole"},
        FormatCase{"full", kAnn, FORMAT(SUFFIX_Text), ", Jr"},
        FormatCase{"full", kAnn, FORMAT(FirstMiddle), "Ann B"},
        FormatCase{"full", kAnn, FORMAT(FirstMiddleLast), "Ann B Cole"},
        FormatCase{"full", kAnn, FORMAT(LastFirst), "Cole, Ann"},
        FormatCase{"no middle", kNoMiddle, FORMAT(LastFirstMiddleSuffix), "Cole, Ann, Jr"},
        FormatCase{"no middle", kNoMiddle, FORMAT(TitleFirstMiddleLastSuffix), "Dr. Ann Cole, Jr"},
        FormatCase{"no middle", kNoMiddle, FORMAT(FirstMiddleLast), "Ann Cole"},
        FormatCase{"III", kThird, FORMAT(TitleFirstMiddleLastSuffix), "Dr. Ann B Cole III"},
        FormatCase{"III", kThird, FORMAT(LastFirstSuffix), "Cole, Ann III"},
        FormatCase{"III", kThird, FORMAT(SUFFIX_Text), "III"},
        FormatCase{"jr.", kLowerJr, FORMAT(FirstMiddleLastSuffix), "Ann B Cole, jr."},
        FormatCase{"blank before Jr", kBlankJr, FORMAT(FirstMiddleLastSuffix), "Ann B Cole  Jr"},
        FormatCase{"own comma", kPhd, FORMAT(FirstMiddleLastSuffix), "Ann B Cole, PhD"},
        FormatCase{"no title", kNoTitle, FORMAT(TitleFirstMiddleLastSuffix), "Ann B Cole, Jr"},
        FormatCase{"no title", kNoTitle, FORMAT(TitleLastOrFirst), "Ann"},
        FormatCase{"no title", kNoTitle, FORMAT(LastTitleFirst), "Cole, Ann"},
        FormatCase{"title and last", kTitleLast, FORMAT(TitleFirstMiddleLastSuffix), "Dr.  Cole"},
        FormatCase{"judge", kJudge, FORMAT(TitleFirstMiddleLastSuffix_OuterEnvelope), "The Honorable Ann B Cole, Jr"},
        FormatCase{"judge", kJudge, FORMAT(TitleFirstMiddleLastSuffix), "jUDGE Ann B Cole, Jr"},
        FormatCase{"judge.", kJudgeDot, FORMAT(TitleFirstMiddleLastSuffix_OuterEnvelope), "Judge. Ann B Cole, Jr"},
        FormatCase{"guest", kGuest, FORMAT(FirstLast), "Hill Guest"},
        FormatCase{"lower-case guest", kLowerGuest, FORMAT(FirstLast), "Hill Hill"},
        FormatCase{"guest without host", kGuestWithoutHost, FORMAT(FirstLast), "Hill Hill"},
        FormatCase{"empty", kEmpty, FORMAT(TitleFirstMiddleLastSuffix), ""},
        FormatCase{"empty", kEmpty, FORMAT(TitleFirstMiddleLastSuffix_OuterEnvelope), ""},
        FormatCase{"empty", kEmpty, FORMAT(FirstMiddle), ""},
        FormatCase{"empty", kEmpty, FORMAT(FirstMiddleLastSuffix), ""},
        FormatCase{"empty", kEmpty, FORMAT(NickOrFirstMiddle), ""},
        FormatCase{"empty", kEmpty, FORMAT(TitleLastOrFirst), ""},
        FormatCase{"empty", kEmpty, FORMAT(FirstLast), " "},
        FormatCase{"empty", kEmpty, FORMAT(FirstMiddleLast), " "},
        FormatCase{"empty", kEmpty, FORMAT(GUEST_OF_FULL_NM), " "},
        FormatCase{"empty", kEmpty, FORMAT(LastFirst), ", "},
        FormatCase{"empty", kEmpty, FORMAT(LastFirstMiddle), ","},
        FormatCase{"empty", kEmpty, FORMAT(LastFirstSuffix), ","},
        FormatCase{"empty", kEmpty, FORMAT(LastFirstMiddleSuffix), ","},
        FormatCase{"empty", kEmpty, FORMAT(LastTitleFirst), ","},
        FormatCase{"no last", kNoLast, FORMAT(FirstMiddleLast), "Ann B "},
        FormatCase{"no last", kNoLast, FORMAT(LastFirst), ", Ann"},
        FormatCase{"nick", kNick, FORMAT(NickOrFirstMiddle), "Annie"},
        FormatCase{"no nick", kAnn, FORMAT(NickOrFirstMiddle), "Ann B"},
        FormatCase{"host", kHost, FORMAT(GUEST_OF_FULL_NM), "Rose Hill"},
        FormatCase{"address of two lines", kTwoLines, FORMAT(ADDRESS_TX_NO_CRLF), "12 Oak Street, Springfield, IL"},
        FormatCase{"address ending in a break", kTrailingBreak, FORMAT(ADDRESS_TX_NO_CRLF), "PO Box 7,"}));
#undef FORMAT

TEST(FullName, KeepsWhatIsWrittenToIt)
{
    clsContactName n = DrAnnBColeJr();
    // Empty although the name parts are set: the full name is not computed on reading, so code
    // that fills the parts must also write it.
    EXPECT_EQ(n.FULL_NAME(), QString());
    n.SetFULL_NAME(QStringLiteral("Annie Cole"));
    EXPECT_EQ(n.FULL_NAME(), QStringLiteral("Annie Cole"));
}

} // namespace
