#include "sources/clsOCCASION.h"

namespace {
const QString kSelect = QStringLiteral(
    "SELECT OCCASION.*, CONTRACT.CONTRACT_NB, CLIENT.CLIENT_ID, CLIENT.CLIENT_NM, CLIENT.CLIENT_STATUS_ID FROM "
    "(CLIENT INNER JOIN CONTRACT ON CLIENT.CLIENT_ID = CONTRACT.CLIENT_ID) INNER JOIN OCCASION ON "
    "CONTRACT.CONTRACT_ID = OCCASION.CONTRACT_ID ");
} // namespace

const RecordLayout<clsOCCASION>& clsOCCASION::Layout() const
{
    static const RecordLayout<clsOCCASION> layout{
        QStringLiteral("OCCASION"),
        {Column(QStringLiteral("OCCASION_ID"), &clsOCCASION::OCCASION_ID),
         Column(QStringLiteral("OCCASION_TX"), &clsOCCASION::OCCASION_TX),
         Column(QStringLiteral("OCCASION_START_DT"), &clsOCCASION::OCCASION_START_DT),
         Column(QStringLiteral("OCCASION_END_DT"), &clsOCCASION::OCCASION_END_DT),
         Column(QStringLiteral("CONTRACT_ID"), &clsOCCASION::CONTRACT_ID),
         Joined(QStringLiteral("CONTRACT_NB"), &clsOCCASION::CONTRACT_NB),
         Joined(QStringLiteral("CLIENT_ID"), &clsOCCASION::CLIENT_ID),
         Joined(QStringLiteral("CLIENT_NM"), &clsOCCASION::CLIENT_NM),
         Joined(QStringLiteral("CLIENT_STATUS_ID"), &clsOCCASION::CLIENT_STATUS_ID)},
        kSelect,
        QStringLiteral("ORDER BY OCCASION_START_DT, OCCASION_TX")};
    return layout;
}

QString clsOCCASION::CLIENT_NM_OCCASION_TX() const
{
    return CLIENT_NM + QStringLiteral(", ") + OCCASION_TX;
}

void clsOCCASION::OpenRecord(const QString& rsOCCASION_ID)
{
    if (rsOCCASION_ID.isEmpty())
        return;
    OpenRecordFrom(kSelect + QStringLiteral("WHERE OCCASION_ID = ") + rsOCCASION_ID);
}

std::optional<Collection<clsOCCASION>> clsOCCASION::OpenRecords() const
{
    bool failed = false;
    Collection<clsOCCASION> occasions = RecordsFrom(kSelect + QLatin1Char(' ') + Layout().orderBy, &failed);
    if (failed)
        return std::nullopt;
    return occasions;
}
