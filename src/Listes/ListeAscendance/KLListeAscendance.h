#pragma once

#include "Listes/ListeAscendance/KLListeGenerations.h"

// The ancestors list (list kind 2): the root individual and its ancestors
// (all of them, or the fathers' or the mothers' line only) up to a number
// of generations, in Sosa order, each row with its Sosa number in column 0.
// An implex ancestor has a row per number: the one of its lowest number
// shows "n++", the others "m(n)".
class KLListeAscendance : public KLListeGenerations
{
    Q_OBJECT
public:
    KLListeAscendance(MyDocument *document, qint64 idObjetRacine);

    int typeListe() const override { return 2; }
    void initialiseListeFiltres() override;
    void initialiseFiltresWithPreferences(const KLListePreferences &prefs) override;
    void recupereArrayColonne(QList<KLColonne> &colonnes, QList<KLColonneTri> &tri,
        const KLListePreferences &prefs, const QList<KLListeTri> &descriptors) override;

    // The Sosa number text of an engine row (see the class comment); 0
    // gives an empty text, −1 (too large to hold) the lineage text.
    static KLAttributedString formateAffichageSosa(
        const QVariantMap &valeur, const KLListePreferences &prefs);
    // Digits grouped by three with a space: 1234567 gives "1 234 567".
    static QString formateNombre(qint64 nombre);

protected:
    int colonneNumero() const override { return kSosa; }
    QString cleGeneration() const override { return QStringLiteral("GenerationAsc"); }
    KLAttributedString texteNumero(const QVariantMap &valeur, const KLListePreferences &prefs) const override
    {
        return formateAffichageSosa(valeur, prefs);
    }
};
