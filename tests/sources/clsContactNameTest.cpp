#include "sources/clsContactName.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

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

struct FormatCase {
    const char* what;
    clsContactName name;
    QString (clsContactName::*format)() const;
    const char* expected;
};

using N = clsContactName;

clsContactName With(clsContactName n, std::function<void(clsContactName&)> change)
{
    change(n);
    return n;
}

class NameFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NameFormats, PutTheNamePartsInTheirOrder)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ((c.name.*c.format)(), QString::fromUtf8(c.expected)) << c.what;
}

const clsContactName kAnn = DrAnnBColeJr();
const clsContactName kNoMiddle = With(kAnn, [](N& n) { n.MIDDLE_NM.clear(); });
const clsContactName kThird = With(kAnn, [](N& n) { n.SUFFIX_TX = QStringLiteral("III"); });
const clsContactName kLowerJr = With(kAnn, [](N& n) { n.SUFFIX_TX = QStringLiteral("jr."); });
const clsContactName kBlankJr = With(kAnn, [](N& n) { n.SUFFIX_TX = QStringLiteral(" Jr"); });
const clsContactName kPhd = With(kAnn, [](N& n) { n.SUFFIX_TX = QStringLiteral(", PhD"); });
const clsContactName kNoTitle = With(kAnn, [](N& n) { n.TITLE_TX.clear(); });
const clsContactName kTitleLast = Name(QStringLiteral("Dr."), QString(), QString(), QStringLiteral("Cole"), QString());
const clsContactName kJudge = With(kAnn, [](N& n) { n.TITLE_TX = QStringLiteral("jUDGE"); });
const clsContactName kJudgeDot = With(kAnn, [](N& n) { n.TITLE_TX = QStringLiteral("Judge."); });
const clsContactName kGuest = With(Name(QString(), QStringLiteral("Hill"), QStringLiteral("Guest"), QStringLiteral("Hill"), QString()),
                                   [](N& n) { n.GUEST_OF_ID = QStringLiteral("13"); });
const clsContactName kLowerGuest = With(kGuest, [](N& n) { n.MIDDLE_NM = QStringLiteral("guest"); });
const clsContactName kGuestWithoutHost = With(kGuest, [](N& n) { n.GUEST_OF_ID.clear(); });
const clsContactName kEmpty;
const clsContactName kNoLast = With(kAnn, [](N& n) { n.LAST_NM.clear(); });
const clsContactName kNick = With(kAnn, [](N& n) { n.NICK_NM = QStringLiteral("Annie"); });
const clsContactName kHost = With(kEmpty, [](N& n) {
    n.GUEST_OF_FIRST_NM = QStringLiteral("Rose");
    n.GUEST_OF_LAST_NM = QStringLiteral("Hill");
});
const clsContactName kTwoLines = With(kEmpty, [](N& n) { n.ADDRESS_TX = QStringLiteral("12 Oak Street\r\nSpringfield, IL"); });
const clsContactName kTrailingBreak = With(kEmpty, [](N& n) { n.ADDRESS_TX = QStringLiteral("  PO Box 7\r\n"); });

