#pragma once

#include "Listes/ListeAscendance/KLListeGenerations.h"

// The descendants list (list kind 3): the root individual and its
// descendants (all of them, or those bearing their parent's surname) up to
// a number of generations, by generation in the order the engine reached
// them, each row with its descendant number (dotted or Pélissier) in
// column 1. A descendant met more than once shows "+n" on its first
// appearance and "m(n)" on the others.
class KLListeDescendance : public KLListeGenerations
{
    Q_OBJECT
public:
    KLListeDescendance(MyDocument *document, qint64 idObjetRacine);

    int typeListe() const override { return 3; }
    QList<KLListeColonneMenu> listeColonneToShow() const override;
    void initialiseListeFiltres() override;
    void initialiseFiltresWithPreferences(const KLListePreferences &prefs) override;
    void recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
        const KLListePreferences &prefs, const QList<KLListeTri> &descriptors) override;

    static KLAttributedString formateAffichageNumero(
        const QVariantMap &valeur, const KLListePreferences &prefs);

protected:
    int colonneNumero() const override { return kDescendance; }
    QString cleGeneration() const override { return QStringLiteral("generationDesc"); }
    KLAttributedString texteNumero(const QVariantMap &valeur, const KLListePreferences &prefs) const override
    {
        return formateAffichageNumero(valeur, prefs);
    }
};
