// The address record's completion of missing texts.
#include "Database/Objets DB/KLAdresse.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLAdresseTest, MissingTextsBecomeEmptyAndTheRestIsKept)
{
    KLAdresse adresse;
    // One record goes through the completion and the other stays untouched, so the loop shows that
    // completing a new record leaves its texts as they were.
    KLAdresse fresh;
    fresh.verifVarAdresse();
    for (int t = 0; t < KLAdresse::NombreTextes; ++t)
        EXPECT_EQ(fresh.texte(KLAdresse::Texte(t)), adresse.texte(KLAdresse::Texte(t)));

    // A null QString in each text means the isNull checks below can pass only if verifVarAdresse
    // replaced it.
    for (int t = 0; t < KLAdresse::NombreTextes; ++t)
        adresse.setTexte(KLAdresse::Texte(t), QString());
    adresse.setDateModification(QString());
    adresse.setTel(QStringLiteral("  "));
    adresse.setPrive(true);
    adresse.verifVarAdresse();
    for (int t = 0; t < KLAdresse::NombreTextes; ++t) {
        EXPECT_FALSE(adresse.texte(KLAdresse::Texte(t)).isNull())
            << KLAdresse::column(KLAdresse::Texte(t)).toStdString();
    }
    EXPECT_FALSE(adresse.dateModification().isNull());
    EXPECT_EQ(adresse.tel(), QStringLiteral("  ")) << "blanks are a text";
    // QString treats null and empty as equal here; isNull tells them apart.
    EXPECT_EQ(adresse.ville(), QStringLiteral(""));
    EXPECT_TRUE(adresse.prive());
    EXPECT_FALSE(adresse.adresse2Activee());
}

} // namespace
