#include "core/modCollation.h"

#include <QByteArray>
#include <QString>
#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <type_traits>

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

char16_t Lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// A names list of 50,000 rows asks for a million comparisons. Most names are made of letters,
// digits and blanks that the language orders as every language does by default (blank, digits,
// letters, capitals aside): two such names compare as their small letters do, without ICU.
class Collation {
public:
    ~Collation() { Close(); }

    void Open(const QByteArray& id)
    {
        Close();
        UErrorCode status = U_ZERO_ERROR;
        mCollator = ucol_open(id.constData(), &status);
        if (U_FAILURE(status)) {
            Close();
            status = U_ZERO_ERROR;
            mCollator = ucol_open("", &status);
        }
        if (mCollator == nullptr)
            return;
        // Secondary strength: letters first, then their accents; capitals make no difference.
        ucol_setStrength(mCollator, UCOL_SECONDARY);
        FindPlainCharacters();
    }

    bool IsOpen() const { return mCollator != nullptr; }

    template <class Unit>
    int Compare(const Unit* a, qsizetype lengthA, const Unit* b, qsizetype lengthB) const
    {
        if (const auto plain = PlainCompare(a, lengthA, b, lengthB))
            return *plain;
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result;
        if constexpr (std::is_same_v<Unit, char>)
            result = ucol_strcollUTF8(mCollator, a, static_cast<int32_t>(lengthA), b, static_cast<int32_t>(lengthB), &status);
        else
            result = ucol_strcoll(mCollator, a, static_cast<int32_t>(lengthA), b, static_cast<int32_t>(lengthB));
        return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }

private:
    template <class Unit>
    bool IsPlain(Unit unit) const
    {
        const auto code = static_cast<std::make_unsigned_t<Unit>>(unit);
        return code < mPlain.size() && mPlain[code];
    }

    // The order of two names made of plain characters; none for any other two.
    template <class Unit>
    std::optional<int> PlainCompare(const Unit* a, qsizetype lengthA, const Unit* b, qsizetype lengthB) const
    {
        const qsizetype common = std::min(lengthA, lengthB);
        for (qsizetype i = 0; i < common; ++i) {
            if (!IsPlain(a[i]) || !IsPlain(b[i]))
                return std::nullopt;
            const char16_t lowerA = Lower(static_cast<char16_t>(a[i]));
            const char16_t lowerB = Lower(static_cast<char16_t>(b[i]));
            if (lowerA != lowerB)
                return lowerA < lowerB ? -1 : 1;
        }
        // One begins the other, which sorts after it unless its rest is nothing ICU weighs.
        const Unit* rest = lengthA > lengthB ? a : b;
        for (qsizetype i = common; i < std::max(lengthA, lengthB); ++i) {
            if (!IsPlain(rest[i]))
                return std::nullopt;
        }
        return lengthA == lengthB ? 0 : lengthA < lengthB ? -1 : 1;
    }

    // The letters, digits and blank whose order this collator leaves as the default one: none
    // where the language weighs blanks as nothing, reads digits as numbers or moves scripts, and
    // none that its own rules name (Danish "aa", Czech "ch", Estonian "z" ...). ICU itself is
    // asked last whether each two of them compare as their small letters do.
    void FindPlainCharacters()
    {
        mPlain.fill(false);
        UErrorCode status = U_ZERO_ERROR;
        const bool defaults = ucol_getAttribute(mCollator, UCOL_ALTERNATE_HANDLING, &status) == UCOL_NON_IGNORABLE
                              && ucol_getAttribute(mCollator, UCOL_NUMERIC_COLLATION, &status) == UCOL_OFF
                              && ucol_getAttribute(mCollator, UCOL_CASE_LEVEL, &status) == UCOL_OFF;
        UErrorCode reorder = U_ZERO_ERROR;
        if (!defaults || U_FAILURE(status) || ucol_getReorderCodes(mCollator, nullptr, 0, &reorder) != 0)
            return;
        for (char16_t c = 0; c < mPlain.size(); ++c)
            mPlain[c] = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ';
        USet* tailored = ucol_getTailoredSet(mCollator, &status);
        for (int32_t i = 0; U_SUCCESS(status) && i < uset_getItemCount(tailored); ++i) {
            UChar32 start = 0;
            UChar32 end = 0;
            UChar text[64] = {};
            const int32_t length = uset_getItem(tailored, i, &start, &end, text, std::size(text), &status);
            if (length == 0) {
                for (UChar32 c = start; c <= end && c < static_cast<UChar32>(mPlain.size()); ++c)
                    mPlain[static_cast<size_t>(c)] = false;
            }
            for (int32_t k = 0; k < length && k < static_cast<int32_t>(std::size(text)); ++k) {
                if (text[k] < mPlain.size())
                    mPlain[text[k]] = false;
            }
        }
        uset_close(tailored);
        if (U_FAILURE(status)) {
            mPlain.fill(false);
            return;
        }
        for (char16_t a = 0; a < mPlain.size(); ++a) {
            for (char16_t b = 0; b < mPlain.size(); ++b) {
                if (!mPlain[a] || !mPlain[b])
                    continue;
                const UCollationResult icu = ucol_strcoll(mCollator, &a, 1, &b, 1);
                const int expected = Lower(a) < Lower(b) ? UCOL_LESS : Lower(a) > Lower(b) ? UCOL_GREATER : UCOL_EQUAL;
                if (icu != expected) {
                    mPlain.fill(false);
                    return;
                }
            }
        }
    }

    void Close()
    {
        if (mCollator != nullptr)
            ucol_close(mCollator);
        mCollator = nullptr;
    }

    UCollator* mCollator = nullptr;
    std::array<bool, 128> mPlain{};
};

// ICU leaves a collator's comparisons to one thread at a time: each thread keeps its own, made
// again when the locale changes.
const Collation* ThreadCollation()
{
    thread_local Collation collation;
    thread_local int made = -1;
    const int generation = gGeneration.load(std::memory_order_acquire);
    if (generation != made) {
        QByteArray id;
        {
            const std::lock_guard<std::mutex> lock(gMutex);
            if (gLocaleId.isNull())
                gLocaleId = IcuLocaleId(QLocale());
            id = gLocaleId;
        }
        collation.Open(id);
        made = generation;
    }
    return collation.IsOpen() ? &collation : nullptr;
}

int CompareUtf8(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto* textA = static_cast<const char*>(a);
    const auto* textB = static_cast<const char*>(b);
    if (const Collation* collation = ThreadCollation())
        return collation->Compare(textA, lengthA, textB, lengthB);
    return QString::compare(QString::fromUtf8(textA, lengthA), QString::fromUtf8(textB, lengthB), Qt::CaseInsensitive);
}

} // namespace

int Compare(QStringView a, QStringView b)
{
    if (const Collation* collation = ThreadCollation())
        return collation->Compare(a.utf16(), a.size(), b.utf16(), b.size());
    return a.compare(b, Qt::CaseInsensitive);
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
