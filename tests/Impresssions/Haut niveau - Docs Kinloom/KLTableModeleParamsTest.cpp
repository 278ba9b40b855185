// Rows of the model tables: a copy keeps the label, the picture and the
// category flag, and is a fresh row of the same class.
#include "Impresssions/Haut niveau - Docs Kinloom/KLTableModeleParams.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLFicheTableModeleParams.h"

#include <gtest/gtest.h>

namespace
{

TEST(KLTableModeleParams, ACopiedCardRowKeepsTheBaseFieldsAndComesBackWithKindZero)
{
    KLFicheTableModeleParams fresh;
    EXPECT_TRUE(fresh.texte().isEmpty());
    EXPECT_TRUE(fresh.image().isNull());
    EXPECT_FALSE(fresh.isRoot());

    KLFicheTableModeleParams row;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    row.setTexte(KLAttributedString(QStringLiteral("Individual"), bold));
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    row.setImage(picture);
    row.setIsRoot(true);
    row.setCategorieFiche(1);
    row.setTypeFiche(7);

    const std::unique_ptr<KLTableModeleParams> copy = row.copy();
    auto *card = dynamic_cast<KLFicheTableModeleParams *>(copy.get());
    ASSERT_NE(card, nullptr) << "a row of the same class";
    EXPECT_EQ(card->texte(), row.texte());
    EXPECT_EQ(card->image(), picture);
    EXPECT_TRUE(card->isRoot());
    EXPECT_EQ(card->categorieFiche(), 0);
    EXPECT_EQ(card->typeFiche(), 0);

    // The copy is its own: changing it leaves the row alone.
    card->setTexte(KLAttributedString(QStringLiteral("Couple")));
    EXPECT_EQ(row.texte().string(), QStringLiteral("Individual"));
}

} // namespace
