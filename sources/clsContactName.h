#pragma once
// A contact's name parts put together in the fixed orders that labels and lists print, shared by
// the contacts of both editions of the sibling planner.
#include <QString>
#include <functional>

class clsContactName {
public:
    QString TITLE_TX;
    QString FIRST_NM;
    QString MIDDLE_NM;
    QString LAST_NM;
    QString SUFFIX_TX;
    QString NICK_NM;
    QString ADDRESS_TX;
    QString GUEST_OF_ID;
    QString GUEST_OF_FIRST_NM;
    QString GUEST_OF_LAST_NM;

    // The address on one line: its line breaks become ", ".
    QString ADDRESS_TX_NO_CRLF() const;
    QString GUEST_OF_FULL_NM() const;
    // Set by the readers to TitleFirstMiddleLastSuffix once a row is read.
    QString FULL_NAME() const { return mFullName; }
    void SetFULL_NAME(const QString& rsFULL_NAME) { mFullName = rsFULL_NAME; }
    // The suffix as the name orders append it: JR and SR (with or without a full stop) after a
    // comma, any other suffix as stored.
    QString SUFFIX_Text() const;
    QString FirstLast() const;
    QString FirstMiddle() const;
    QString FirstMiddleLast() const;
    QString FirstMiddleLastSuffix() const;
    QString LastFirst() const;
    QString LastFirstMiddle() const;
    QString LastFirstSuffix() const;
    QString LastFirstMiddleSuffix() const;
    QString LastTitleFirst() const;
    QString NickOrFirstMiddle() const;
    QString TitleFirstMiddleLastSuffix() const;
    // As TitleFirstMiddleLastSuffix, but a judge is "The Honorable" on the outer envelope.
    QString TitleFirstMiddleLastSuffix_OuterEnvelope() const;
    QString TitleLastOrFirst() const;

protected:
    // The readers take the friend-of code as text and make the number afterwards, so that a
    // contact the planner stored without one is listed (with 0) instead of ending the list.
    QString mFriendOfText;
    // The code of mFriendOfText (0 when missing or not a number), and FULL_NAME set; false when the
    // code was missing or not a number.
    bool FinishRead(int& friendOfCode);
    // Hands the contacts a record reader steps through to the reader one at a time, each finished
    // by FinishRead first, then gives one message for all that had no code. `each` is the record
    // class's EachRecordFrom bound to its statement; its result is returned.
    template <class C, class Each>
    static bool EachFinished(Each each, const std::function<void(const C&)>& reader)
    {
        int withoutCode = 0;
        const bool ok = each([&](C& contact) {
            if (!static_cast<clsContactName&>(contact).FinishRead(contact.FRIEND_OF_CD))
                ++withoutCode;
            reader(contact);
        });
        ReportMissingFriendOfCodes(withoutCode);
        return ok;
    }
    // The condition (with WHERE) of a single-contact lookup: the last key given wins (contact,
    // role, e-mail, host); empty without any key.
    static QString KeyCondition(const QString& rsCONTACT_ID, const QString& rsROLE_ID, const QString& rsEMAIL_TX,
                                const QString& rsGUEST_OF_ID);

private:
    static void ReportMissingFriendOfCodes(int count);
    // The blank before the suffix text: none when the suffix text brings its own comma.
    QString SuffixSeparator() const;
    QString mFullName;
};
