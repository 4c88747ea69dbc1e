/*
 * Defines the shared values, which stay zero, empty or false until set.
 */
#include "core/Globals.h"

QString gReleaseKey;
int gTwipsPerPixelX = 0;
int gTwipsPerPixelY = 0;
bool gTableNumberMode = false;
