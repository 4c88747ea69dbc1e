#include "core/modCollation.h"

#include <QByteArray>
#include <QString>
#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <atomic>
#include <mutex>

namespace modCollation {

namespace {

std::mutex gMutex;
// The ICU locale the names sort by; null until it is decided.
QByteArray gLocaleId;
std::atomic<int> gGeneration{0};

QByteArray IcuLocaleId(const QLocale& locale)
{
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(locale.bcp47Name().toLatin1().constData(), id, sizeof id, nullptr, &status);
    // An empty id is ICU's root order, which every language's own order refines.
    return U_SUCCESS(status) ? QByteArray(id) : QByteArray("");
}

// ICU leaves a collator's comparisons to one thread at a time: each thread keeps its own, made
// again when the locale changes.
class ThreadCollator {
public:
    ~ThreadCollator()
    {
        if (mCollator != nullptr)
            ucol_close(mCollator);
    }

    UCollator* Get()
    {
        const int generation = gGeneration.load(std::memory_order_acquire);
        if (mCollator != nullptr && generation == mGeneration)
            return mCollator;
        if (mCollator != nullptr)
            ucol_close(mCollator);
        QByteArray id;
        {
            const std::lock_guard<std::mutex> lock(gMutex);
            if (gLocaleId.isNull())
                gLocaleId = IcuLocaleId(QLocale());
            id = gLocaleId;
        }
        UErrorCode status = U_ZERO_ERROR;
        mCollator = ucol_open(id.constData(), &status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            mCollator = ucol_open("", &status);
        }
        // Secondary strength: letters first, then their accents; capitals make no difference.
        if (mCollator != nullptr)
            ucol_setStrength(mCollator, UCOL_SECONDARY);
        mGeneration = generation;
        return mCollator;
    }

private:
    UCollator* mCollator = nullptr;
    int mGeneration = -1;
};

UCollator* Collator()
{
    thread_local ThreadCollator collator;
    return collator.Get();
}

int Ordered(UCollationResult result)
{
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

int CompareUtf8(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    UCollator* collator = Collator();
    if (collator == nullptr) {
        return QString::compare(QString::fromUtf8(static_cast<const char*>(a), lengthA),
                                QString::fromUtf8(static_cast<const char*>(b), lengthB), Qt::CaseInsensitive);
    }
    UErrorCode status = U_ZERO_ERROR;
    return Ordered(ucol_strcollUTF8(collator, static_cast<const char*>(a), lengthA, static_cast<const char*>(b), lengthB,
                                    &status));
}

} // namespace

int Compare(QStringView a, QStringView b)
{
    UCollator* collator = Collator();
    if (collator == nullptr)
        return a.compare(b, Qt::CaseInsensitive);
    return Ordered(ucol_strcoll(collator, a.utf16(), static_cast<int32_t>(a.size()), b.utf16(),
                                static_cast<int32_t>(b.size())));
}

void Register(sqlite3* db)
{
    sqlite3_create_collation_v2(db, kName, SQLITE_UTF8, nullptr, CompareUtf8, nullptr);
}

void UseLocale(const QLocale& locale)
{
    {
        const std::lock_guard<std::mutex> lock(gMutex);
        gLocaleId = IcuLocaleId(locale);
    }
    gGeneration.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace modCollation
