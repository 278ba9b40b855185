// Writes the preview pictures of the shipped card models:
// kinloom_apercus <resources/data folder>.

#include "KLApercusFiches.h"
#include "KLGeneratorMain.h"

int main(int argc, char **argv)
{
    qputenv("KINLOOM_LANG", "en");
    return klGeneratorMain(argc, argv, "kinloom_apercus", ecrireApercusFiches);
}
