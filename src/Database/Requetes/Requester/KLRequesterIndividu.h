#pragma once

#include "Database/Requetes/Requester/KLRequester.h"

#include <QDate>

// The search over the individuals of a family file (table "Individus").
//
// Filter types 0 to 69, 100 to 102, 200, 201, 203, 204 and 215 to 225;
// result and sort columns 0 to 39. Every filter becomes part of one
// statement, the filter view: conditions on the person's own row, its
// relatives, note, media and Sosa numbers join the main conditions; the
// event filters gather in one subquery on the events of the person and of
// its unions (all of them on one and the same event in AND mode), the union
// filters in one on its unions with both spouses, the person-link filters in
// one on its links to other persons.
//
// The work tables of the computed sets ("Ascendance_Requester<N>",
// "Descendance_Requester<N>", "Recherche_Array<N>") are temporary tables of
// the requester's connection, dropped by free().
class KLRequesterIndividu : public KLRequester
{
public:
    KLRequesterIndividu(
        MyDocument *document, bool tousLesFiltres, std::shared_ptr<KLDatabase> connection = {});

    const QString &mNomTableAscendance() const { return m_nomTableAscendance; }
    const QString &mNomTableDescendance() const { return m_nomTableDescendance; }
    const QString &mNomTableRechercheDansArray() const { return m_nomTableRechercheDansArray; }
    qint64 mCodeIDIndiAscendance() const { return m_codeIDIndiAscendance; }
    qint64 mCodeIDIndiDescendance() const { return m_codeIDIndiDescendance; }
    bool needToFiltreIndiIncoherent() const { return m_needToFiltreIndiIncoherent; }
    bool needToFiltreEnfantConcuHorsMariage() const { return m_needToFiltreEnfantConcuHorsMariage; }

    // The clauses on the surname, first names and profession of the row of
    // "Individus" named by the alias. The first-name clause is empty when
    // the value holds no word. An unsupported comparison leaves an error
    // (see results()).
    QString strSQLNomWithFiltre(const KLFiltre &filtre, const QString &nomTable) const;
    QString strSQLPrenomWithFiltre(const KLFiltre &filtre, const QString &nomTable);
    QString strSQLProfessionWithFiltre(const KLFiltre &filtre, const QString &nomTable) const;

    // The sort value of the day so many years before today (a negative
    // number of years: after).
    static double sortValueYearsBeforeToday(qint64 years);

protected:
    bool verifieFiltreAndColonne(const QList<KLColonneTri> &tri) const override;
    void prepareFiltresCalcule() override;
    qint64 executeFiltresChampPropre(QList<KLFiltre> &filtres) override;
    void executeColonnesWithOnlyID(bool withOnlyID) override;
    QVariantList executeResults(const QList<KLColonneTri> &tri, bool withOnlyID) override;

private:
    struct Assembly;
    // Each writes the filter into the assembly; false when the filter's
    // type is not of its family.
    bool addIdentityFilter(Assembly &a, const KLFiltre &f);
    bool addTextFieldFilter(Assembly &a, const KLFiltre &f);
    bool addNameFilter(Assembly &a, const KLFiltre &f);
    bool addNoteMediaSosaFilter(Assembly &a, const KLFiltre &f);
    bool addAgeCountFilter(Assembly &a, const KLFiltre &f);
    bool addFamilyFilter(Assembly &a, const KLFiltre &f);
    bool addEventFilter(Assembly &a, const KLFiltre &f);
    bool addUnionFilter(Assembly &a, const KLFiltre &f);
    bool addLinkFilter(Assembly &a, const KLFiltre &f);
    // The error of a filter whose comparison or value its type does not take.
    void invalidFilter(const KLFiltre &f, const QString &what);

    QString m_nomTableAscendance;
    QString m_nomTableDescendance;
    QString m_nomTableRechercheDansArray;
    qint64 m_codeIDIndiAscendance = 0;
    qint64 m_codeIDIndiDescendance = 0;
    qint64 m_nbCollateraux = 0;
    bool m_withConjoint = false;
    bool m_withTemoins = false;
    bool m_withIndiLies = false;
    bool m_withIndiMarques = true;
    bool m_withIndiConfidentiels = true;
    bool m_withIndiSecondaires = true;
    qint64 m_ageMinimum = 0;
    bool m_needToFiltreIndiIncoherent = false;
    bool m_needToFiltreEnfantConcuHorsMariage = false;
};
