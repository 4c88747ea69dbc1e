#pragma once
// A list of small icons addressed by index, handed to grids, menus and links as their image list;
// AvuImages() is the program's shared list of 43 icons, drawn by the program itself.
#include <QIcon>
#include <QPixmap>
#include <vector>

class ImageList {
public:
    void Add(const QPixmap& picture) { mPictures.push_back(picture); }
    int Count() const { return static_cast<int>(mPictures.size()); }
    // The picture at an index counted from 0; a null picture for -1 or any index not in the list.
    QPixmap Picture(int index) const;
    QIcon Icon(int index) const;

private:
    std::vector<QPixmap> mPictures;
};

// Indexes of the shared icons, each kept at its place; the numbers are what callers pass.
namespace AvuIcon {
constexpr int Contact = 0;
constexpr int Invitation = 1;
constexpr int Attendee = 3;
constexpr int Gift = 5;
constexpr int Vendor = 6;
constexpr int Widget = 7;
constexpr int Remove = 19;
constexpr int LabelSheet = 20;   // the label kind; also "copy to the whole page"
constexpr int Envelope = 21;     // the envelope kind; also the pages of the envelope surface
constexpr int TentCard = 22;
constexpr int Favorite = 23;     // also the clients of the source tree
constexpr int AvuEdition = 24;
constexpr int Outlook = 25;
constexpr int AlignTopLeft = 27; // 27 + 3 x vertical (0 top, 1 middle, 2 bottom) + horizontal (0 left ...)
constexpr int FontStyle = 36;
constexpr int Occasion = 37;
constexpr int SelectAll = 38;
constexpr int MyList = 39;
constexpr int OutputFolder = 40;
constexpr int BackupDatabase = 42;
constexpr int Count = 43;
} // namespace AvuIcon

// The shared icon list, built on first use (a QGuiApplication must exist).
const ImageList& AvuImages();
