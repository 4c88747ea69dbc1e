// A program that does one thing whose behaviour C++ leaves undefined, built in every build with the
// checks for it and the settings a sanitized build's programs start with (sanitize/defaults.cpp):
// it ends as a reader of Jet files that met undefined behaviour in a sanitized build ends. Like the
// reader, it takes the bounds it is handed first, and ends with 2 without them.
#include "platform/ChildBounds.h"

#include <climits>

int main(int argc, char**)
{
    if (!ChildBounds::Take())
        return 2;
    // The count of arguments is known only as the program runs, so the sum overflows only then;
    // without the checks it wraps, and the program refuses.
    int sum = INT_MAX;
    sum += argc;
    return sum < 0 ? 1 : 0;
}
