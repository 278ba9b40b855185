#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"

// The model of a family book (kinds 4, ascendance, and 5, descendance): a
// card model with the cover, the generation limit, the persons included and
// the page choices of a book.
//
// Some choices are not kept from one use to the next: after every load the
// secondary, marked and confidential persons are included (level 0) and the
// dedication, thanks and introduction pages are on; the status labels are
// off; and a descendance book always has the blocks cover, descendance and
// album, all active.
class KLModeleLivre : public KLModeleFiche
{
public:
    KLModeleLivre() = default;

    void archive(KLKeyedArchive &archive) const override;
    void unarchive(const KLKeyedArchive &archive) override;
    // The card model's bounds, then the book's: a binding margin that
    // keeps the text's room beside the margins, a column space of at most
    // half the text's width, and generations and a consanguinity degree
    // within what the dialog offers.
    void borneValeurs() override;

    static constexpr qint64 kMaxGenerationsMax = 99;
    static constexpr qint64 kDegreConsanguiniteMax = 20;

    // The block list every descendance book loads with.
    static QList<KLModeleFicheBloc> blocsLivreDescendance();

    bool limitNbGen() const { return m_limitNbGen; }
    void setLimitNbGen(bool v) { m_limitNbGen = v; }
    qint64 maxGenerations() const { return m_maxGenerations; }
    void setMaxGenerations(qint64 v) { m_maxGenerations = v; }
    bool withDedicace() const { return m_withDedicace; }
    void setWithDedicace(bool v) { m_withDedicace = v; }
    bool withRemerciements() const { return m_withRemerciements; }
    void setWithRemerciements(bool v) { m_withRemerciements = v; }
    bool withIntroduction() const { return m_withIntroduction; }
    void setWithIntroduction(bool v) { m_withIntroduction = v; }
    bool withCouvTitre() const { return m_withCouvTitre; }
    void setWithCouvTitre(bool v) { m_withCouvTitre = v; }
    const QString &couvTitre() const { return m_couvTitre; }
    void setCouvTitre(const QString &v) { m_couvTitre = v; }
    bool withCouvSsTitre() const { return m_withCouvSsTitre; }
    void setWithCouvSsTitre(bool v) { m_withCouvSsTitre = v; }
    const QString &couvSsTitre() const { return m_couvSsTitre; }
    void setCouvSsTitre(const QString &v) { m_couvSsTitre = v; }
    bool withCouvAuteur() const { return m_withCouvAuteur; }
    void setWithCouvAuteur(bool v) { m_withCouvAuteur = v; }
    const QString &couvAuteur() const { return m_couvAuteur; }
    void setCouvAuteur(const QString &v) { m_couvAuteur = v; }
    bool withCouvImage() const { return m_withCouvImage; }
    void setWithCouvImage(bool v) { m_withCouvImage = v; }
    const QString &couvImgPath() const { return m_couvImgPath; }
    void setCouvImgPath(const QString &v) { m_couvImgPath = v; }
    bool withIndisSecondaires() const { return m_withIndisSecondaires; }
    void setWithIndisSecondaires(bool v) { m_withIndisSecondaires = v; }
    bool withIndisMarques() const { return m_withIndisMarques; }
    void setWithIndisMarques(bool v) { m_withIndisMarques = v; }
    bool withIndisConfidentiels() const { return m_withIndisConfidentiels; }
    void setWithIndisConfidentiels(bool v) { m_withIndisConfidentiels = v; }
    qint64 lvlConfidentiels() const { return m_lvlConfidentiels; }
    void setLvlConfidentiels(qint64 v) { m_lvlConfidentiels = v; }
    bool withPersonnesLiees() const { return m_withPersonnesLiees; }
    void setWithPersonnesLiees(bool v) { m_withPersonnesLiees = v; }
    bool withDureeUnions() const { return m_withDureeUnions; }
    void setWithDureeUnions(bool v) { m_withDureeUnions = v; }
    bool withDureeVeuvages() const { return m_withDureeVeuvages; }
    void setWithDureeVeuvages(bool v) { m_withDureeVeuvages = v; }
    bool withConsanguinite() const { return m_withConsanguinite; }
    void setWithConsanguinite(bool v) { m_withConsanguinite = v; }
    qint64 degreConsanguinite() const { return m_degreConsanguinite; }
    void setDegreConsanguinite(qint64 v) { m_degreConsanguinite = v; }
    bool withExtinctionBranches() const { return m_withExtinctionBranches; }
    void setWithExtinctionBranches(bool v) { m_withExtinctionBranches = v; }
    // In the user's unit, as the margins.
    double reliure() const { return m_reliure; }
    void setReliure(double v) { m_reliure = v; }
    double colSpace() const { return m_colSpace; }
    void setColSpace(double v) { m_colSpace = v; }
    bool deuxColonnes() const { return m_deuxColonnes; }
    void setDeuxColonnes(bool v) { m_deuxColonnes = v; }

private:
    bool m_limitNbGen = false;
    qint64 m_maxGenerations = 0;
    bool m_withDedicace = false;
    bool m_withRemerciements = false;
    bool m_withIntroduction = false;
    bool m_withCouvTitre = false;
    QString m_couvTitre;
    bool m_withCouvSsTitre = false;
    QString m_couvSsTitre;
    bool m_withCouvAuteur = false;
    QString m_couvAuteur;
    bool m_withCouvImage = false;
    QString m_couvImgPath;
    bool m_withIndisSecondaires = false;
    bool m_withIndisMarques = false;
    bool m_withIndisConfidentiels = false;
    qint64 m_lvlConfidentiels = 0;
    bool m_withPersonnesLiees = false;
    bool m_withDureeUnions = false;
    bool m_withDureeVeuvages = false;
    bool m_withConsanguinite = false;
    qint64 m_degreConsanguinite = 0;
    bool m_withExtinctionBranches = false;
    double m_reliure = 0;
    double m_colSpace = 0;
    bool m_deuxColonnes = false;
};
