// Writes the shipped card and book models: kinloom_fiches <resources/data folder>.

#include "KLGeneratorMain.h"
#include "KLModelesFichesIntegres.h"

int main(int argc, char **argv)
{
    return klGeneratorMain(argc, argv, "kinloom_fiches", ecrireModelesFichesIntegres);
}
