#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantMap>

class KLAppController;

// The rows of an entry owner's display-options sheet: the owner's table of
// KLOptionsAffichage, section titles and check boxes, one column. Section
// rows can be neither selected nor checked. The check boxes show the
// personal states stored in the application database; ticking or unticking
// one stores every item of the owner at once, reads the states back (so an
// item without a stored row shows unchecked again) and posts the owner's
// notification with {tag text: new state} as its user information.
class KLOptionsAffichageModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The tag of an option row (int); none for a section row.
    static constexpr int TagRole = Qt::UserRole + 1;

    // The rows of the owner, loaded at once.
    KLOptionsAffichageModel(KLAppController &appController, int type, QObject *parent = nullptr);
    ~KLOptionsAffichageModel() override;

    int type() const { return m_type; }

    // Reads the stored states again; the section titles take the current
    // language.
    void loadOptionsAffichage();

    bool isGroupRow(int row) const;
    bool shouldSelectRow(int row) const;
    // The option rows, in order, as the application controller stores them:
    // one {tag text: checked} each.
    QList<QVariantMap> optionRows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A check box's new state (Qt::CheckStateRole); anything else is refused.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    struct Row {
        QString section; // the title of a section row; empty for an option row
        int tag = -1;
        bool checked = false;
    };

    // A valid index of one of the rows.
    bool isRow(const QModelIndex &index) const;

    KLAppController &m_appController;
    int m_type;
    QList<Row> m_rows;
};
