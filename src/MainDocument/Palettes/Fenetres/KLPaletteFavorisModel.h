#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QString>

class KLPaletteFavorisListe;

// The favourites palette's table over its list: column 0 ("sexe") the
// person's sex marker, column 1 ("description") the name with short dates, or
// a label row's text. Only a separator's label is editable. Drags carry the
// row (KLPaletteFavorisListe::mimeDataForRow) and drops go to the list,
// always between rows. The texts and icons of persons are kept by identifier
// until the next reload.
class KLPaletteFavorisModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kColumnSexe = 0;
    static constexpr int kColumnDescription = 1;

    explicit KLPaletteFavorisModel(KLPaletteFavorisListe &liste, QObject *parent = nullptr);

    // Runs a change of the list as one reset of the table; the kept texts go.
    template <typename Change> auto change(Change &&run)
    {
        beginResetModel();
        m_texts.clear();
        m_icons.clear();
        auto result = run();
        endResetModel();
        return result;
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A separator's new label, written at once.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
        const QModelIndex &parent) override;

signals:
    // A change that the table reflects: the row to select (-1: none).
    void rowChanged(int row);
    void separatorRenamed(int row);
    // A rename or a drop whose write failed (the list's lastError()); the
    // table shows the stored list again.
    void writeFailed();

private:
    KLPaletteFavorisListe &m_liste;
    mutable QHash<qint64, QString> m_texts;
    mutable QHash<qint64, QIcon> m_icons;
};
