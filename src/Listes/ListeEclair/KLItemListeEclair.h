#pragma once

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

// One row of the quick list: a place key and a surname key (the principal
// entries of their variant groups when the variants are grouped) with the
// first and last years of their events, the counts per kind of event and
// the persons and events counted, each once.
//
// Identifiers stay 64-bit. The row keeps the distinct persons (as a set:
// the counting gives them by identifier) and union events counted into it;
// the counting of the list (KLListeEclairComptage) tells new ones from ones
// already counted itself (a union's event comes once per spouse), so that
// 100,000 rows need no hash set each.
class KLItemListeEclair
{
public:
    // Group keys of the order (ordreTri1).
    enum Groupe {
        kAucun = 0,
        kDepartement = 1,
        kRegion = 2,
        kPays = 3,
        kInitialeVille = 4,
        kInitialeNom = 5
    };

    KLItemListeEclair() = default;
    KLItemListeEclair(qint64 idNom, qint64 idLieu);

    QString description() const;

    // Each returns whether the identifier was new to the row (a look
    // through the row's identifiers).
    bool insertProprietaireIndi(qint64 codeIndi);
    bool insertEvent(qint64 codeEvent);
    bool hasEvent(qint64 codeEvent) const;
    // Sets identifiers that the caller knows are distinct.
    void setProprietairesIndi(std::vector<qint64> codes) { m_lstIndi = std::move(codes); }
    void setEvents(std::vector<qint64> codes) { m_lstEvent = std::move(codes); }

    // The counters of the kinds of event, each type counted into one (its
    // rank): births, baptisms, deaths, burials, other personal events,
    // marriages, religious marriages, marriage contracts, other unions,
    // other union events.
    static constexpr int kNombreRangs = 10;
    static int rangType(qint64 type);
    // Counts an event of the type into its counter; adds a number to the
    // counter of a rank.
    void compteType(qint64 type) { ajouteNombre(rangType(type), 1); }
    void ajouteNombre(int rang, qint64 nombre);
    // Widens the first and last years to a Gregorian year (none: 0 or less).
    void compteAnnee(qint64 annee) { elargitAnnees(m_anneeDebut, m_anneeFin, annee); }
    // Widens first and last years (0: none yet) to a year.
    static void elargitAnnees(qint32 &debut, qint32 &fin, qint64 annee);

    // The number a count column shows (types 3 to 17); 0 for another type.
    qint64 nombreColonne(int typeColonne) const;
    // The text this row is grouped under by the group key when sorted
    // (department, region or country in upper case without diacritics, the
    // town's or the surname's initial), and the text its caption is made of
    // (the department, region or country as entered, or the initial).
    QString texteGroupeTri(int groupe) const;
    QString texteGroupe(int groupe) const;

    // The order of the rows: the group text (ascending, empty last), then
    // the sorted column in its direction. -1, 0 or 1.
    int compare(const KLItemListeEclair &other) const;
    // The second part alone: the sorted column in its direction.
    int compareColonne(const KLItemListeEclair &other) const;
    // Texts compared without regard to case, empty texts last in both
    // directions.
    static int compareChaineVideAtTheEnd(const QString &chaine1, const QString &chaine2, bool ordreAsc);

