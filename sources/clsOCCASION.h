#pragma once
// The occasions of the sibling planner's Gilded edition, each with its contract and client.
#include "core/clsRecord.h"
#include "sources/modCommand.h"

#include <optional>

class clsOCCASION : public clsRecord<clsOCCASION> {
public:
    QString OCCASION_ID;
    QString OCCASION_TX;
    QString OCCASION_START_DT;
    QString OCCASION_END_DT;
    QString CONTRACT_ID;
    QString CONTRACT_NB;
    QString CLIENT_ID;
    QString CLIENT_NM;
    QString CLIENT_STATUS_ID;

    // The caption of the occasion's branch: the client, a comma and the occasion.
    QString CLIENT_NM_OCCASION_TX() const;
    // Fills this object from the occasion; an empty key, or an occasion without contract or
    // client, reads nothing.
    void OpenRecord(const QString& rsOCCASION_ID);
    // Every occasion of every client by start date and name; nothing after an error (shown).
    std::optional<Collection<clsOCCASION>> OpenRecords() const;

    clsDB& DB() const { return gDBAvuGLD(); }
    const RecordLayout<clsOCCASION>& Layout() const;
};
