#pragma once
// Finds the product picture of a design in the Support folder: "labels.gif" and "envelopes.gif"
// for the two kinds, and for tent cards one picture per product number ("310.gif").
#include "designs/modProductKind.h"

#include <QString>

namespace modProductPicture {

// The picture's path, or the empty text when there is none. File names match without regard to
// case (pictures made on Windows arrive as "310.GIF"); a number that would name another folder
// ("/", "\" or "..") finds nothing, since it comes from the database, not from the program.
QString PicturePath(ProductKind kind, const QString& productNumber);
// The file in the Support folder whose name equals the given one ignoring case, or empty.
QString SupportFile(const QString& fileName);

} // namespace modProductPicture
