// Writes the built-in tree themes, their previews and the charts' background
// pictures: kinloom_themes <resources/data folder>.

#include "KLGeneratorMain.h"
#include "KLThemesIntegres.h"

int main(int argc, char **argv)
{
    return klGeneratorMain(argc, argv, "kinloom_themes", ecrireThemesIntegres);
}
