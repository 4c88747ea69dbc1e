#include "sources/modIsoCodes.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace modIsoCodes {

namespace {

const char* const kTable = "iso-codes/json/iso_3166-1.json";
const char* const kCatalogue = "LC_MESSAGES/iso_3166-1.mo";
constexpr quint32 kMagic = 0x950412de;

bool IsCode(const QString& code)
{
    const auto capital = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    return code.size() == 2 && capital(code[0]) && capital(code[1]);
}

struct Original {
    // Empty for a name that the table gives to two countries.
    QString code;
    bool official = false;
    // The country's place in the table.
    qsizetype country = 0;
};

// A name in one language and the English one it stands for.
using Named = std::pair<QString, const Original*>;

// Each country's English names, as the catalogues' originals: its name, everyday name and
// official name.
QHash<QByteArray, Original> EnglishNames(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray countries = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("3166-1")).toArray();
    QHash<QByteArray, Original> byName;
    for (qsizetype place = 0; place < countries.size(); ++place) {
        const QJsonObject country = countries.at(place).toObject();
        const QString code = country.value(QLatin1String("alpha_2")).toString();
        if (!IsCode(code))
            continue;
        for (const char* field : {"name", "common_name", "official_name"}) {
            const QByteArray name = country.value(QLatin1String(field)).toString().toUtf8();
            if (name.isEmpty())
                continue;
            const auto found = byName.find(name);
            if (found == byName.end())
                byName.insert(name, {code, qstrcmp(field, "official_name") == 0, place});
            else if (found->code != code)
                found->code.clear();
        }
    }
    return byName;
}

// The names of a catalogue (GNU .mo) whose originals are countries' English names; none for a
// catalogue that is damaged. The file opens with numbers of 32 bits in the byte order of the
// machine that wrote it: a magic number, the format's revision, the count of texts, and where
// the tables of the originals and of the translations begin, each table a length and a place in
// the file for each text.
std::optional<std::vector<Named>> Translations(const QByteArray& catalogue, const QHash<QByteArray, Original>& originals)
{
    const auto* bytes = reinterpret_cast<const uchar*>(catalogue.constData());
    const quint64 size = static_cast<quint64>(catalogue.size());
    if (size < 20)
        return std::nullopt;
    const bool bigEndian = qFromLittleEndian<quint32>(bytes) != kMagic;
    if (bigEndian && qFromBigEndian<quint32>(bytes) != kMagic)
        return std::nullopt;
    const auto number = [&](quint64 at) -> quint64 {
        return bigEndian ? qFromBigEndian<quint32>(bytes + at) : qFromLittleEndian<quint32>(bytes + at);
    };
    // Revisions 0 and 1 share the tables; a later one may not.
    if (number(4) >> 16 > 1)
        return std::nullopt;
    const quint64 count = number(8);
    const quint64 originalsAt = number(12);
    const quint64 translationsAt = number(16);
    if (originalsAt + count * 8 > size || translationsAt + count * 8 > size)
        return std::nullopt;
    const auto text = [&](quint64 entry) -> std::optional<QByteArray> {
        const quint64 length = number(entry);
        const quint64 at = number(entry + 4);
        if (at + length > size)
            return std::nullopt;
        return QByteArray::fromRawData(catalogue.constData() + at, static_cast<qsizetype>(length));
    };
    std::vector<Named> names;
    for (quint64 i = 0; i < count; ++i) {
        const std::optional<QByteArray> original = text(originalsAt + i * 8);
        const std::optional<QByteArray> translation = text(translationsAt + i * 8);
        if (!original || !translation)
            return std::nullopt;
        const auto found = originals.constFind(*original);
        if (found != originals.constEnd() && !found->code.isEmpty() && !translation->isEmpty())
            names.emplace_back(QString::fromUtf8(*translation), &*found);
    }
    return names;
}

// A name's words: what stands between blanks and punctuation.
QVarLengthArray<QStringView, 8> Words(QStringView name)
{
    QVarLengthArray<QStringView, 8> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        const bool inWord = i < name.size() && (name[i].isLetterOrNumber() || (name[i].unicode() >= 0x80 && name[i].isMark()));
        if (inWord && start < 0) {
            start = i;
        } else if (!inWord && start >= 0) {
            words.append(name.mid(start, i - start));
            start = -1;
        }
    }
    return words;
}

// Adds the names of one language, passing over its translator's slips: an official name that
// holds another country's name of one word and no word of its own country's other names
// (Romanian "Republica Nigeria" for Niger's, Bengali "... Nepal" for Nigeria's). A translator
// spells a name alike throughout a catalogue, so words compare as written.
void AddLanguage(const std::vector<Named>& language, std::vector<CountryName>& names)
{
    qsizetype countries = 0;
    for (const auto& named : language)
        countries = std::max(countries, named.second->country + 1);
    std::vector<QVarLengthArray<QStringView, 2>> everyday(static_cast<size_t>(countries));
    QHash<QStringView, QString> oneWord;
    for (const auto& [name, original] : language) {
        if (original->official)
            continue;
        everyday[static_cast<size_t>(original->country)].append(name);
        if (const auto words = Words(name); words.size() == 1) {
            const auto found = oneWord.find(words.first());
            if (found == oneWord.end())
                oneWord.insert(words.first(), original->code);
            else if (*found != original->code)
                found->clear();
        }
    }
    const auto slip = [&](QStringView official, const Original& original) {
        QVarLengthArray<QStringView, 16> own;
        for (QStringView name : everyday[static_cast<size_t>(original.country)]) {
            const auto words = Words(name);
            own.append(words.constData(), words.size());
        }
        const auto words = Words(official);
        if (std::any_of(words.begin(), words.end(), [&](QStringView word) { return own.contains(word); }))
            return false;
        return std::any_of(words.begin(), words.end(), [&](QStringView word) {
            const auto country = oneWord.constFind(word);
            return country != oneWord.constEnd() && *country != original.code;
        });
    };
    for (const auto& [name, original] : language) {
        if (!original->official || !slip(name, *original))
            names.push_back({name, original->code});
    }
}

} // namespace

std::vector<CountryName> CountryNames(const QStringList& dataFolders)
{
    std::vector<CountryName> names;
    for (const QString& folder : dataFolders) {
        const QDir share(folder);
        if (!share.exists(QLatin1String(kTable)))
            continue;
        const QHash<QByteArray, Original> english = EnglishNames(share.filePath(QLatin1String(kTable)));
        std::vector<Named> originals;
        for (auto name = english.cbegin(); name != english.cend(); ++name) {
            if (!name->code.isEmpty())
                originals.emplace_back(QString::fromUtf8(name.key()), &*name);
        }
        AddLanguage(originals, names);
        const QDir locales(share.filePath(QStringLiteral("locale")));
        for (const QString& language : locales.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile file(locales.filePath(language + QLatin1Char('/') + QLatin1String(kCatalogue)));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            if (const std::optional<std::vector<Named>> translations = Translations(file.readAll(), english))
                AddLanguage(*translations, names);
        }
        break;
    }
    return names;
}

} // namespace modIsoCodes
