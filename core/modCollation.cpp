#include "core/modCollation.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/uset.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <type_traits>
#include <vector>

namespace modCollation {

namespace {

std::mutex gMutex;
// The ICU locale the names sort by; null until it is decided.
QByteArray gLocaleId;
std::atomic<int> gGeneration{0};

// The locale whose collation the C library takes: LC_ALL, else LC_COLLATE, else LANG, an empty
// variable counting as unset. LANGUAGE and LC_MESSAGES choose the language of messages only.
QByteArray EnvironmentCollation()
{
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return name;
    }
    return QByteArrayLiteral("C");
}

// The script a glibc modifier chooses; the others ("@euro", "@valencia" ...) change nothing of how
// names sort.
const char* ModifierScript(QByteArrayView modifier)
{
    struct Script {
        const char* modifier;
        const char* script;
    };
    static constexpr Script kScripts[] = {{"latin", "Latn"}, {"iqtelif", "Latn"}, {"cyrillic", "Cyrl"}, {"devanagari", "Deva"}};
    for (const Script& s : kScripts) {
        if (modifier == s.modifier)
            return s.script;
    }
    return nullptr;
}

// The ICU locale of a locale named as the C library names it: the codeset goes, a modifier that
// chooses a script becomes ICU's script ("sr_RS@latin" is "sr_Latn_RS"), and ICU's own keywords stay
// ("de_DE@collation=phonebook"). C and POSIX are ICU's root order, which every language's own order
// refines.
QByteArray IcuLocaleId(QByteArrayView name)
{
    const qsizetype at = name.indexOf('@');
    QByteArrayView base = at < 0 ? name : name.first(at);
    const QByteArrayView modifier = at < 0 ? QByteArrayView() : name.sliced(at + 1);
    if (const qsizetype dot = base.indexOf('.'); dot >= 0)
        base = base.first(dot);
    if (base.isEmpty() || base == "C" || base == "POSIX")
        return QByteArray("");
    QByteArray id = base.toByteArray();
    if (modifier.contains('=')) {
        id += '@' + modifier.toByteArray();
    } else if (const char* script = ModifierScript(modifier)) {
        const qsizetype territory = id.indexOf('_');
        id.insert(territory < 0 ? id.size() : territory, QByteArray("_") + script);
    }
    char canonical[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_canonicalize(id.constData(), canonical, sizeof canonical, &status);
    // A name ICU cannot take whole sorts in the root order rather than by a part of it.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return QByteArray("");
    return QByteArray(canonical, length);
}

// A names list of 50,000 rows asks for a million comparisons. Most names are made of letters,
// digits, blanks and the punctuation names carry (".", "-", "'", ",", "&" ...), each of which the
// language weighs as one character of its own, capitals aside: two such names compare as the
// ranks of their characters do, without ICU.
class Collation {
public:
    // What PlainCompare gives for two names it cannot order itself.
    static constexpr int kAskIcu = 2;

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
        RankPlainCharacters();
    }

    bool IsOpen() const { return mCollator != nullptr; }

    template <class Unit>
    int Compare(const Unit* a, qsizetype lengthA, const Unit* b, qsizetype lengthB) const
    {
        if (const int plain = PlainCompare(a, lengthA, b, lengthB); plain != kAskIcu)
            return plain;
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result;
        if constexpr (std::is_same_v<Unit, char>)
            result = ucol_strcollUTF8(mCollator, a, static_cast<int32_t>(lengthA), b, static_cast<int32_t>(lengthB), &status);
        else
            result = ucol_strcoll(mCollator, a, static_cast<int32_t>(lengthA), b, static_cast<int32_t>(lengthB));
        return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }

private:
    // The rank of a plain character, 0 for any other (a byte of a longer UTF-8 character too).
    template <class Unit>
    std::uint8_t Rank(Unit unit) const
    {
        if constexpr (std::is_same_v<Unit, char>)
            return mRank[static_cast<unsigned char>(unit)];
        else
            return unit < 0x80 ? mRank[unit] : 0;
    }

    // The order of two names made of plain characters; kAskIcu for any other two.
    template <class Unit>
    int PlainCompare(const Unit* a, qsizetype lengthA, const Unit* b, qsizetype lengthB) const
    {
        const qsizetype common = std::min(lengthA, lengthB);
        for (qsizetype i = 0; i < common; ++i) {
            const std::uint8_t rankA = Rank(a[i]);
            const std::uint8_t rankB = Rank(b[i]);
            if (rankA != rankB || rankA == 0) {
                if (rankA == 0 || rankB == 0)
                    return kAskIcu;
                return rankA < rankB ? -1 : 1;
            }
        }
        // One begins the other, which sorts after it unless its rest is nothing ICU weighs.
        const Unit* rest = lengthA > lengthB ? a : b;
        for (qsizetype i = common; i < std::max(lengthA, lengthB); ++i) {
            if (Rank(rest[i]) == 0)
                return kAskIcu;
        }
        return lengthA == lengthB ? 0 : lengthA < lengthB ? -1 : 1;
    }

    // Ranks the printable ASCII characters that this collator weighs each as one character of
    // its own: none where the language weighs blanks and punctuation as nothing, reads digits as
    // numbers or moves scripts, and none that its own rules name (Danish "aa", Czech "ch",
    // Estonian "z" ...). ICU orders them, and is asked last whether each two of them compare as
    // their ranks do.
    void RankPlainCharacters()
    {
        mRank.fill(0);
        UErrorCode status = U_ZERO_ERROR;
        const bool defaults = ucol_getAttribute(mCollator, UCOL_ALTERNATE_HANDLING, &status) == UCOL_NON_IGNORABLE
                              && ucol_getAttribute(mCollator, UCOL_NUMERIC_COLLATION, &status) == UCOL_OFF
                              && ucol_getAttribute(mCollator, UCOL_CASE_LEVEL, &status) == UCOL_OFF;
        UErrorCode reorder = U_ZERO_ERROR;
        if (!defaults || U_FAILURE(status) || ucol_getReorderCodes(mCollator, nullptr, 0, &reorder) != 0)
            return;
        std::array<bool, 0x80> plain{};
        for (char16_t c = u' '; c < 0x7f; ++c)
            plain[c] = true;
        USet* tailored = ucol_getTailoredSet(mCollator, &status);
        for (int32_t i = 0; U_SUCCESS(status) && i < uset_getItemCount(tailored); ++i) {
            UChar32 start = 0;
            UChar32 end = 0;
            UChar text[64] = {};
            const int32_t length = uset_getItem(tailored, i, &start, &end, text, std::size(text), &status);
            if (length == 0) {
                for (UChar32 c = start; c <= end && c < static_cast<UChar32>(plain.size()); ++c)
                    plain[static_cast<size_t>(c)] = false;
            }
            for (int32_t k = 0; k < length && k < static_cast<int32_t>(std::size(text)); ++k) {
                if (text[k] < plain.size())
                    plain[text[k]] = false;
            }
        }
        uset_close(tailored);
        if (U_FAILURE(status))
            return;
        std::vector<char16_t> ordered;
        for (char16_t c = 0; c < plain.size(); ++c) {
            if (plain[c])
                ordered.push_back(c);
        }
        const auto icu = [this](char16_t a, char16_t b) { return ucol_strcoll(mCollator, &a, 1, &b, 1); };
        std::stable_sort(ordered.begin(), ordered.end(), [&](char16_t a, char16_t b) { return icu(a, b) == UCOL_LESS; });
        std::uint8_t rank = 0;
        for (size_t i = 0; i < ordered.size(); ++i) {
            if (i == 0 || icu(ordered[i - 1], ordered[i]) != UCOL_EQUAL)
                ++rank;
            mRank[ordered[i]] = rank;
        }
        for (const char16_t a : ordered) {
            for (const char16_t b : ordered) {
                const int expected = mRank[a] < mRank[b] ? UCOL_LESS : mRank[a] > mRank[b] ? UCOL_GREATER : UCOL_EQUAL;
                if (icu(a, b) != expected) {
                    mRank.fill(0);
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
    // Indexed by a UTF-8 byte, so that a byte of a longer character finds 0.
    std::array<std::uint8_t, 0x100> mRank{};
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
                gLocaleId = IcuLocaleId(EnvironmentCollation());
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

void UseLocale(const QByteArray& name)
{
    {
        const std::lock_guard<std::mutex> lock(gMutex);
        gLocaleId = name.isNull() ? QByteArray() : IcuLocaleId(name);
    }
    gGeneration.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace modCollation
