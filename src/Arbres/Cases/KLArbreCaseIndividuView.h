#pragma once

#include "Arbres/Cases/KLArbreCaseView.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class KLEvenement;
class KLIndividuArbre;
class KLLieu;

// A person box of a tree chart: the person it shows (shared with the tree's
// person dictionary), its box identifier and generation, its child boxes
// and its implex link. The plain look is a box of 120 × 60 points with the
// person's name on one line.
class KLArbreCaseIndividuView : public KLArbreCaseView
{
public:
    static constexpr double kLargeurParDefaut = 120;
    static constexpr double kHauteurParDefaut = 60;

    // A new box of the tree, without spouse rank (-1), implex link (-1) or
    // person.
    KLArbreCaseIndividuView(const QRectF &frame, KLArbre *arbre);
    ~KLArbreCaseIndividuView() override;

    // The box identifier: the Sosa number in ascendancy rows, the negated
    // rank below the root.
    qint64 caseID() const { return m_caseID; }
    void setCaseID(qint64 value) { m_caseID = value; }
    // The person shown, or none for an empty box.
    std::shared_ptr<KLIndividuArbre> mainIndi() const { return m_mainIndi; }
    void setMainIndi(const std::shared_ptr<KLIndividuArbre> &person) { m_mainIndi = person; }
    // The generation row: 0 for the root, negative below it.
    qint64 generation() const { return m_generation; }
    void setGeneration(qint64 value) { m_generation = value; }
    // The character code of the sex ('m' 109, 'f' 102).
    int sexe() const { return m_sexe; }
    void setSexe(int value) { m_sexe = value; }
    qint64 nextCaseImplexeId() const { return m_nextCaseImplexeId; }
    void setNextCaseImplexeId(qint64 value) { m_nextCaseImplexeId = value; }
    QString strImplexe() const { return m_strImplexe; }
    void setStrImplexe(const QString &value) { m_strImplexe = value; }
    // The child boxes in the loader's order; not owned (the rows own the
    // boxes).
    const QList<KLArbreCaseIndividuView *> &casesEnfants() const { return m_casesEnfants; }
    void setCasesEnfants(const QList<KLArbreCaseIndividuView *> &boxes) { m_casesEnfants = boxes; }
    void addCaseEnfant(KLArbreCaseIndividuView *box) { m_casesEnfants.append(box); }
    // The child box identifiers read from a tree file.
    const QList<qint64> &serializedCasesEnfantIds() const { return m_serializedCasesEnfantIds; }
    void setSerializedCasesEnfantIds(const QList<qint64> &ids) { m_serializedCasesEnfantIds = ids; }
    // Union rank, -1 by default.
    int numeroLit() const { return m_numeroLit; }
    void setNumeroLit(int value) { m_numeroLit = value; }
    bool drawCaseId() const { return m_drawCaseId; }
    void setDrawCaseId(bool value) { m_drawCaseId = value; }
    bool drawBordureWhenSelected() const { return m_drawBordureWhenSelected; }
    void setDrawBordureWhenSelected(bool value) { m_drawBordureWhenSelected = value; }

    // The union shown in the box's union texts.
    int typeUnionAffichee() const { return m_typeUnion; }
    const std::shared_ptr<KLEvenement> &unionEvent() const { return m_unionEvent; }
    const std::shared_ptr<KLLieu> &unionLieu() const { return m_unionLieu; }

    // Builds the appearance and content of the box from the tree's theme
    // (a plain look without theme) and sizes it.
    void loadCase(bool withCache);
    void loadUnion(
        int typeUnion, const std::optional<KLEvenement> &mainEvent, const std::optional<KLLieu> &lieu);
    // Gives the box identifier to the person shown.
    void changeIndividusCaseIDPtr();
    void autoSizePourArbreGraphique();
    // Fills the box with the fixed sample person.
    void loadExempleDeVarnelleAvecPhoto(bool avecPhoto);
    // The sample's sex from the identifier: 1 and even numbers male, odd
    // numbers female.
    void changeTemplateSexe();

    // The text of the box's single line: the person's name, empty without
    // person.
    QString strLigneNom() const;

    QSizeF tailleNecessaire() const override;
    // With a nine-part background, the top and bottom margins of its image
    // (taken from the drawing cache on first use); 0 otherwise.
    double sommeMargesHauteBasseImgFond() const override;
    void autosize() override;
    void changeArbre(KLArbre *arbre) override;
    void invalidate() override;
    void drawRect(QPainter &painter, const QRectF &dirtyRect) override;

private:
    // First, what the layout reads of every box.
    qint64 m_caseID = 0;
    QList<KLArbreCaseIndividuView *> m_casesEnfants;

    std::shared_ptr<KLIndividuArbre> m_mainIndi;
    qint64 m_generation = 0;
    int m_sexe = 'm';
    qint64 m_nextCaseImplexeId = -1;
    QString m_strImplexe;
    QList<qint64> m_serializedCasesEnfantIds;
    int m_numeroLit = -1;
    bool m_drawCaseId = false;
    bool m_drawBordureWhenSelected = false;
    int m_typeUnion = 0;
    std::shared_ptr<KLEvenement> m_unionEvent;
    std::shared_ptr<KLLieu> m_unionLieu;
};