    qint64 idNom() const { return m_idNom; }
    void setIdNom(qint64 value) { m_idNom = value; }
    const QString &nomStr() const { return m_nomStr; }
    void setNomStr(const QString &value) { m_nomStr = value; }
    qint64 idLieu() const { return m_idLieu; }
    void setIdLieu(qint64 value) { m_idLieu = value; }
    // The texts of the place, shared by the records of one place.
    struct TextesLieu {
        QString villeUCD;
        QString codeLieuUCD;
        QString departement;
        QString region;
        QString pays;
    };
    void setTextesLieu(std::shared_ptr<const TextesLieu> textes) { m_textesLieu = std::move(textes); }
    const QString &villeLieuUCD() const { return textesLieu().villeUCD; }
    const QString &codeLieuUCD() const { return textesLieu().codeLieuUCD; }
    const QString &departementLieu() const { return textesLieu().departement; }
    const QString &regionLieu() const { return textesLieu().region; }
    const QString &paysLieu() const { return textesLieu().pays; }
    qint64 anneeDebut() const { return m_anneeDebut; }
    void setAnneeDebut(qint64 value) { m_anneeDebut = qint32(value); }
    qint64 anneeFin() const { return m_anneeFin; }
    void setAnneeFin(qint64 value) { m_anneeFin = qint32(value); }
    qint64 nbNaissance() const { return m_nbNaissance; }
    void setNbNaissance(qint64 value) { m_nbNaissance = qint32(value); }
    qint64 nbBapteme() const { return m_nbBapteme; }
    void setNbBapteme(qint64 value) { m_nbBapteme = qint32(value); }
    qint64 nbDeces() const { return m_nbDeces; }
    void setNbDeces(qint64 value) { m_nbDeces = qint32(value); }
    qint64 nbInhumation() const { return m_nbInhumation; }
    void setNbInhumation(qint64 value) { m_nbInhumation = qint32(value); }
    qint64 nbAutresEventIndividuel() const { return m_nbAutresEventIndividuel; }
    void setNbAutresEventIndividuel(qint64 value) { m_nbAutresEventIndividuel = qint32(value); }
    qint64 nbMariage() const { return m_nbMariage; }
    void setNbMariage(qint64 value) { m_nbMariage = qint32(value); }
    qint64 nbMariageReligieux() const { return m_nbMariageReligieux; }
    void setNbMariageReligieux(qint64 value) { m_nbMariageReligieux = qint32(value); }
    qint64 nbContratMariage() const { return m_nbContratMariage; }
    void setNbContratMariage(qint64 value) { m_nbContratMariage = qint32(value); }
    qint64 nbAutreUnion() const { return m_nbAutreUnion; }
    void setNbAutreUnion(qint64 value) { m_nbAutreUnion = qint32(value); }
    qint64 nbAutresEventUnion() const { return m_nbAutresEventUnion; }
    void setNbAutresEventUnion(qint64 value) { m_nbAutresEventUnion = qint32(value); }
    QSet<qint64> lstIndi() const { return QSet<qint64>(m_lstIndi.begin(), m_lstIndi.end()); }
    void setLstIndi(const QSet<qint64> &value) { m_lstIndi.assign(value.begin(), value.end()); }
    qsizetype nombreIndividus() const { return qsizetype(m_lstIndi.size()); }
    QSet<qint64> lstEvent() const { return QSet<qint64>(m_lstEvent.begin(), m_lstEvent.end()); }
    void setLstEvent(const QSet<qint64> &value) { m_lstEvent.assign(value.begin(), value.end()); }
    int ordreTri1() const { return m_ordreTri1; }
    void setOrdreTri1(int value) { m_ordreTri1 = value; }
    int ordreTri2() const { return m_ordreTri2; }
    void setOrdreTri2(int value) { m_ordreTri2 = value; }
    bool sortAsc() const { return m_sortAsc; }
    void setSortAsc(bool value) { m_sortAsc = value; }

private:
    const TextesLieu &textesLieu() const;

    // The counts and years are kept in 32 bits: a family file's events
    // number far fewer.
    qint64 m_idNom = 0;
    QString m_nomStr;
    qint64 m_idLieu = 0;
    std::shared_ptr<const TextesLieu> m_textesLieu;
    qint32 m_anneeDebut = 0;
    qint32 m_anneeFin = 0;
    qint32 m_nbNaissance = 0;
    qint32 m_nbBapteme = 0;
    qint32 m_nbDeces = 0;
    qint32 m_nbInhumation = 0;
    qint32 m_nbAutresEventIndividuel = 0;
    qint32 m_nbMariage = 0;
    qint32 m_nbMariageReligieux = 0;
    qint32 m_nbContratMariage = 0;
    qint32 m_nbAutreUnion = 0;
    qint32 m_nbAutresEventUnion = 0;
    std::vector<qint64> m_lstIndi;
    std::vector<qint64> m_lstEvent;
    int m_ordreTri1 = 0;
    int m_ordreTri2 = 0;
    bool m_sortAsc = true;
};