INSTANTIATE_TEST_SUITE_P(
    Orders, NameFormats,
    ::testing::Values(
        FormatCase{"full", kAnn, &N::TitleFirstMiddleLastSuffix, "Dr. Ann B Cole, Jr"},
        FormatCase{"full", kAnn, &N::TitleFirstMiddleLastSuffix_OuterEnvelope, "Dr. Ann B Cole, Jr"},
        FormatCase{"full", kAnn, &N::FirstMiddleLastSuffix, "Ann B Cole, Jr"},
        FormatCase{"full", kAnn, &N::LastFirstMiddleSuffix, "Cole, Ann B, Jr"},
        FormatCase{"full", kAnn, &N::LastFirstSuffix, "Cole, Ann, Jr"},
        FormatCase{"full", kAnn, &N::LastFirstMiddle, "Cole, Ann B"},
        FormatCase{"full", kAnn, &N::LastTitleFirst, "Cole, Dr. Ann"},
        FormatCase{"full", kAnn, &N::TitleLastOrFirst, "Dr. Cole"},
        FormatCase{"full", kAnn, &N::FirstLast, "Ann Cole"},
        FormatCase{"full", kAnn, &N::SUFFIX_Text, ", Jr"},
        FormatCase{"full", kAnn, &N::FirstMiddle, "Ann B"},
        FormatCase{"full", kAnn, &N::FirstMiddleLast, "Ann B Cole"},
        FormatCase{"full", kAnn, &N::LastFirst, "Cole, Ann"},
        FormatCase{"no middle", kNoMiddle, &N::LastFirstMiddleSuffix, "Cole, Ann, Jr"},
        FormatCase{"no middle", kNoMiddle, &N::TitleFirstMiddleLastSuffix, "Dr. Ann Cole, Jr"},
        FormatCase{"no middle", kNoMiddle, &N::FirstMiddleLast, "Ann Cole"},
        FormatCase{"III", kThird, &N::TitleFirstMiddleLastSuffix, "Dr. Ann B Cole III"},
        FormatCase{"III", kThird, &N::LastFirstSuffix, "Cole, Ann III"},
        FormatCase{"III", kThird, &N::SUFFIX_Text, "III"},
        FormatCase{"jr.", kLowerJr, &N::FirstMiddleLastSuffix, "Ann B Cole, jr."},
        FormatCase{"blank before Jr", kBlankJr, &N::FirstMiddleLastSuffix, "Ann B Cole  Jr"},
        FormatCase{"own comma", kPhd, &N::FirstMiddleLastSuffix, "Ann B Cole, PhD"},
        FormatCase{"no title", kNoTitle, &N::TitleFirstMiddleLastSuffix, "Ann B Cole, Jr"},
        FormatCase{"no title", kNoTitle, &N::TitleLastOrFirst, "Ann"},
        FormatCase{"no title", kNoTitle, &N::LastTitleFirst, "Cole, Ann"},
        FormatCase{"title and last", kTitleLast, &N::TitleFirstMiddleLastSuffix, "Dr.  Cole"},
        FormatCase{"judge", kJudge, &N::TitleFirstMiddleLastSuffix_OuterEnvelope, "The Honorable Ann B Cole, Jr"},
        FormatCase{"judge", kJudge, &N::TitleFirstMiddleLastSuffix, "jUDGE Ann B Cole, Jr"},
        FormatCase{"judge.", kJudgeDot, &N::TitleFirstMiddleLastSuffix_OuterEnvelope, "Judge. Ann B Cole, Jr"},
        FormatCase{"guest", kGuest, &N::FirstLast, "Hill Guest"},
        FormatCase{"guest", kLowerGuest, &N::FirstLast, "Hill Hill"},
        FormatCase{"guest", kGuestWithoutHost, &N::FirstLast, "Hill Hill"},
        FormatCase{"empty", kEmpty, &N::TitleFirstMiddleLastSuffix, ""},
        FormatCase{"empty", kEmpty, &N::TitleFirstMiddleLastSuffix_OuterEnvelope, ""},
        FormatCase{"empty", kEmpty, &N::FirstMiddle, ""},
        FormatCase{"empty", kEmpty, &N::FirstMiddleLastSuffix, ""},
        FormatCase{"empty", kEmpty, &N::NickOrFirstMiddle, ""},
        FormatCase{"empty", kEmpty, &N::TitleLastOrFirst, ""},
        FormatCase{"empty", kEmpty, &N::FirstLast, " "},
        FormatCase{"empty", kEmpty, &N::FirstMiddleLast, " "},
        FormatCase{"empty", kEmpty, &N::GUEST_OF_FULL_NM, " "},
        FormatCase{"empty", kEmpty, &N::LastFirst, ", "},
        FormatCase{"empty", kEmpty, &N::LastFirstMiddle, ","},
        FormatCase{"empty", kEmpty, &N::LastFirstSuffix, ","},
        FormatCase{"empty", kEmpty, &N::LastFirstMiddleSuffix, ","},
        FormatCase{"empty", kEmpty, &N::LastTitleFirst, ","},
        FormatCase{"no last", kNoLast, &N::FirstMiddleLast, "Ann B "},
        FormatCase{"no last", kNoLast, &N::LastFirst, ", Ann"},
        FormatCase{"nick", kNick, &N::NickOrFirstMiddle, "Annie"},
        FormatCase{"nick", kAnn, &N::NickOrFirstMiddle, "Ann B"},
        FormatCase{"host", kHost, &N::GUEST_OF_FULL_NM, "Rose Hill"},
        FormatCase{"address", kTwoLines, &N::ADDRESS_TX_NO_CRLF, "12 Oak Street, Springfield, IL"},
        FormatCase{"address", kTrailingBreak, &N::ADDRESS_TX_NO_CRLF, "PO Box 7,"}));

TEST(FullName, KeepsWhatIsWrittenToIt)
{
    clsContactName n = DrAnnBColeJr();
    EXPECT_EQ(n.FULL_NAME(), QString());
    n.SetFULL_NAME(QStringLiteral("Annie Cole"));
    EXPECT_EQ(n.FULL_NAME(), QStringLiteral("Annie Cole"));
}

} // namespace
