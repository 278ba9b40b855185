/*
 * Feeds a two-column table view from a sorted row list, with three index-aligned pieces of state:
 * all the rows, a text cache with one slot per row, and the indexes of the rows shown. A view's
 * row number goes through the shown indexes before it reaches a row or its cached text. Loading
 * replaces all three, while a search replaces the shown indexes alone, so texts already made
 * survive it. The tree pointer is kept because a text made later may still need a box's code.
 */
#include "Arbres/KLPaletteArbreIndividusModel.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Database/Objets DB/KLIndividuArbre.h"

#include <QFont>
#include <QImage>

QColor KLPaletteArbreIndividusModel::couleurImplexe()
{
    return QColor::fromRgbF(0.45f, 0.45f, 0.45f, 1.0f);
}

KLPaletteArbreIndividusModel::KLPaletteArbreIndividusModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

KLPaletteArbreIndividusModel::~KLPaletteArbreIndividusModel() = default;

void KLPaletteArbreIndividusModel::charge(const KLArbre *arbre)
{
    beginResetModel();
    m_arbre = arbre;
    m_liste.charge(arbre);
    // One null slot per row, so the list must be loaded first; the empty search that follows then
    // shows every row.
    m_textes = QList<QString>(m_liste.count());
    m_affichees = m_liste.filtre({});
    endResetModel();
}

void KLPaletteArbreIndividusModel::filtre(const KLPaletteArbreIndividusListe::Criteres &criteres)
{
    beginResetModel();
    m_affichees = m_liste.filtre(criteres);
    endResetModel();
}

void KLPaletteArbreIndividusModel::vide()
{
    beginResetModel();
    m_arbre = nullptr;
    m_liste.vide();
    m_textes.clear();
    m_affichees.clear();
    endResetModel();
}

// The pointer leads into the row list itself, so it must not be kept across a reload or a
// clearing.
const KLPaletteArbreIndividusListe::Ligne *KLPaletteArbreIndividusModel::ligne(int row) const
{
    if (row < 0 || row >= m_affichees.size())
        return nullptr;
    return &m_liste.lignes().at(m_affichees.at(row));
}

int KLPaletteArbreIndividusModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_affichees.size());
}

int KLPaletteArbreIndividusModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

// Takes an index into every row, not a shown row. A null slot means "not made yet".
QString KLPaletteArbreIndividusModel::texte(qsizetype indexLigne) const
{
    QString &texte = m_textes[indexLigne];
    if (!texte.isNull())
        return texte;
    const KLPaletteArbreIndividusListe::Ligne &ligne = m_liste.lignes().at(indexLigne);
    texte = ligne.individu ? KLPaletteArbreIndividusListe::description(*ligne.individu) : QString();
    // A spouse shows its text alone; a later occurrence the code of its box.
    if (ligne.isRepetition && !ligne.isConjoint) {
        const KLArbreCaseIndividuView *box = m_arbre ? m_arbre->caseIndividuById(ligne.caseID) : nullptr;
        texte
            = KLPaletteArbreIndividusListe::descriptionRepetition(texte, box ? box->strImplexe() : QString());
    }
    // An empty but non-null string marks the text as made, otherwise a row without text would be
    // rebuilt at each call.
    if (texte.isNull())
        texte = QLatin1String("");
    return texte;
}

QVariant KLPaletteArbreIndividusModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // With shown indexes 2, 5 and 9, view row 1 reads row 5 and its text.
    const qsizetype indexLigne = m_affichees.at(index.row());
    const KLPaletteArbreIndividusListe::Ligne &ligne = m_liste.lignes().at(indexLigne);
    if (index.column() == ColumnSexe) {
        if (role == Qt::DecorationRole && ligne.codeID >= 1 && ligne.individu)
            return ligne.individu->iconSosa();
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return texte(indexLigne);
    case Qt::FontRole:
        if (ligne.isConjoint) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        return ligne.isRepetition && !ligne.isConjoint ? couleurImplexe() : QColor(Qt::black);
    default:
        return {};
    }
}

Qt::ItemFlags KLPaletteArbreIndividusModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
