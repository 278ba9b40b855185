#pragma once

#include <QDate>
#include <QString>

class KLExportKinloomPrefs;
class KLUserDefaults;

// Which individuals an export or a list includes (secondary, marked,
// confidential, younger than an age limit) and how an included confidential
// individual is shown. The one place of the rule: every export asks
// inclut() of each person, or builds the query filters that agree with it,
// and masks confidential persons through masque().
class KLIndividusAExporter
{
public:
    bool withIndiSecondaires = true;
    bool withIndiMarques = true;
    bool withIndiConfidentiels = true;
    bool withMoinsDeXAns = true;
    // 0 shown in full, 1 surname only, 2 names only, 3 nothing but the
    // confidential text; above 0 the person's other details are withheld.
    int parametreIndiConfidentiels = 0;
    bool parametreIndiConfidentielsIsHidden = false;
    bool parametreWithMoinsDeXAnsIsHidden = false;
    qint64 ageMoinsDeXAns = 75;

    static KLIndividusAExporter fromExportPrefs(const KLExportKinloomPrefs &prefs);
    // The filter kept in the six settings of an export ("ExpGed", "ExpQZ" …
    // followed by "IndisSecond", "IndisMarked", "IndisConfidentiels",
    // "MoinsXxxAns", "AgeMaxiAns" and "IndisConfidentielsPopup"), and back.
    static KLIndividusAExporter fromUserDefaults(const KLUserDefaults &defaults, const QString &prefix);
    void toUserDefaults(KLUserDefaults &defaults, const QString &prefix) const;

    // What the rule reads of a person.
    struct Personne {
        bool marque = false;
        bool confidentiel = false;
        bool secondaire = false;
        // The sort value of the main birth; 1e11 when undated.
        double naissanceTri = 1e11;
    };

    // The sort value of the day ageMoinsDeXAns years before today: a person
    // born after it is younger than the limit. A person born on that very
    // day is included, as filter 9 of the individual search includes it.
    double limiteNaissanceTri() const;
    // True when the person is included; the limit comes from
    // limiteNaissanceTri(), computed once by the caller for many persons.
    bool inclut(const Personne &personne, double limiteNaissance) const;
    bool inclut(const Personne &personne) const { return inclut(personne, limiteNaissanceTri()); }

    // How an included person is written.
    struct Masque {
        bool prenomsRemplaces = false;
        bool nomRemplace = false;
        bool detailsRetenus = false;
        bool masque() const { return detailsRetenus; }
    };
    Masque masque(bool confidentiel) const;
    // The text that stands for a hidden name.
    static QString texteConfidentiel();
};
