/*
 * Holds one link line through a shared pointer that may be null, applies property changes to it
 * and saves it as a model. A failed opening leaves the pointer null, and changes and saving then
 * do nothing until another model opens. Saving goes through an archiver, and a written file sets
 * the flag that codeRetour reports.
 */
#include "Arbres/CreationModeles/KLArbreCreationTrait.h"

#include "Arbres/Cases/KLArbreTraitView.h"

#include <QColor>
#include <QFileInfo>

#include <algorithm>

KLArbreCreationTrait::Apercu KLArbreCreationTrait::apercu(double w, double h)
{
    // The lower boxes stand half outside the bottom edge, the upper box 40
    // points outside the top edge; only their facing edges show fully.
    constexpr double largeurBas = 190;
    constexpr double largeurHaut = 240;
    constexpr double hauteurCase = 100;
    Apercu a;
    // For h = 300 the lower boxes span y 250 to 350, so the view cuts them at half their height.
    a.caseGauche = QRectF(10, h - 50, largeurBas, hauteurCase);
    a.caseDroite = QRectF(w - 10 - largeurBas, h - 50, largeurBas, hauteurCase);
    a.caseHaut = QRectF(w / 2 - largeurHaut / 2, 60 - hauteurCase, largeurHaut, hauteurCase);
    // The upper box ends at y = 60 whatever the view's size, which puts the turn at y = 75.
    a.debut = QPointF(a.caseHaut.center().x(), a.caseHaut.bottom());
    a.finGauche = QPointF(a.caseGauche.center().x(), a.caseGauche.top());
    a.finDroite = QPointF(a.caseDroite.center().x(), a.caseDroite.top());
    a.centre = a.debut + QPointF(0, kDecalageCentre);
    return a;
}

KLArbreCreationTrait::KLArbreCreationTrait()
    : m_trait(std::make_shared<KLArbreTraitView>(QRectF(0, 0, 100, 100), nullptr))
{
}

void KLArbreCreationTrait::ouvrirModele(const QString &nom)
{
    m_trait = KLArbreTraitView::caseTraitWithName(nom);
}

void KLArbreCreationTrait::changer(Propriete propriete, const QVariant &valeur)
{
    if (!m_trait)
        return;
    switch (propriete) {
    case Propriete::Type:
        m_trait->setTypeTrait(valeur.toInt());
        break;
    case Propriete::Style:
        m_trait->setStyleTrait(valeur.toInt());
        break;
    case Propriete::Couleur:
        m_trait->setCouleur(valeur.value<QColor>());
        break;
    case Propriete::Largeur:
        // A value that does not convert to a number reads as 0 and so becomes 0.5 here.
        m_trait->setEpaisseur(std::max(valeur.toDouble(), kLargeurMinimum));
        break;
    }
}

KLError KLArbreCreationTrait::erreurEcriture(const QString &chemin, const QString &detail)
{
    return klError(KLErrorCode::ExportWriteFailed, QString::fromLatin1(kCleEchecEcriture), detail,
        { QFileInfo(chemin).fileName() });
}

KLResult<std::optional<QString>> KLArbreCreationTrait::enregistrer(
    const QImage &apercu, const Archiveur &archiveur)
{
    // After a model that could not be opened there is nothing to save.
    if (!m_trait)
        return std::optional<QString> {};
    const KLResult<QString> ecrit = archiveur
        ? archiveur(m_trait.get(), apercu)
        : KLResult<QString>(KLArbreTraitView::archiveTrait(m_trait.get(), apercu));
    if (!ecrit)
        return ecrit.error();
    // Nothing written leaves the flag as it was, so an earlier save in the same panel still
    // counts.
    if (ecrit.value().isEmpty())
        return std::optional<QString> {};
    m_traitChanged = true;
    // Only the last extension is cut: "a.b.ext" gives "a.b".
    return std::optional<QString>(QFileInfo(ecrit.value()).completeBaseName());
}
