#pragma once
// The start-up splash window; null while none is shown. The progress dialog reads it
// to place itself under the picture.
#include <QSplashScreen>

extern QSplashScreen* _Splash;

namespace tolkara {

// The splash picture (bitmap 1): 343 x 228 pixels.
QPixmap SplashPicture();

// Creates the splash: the picture with the product name as caption, centred on the
// screen and on top, closing itself when clicked or after 5 seconds.
QSplashScreen* CreateSplash(const QString& caption);

}  // namespace tolkara
