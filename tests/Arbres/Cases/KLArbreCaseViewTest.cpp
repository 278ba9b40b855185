// Tree boxes and links: the rotation measures, user moves,
// the drawing cache, and the look a box takes from its tree's theme.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace
{

std::shared_ptr<KLIndividuArbre> person(const QString &surname, const QString &prenoms)
{
    auto made = std::make_shared<KLIndividuArbre>();
    made->setNomArbre(KLNom::initWithCoder({ { QStringLiteral("KLArchiver_Nom_Nom"), surname } }));
    made->setPrenoms(prenoms);
    return made;
}

TEST(KLArbreCaseViewTest, MovesAddUpAndTreeCodesDropTheDrawingCache)
{
    KLArbreCaseView box(QRectF(0, 0, 120, 60));
    box.moveCaseWithDeltaX(10, -5);
    box.moveCaseWithDeltaX(2, 1);
    EXPECT_EQ(box.frame().topLeft(), QPointF(12, -4));
    EXPECT_EQ(box.deplacementRelatif(), QSizeF(12, -4));
    EXPECT_TRUE(box.doesContainPointForSelection(QPointF(20, 0)));
    EXPECT_FALSE(box.doesContainPointForSelection(QPointF(5, 0)));

    // The box keeps a copy of the look it is given.
    auto given = std::make_shared<KLArbreCaseApparence>();
    box.setApparence(given);
    ASSERT_NE(box.apparence(), nullptr);
    EXPECT_NE(box.apparence(), given);
    const auto look = box.apparence();
    for (int code : { 2, 5, 6, 109, 1, 3, 108 }) {
        look->setCadreVectoriel(KLVectorCadre());
        box.paramsArbreDidChange(code);
        const bool dropped = code == 2 || code == 5 || code == 6 || code == 109;
        EXPECT_EQ(!look->cadreVectoriel().has_value(), dropped) << code;
    }

    // Without appearance nothing breaks, and invalidation lets go of it all.
    box.invalidate();
    EXPECT_EQ(box.apparence(), nullptr);
    box.paramsArbreDidChange(2);
    box.removeCache();
    EXPECT_EQ(box.sommeMargesHauteBasseImgFond(), 0);
}

TEST(KLArbreCaseViewTest, ABoxTakesACopyOfItsSexsLookFromTheTheme)
{
    auto theme = std::make_shared<KLArbreTheme>();
    auto homme = std::make_shared<KLArbreCaseApparence>();
    homme->setCouleurFond(Qt::blue);
    theme->setCaseApparenceHomme(homme);
    auto contenu = std::make_shared<KLArbreCaseContenu>();
    contenu->setFormatNom(2);
    theme->setContenuHomme(contenu);
    theme->completeParSexe();
    ASSERT_NE(theme->caseApparenceFemme(), nullptr);
    theme->caseApparenceFemme()->setCouleurFond(Qt::red);

    KLRecordingArbreHost host;
    KLArbreInfo infos;
    infos.setTypeArbre(0);
    infos.setDefaultTheme(theme);
    KLArbre tree(nullptr, &host, infos);

    for (const auto &[sexe, colour] :
        { std::pair { 'm', QColor(Qt::blue) }, std::pair { 'f', QColor(Qt::red) } }) {
        KLArbreCaseIndividuView box(QRectF(), &tree);
        box.setSexe(sexe);
        box.loadCase(false);
        ASSERT_NE(box.apparence(), nullptr);
        EXPECT_EQ(box.apparence()->couleurFond(), colour);
        EXPECT_EQ(box.contenu()->formatNom(), 2);
        // A copy: changing the box leaves the theme alone.
        box.apparence()->setCouleurFond(Qt::green);
        EXPECT_NE(theme->caseApparenceHomme()->couleurFond(), QColor(Qt::green));
    }

    // Template boxes: 1 and even identifiers are men, odd ones women.
    KLArbreCaseIndividuView sample(QRectF(), nullptr);
    for (const auto &[id, sexe] : { std::pair { 1, 'm' }, { 2, 'm' }, { 3, 'f' }, { 6, 'm' }, { 7, 'f' } }) {
        sample.setCaseID(id);
        sample.changeTemplateSexe();
        EXPECT_EQ(sample.sexe(), sexe) << id;
    }

    // The box gives its identifier to its person.
    auto shown = person(QStringLiteral("Martin"), QStringLiteral("Jean"));
    sample.setMainIndi(shown);
    sample.setCaseID(qint64(1) << 35);
    sample.changeIndividusCaseIDPtr();
    EXPECT_EQ(shown->caseID(), qint64(1) << 35);
}

} // namespace
