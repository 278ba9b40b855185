// The fan designer's geometry: kind, generation count, opening angle,
// spacings, paper, margin, branch offset and vertical adjustment.

#include "Arbres/CreationModeles/Fenetres/KLArbreEventailCreationController.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Fenetres/KLArbreStepper.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace Eventail = KLArbreCreationEventail;
using Geometrie = KLArbreCreationEventail::Geometrie;

namespace
{

// The text a control sends: a field's text, a stepper's value, a pop-up's
// selected index.
QString texteDe(QObject *sender)
{
    // The casts are tried in turn, and each one gives null for another class or a null sender.
    // What comes back is text in each case, so that fields, steppers and pop-ups can share one
    // parsing step later on.
    if (auto *champ = qobject_cast<QLineEdit *>(sender))
        return champ->text();
    if (auto *stepper = qobject_cast<KLArbreStepper *>(sender))
        return QString::number(stepper->value());
    // A pop-up sends its position and not its label: its third entry gives "2", and one with
    // nothing selected gives "-1".
    if (auto *pop = qobject_cast<QComboBox *>(sender))
        return QString::number(pop->currentIndex());
    return {};
}

// The field belongs to the parent widget, which deletes it. The object name matches the member's
// name without its prefix, so that the field can be found by name.
QLineEdit *champNombre(QWidget *parent, const QString &nom)
{
    auto *champ = new QLineEdit(parent);
    champ->setObjectName(nom);
    champ->setMaximumWidth(60);
    return champ;
}

} // namespace

// Adds five rows, then connects these fields and the controls used below that this method does not
// create. Those must exist by now, since a connection from a null sender is refused by Qt.
void KLArbreEventailCreationController::addControlesGeometrie(QFormLayout *form)
{
    QWidget *parent = form->parentWidget();
    m_tfEspaceCases = champNombre(parent, QStringLiteral("tfEspaceCases"));
    form->addRow(loc("KLLOC_CREATION_THEMES_ESPACE_CASES"), m_tfEspaceCases);
    m_tfEspaceGenerations = champNombre(parent, QStringLiteral("tfEspaceGenerations"));
    form->addRow(loc("KLLOC_CREATION_THEMES_ESPACE_GENERATIONS"), m_tfEspaceGenerations);
    m_tfMargePerCent = champNombre(parent, QStringLiteral("tfMargePerCent"));
    form->addRow(loc("KLLOC_CREATION_THEMES_MARGE_POURCENT"), m_tfMargePerCent);
    m_tfDecalagePerCent = champNombre(parent, QStringLiteral("tfDecalagePerCent"));
    form->addRow(loc("KLLOC_CREATION_THEMES_DECALAGE_POURCENT"), m_tfDecalagePerCent);
    m_tfAjustementVertical = champNombre(parent, QStringLiteral("tfAjustementVertical"));
    form->addRow(loc("KLLOC_CREATION_THEMES_AJUSTEMENT_VERTICAL"), m_tfAjustementVertical);

    // The activated signal comes from a choice by the user and not from setCurrentIndex, so code
    // can set the pop-up without loading the lists again.
    connect(m_popTypeArbre, &QComboBox::activated, this, [this] { changeTypeArbre(m_popTypeArbre); });
    connect(m_tfGenAscendance, &QLineEdit::editingFinished, this,
        [this] { changeNbGenAscendance(m_tfGenAscendance); });
    connect(m_stepGenAscendance, &KLArbreStepper::valueChanged, this,
        [this] { changeNbGenAscendance(m_stepGenAscendance); });
    connect(m_tfAngleAscendance, &QLineEdit::editingFinished, this,
        [this] { changeAngleAscendance(m_tfAngleAscendance); });
    connect(
        m_tfEspaceCases, &QLineEdit::editingFinished, this, [this] { changeEspaceCase(m_tfEspaceCases); });
    connect(m_tfEspaceGenerations, &QLineEdit::editingFinished, this,
        [this] { changeEspaceGeneration(m_tfEspaceGenerations); });
    connect(
        m_popTaillePapier, &QComboBox::activated, this, [this] { changeTaillePapier(m_popTaillePapier); });
    connect(m_tfMargePerCent, &QLineEdit::editingFinished, this, [this] { changeMarge(m_tfMargePerCent); });
    connect(m_tfDecalagePerCent, &QLineEdit::editingFinished, this,
        [this] { changeDecalageBranche(m_tfDecalagePerCent); });
    connect(m_tfAjustementVertical, &QLineEdit::editingFinished, this,
        [this] { changeAjustementVertical(m_tfAjustementVertical); });
    connect(m_btnDecalage, &QPushButton::clicked, this, [this] { decaleBranche(m_btnDecalage); });
}

