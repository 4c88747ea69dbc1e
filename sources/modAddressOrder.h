#pragma once
// The lines of a postal address in the order of its country: where the town, the region and the
// postcode stand, on one line or on lines of their own, before or after the street, and whether
// the address reads from the street out to the country or, as China, Japan and Korea write in
// their own script, from the country in to the street. Taken for every country from the
// published postal formats of the address-input libraries.
#include <QString>
#include <QStringList>

namespace modAddressOrder {

struct Address {
    QString postOfficeBox;
    QString extended;
    QString street;
    QString town;
    QString region;
    QString postcode;
    QString country;
};

// The address's lines joined by CR LF, in the order of the country of the ISO code (empty or
// unknown: the town, then the region and the postcode, "Springfield, IL 62701"). The street
// lines are the street's own lines, then the extended address (an apartment, a suite), then the
// post-office box; parts and lines that hold nothing leave no blank behind. The country's name
// ends the address, and begins a Chinese, Japanese or Korean one written in its own script.
QString Lines(const Address& address, const QString& countryCode);

} // namespace modAddressOrder
