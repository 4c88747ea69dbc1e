// A program of a sanitized build that leaks a pattern of fontconfig's, made by its own code: the
// leak check at its end must report it, whatever the tests leave to fontconfig itself.
#include <fontconfig/fontconfig.h>

int main()
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:bold"));
    return pattern ? 0 : 1;
}
