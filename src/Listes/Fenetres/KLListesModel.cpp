#include "Listes/Fenetres/KLListesModel.h"

#include "Listes/KLListe.h"
#include "Listes/KLListePreferences.h"
#include "Outils/Controls/Fenetres/KLTextFieldCellWithHintDescription.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPalette>
#include <QSize>

#include <cmath>

KLListesModel::KLListesModel(KLListe *liste, KLListePreferences *prefs, QObject *parent)
    : KLTableColumnsModel(parent)
    , m_liste(liste)
    , m_prefs(prefs)
{
    setFont(m_font);
    // The rows shown depend on the columns (one per union while a union
    // column is shown): the rows are taken again once the columns changed,
    // unless they were taken again meanwhile (the reset would drop the
    // view's spans and selection set since).
    const auto colonnesChanged = [this] {
        if (m_rechargementEnAttente)
            return;
        m_rechargementEnAttente = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_rechargementEnAttente)
                    recharger();
            },
            Qt::QueuedConnection);
    };
    connect(this, &QAbstractItemModel::columnsInserted, this, colonnesChanged);
    connect(this, &QAbstractItemModel::columnsRemoved, this, colonnesChanged);
}

KLListesModel::~KLListesModel() = default;

void KLListesModel::recharger()
{
    m_rechargementEnAttente = false;
    beginResetModel();
    m_colonnes = colonnes();
    m_lignes = m_liste ? m_liste->arrayOfResultats(m_colonnes) : KLListeLignes();
    endResetModel();
}

void KLListesModel::detacher()
{
    beginResetModel();
    m_liste = nullptr;
    m_prefs = nullptr;
    m_lignes.clear();
    endResetModel();
}

QList<int> KLListesModel::colonnes() const
{
    QList<int> types;
    for (const KLTableColumn &column : tableColumns())
        types.append(column.identifier.toInt());
    return types;
}

bool KLListesModel::isGroupRow(int row) const
{
    return row >= 0 && m_lignes.isGroupRow(row);
}

qint64 KLListesModel::codeIdAt(int row) const
{
    return m_lignes.codeIdAt(row);
}

int KLListesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lignes.size());
}

Qt::ItemFlags KLListesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Group rows cannot be selected.
    if (isGroupRow(index.row()))
        return Qt::ItemIsEnabled;
    return KLTableColumnsModel::flags(index);
}

void KLListesModel::setFont(const QFont &font)
{
    m_font = font;
    // Every row as high as a bold line of the list's font and a little more,
    // so that accents over capitals are not cut.
    QFont gras = font;
    gras.setBold(true);
    m_hauteurLigne = int(std::ceil(QFontMetricsF(gras).height())) + 4;
}

QVariant KLListesModel::cellData(int row, const KLTableColumn &column, int role) const
{
    if (!m_liste || !m_prefs || row < 0 || row >= m_lignes.size())
        return {};
    if (role == Qt::SizeHintRole)
        return QSize(-1, m_hauteurLigne);
    if (isGroupRow(row)) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return m_liste->intituleGroupe(row, m_colonnes, *m_prefs);
        case Qt::FontRole: {
            QFont gras = m_font;
            gras.setBold(true);
            return gras;
        }
        case Qt::BackgroundRole:
            return QBrush(QPalette().color(QPalette::AlternateBase).darker(106));
        case KLTextFieldCellWithHintDescription::CodeIDRole:
            return qint64(0);
        default:
            return {};
        }
    }
    const int type = column.identifier.toInt();
    switch (role) {
    case Qt::DisplayRole: {
        const KLListeCellule cellule = m_liste->cellule(row, type, m_colonnes, *m_prefs, m_font);
        if (column.checkBox)
            return cellule.showImage && cellule.etat;
        return cellule.texte.string();
    }
    case Qt::ForegroundRole: {
        const KLListeCellule cellule = m_liste->cellule(row, type, m_colonnes, *m_prefs, m_font);
        for (const QTextLayout::FormatRange &range : cellule.texte.formats()) {
            if (range.format.hasProperty(QTextFormat::ForegroundBrush))
                return range.format.foreground();
        }
        return {};
    }
    case Qt::FontRole: {
        const KLListeCellule cellule = m_liste->cellule(row, type, m_colonnes, *m_prefs, m_font);
        for (const QTextLayout::FormatRange &range : cellule.texte.formats()) {
            if (range.format.hasProperty(QTextFormat::FontWeight)
                && range.format.fontWeight() >= QFont::Bold) {
                QFont gras = m_font;
                gras.setBold(true);
                return gras;
            }
        }
        return {};
    }
    case KLTextFieldCellWithHintDescription::CodeIDRole: {
        const KLListeCellule cellule = m_liste->cellule(row, type, m_colonnes, *m_prefs, m_font);
        return cellule.hintCodeID;
    }
    default:
        return {};
    }
}
