#pragma once

// A person frame of Jean Martin (with a blue picture) over a field list of
// its own, in a box content of 11-point black "DejaVu Sans" on a tree of its
// own; the tests set the fields' texts directly.
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/Frame/KLArbreChampAttributs.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuChamp.h"
#include "Arbres/Cases/Frame/KLArbreFrameIndividu.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "support/KLRecordingArbreHost.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include <memory>

class KLArbreFrameIndividuFixture : public ::testing::Test
{
protected:
    using Champ = KLArbreFrameContenuChamp;

    void SetUp() override
    {
        contenu->setNomPolice(QStringLiteral("DejaVu Sans"));
        contenu->setTailleRelativePolice(1);
        contenu->setCouleurPolice(Qt::black);
        contenu->setArbre(&arbre);
        personne->setCodeID(10);
        picture.fill(Qt::blue);
        personne->setImagePrincipale(picture);
        liste->setCaseContenu(contenu);
        frame->setArbre(&arbre);
        frame->setCaseContenu(contenu);
        frame->setContenu(liste);
        police = liste->champWithType(3)->attributsChamp()->policeDessin();
        ASSERT_EQ(police.family(), QStringLiteral("DejaVu Sans"));
    }
    void TearDown() override
    {
        frame->invalidate();
        contenu->invalidate();
    }

    // The fields of the codes, in this order, with their texts.
    void montrer(const QList<std::pair<int, Champ::Texte>> &champs)
    {
        QList<int> codes;
        for (const auto &[code, texte] : champs)
            codes.append(code);
        liste->changeAndOrderChampsWithArray(codes);
        for (const auto &[code, texte] : champs)
            liste->champWithType(code)->setTexte(texte);
    }
    Champ &champ(int code) const { return *liste->champWithType(code); }
    QFontMetricsF metrics() const { return QFontMetricsF(police); }
    double largeur(const QString &texte) const { return metrics().horizontalAdvance(texte); }
    void photo(int position, double taille)
    {
        contenu->setHasPhoto(true);
        contenu->setPositionPhoto(position);
        contenu->setTaillePhoto(taille);
    }

    KLRecordingArbreHost host;
    KLArbre arbre { nullptr, &host, KLArbreInfo() };
    std::shared_ptr<KLArbreCaseContenu> contenu = std::make_shared<KLArbreCaseContenu>();
    std::shared_ptr<KLArbreFrameContenu> liste = std::make_shared<KLArbreFrameContenu>(0);
    std::shared_ptr<KLIndividuArbre> personne = std::make_shared<KLIndividuArbre>();
    std::shared_ptr<KLArbreFrameIndividu> frame = std::make_shared<KLArbreFrameIndividu>(QRectF(), personne);
    QImage picture { 4, 4, QImage::Format_RGB32 };
    // The fields' font.
    QFont police;
};
