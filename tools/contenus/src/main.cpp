// Writes the built-in box content models and their previews:
// kinloom_contenus <resources/data folder>.

#include "KLContenusIntegres.h"
#include "KLGeneratorMain.h"

int main(int argc, char **argv)
{
    return klGeneratorMain(argc, argv, "kinloom_contenus", ecrireContenusIntegres);
}
