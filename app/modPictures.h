#pragma once
// The pictures of the splash window, the frame's bottom bar and the main window, drawn by the
// program itself so that no image file has to travel with it.
#include <QPixmap>
#include <QSize>

class ImageList;

namespace modPictures {

// The whole face of the splash window.
QPixmap SplashPicture(const QSize& size);
// The flags of the interface languages 1 to 4 (English, German, Spanish, French), in that order,
// so that picture id - 1 is the flag of language id.
const ImageList& LanguageFlags();
// The question mark beside the Help link.
QPixmap HelpIcon();
// The maker's logo at the right end of the bottom bar.
QPixmap MakerLogo(const QSize& size);
// The forum button in the middle of the bottom bar.
QPixmap ForumButton(const QSize& size);
// The product's logo under the source tree.
QPixmap ProductLogo(const QSize& size);
// The header art across the top of the about box.
QPixmap AboutHeader(const QSize& size);
// A generic warning seal: an exclamation mark in a round seal.
QPixmap WarningSeal(const QSize& size);
// The film picture of the feature-tour invitation.
QPixmap FilmPicture(const QSize& size);
// The banner of the forum invitation.
QPixmap ForumBanner(const QSize& size);

} // namespace modPictures
