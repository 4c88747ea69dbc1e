/*
 * Joins the stored parts of a contact's name into the orders that labels and lists print, and
 * holds the steps that finish a contact after its row is read. The name methods read the public
 * fields afresh on each call, while FULL_NAME is a copy taken by FinishRead, so a part changed
 * later does not show in it. The suffix orders take the separator and the suffix text from two
 * methods that must stay in step.
 */
#include "sources/clsContactName.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modGeneral.h"
#include "platform/UiRunner.h"

using modGeneral::TrimBlanks;

namespace {
// The middle name and the blank after it, or nothing.
QString MiddleAndBlank(const QString& middle)
{
    return middle.isEmpty() ? QString() : middle + QLatin1Char(' ');
}
} // namespace

QString clsContactName::ADDRESS_TX_NO_CRLF() const
{
    return modGeneral::TrimCrLf(modGeneral::OneLine(ADDRESS_TX));
}

QString clsContactName::GUEST_OF_FULL_NM() const
{
    return GUEST_OF_FIRST_NM + QLatin1Char(' ') + GUEST_OF_LAST_NM;
}

QString clsContactName::SUFFIX_Text() const
{
    // Case is ignored only for the comparison: "jr." gives ", jr." with the stored spelling kept,
    // while "III" comes back unchanged.
    const QString upper = SUFFIX_TX.toUpper();
    if (upper == QLatin1String("JR") || upper == QLatin1String("JR.") || upper == QLatin1String("SR")
        || upper == QLatin1String("SR."))
        return QStringLiteral(", ") + SUFFIX_TX;
    return SUFFIX_TX;
}

QString clsContactName::SuffixSeparator() const
{
    // John Smith with JR is joined as "John Smith" and ", JR" with nothing between, with III as
    // "John Smith", a blank and "III". An empty suffix still yields a blank, which the callers'
    // TrimBlanks removes.
    return SUFFIX_Text().contains(QLatin1Char(',')) ? QString() : QStringLiteral(" ");
}

QString clsContactName::FirstLast() const
{
    // A guest brought along is stored as the host's name with the middle name "Guest".
    if (!GUEST_OF_ID.isEmpty() && MIDDLE_NM == QLatin1String("Guest"))
        return FIRST_NM + QLatin1Char(' ') + MIDDLE_NM;
    return FIRST_NM + QLatin1Char(' ') + LAST_NM;
}

QString clsContactName::FirstMiddle() const
{
    return TrimBlanks(FIRST_NM + QLatin1Char(' ') + MIDDLE_NM);
}

QString clsContactName::FirstMiddleLast() const
{
    return FirstMiddle() + QLatin1Char(' ') + LAST_NM;
}

QString clsContactName::FirstMiddleLastSuffix() const
{
    return TrimBlanks(FIRST_NM + QLatin1Char(' ') + MiddleAndBlank(MIDDLE_NM) + LAST_NM + SuffixSeparator() + SUFFIX_Text());
}

QString clsContactName::LastFirst() const
{
    return LAST_NM + QStringLiteral(", ") + FIRST_NM;
}

QString clsContactName::LastFirstMiddle() const
{
    return TrimBlanks(LAST_NM + QStringLiteral(", ") + FIRST_NM + QLatin1Char(' ') + MiddleAndBlank(MIDDLE_NM));
}

QString clsContactName::LastFirstSuffix() const
{
    return TrimBlanks(LAST_NM + QStringLiteral(", ") + FIRST_NM + SuffixSeparator() + SUFFIX_Text());
}

QString clsContactName::LastFirstMiddleSuffix() const
{
    // Here the blank goes before the middle name, because the suffix text follows at once: "Smith,
    // John Paul, Jr." must not have a blank before its second comma.
    const QString middle = MIDDLE_NM.isEmpty() ? QString() : QLatin1Char(' ') + MIDDLE_NM;
    return TrimBlanks(LAST_NM + QStringLiteral(", ") + FIRST_NM + middle + SuffixSeparator() + SUFFIX_Text());
}

QString clsContactName::LastTitleFirst() const
{
    const QString title = TITLE_TX.isEmpty() ? QString() : TITLE_TX + QLatin1Char(' ');
    return TrimBlanks(LAST_NM + QStringLiteral(", ") + title + FIRST_NM);
}

QString clsContactName::NickOrFirstMiddle() const
{
    return TrimBlanks(NICK_NM.isEmpty() ? FIRST_NM + QLatin1Char(' ') + MIDDLE_NM : NICK_NM);
}

QString clsContactName::TitleFirstMiddleLastSuffix() const
{
    return TrimBlanks(TITLE_TX + QLatin1Char(' ') + FIRST_NM + QLatin1Char(' ') + MiddleAndBlank(MIDDLE_NM) + LAST_NM
                      + SuffixSeparator() + SUFFIX_Text());
}

QString clsContactName::TitleFirstMiddleLastSuffix_OuterEnvelope() const
{
    const QString title = TITLE_TX.toUpper() == QLatin1String("JUDGE") ? QStringLiteral("The Honorable") : TITLE_TX;
    return TrimBlanks(title + QLatin1Char(' ') + FIRST_NM + QLatin1Char(' ') + MiddleAndBlank(MIDDLE_NM) + LAST_NM
                      + SuffixSeparator() + SUFFIX_Text());
}

QString clsContactName::TitleLastOrFirst() const
{
    // The last name belongs to the title branch alone: "Dr." and "Smith" give "Dr. Smith", and
    // without a title the result is just the first name.
    return TrimBlanks(TITLE_TX.isEmpty() ? FIRST_NM : TITLE_TX + QLatin1Char(' ') + LAST_NM);
}

bool clsContactName::FinishRead(int& friendOfCode)
{
    bool ok = false;
    // toInt gives 0 and clears ok for an empty or non-numeric text, so a stored "0" and a missing
    // code differ only in the returned result.
    const int code = mFriendOfText.toInt(&ok);
    friendOfCode = ok ? code : 0;
    SetFULL_NAME(TitleFirstMiddleLastSuffix());
    return ok;
}

QString clsContactName::KeyCondition(const QString& rsCONTACT_ID, const QString& rsROLE_ID, const QString& rsEMAIL_TX,
                                     const QString& rsGUEST_OF_ID)
{
    // The tests are separate and not an else chain, so each later key overwrites the condition
    // before it: contact 7 with role 3 gives WHERE CONTACT.ROLE_ID = 3. Reordering them would
    // change which key wins.
    QString where;
    if (!rsCONTACT_ID.isEmpty())
        where = QStringLiteral("WHERE CONTACT.CONTACT_ID = ") + rsCONTACT_ID;
    if (!rsROLE_ID.isEmpty())
        where = QStringLiteral("WHERE CONTACT.ROLE_ID = ") + rsROLE_ID;
    if (!rsEMAIL_TX.isEmpty())
        where = QStringLiteral("WHERE CONTACT.EMAIL_TX = ") + modGeneral::SQLQuote(rsEMAIL_TX, QStringLiteral("NULL"));
    if (!rsGUEST_OF_ID.isEmpty())
        where = QStringLiteral("WHERE CONTACT.GUEST_OF_ID = ") + rsGUEST_OF_ID;
    return where;
}

void clsContactName::ReportMissingFriendOfCodes(int count)
{
    if (count > 0)
        modGeneral::ShowMessage(gLangText().GetText(210).arg(count), vb::OKOnly);
}