// Needs a current theme, as it is read here without a test. Filling the fields with setText does
// not emit editingFinished, so showing a theme does not write its values back or rebuild the tree.
void KLArbreEventailCreationController::updateControlesGeometrie()
{
    // Cuts the decimals toward zero instead of rounding: 12.9 shows as 12 and -0.5 as 0. The two
    // spacings go through it, while the percentages and the vertical adjustment keep their
    // decimals.
    const auto entier = [](double valeur) { return QString::number(static_cast<int>(std::trunc(valeur))); };
    m_tfEspaceCases->setText(entier(m_currentTheme->espaceEntreCases()));
    m_tfEspaceGenerations->setText(entier(m_currentTheme->espaceEntreGenerations()));
    m_tfMargePerCent->setText(QString::number(m_currentTheme->margeFenetrePourcentage()));
    m_tfDecalagePerCent->setText(QString::number(m_currentTheme->decalageBranchePourcentage()));
    m_tfAjustementVertical->setText(QString::number(m_currentTheme->ajustementVertical()));
}

// A sender that is not a pop-up counts as index -1. When the index has no kind, m_infosArbre keeps
// the one it had, and both lists are still loaded again.
void KLArbreEventailCreationController::changeTypeArbre(QObject *sender)
{
    auto *pop = qobject_cast<QComboBox *>(sender);
    if (const std::optional<int> type = Eventail::typeArbrePourIndex(pop ? pop->currentIndex() : -1))
        m_infosArbre.setTypeArbre(*type);
    loadListeThemes();
    loadListeImagesFond();
}

// The field and the stepper both lead here. The number read is fitted to the stepper's maximum and
// written back to both, so they agree whichever one was used. The theme and the tree are not
// touched here.
void KLArbreEventailCreationController::changeNbGenAscendance(QObject *sender)
{
    const int generations = KLArbreCreationThemesRules::generationsGabarit(
        KLArbreCreationThemesRules::valeurEntiere(texteDe(sender)), m_stepGenAscendance->maximum());
    const QSignalBlocker bloqueChamp(m_tfGenAscendance);
    // Without this, setValue would emit valueChanged, which is connected to this very method, and
    // run it a second time.
    const QSignalBlocker bloqueStepper(m_stepGenAscendance);
    m_tfGenAscendance->setText(QString::number(generations));
    m_stepGenAscendance->setValue(generations);
}

// The common path of the geometry controls: the text becomes a value for that kind of setting, the
// value goes into the theme, and the tree is computed again from it. Without a theme the text is
// dropped.
void KLArbreEventailCreationController::changeGeometrie(Geometrie geometrie, const QString &texte)
{
    if (!m_currentTheme)
        return;
    Eventail::appliquer(*m_currentTheme, geometrie, Eventail::valeurLue(geometrie, texte));
    // The paper setting has a step of its own before the rebuild: the tree is told of the new size
    // once the theme holds it, and ahead of recalculeArbre.
    if (Eventail::suite(geometrie) == Eventail::Suite::PapierPuisReconstruire && m_arbre)
        m_arbre->taillePapierDidChange();
    recalculeArbre();
}

void KLArbreEventailCreationController::changeAngleAscendance(QObject *sender)
{
    changeGeometrie(Geometrie::Angle, texteDe(sender));
}

void KLArbreEventailCreationController::changeEspaceCase(QObject *sender)
{
    changeGeometrie(Geometrie::EspaceCases, texteDe(sender));
}

void KLArbreEventailCreationController::changeEspaceGeneration(QObject *sender)
{
    changeGeometrie(Geometrie::EspaceGenerations, texteDe(sender));
}

void KLArbreEventailCreationController::changeTaillePapier(QObject *sender)
{
    changeGeometrie(Geometrie::TaillePapier, texteDe(sender));
}

// Sends the pop-up's present choice through the usual path again, so after a pasted style the
// theme's paper is the one the window shows.
void KLArbreEventailCreationController::apresCollageStyle()
{
    changeTaillePapier(m_popTaillePapier);
}

// The sender is ignored here and in the next two methods: the value comes from the named field, so
// a call with a null sender works too.
void KLArbreEventailCreationController::changeMarge(QObject *)
{
    changeGeometrie(Geometrie::Marge, m_tfMargePerCent->text());
}

void KLArbreEventailCreationController::changeDecalageBranche(QObject *)
{
    changeGeometrie(Geometrie::DecalageBranche, m_tfDecalagePerCent->text());
}

void KLArbreEventailCreationController::changeAjustementVertical(QObject *)
{
    changeGeometrie(Geometrie::AjustementVertical, m_tfAjustementVertical->text());
}

// Stores the same value as changeDecalageBranche, but then has the fan shift its ancestors and
// ends with updateAfterParamsChanged in place of recalculeArbre.
void KLArbreEventailCreationController::decaleBranche(QObject *)
{
    if (!m_currentTheme)
        return;
    Eventail::appliquer(*m_currentTheme, Geometrie::DecalageBranche,
        Eventail::valeurLue(Geometrie::DecalageBranche, m_tfDecalagePerCent->text()));
    // The cast gives null both when there is no tree and when the tree is of another class. The
    // shift is then skipped, while the theme keeps the value.
    if (auto *eventail = dynamic_cast<KLArbreEventail *>(m_arbre.get()))
        eventail->decaleAscendanceForCase(nullptr);
    updateAfterParamsChanged();
}
